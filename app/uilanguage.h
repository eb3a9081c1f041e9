#pragma once

#include <QLocale>

class QCoreApplication;

// The editor speaks the desktop's language: the first of the locale's
// interface languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the editor
// has a translation for, English otherwise. Qt's own texts (the buttons of
// standard dialogs) follow when Qt's translations are installed. A
// right-to-left language lays the window out right to left.
namespace UiLanguage {

// Installs the translators for locale into app and sets its layout
// direction. Returns whether a translation of the editor was found; English
// needs none.
bool install(QCoreApplication& app, const QLocale& locale = QLocale::system());

// The language the editor speaks to someone whose interface languages are
// uiLanguages, best first (QLocale::uiLanguages()): English unless one of
// them comes before English and has a translation.
QLocale choose(const QStringList& uiLanguages);

// The languages the editor ships translations of, as the suffixes of their
// files ("de", "fr", ...).
QStringList shipped();

} // namespace UiLanguage
