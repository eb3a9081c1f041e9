#pragma once

#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

// Where the system's hunspell dictionaries are installed.
inline constexpr char kSystemDictionaryDir[] = "/usr/share/hunspell";

// One installed dictionary: a .dic with its .aff, named by a BCP 47 tag
// ("en-US" for en_US.dic).
struct Dictionary {
    QString tag;
    QString affPath;
    QString dicPath;
};

// The dictionaries in dir that have both files, sorted by tag; empty when
// there are none.
QList<Dictionary>
installedDictionaries(const QString& dir = QString::fromLatin1(kSystemDictionaryDir));

// The dictionary for the language tag: the one with that tag, or else one of
// the same language (the language alone, then the language's own region as in
// "de-DE", then the first). None when no dictionary has the language.
std::optional<Dictionary> dictionaryFor(const QString& tag, const QList<Dictionary>& installed);

// The language the Deck is written in: its "language" (a BCP 47 tag) when
// that is a non-empty string, otherwise the desktop's language.
QString spellingLanguage(const QJsonObject& deck, const QLocale& desktop = QLocale::system());
