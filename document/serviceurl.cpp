/*
 * Encodes ids as path segments and joins base and path without adding a slash.
 */
#include "document/serviceurl.h"

QString pathSegment(const QString& id) {
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QUrl serviceUrl(const QString& base, const QString& pathAndQuery) {
    return QUrl(base + pathAndQuery, QUrl::TolerantMode);
}
