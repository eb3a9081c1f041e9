#include "document/doclabels.h"
#include "document/documentclient.h"
#include "document/lastopened.h"
#include "document/picturenames.h"
#include "window/canvasview.h"
#include "window/docpicker.h"
#include "window/mainwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QStringBuilder>

// The window's side of the document service: it starts list, open, create and
// save through its DocumentClient and applies what the client reports. A
// failed request is reported on the status line and never taken for an empty
// answer, so it can neither replace the open presentation nor make Save write
// over a stored one.

void MainWindow::connectDocuments() {
    connect(documents, &DocumentClient::listed, this, &MainWindow::onListed);
    connect(documents, &DocumentClient::opened, this, &MainWindow::onOpened);
    connect(documents, &DocumentClient::created, this, &MainWindow::onCreated);
    connect(documents, &DocumentClient::saved, this, &MainWindow::onSaved);
    connect(documents, &DocumentClient::failed, this, &MainWindow::onDocumentFailed);
    connect(documents, &DocumentClient::renamed, this, &MainWindow::onRenamed);
    connect(documents, &DocumentClient::removed, this, &MainWindow::onRemoved);
    connect(pictureUploads, &PictureUploads::progress, this, [this](int done, int total) {
        if (total > 0)
            status->setText(QStringLiteral("  Saving… (pictures %1 of %2)").arg(done).arg(total));
    });
    connect(pictureUploads, &PictureUploads::finished, this, &MainWindow::onPicturesUploaded);
}

void MainWindow::refreshList(bool openFirst) {
    listAge.start();
    documents->list(openFirst);
}

void MainWindow::openDoc(const QString& id) {
    status->setText(QStringLiteral("  Opening…"));
    // The Deck the user agreed to leave; an edit made to it before the reply
    // arrives is asked about then.
    m_presentation.mark();
    documents->open(id);
}

void MainWindow::newDeck() {
    titleForNew.reset();
    // The new Deck is no edit of the presentation open before: until the
    // service names it, nothing may be saved or recovered under that one's id.
    m_presentation.load(QString(), newDeckObject());
    documents->create(m_presentation.deck(), false);
}

void MainWindow::save() {
    // What is being typed on the canvas is part of what is saved.
    canvas->commitText();
    status->setText(QStringLiteral("  Saving…"));
    // The pictures go first, so that the Deck names only pictures the
    // service has; a Save meanwhile starts them over on the Deck as it is.
    pictureUploads->start(m_presentation.deck());
}

void MainWindow::onPicturesUploaded(const QHash<QString, QString>& names,
                                    const QStringList& failures,
                                    const QHash<QString, QString>& refusals) {
    m_presentation.annotate(
        [&names](const QJsonObject& deck) { return withPictureNames(deck, names); });
    // A picture that did not go up does not hold back the rest of the save:
    // its element keeps the name it had, and the next save tries again,
    // unless the service refused it for good, which the canvas then shows.
    picturesNotUploaded = failures;
    picturesRefused = refusals.values();
    picturesRefused.sort();
    if (pictures.setRefusals(refusals))
        canvas->renderSlide();
    sendSave();
}

void MainWindow::sendSave() {
    // A presentation still being created is stored under the title it is
    // created with, not under the entry of the one open before.
    const QString title = documents->createPending() ? DocumentClient::kUntitled : openDocTitle();
    documents->save(m_presentation.id(), title, m_presentation.deck());
}

void MainWindow::showSaved() {
    status->setText(QStringLiteral("  Saved") %
                    picturesNotUploadedNote(picturesRefused, picturesNotUploaded));
}

void MainWindow::onListed(const QList<DocEntry>& entries, bool openFirst) {
    listedDocs = entries;
    // A title given here and not stored yet stays what the picker shows.
    for (DocEntry& entry : listedDocs)
        entry.title = unsavedTitles.value(entry.id, entry.title);
    {
        const QSignalBlocker blocker(docPicker);
        docPicker->clear();
        for (const DocEntry& entry : std::as_const(listedDocs))
            static_cast<DocPicker*>(docPicker)->addEntry(entry.title, entry.id);
        selectOpenDocInPicker();
    }
    syncTitle();
    if (!openFirst)
        return;
    // Opens the first presentation, or creates one, unless edits a crash
    // left behind are restored instead.
    offerRecovery(entries);
}

void MainWindow::onOpened(const QString& id, const QJsonObject& content) {
    // Text being typed is an edit like any other.
    canvas->commitText();
    if (!m_presentation.changedSinceMark()) {
        showOpened(id, content);
        return;
    }
    // The presentation on screen was edited while this one was on its way:
    // it is replaced only as the answer to the question says.
    whenDiscardable([this, id, content] { showOpened(id, content); },
                    [this] {
                        pendingRestore.reset();
                        selectOpenDocInPicker();
                        status->setText(
                            QStringLiteral("  Not opened: “%1” kept").arg(openDocTitle()));
                    });
}

