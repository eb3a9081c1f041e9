#pragma once

#include "server/liveevents.h"
#include "server/memorybudget.h"

#include <QString>
#include <chrono>
#include <mutex>
#include <string>
#include <sys/types.h>

class OpenStreams;
struct MHD_Connection;
struct MHD_Response;

// One open event stream on its connection. Frames wait here until the
// library asks for them; while there is nothing to send the connection is
// suspended, so a waiting stream holds no thread and no database
// connection. What waits is bounded: a client that does not read while
// more than that piles up loses its stream.
class EventStream : public EventSink {
public:
    using Clock = std::chrono::steady_clock;

    EventStream(MHD_Connection* connection, QString document, qint64 bound);

    void push(const QByteArray& frame) override;
    void close() override;

    // The library's reader of the reply body, on the connection's I/O thread.
    ssize_t read(char* buffer, size_t max);
    // The library let go of the reply: its connection is gone or going.
    void released();

    const QString& document() const { return m_document; }
    Clock::time_point opened() const { return m_opened; }
    // Whether the stream was closed because its client did not read.
    bool overran() const;

    // The reply for the library, reading from stream; the stream is handed
    // to onReleased when the library lets go of it.
    static MHD_Response* response(EventStream* stream, void (*onReleased)(void* stream));

    // What the budget holds for the stream, given back when it ends.
    Reservation memory;
    QString account;
    QString address;
    OpenStreams* owner = nullptr;

private:
    // Resumes the connection, suspended until now; called without the lock.
    void wake(bool suspended);

    MHD_Connection* const m_connection;
    const QString m_document;
    const qint64 m_bound;
    const Clock::time_point m_opened = Clock::now();
    mutable std::mutex m_mutex;
    std::string m_pending;
    size_t m_sent = 0;
    bool m_suspended = false;
    bool m_closing = false;
    bool m_overran = false;
    bool m_released = false;
};
