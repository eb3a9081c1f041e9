#include "document/documentclient.h"
#include "window/docpicker.h"
#include "window/mainwindow.h"
#include "window/opendialog.h"
#include "window/titleeditor.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

// Naming, finding and deleting presentations around the picker. A title is
// stored alone, never with a save, so unsaved edits stay unsaved; the picker
// shows a title given here until the service holds it. Refreshing the list
// never changes what is open: the picker's signals are blocked meanwhile.

namespace {

// What the service takes as a title, in characters.
constexpr int kMaxTitleLength = 1000;

} // namespace

void MainWindow::renamePresentation() {
    if (titleEditor)
        return; // already being renamed
    // A presentation still being created is named once the service has
    // given it an id.
    const bool forNew = documents->createPending();
    const QString id = m_presentation.id();
    if (!forNew && id.isEmpty()) {
        status->setText(QStringLiteral("  No presentation is open"));
        return;
    }
    const QString current =
        forNew ? titleForNew.value_or(DocumentClient::kUntitled) : openDocTitle();
    auto* editor = new TitleEditor(docPicker, current, kMaxTitleLength);
    titleEditor = editor;
    connect(editor, &TitleEditor::committed, this, [this, forNew, id, current](QString title) {
        title = title.trimmed();
        if (title.isEmpty())
            title = DocumentClient::kUntitled;
        if (title == current)
            return;
        if (!forNew)
            storeTitle(id, title);
        else if (documents->createPending())
            titleForNew = title;
        else if (!m_presentation.id().isEmpty())
            storeTitle(m_presentation.id(), title); // created while the title was typed
    });
}

void MainWindow::storeTitle(const QString& id, const QString& title) {
    unsavedTitles.insert(id, title);
    for (DocEntry& entry : listedDocs) {
        if (entry.id == id)
            entry.title = title;
    }
    const int index = docPicker->findData(id, Qt::UserRole);
    if (index >= 0) {
        const QSignalBlocker blocker(docPicker);
        static_cast<DocPicker*>(docPicker)->setTitle(index, title);
    }
    if (id == m_presentation.id())
        syncTitle();
    status->setText(QStringLiteral("  Renaming…"));
    documents->rename(id, title);
}

void MainWindow::onRenamed(const QString& id, const QString& title, bool stored) {
    if (!stored) {
        // The title stays in the picker, and so goes with the next save.
        status->setText(QStringLiteral("  Renamed; the title is stored with the next save"));
        return;
    }
    if (unsavedTitles.value(id) == title)
        unsavedTitles.remove(id);
    status->setText(QStringLiteral("  Renamed"));
    refreshList(false);
}

void MainWindow::deletePresentation() {
    const QString id = m_presentation.id();
    if (id.isEmpty() || documents->createPending()) {
        status->setText(QStringLiteral("  No presentation is open"));
        return;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Velmora Zarovu"),
                    QStringLiteral("Delete “%1”? It can't be undone.").arg(openDocTitle()),
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Delete"));
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Yes)
        return;
    status->setText(QStringLiteral("  Deleting…"));
    documents->remove(id);
}

void MainWindow::onRemoved(const QString& id) {
    unsavedTitles.remove(id);
    recovery.store().remove(base(), id);
    const int index = docPicker->findData(id, Qt::UserRole);
    QString next;
    if (index >= 0) {
        next = docPicker
                   ->itemData(index + 1 < docPicker->count() ? index + 1 : index - 1, Qt::UserRole)
                   .toString();
        const QSignalBlocker blocker(docPicker);
        docPicker->removeItem(index);
    }
    listedDocs.removeIf([&](const DocEntry& entry) { return entry.id == id; });
    status->setText(QStringLiteral("  Deleted"));
    if (id == m_presentation.id()) {
        // Its edits went with it: nothing of it is saved, kept or asked
        // about while the next one is on its way.
        m_presentation.load(QString(), m_presentation.deck());
        if (next.isEmpty())
            newDeck();
        else
            openDoc(next);
    }
    refreshList(false);
}

void MainWindow::openPresentation() {
    // The list as last read shows at once; a fresh one replaces it when the
    // service answers (onListed, connected first, has taken it by then).
    OpenDialog dialog(listedDocs, m_presentation.id(), this);
    connect(documents, &DocumentClient::listed, &dialog,
            [this, &dialog] { dialog.setEntries(listedDocs); });
    refreshList(false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString id = dialog.chosenId();
    if (id.isEmpty() || id == m_presentation.id())
        return;
    whenDiscardable([this, id] { openDoc(id); });
}

bool MainWindow::event(QEvent* event) {
    // Presentations made or renamed elsewhere show up when the user comes
    // back; a list asked for a moment ago is not asked for again.
    if (event->type() == QEvent::WindowActivate && listAge.isValid() &&
        listAge.elapsed() >= listRefreshAfterMs)
        refreshList(false);
    return QMainWindow::event(event);
}
