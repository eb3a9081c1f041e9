#include "document/account.h"
#include "document/documentcontroller.h"
#include "window/mainwindow.h"
#include "window/opendialog.h"
#include "window/sharedialog.h"
#include "window/titleeditor.h"

#include <QComboBox>
#include <QEvent>

// Naming, finding and deleting presentations around the picker; the
// controller names, deletes and opens them.

namespace {

// What the service takes as a title, in characters.
constexpr int kMaxTitleLength = 1000;

} // namespace

void MainWindow::renamePresentation() {
    if (titleEditor)
        return; // already being renamed
    const std::optional<DocumentController::Renaming> renaming = controller->beginRename();
    if (!renaming)
        return;
    auto* editor = new TitleEditor(docPicker, renaming->current, kMaxTitleLength);
    titleEditor = editor;
    connect(editor, &TitleEditor::committed, this,
            [this, renaming = *renaming](const QString& title) {
                controller->finishRename(renaming, title);
            });
}

void MainWindow::deletePresentation() {
    controller->remove();
}

void MainWindow::openPresentation() {
    if (openDialog)
        return; // already open
    // The list as last read shows at once; a fresh one replaces it when the
    // service answers.
    auto* dialog = new OpenDialog(controller->entries(), m_presentation.id(), this);
    openDialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(controller, &DocumentController::entriesChanged, dialog,
            [this, dialog] { dialog->setEntries(controller->entries()); });
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const QString id = dialog->chosenId();
        if (id.isEmpty() || id == m_presentation.id())
            return;
        whenDiscardable([this, id] { openDoc(id); });
    });
    refreshList(false);
    dialog->open();
}

void MainWindow::sharePresentation() {
    if (shareDialog)
        return; // already open
    const QString id = m_presentation.id();
    if (id.isEmpty()) {
        status->setText(tr("  The presentation is still being created; share it in a moment"));
        return;
    }
    const bool own = controller->sharedDocument().isEmpty();
    auto* dialog = new ShareDialog(account.connection(), id, controller->title(), own, this);
    shareDialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

bool MainWindow::event(QEvent* event) {
    // Presentations made or renamed elsewhere show up when the user comes
    // back; a list asked for a moment ago is not asked for again.
    if (event->type() == QEvent::WindowActivate && controller &&
        controller->listAge() >= listRefreshAfterMs)
        refreshList(false);
    return QMainWindow::event(event);
}
