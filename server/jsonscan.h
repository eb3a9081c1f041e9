#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A strict reader of JSON text that checks it and finds the members of a
// top-level object without building a tree of it. A parsed tree of a large
// presentation takes several times the text; this takes nothing beyond the
// member list.
namespace JsonScan {

struct Member {
    QString key;
    qsizetype begin = 0; // the value's bytes in the text
    qsizetype end = 0;
    bool isObject = false;
};

// The members of the object the text holds, in order. False when the text is
// not one JSON object, when it is not valid UTF-8, when a \u escape gives half
// a surrogate pair without the other, or when it nests deeper than the usual
// parser allows; callers then parse it the usual way for the exact message.
bool objectMembers(const QByteArray& text, QList<Member>* members);

// The text of a valid JSON value without the white space between tokens.
QByteArray compact(const char* begin, const char* end);

} // namespace JsonScan
