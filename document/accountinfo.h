#pragma once

#include <QJsonObject>
#include <QString>

// Who is signed in and on which plan, as the "/api/me" reply says. Members
// the reply lacks read as empty.
struct AccountInfo {
    QString name;
    QString email;
    QString plan;
    bool velmoraIncluded = false;

    static AccountInfo fromReply(const QJsonObject& me);

    // Rich text for the menu header, with the reply's values escaped so they
    // are shown as written: the name in bold ("User" when there is none) and
    // the e-mail address.
    QString nameMarkup() const;
    QString emailMarkup() const;
    // The plan text as received, with "  ·  Velmora included" when included.
    QString planLine() const;
};

// One or two upper-case initials for the account badge: from the first two
// words of the name, or of the e-mail address's local part when the name is
// blank; "U" when neither has a word.
QString initialsOf(QString name, const QString& email);
