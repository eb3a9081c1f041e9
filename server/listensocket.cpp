/*
 * Turns a host and port into a listening socket by trying the resolved addresses in order and
 * keeping the first that can be bound and listened on. The port is then read back from the socket,
 * and the caller owns the descriptor returned.
 */
#include "server/listensocket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

int listenOn(const QString& host, int port, int* boundPort) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    const QByteArray hostText = host.toUtf8();
    const QByteArray portText = QByteArray::number(port);
    if (getaddrinfo(hostText.constData(), portText.constData(), &hints, &found) != 0)
        return -1;
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0)
            continue;
        // Has to be set before bind; it lets a restarted server take its port again while old
        // connections linger in TIME_WAIT.
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, 1024) != 0) {
            ::close(fd);
            // Back to -1 so that the loop goes on to the next address.
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0)
        return -1;
    // With port 0 the system picks the port at bind, so only the socket itself can tell which one
    // it is.
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
        ::close(fd);
        return -1;
    }
    const auto* any = reinterpret_cast<const sockaddr*>(&bound);
    *boundPort = any->sa_family == AF_INET6
                     ? ntohs(reinterpret_cast<const sockaddr_in6*>(any)->sin6_port)
                     : ntohs(reinterpret_cast<const sockaddr_in*>(any)->sin_port);
    return fd;
}

// The brackets keep the address's colons apart from the port's: ::1 and 8750 give [::1]:8750.
QString hostAndPort(const QString& host, int port) {
    const QString shown =
        host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return shown + QLatin1Char(':') + QString::number(port);
}
