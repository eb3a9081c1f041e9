#pragma once

#include <QString>
#include <QUrl>

// An id made safe to stand as one path segment: every character outside the
// URL's unreserved set is percent-encoded, so "/", "?", "#" and "%" in an id
// cannot change the structure of the path.
QString pathSegment(const QString& id);

// base + path as one URL, parsed tolerantly.
QUrl serviceUrl(const QString& base, const QString& pathAndQuery);
