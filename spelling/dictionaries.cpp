#include "spelling/dictionaries.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// "en_US" and "en-us" both become "en-US"; the language part in lower case,
// a two-letter region in upper case.
QString normalisedTag(QString tag) {
    tag.replace(QLatin1Char('_'), QLatin1Char('-'));
    QStringList parts = tag.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    parts[0] = parts[0].toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 2)
            parts[i] = parts[i].toUpper();
    }
    return parts.join(QLatin1Char('-'));
}

QString languageOf(const QString& tag) {
    return tag.section(QLatin1Char('-'), 0, 0);
}

} // namespace

QList<Dictionary> installedDictionaries(const QString& dir) {
    QList<Dictionary> found;
    const QDir folder(dir);
    const QStringList dics = folder.entryList({QStringLiteral("*.dic")}, QDir::Files, QDir::Name);
    for (const QString& dic : dics) {
        const QString base = QFileInfo(dic).completeBaseName();
        const QString aff = folder.filePath(base + QStringLiteral(".aff"));
        // Hyphenation and thesaurus files share the folder on some systems.
        if (base.startsWith(QStringLiteral("hyph_")) || !QFileInfo(aff).isFile())
            continue;
        const QString tag = normalisedTag(base);
        if (!tag.isEmpty())
            found.append({tag, aff, folder.filePath(dic)});
    }
    std::sort(found.begin(), found.end(),
              [](const Dictionary& a, const Dictionary& b) { return a.tag < b.tag; });
    return found;
}

std::optional<Dictionary> dictionaryFor(const QString& tag, const QList<Dictionary>& installed) {
    const QString wanted = normalisedTag(tag);
    if (wanted.isEmpty())
        return std::nullopt;
    const QString language = languageOf(wanted);
    const QString ownRegion = language + QLatin1Char('-') + language.toUpper();
    const Dictionary* sameLanguage = nullptr;
    const Dictionary* own = nullptr;
    for (const Dictionary& d : installed) {
        if (d.tag == wanted)
            return d;
        if (d.tag == language)
            own = &d;
        else if (!own && d.tag == ownRegion)
            own = &d;
        else if (!sameLanguage && languageOf(d.tag) == language)
            sameLanguage = &d;
    }
    if (own)
        return *own;
    if (sameLanguage)
        return *sameLanguage;
    return std::nullopt;
}

QString spellingLanguage(const QJsonObject& deck, const QLocale& desktop) {
    const QString language = deck.value(QStringLiteral("language")).toString();
    if (!language.trimmed().isEmpty())
        return language.trimmed();
    // The C locale names no language.
    if (desktop.language() == QLocale::C)
        return {};
    return desktop.name();
}