void MainWindow::showOpened(const QString& id, const QJsonObject& content) {
    m_presentation.load(id, content);
    rememberOpened(base(), id);
    if (pendingRestore && pendingRestore->docId == id) {
        const RecoveryStore::Entry restored = std::exchange(pendingRestore, std::nullopt).value();
        m_presentation.change(restored.deck);
        // Its file is this editor's now, kept and removed as its own.
        recovery.adopt(restored);
    }
    selectOpenDocInPicker();
    status->setText(QStringLiteral("  Opened"));
    // Every picture kept only on the service comes now, the current slide's
    // first, so the slides still show it if the service goes away later.
    storedPictures->prefetch(
        picturesFromService(m_presentation.slides(), m_presentation.currentSlide()));
}

void MainWindow::onCreated(const QString& id, const QJsonObject& content, bool bySave) {
    m_presentation.setId(id);
    m_presentation.markStored(content);
    rememberOpened(base(), id);
    if (titleForNew)
        storeTitle(id, *std::exchange(titleForNew, std::nullopt));
    refreshList(false);
    if (documents->saving(id))
        return; // a Save made meanwhile is on its way to the new id
    if (bySave)
        showSaved();
    finishAfterSave(true);
}

void MainWindow::onSaved(const QString& id, const QJsonObject& content) {
    // A save answered after another presentation was opened says nothing
    // about the open one; "Saved" waits for the last save of this one.
    if (id != m_presentation.id())
        return;
    m_presentation.markStored(content);
    // The save carried the title the picker shows.
    unsavedTitles.remove(id);
    if (documents->saving(id))
        return;
    showSaved();
    finishAfterSave(true);
}

void MainWindow::onDocumentFailed(DocumentClient::Operation operation, const QString& id,
                                  const ServiceReply& reply) {
    switch (operation) {
    case DocumentClient::Operation::List:
        // Not an empty account: keep the picker and create nothing.
        status->setText(QStringLiteral("  Can't reach the service"));
        break;
    case DocumentClient::Operation::Open:
        status->setText(QStringLiteral("  Couldn't open the presentation"));
        selectOpenDocInPicker();
        break;
    case DocumentClient::Operation::Create:
        // No id: no later Save may write over the presentation open before.
        m_presentation.setId(QString());
        status->setText(QStringLiteral("  Couldn't create the presentation"));
        finishAfterSave(false);
        break;
    case DocumentClient::Operation::Save:
        if (id == m_presentation.id() && reply.status == 412) {
            // Someone else stored a newer version: the user chooses, and
            // nothing of either version is lost meanwhile.
            resolveSaveConflict();
            break;
        }
        status->setText(QStringLiteral("  Couldn't save the presentation"));
        if (id == m_presentation.id())
            finishAfterSave(false);
        break;
    case DocumentClient::Operation::Rename:
        // The picker goes back to the title the service holds.
        unsavedTitles.remove(id);
        status->setText(QStringLiteral("  Couldn't rename the presentation"));
        refreshList(false);
        break;
    case DocumentClient::Operation::Delete:
        status->setText(QStringLiteral("  Couldn't delete the presentation"));
        refreshList(false);
        break;
    }
}

int MainWindow::openDocIndex() const {
    // A presentation created a moment ago may not be listed yet.
    const QString& id = m_presentation.id();
    return id.isEmpty() ? -1 : docPicker->findData(id, Qt::UserRole);
}

QString MainWindow::openDocTitle() const {
    // The picker's entry of the open presentation, which is the current one
    // once the picker lists it.
    const int index = openDocIndex();
    const QString title = index >= 0 ? docPicker->itemText(index) : QString();
    return title.isEmpty() ? DocumentClient::kUntitled : title;
}

DocEntry MainWindow::listedEntry(const QString& id) const {
    for (const DocEntry& entry : listedDocs) {
        if (entry.id == id)
            return entry;
    }
    return {};
}

QString MainWindow::describeOpenDoc() const {
    return namedWithTime(openDocTitle(), listedEntry(m_presentation.id()).savedAt);
}

void MainWindow::selectOpenDocInPicker() {
    const int index = openDocIndex();
    if (index >= 0) {
        const QSignalBlocker blocker(docPicker);
        docPicker->setCurrentIndex(index);
    }
    // The whole title, which the picker may show elided.
    docPicker->setToolTip(docPicker->currentText());
}

void MainWindow::syncTitle() {
    m_presentation.setTitle(openDocTitle());
}
