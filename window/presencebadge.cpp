#include "window/presencebadge.h"

#include "document/accountinfo.h"

#include <QCoreApplication>

PresenceBadge::PresenceBadge(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("presence"));
    setAccessibleName(QCoreApplication::translate("PresenceBadge", "Also editing"));
    hide();
}

void PresenceBadge::setShownBy(QAction* action) {
    m_shownBy = action;
    refresh();
}

void PresenceBadge::setOwnName(const QString& name) {
    m_ownName = name;
    refresh();
}

void PresenceBadge::showEditors(const QList<DocumentEvents::Editor>& editors) {
    m_editors = editors;
    refresh();
}

void PresenceBadge::refresh() {
    m_others.clear();
    bool ownSeen = false;
    for (const DocumentEvents::Editor& editor : m_editors) {
        if (!ownSeen && editor.name == m_ownName) {
            ownSeen = true;
            continue;
        }
        m_others.append(editor.name);
    }
    QStringList initials;
    for (const QString& name : m_others)
        initials.append(initialsOf(name, QString()));
    setText(QLatin1Char(' ') + initials.join(QLatin1Char(' ')) + QLatin1Char(' '));
    setToolTip(m_others.join(QLatin1Char('\n')));
    setVisible(!m_others.isEmpty());
    if (m_shownBy)
        m_shownBy->setVisible(!m_others.isEmpty());
}
