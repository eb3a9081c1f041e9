#include "render/textfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QSet>

namespace {

const QSet<QString>& installedFamilies() {
    // Read once: installing a font while the program runs is rare, and the
    // list is asked for on every run drawn.
    static const QSet<QString> families = [] {
        QSet<QString> out;
        for (const QString& f : QFontDatabase::families())
            out.insert(f.toLower());
        return out;
    }();
    return families;
}

QFont::StyleHint kindOf(const QString& family) {
    const QString name = family.toLower();
    for (const char* mono : {"mono", "courier", "consol", "code", "typewriter"})
        if (name.contains(QLatin1String(mono)))
            return QFont::Monospace;
    if (name.contains(QLatin1String("sans")))
        return QFont::SansSerif;
    for (const char* serif : {"serif", "times", "georgia", "garamond", "roman", "book", "palat",
                              "cambria", "baskerville", "minion"})
        if (name.contains(QLatin1String(serif)))
            return QFont::Serif;
    return QFont::SansSerif;
}

} // namespace

bool isFontInstalled(const QString& family) {
    return installedFamilies().contains(family.toLower());
}

QStringList drawnFamilies(const QString& family) {
    if (family.isEmpty() || isFontInstalled(family))
        return {family};
    static QHash<QString, QString> substitutes;
    auto known = substitutes.constFind(family);
    if (known == substitutes.constEnd()) {
        QFont probe;
        probe.setStyleHint(kindOf(family));
        probe.setFamilies({family});
        known = substitutes.insert(family, QFontInfo(probe).family());
    }
    return {family, *known};
}
