#pragma once

#include <QDateTime>
#include <QString>

struct DocEntry;

// How the editor names a presentation to the user, so that two with the same
// title can be told apart.

// The time the service last saved it, in the user's short format; empty
// when the service gave none.
QString savedAtText(const QDateTime& savedAt);

// “Title”, or “Title” (last saved <time>) when the time is known. An empty
// title reads as the title new presentations get.
QString namedWithTime(const QString& title, const QDateTime& savedAt);

// The title as lists show it: for a presentation shared with the user,
// followed by whose it is ("Q3 review — shared by Ada Lovelace").
QString listedTitle(const DocEntry& entry);
