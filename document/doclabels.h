#pragma once

#include <QDateTime>
#include <QString>

// How the editor names a presentation to the user, so that two with the same
// title can be told apart.

// The time the service last saved it, in the user's short format; empty
// when the service gave none.
QString savedAtText(const QDateTime& savedAt);

// “Title”, or “Title” (last saved <time>) when the time is known. An empty
// title reads as the title new presentations get.
QString namedWithTime(const QString& title, const QDateTime& savedAt);
