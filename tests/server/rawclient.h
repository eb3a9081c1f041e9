#pragma once

#include <QByteArray>
#include <QElapsedTimer>

// A loopback HTTP/1.1 client on a plain socket, for what ordinary clients
// never send: trickled heads, chunked bodies past the limit, doubled
// lengths, a chosen source address. Every wait is bounded.
class RawClient {
public:
    struct Answer {
        int status = 0; // 0: no complete answer
        QByteArray head;
        QByteArray body;
        qint64 ms = 0; // from the last send to the end of the answer
        QByteArray header(const QByteArray& name) const;
    };

    RawClient() = default;
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    // from: a source address on the loopback network, as in "127.0.0.2";
    // receiveBuffer: the socket's receive buffer in bytes (0: the system's).
    bool connectTo(int port, const char* from = "127.0.0.1", int receiveBuffer = 0);
    // False once the server no longer takes bytes.
    bool send(const QByteArray& bytes);
    // One answer, framed by Content-Length or the end of the connection.
    Answer read(int timeoutMs);
    // The status of an answer once its first line is in, the rest left to
    // read; 0 when none came within the time. For answers that do not end,
    // such as an event stream.
    int readStatus(int timeoutMs);
    // Whether the server sends text within the time (an interim answer such
    // as "100 Continue"); what came up to its end is consumed.
    bool waitFor(const QByteArray& text, int timeoutMs);
    // Whether the server ends the connection within the time (pending data
    // is read and dropped).
    bool closedByServer(int timeoutMs);
    void close();

    // Sends one request on a new connection and reads its answer.
    static Answer request(int port, const QByteArray& bytes, int timeoutMs = 10000,
                          const char* from = "127.0.0.1");

private:
    // Waits up to leftMs for bytes and appends them to m_pending, setting
    // *ended at the end of the stream; false once the time is up.
    bool receive(qint64 leftMs, bool* ended);

    int m_fd = -1;
    QByteArray m_pending;
    QElapsedTimer m_sent;
};

// The resident memory of a process, now and at its peak, in KiB, from /proc.
qint64 residentKiB(qint64 pid);
qint64 peakResidentKiB(qint64 pid);
