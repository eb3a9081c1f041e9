#include "rawclient.h"

#include <QFile>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

RawClient::~RawClient() {
    close();
}

void RawClient::close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_pending.clear();
}

bool RawClient::connectTo(int port, const char* from, int receiveBuffer) {
    close();
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(quint16(port));
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    const int on = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (receiveBuffer > 0)
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(m_fd, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        close();
        return false;
    }
    return true;
}

bool RawClient::send(const QByteArray& bytes) {
    m_sent.start();
    qsizetype done = 0;
    while (m_fd >= 0 && done < bytes.size()) {
        pollfd p{m_fd, POLLOUT, 0};
        if (::poll(&p, 1, 5000) <= 0)
            return false;
        const ssize_t n = ::send(m_fd, bytes.constData() + done, size_t(bytes.size() - done),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return m_fd >= 0;
}

RawClient::Answer RawClient::read(int timeoutMs) {
    Answer a;
    QElapsedTimer clock;
    clock.start();
    bool ended = false;
    for (;;) {
        const qsizetype headEnd = m_pending.indexOf("\r\n\r\n");
        if (headEnd >= 0) {
            const QByteArray head = m_pending.left(headEnd);
            a.head = head;
            qint64 length = -1;
            if (!a.header("content-length").isEmpty())
                length = a.header("content-length").toLongLong();
            const qsizetype have = m_pending.size() - headEnd - 4;
            if ((length >= 0 && have >= length) || (length < 0 && ended)) {
                const qsizetype take = length >= 0 ? qsizetype(length) : have;
                a.body = m_pending.mid(headEnd + 4, take);
                m_pending.remove(0, headEnd + 4 + take);
                const QList<QByteArray> statusLine = head.left(head.indexOf("\r\n")).split(' ');
                a.status = statusLine.size() >= 2 ? statusLine.at(1).toInt() : 0;
                a.ms = m_sent.isValid() ? m_sent.elapsed() : 0;
                return a;
            }
        }
        if (ended || !receive(timeoutMs - clock.elapsed(), &ended))
            return {};
    }
}

bool RawClient::receive(qint64 leftMs, bool* ended) {
    if (m_fd < 0 || leftMs <= 0)
        return false;
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, int(leftMs)) <= 0)
        return true;
    char buffer[65536];
    const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
    if (n <= 0)
        *ended = true;
    else
        m_pending.append(buffer, n);
    return true;
}

int RawClient::readStatus(int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const qsizetype lineEnd = m_pending.indexOf("\r\n");
        if (lineEnd >= 0) {
            const QList<QByteArray> statusLine = m_pending.left(lineEnd).split(' ');
            return statusLine.size() >= 2 ? statusLine.at(1).toInt() : 0;
        }
        bool ended = false;
        if (!receive(timeoutMs - clock.elapsed(), &ended) || ended)
            return 0;
    }
}

bool RawClient::waitFor(const QByteArray& text, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const qsizetype at = m_pending.indexOf(text);
        if (at >= 0) {
            m_pending.remove(0, at + text.size());
            return true;
        }
        bool ended = false;
        if (!receive(timeoutMs - clock.elapsed(), &ended) || ended)
            return false;
    }
}

bool RawClient::closedByServer(int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (m_fd >= 0 && clock.elapsed() < timeoutMs) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, int(timeoutMs - clock.elapsed())) <= 0)
            continue;
        char buffer[4096];
        if (::recv(m_fd, buffer, sizeof buffer, 0) <= 0)
            return true;
    }
    return false;
}

RawClient::Answer RawClient::request(int port, const QByteArray& bytes, int timeoutMs,
                                     const char* from) {
    RawClient client;
    if (!client.connectTo(port, from) || !client.send(bytes))
        return {};
    return client.read(timeoutMs);
}

QByteArray RawClient::Answer::header(const QByteArray& name) const {
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

namespace {

qint64 statusKiB(qint64 pid, const QByteArray& field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

} // namespace

qint64 residentKiB(qint64 pid) {
    return statusKiB(pid, "VmRSS:");
}

qint64 peakResidentKiB(qint64 pid) {
    return statusKiB(pid, "VmHWM:");
}
