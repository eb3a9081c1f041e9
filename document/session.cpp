/*
 * Builds service addresses and requests from process-wide state: an environment variable for the
 * base and one static token for the header.
 */
#include "document/session.h"

#include <QByteArray>

QString Session::token;

QString Session::apiBase() {
    // A variable that is set but empty still counts as set, so the built-in origin is not used
    // then.
    QString base = qEnvironmentVariableIsSet("VELMORA_API") ? qEnvironmentVariable("VELMORA_API")
                                                            : QStringLiteral(ZAROVU_DEFAULT_API);
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QNetworkRequest Session::authReq(const QUrl& url) {
    QNetworkRequest req(url);
    if (!token.isEmpty())
        req.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    return req;
}

QString pathSegment(const QString& id) {
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QUrl serviceUrl(const QString& base, const QString& pathAndQuery) {
    return QUrl(base + pathAndQuery, QUrl::TolerantMode);
}
