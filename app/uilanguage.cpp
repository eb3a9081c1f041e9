#include "app/uilanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Where CMake embeds the compiled translations.
const QString kTranslationsDir = QStringLiteral(":/i18n");

// Loads file (such as "zarovu" or "qtbase") for locale from dir and installs
// it; the translator belongs to app from then on.
bool installFrom(QCoreApplication& app, const QLocale& locale, const QString& file,
                 const QString& dir) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(locale, file, QStringLiteral("_"), dir)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QLocale UiLanguage::choose(const QStringList& uiLanguages) {
    // The first language the editor has a translation for wins; English, the
    // source texts, wins without one ("LANGUAGE=en:de" stays English).
    for (const QString& language : uiLanguages) {
        const QLocale wanted(language);
        if (wanted.language() == QLocale::English || wanted.language() == QLocale::C)
            break;
        QTranslator probe;
        if (probe.load(wanted, QStringLiteral("zarovu"), QStringLiteral("_"), kTranslationsDir))
            return wanted;
    }
    return QLocale(QLocale::English);
}

bool UiLanguage::install(QCoreApplication& app, const QLocale& locale) {
    const QStringList languages = locale.uiLanguages();
    const QLocale chosen = choose(languages);
    const bool translated = chosen.language() != QLocale::English &&
                            installFrom(app, chosen, QStringLiteral("zarovu"), kTranslationsDir);
    if (translated)
        installFrom(app, chosen, QStringLiteral("qtbase"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Only a right-to-left locale changes the direction, even without a
    // translation, so that "-reverse" still reverses any other window.
    const QLocale first = languages.isEmpty() ? locale : QLocale(languages.first());
    if (first.textDirection() == Qt::RightToLeft && qobject_cast<QGuiApplication*>(&app))
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    return translated;
}

QStringList UiLanguage::shipped() {
    QStringList languages;
    const QStringList files =
        QDir(kTranslationsDir).entryList({QStringLiteral("zarovu_*.qm")}, QDir::Files);
    for (const QString& file : files)
        languages.append(file.mid(7, file.size() - 10));
    return languages;
}
