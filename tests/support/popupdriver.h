#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Answers the next popup menu the code under test opens: remembers its
// entries, then clicks the one captioned choice with the mouse (or closes the
// menu when there is none). Nothing waits for a person.
class PopupDriver : public QObject {
public:
    explicit PopupDriver(const QString& choice) : m_choice(choice) {
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            m_poll.stop();
            seen = true;
            QAction* chosen = nullptr;
            const QList<QAction*> actions = menu->actions();
            for (QAction* action : actions) {
                if (action->isSeparator())
                    continue;
                entries.append(action->text());
                if (action->text() == m_choice)
                    chosen = action;
            }
            if (chosen)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
            else
                menu->close();
        });
        m_poll.start();
    }

    bool seen = false;
    QStringList entries; // captions, separators and section titles left out

private:
    QString m_choice;
    QTimer m_poll;
};
