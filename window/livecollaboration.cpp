#include "document/account.h"
#include "document/accountinfo.h"
#include "document/deckmerge.h"
#include "document/documentcontroller.h"
#include "document/documentevents.h"
#include "window/mainwindow.h"
#include "window/noticebar.h"
#include "window/presencebadge.h"

// Working together: what others do to the open presentation while it is
// open here. Their saves come in through the controller; the window shows
// what needs the user (members both changed, a deletion) in a bar that does
// not stop the work, and who else has the presentation open.

void MainWindow::followOthers(NoticeBar* bar, PresenceBadge* badge) {
    noticeBar = bar;
    presence = badge;
    events = new DocumentEvents(account, *net, this);
    connect(events, &DocumentEvents::presenceChanged, this,
            [this](const QString& id, const QList<DocumentEvents::Editor>& editors) {
                if (id != m_presentation.id())
                    return;
                presence->showEditors(editors);
                if (!ownNameAsked && !editors.isEmpty())
                    askOwnName();
            });
    connect(&m_presentation, &Presentation::idChanged, this, [this] {
        presence->showEditors({});
        noticeBar->dismiss();
    });
    connect(controller, &DocumentController::mergeConflicts, this, &MainWindow::showConflicts);
    connect(controller, &DocumentController::deletedElsewhere, this, [this](const QString& title) {
        if (m_presentation.isReadOnly())
            noticeBar->showNotice(tr("“%1” was deleted elsewhere.").arg(title),
                                  {{tr("OK"), [] {}}});
        else
            noticeBar->showNotice(
                tr("“%1” was deleted elsewhere. Your edits are kept here.").arg(title),
                {{tr("Save as new"), [this] { save(); }}});
    });
    controller->setEvents(events);
}

void MainWindow::askOwnName() {
    ownNameAsked = true;
    ServiceCall* me = account.requestAccountInfo(presence);
    connect(me, &ServiceCall::finished, presence, [this](const ServiceReply& reply) {
        if (reply.ok)
            presence->setOwnName(AccountInfo::fromReply(reply.body).name);
        else
            ownNameAsked = false; // asked again with the next presence
    });
}

void MainWindow::showConflicts(const QString& by, const QList<DeckConflict>& conflicts) {
    const int items = conflictedItems(conflicts);
    const QString who = by.isEmpty() ? tr("Someone") : by;
    const QString text = items == 1
                             ? tr("%1 also changed 1 element you changed").arg(who)
                             : tr("%1 also changed %2 elements you changed").arg(who).arg(items);
    noticeBar->showNotice(text,
                          {{tr("Show theirs"),
                            [this, conflicts] {
                                m_presentation.change(takeTheirs(m_presentation.deck(), conflicts));
                            }},
                           {tr("Keep mine"), {}}});
}
