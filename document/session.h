#pragma once

#include <QNetworkRequest>
#include <QString>
#include <QUrl>

// The process-wide session: the bearer token and how requests to the service
// are addressed and authenticated. No instances.
class Session {
public:
    Session() = delete;

    // Bearer token of the signed-in user; empty when nobody is signed in.
    static QString token;

    // The service base URL: VELMORA_API, or the built-in origin when unset,
    // with one trailing "/" removed. Computed afresh on every call.
    static QString apiBase();

    // A request for url that carries "Authorization: Bearer <token>" when a
    // token is held, and no Authorization header at all otherwise.
    static QNetworkRequest authReq(const QUrl& url);
};

// An id made safe to stand as one path segment: every character outside the
// URL's unreserved set is percent-encoded, so "/", "?", "#" and "%" in an id
// cannot change the structure of the path.
QString pathSegment(const QString& id);

// base + path as one URL, parsed tolerantly.
QUrl serviceUrl(const QString& base, const QString& pathAndQuery);
