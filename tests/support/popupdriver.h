#pragma once

#include "support/whenshown.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <QTest>

// The entry of menu captioned text, or nullptr.
inline QAction* actionNamed(QMenu& menu, const QString& text) {
    const QList<QAction*> actions = menu.actions();
    for (QAction* a : actions) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// Answers the next popup menu the code under test shows: remembers its
// entries, then clicks the one captioned choice with the mouse (or closes the
// menu when there is none). Nothing polls, and nothing waits for a person.
class PopupDriver {
public:
    explicit PopupDriver(const QString& choice)
        : m_shown([this, choice](QMenu* menu) {
              seen = true;
              QAction* chosen = nullptr;
              const QList<QAction*> actions = menu->actions();
              for (QAction* action : actions) {
                  if (action->isSeparator())
                      continue;
                  entries.append(action->text());
                  if (action->text() == choice)
                      chosen = action;
              }
              if (chosen)
                  QTest::mouseClick(menu, Qt::LeftButton, {},
                                    menu->actionGeometry(chosen).center());
              else
                  menu->close();
          }) {}

    bool seen = false;
    QStringList entries; // captions, separators and section titles left out

private:
    WhenShown<QMenu> m_shown;
};
