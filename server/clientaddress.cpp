/*
 * Turns socket peers and X-Forwarded-For entries into one text form per address, so that addresses
 * can be compared as plain strings. Text is parsed with inet_pton and written back with inet_ntop,
 * and socket peers go through the same writers. setTrustedProxies fills the list that resolve
 * reads; until then resolve returns the peer, whatever the header says.
 */
#include "server/clientaddress.h"

#include <QByteArray>
#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

QString v4Text(const in_addr& a) {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &a, text, sizeof text);
    return QString::fromLatin1(text);
}

QString v6Text(const in6_addr& a) {
    // An IPv4 peer on a dual-stack socket reads as its IPv4 address.
    if (IN6_IS_ADDR_V4MAPPED(&a)) {
        in_addr v4;
        std::memcpy(&v4, a.s6_addr + 12, sizeof v4);
        return v4Text(v4);
    }
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(AF_INET6, &a, text, sizeof text);
    return QString::fromLatin1(text);
}

} // namespace

QString canonicalAddress(const QString& text) {
    const QByteArray latin = text.trimmed().toLatin1();
    in_addr v4;
    if (inet_pton(AF_INET, latin.constData(), &v4) == 1)
        return v4Text(v4);
    in6_addr v6;
    if (inet_pton(AF_INET6, latin.constData(), &v6) == 1)
        return v6Text(v6);
    return {};
}

bool ClientAddress::setTrustedProxies(const QStringList& addresses, QString* bad) {
    m_trusted.clear();
    for (const QString& a : addresses) {
        const QString canonical = canonicalAddress(a);
        if (canonical.isEmpty()) {
            *bad = a;
            return false;
        }
        m_trusted << canonical;
    }
    return true;
}

QString ClientAddress::peerText(const sockaddr* peer) {
    if (!peer)
        return QStringLiteral("unknown");
    if (peer->sa_family == AF_INET)
        return v4Text(reinterpret_cast<const sockaddr_in*>(peer)->sin_addr);
    if (peer->sa_family == AF_INET6)
        return v6Text(reinterpret_cast<const sockaddr_in6*>(peer)->sin6_addr);
    return QStringLiteral("unknown");
}

QString ClientAddress::resolve(const QString& peer, const QByteArray& forwardedFor) const {
    // A client can write this header itself, so it counts only when the peer is trusted.
    if (!m_trusted.contains(peer) || forwardedFor.isEmpty())
        return peer;
    // Each proxy appends the address it got the request from; walking from
    // the right, the first one no trusted proxy vouches for is the client.
    const QList<QByteArray> hops = forwardedFor.split(',');
    for (qsizetype i = hops.size() - 1; i >= 0; --i) {
        const QString hop = canonicalAddress(QString::fromLatin1(hops.at(i)));
        if (hop.isEmpty())
            return peer; // unreadable: trust nothing further
        if (!m_trusted.contains(hop))
            return hop;
    }
    return peer;
}
