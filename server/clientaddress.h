#pragma once

#include <QString>
#include <QStringList>

struct sockaddr;

// The address a request comes from, as used for sign-in limits: the peer's,
// or, when the peer is one of the trusted proxies, the nearest address in
// X-Forwarded-For that is not itself a trusted proxy.
class ClientAddress {
public:
    // Addresses as text; refuses (false) one that is not an IP address.
    bool setTrustedProxies(const QStringList& addresses, QString* bad);

    static QString peerText(const sockaddr* peer);
    QString resolve(const QString& peer, const QByteArray& forwardedFor) const;
    // Whether peer (canonical text, as peerText gives) is a trusted proxy.
    bool trusts(const QString& peer) const { return m_trusted.contains(peer); }

private:
    QStringList m_trusted; // canonical text
};

// An IP address in its canonical text form; empty when it is not one.
QString canonicalAddress(const QString& text);
