#pragma once

#include "document/documentevents.h"

#include <QAction>
#include <QLabel>
#include <QList>
#include <QString>

// The others who have the open presentation open: their initials beside
// the status line, their names in the tool tip; nothing while nobody else
// does.
class PresenceBadge : public QLabel {
    Q_OBJECT

public:
    explicit PresenceBadge(QWidget* parent = nullptr);

    // The tool bar's action for the badge: a widget on a tool bar is shown
    // and hidden through it.
    void setShownBy(QAction* action);

    // The signed-in user's own name, whose entry (one of them) is left out.
    void setOwnName(const QString& name);
    void showEditors(const QList<DocumentEvents::Editor>& editors);
    // Names of the others shown, in the order the service lists them.
    const QStringList& others() const { return m_others; }

private:
    void refresh();

    QAction* m_shownBy = nullptr;
    QString m_ownName;
    QList<DocumentEvents::Editor> m_editors;
    QStringList m_others;
};
