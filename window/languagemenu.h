#pragma once

#include "spelling/dictionaries.h"

#include <QList>

class Presentation;
class QMenu;
class QToolButton;
class QWidget;

// The language a presentation is written in, which spelling checks against:
// a button naming it, whose menu lists the installed dictionaries and the
// desktop's language. A choice sets the Deck's "language" (the desktop's
// removes it) as one undo step.
namespace LanguageMenu {

QToolButton* makeButton(Presentation& presentation, const QList<Dictionary>& installed);
// The menu alone, with the current choice checked; built anew each time it
// opens, so it follows undo.
QMenu* make(Presentation& presentation, const QList<Dictionary>& installed, QWidget* parent);
// How a language tag is shown, in that language: "français (France)"; the
// tag itself when Qt knows no such language.
QString nameOf(const QString& tag);

} // namespace LanguageMenu
