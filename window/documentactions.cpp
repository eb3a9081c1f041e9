#include "document/doclabels.h"
#include "document/documentcontroller.h"
#include "document/picturenames.h"
#include "window/canvasview.h"
#include "window/docpicker.h"
#include "window/mainwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

// The window's side of the document controller: the members below call into
// it, and the picker and the status line follow what it reports.

void MainWindow::connectDocuments() {
    controller->setQuestions(&questions);
    controller->setCommitPending([this] {
        if (canvas)
            canvas->commitText();
    });
    connect(controller, &DocumentController::reported, this, [this](const QString& text) {
        if (status)
            status->setText(text);
    });
    connect(controller, &DocumentController::picturesRefused, this,
            [this](const QHash<QString, QString>& refusals) {
                if (pictures.setRefusals(refusals))
                    canvas->renderSlide();
            });
    // Every picture kept only on the service comes now, the current slide's
    // first, so the slides still show it if the service goes away later.
    // Pictures of a presentation shared with the user come through it.
    connect(&m_presentation, &Presentation::idChanged, this,
            [this] { storedPictures->setDocument(controller->sharedDocument()); });
    // Listed on a timer's turn of the event loop, which comes after the
    // opened slide is drawn: the canvas asks for the pictures it shows
    // itself, ahead of these, and a long presentation takes a while to list.
    auto* prefetchTurn = new QTimer(this);
    prefetchTurn->setSingleShot(true);
    prefetchTurn->setInterval(0);
    connect(prefetchTurn, &QTimer::timeout, this, [this] {
        storedPictures->prefetch(
            picturesFromService(m_presentation.slides(), m_presentation.currentSlide()));
    });
    connect(controller, &DocumentController::opened, this, [this, prefetchTurn] {
        storedPictures->setDocument(controller->sharedDocument());
        prefetchTurn->start();
    });
}

void MainWindow::followControllerInPicker() {
    connect(controller, &DocumentController::entriesChanged, this, &MainWindow::fillPicker);
    connect(controller, &DocumentController::openShown, this, &MainWindow::selectOpenDocInPicker);
    // The open presentation's entry shows its title as it changes, as the
    // list holds it (an entry without a title stays without one).
    connect(controller, &DocumentController::titleChanged, this, [this] {
        const int index = openDocIndex();
        if (index < 0)
            return;
        const QList<DocEntry>& entries = controller->entries();
        const auto entry = std::find_if(entries.begin(), entries.end(), [this](const DocEntry& e) {
            return e.id == m_presentation.id();
        });
        if (entry == entries.end())
            return;
        const QSignalBlocker blocker(docPicker);
        static_cast<DocPicker*>(docPicker)->setTitle(index, listedTitle(*entry));
    });
}

void MainWindow::fillPicker() {
    // Blocked: refreshing the list never changes what is open.
    const QSignalBlocker blocker(docPicker);
    docPicker->clear();
    const QList<DocEntry>& entries = controller->entries();
    for (const DocEntry& entry : entries)
        static_cast<DocPicker*>(docPicker)->addEntry(listedTitle(entry), entry.id);
    selectOpenDocInPicker();
}

void MainWindow::refreshList(bool openFirst) {
    controller->refreshList(openFirst);
}

void MainWindow::openDoc(const QString& id) {
    controller->open(id);
}

void MainWindow::newDeck() {
    controller->create();
}

void MainWindow::save() {
    controller->save();
}

int MainWindow::openDocIndex() const {
    // A presentation created a moment ago may not be listed yet.
    const QString& id = m_presentation.id();
    return id.isEmpty() ? -1 : docPicker->findData(id, Qt::UserRole);
}

void MainWindow::selectOpenDocInPicker() {
    const int index = openDocIndex();
    if (index >= 0) {
        const QSignalBlocker blocker(docPicker);
        docPicker->setCurrentIndex(index);
    } else if (controller->showsUnlisted()) {
        // Edits kept of a presentation deleted elsewhere are listed nowhere:
        // the picker shows their title rather than another presentation's.
        const QSignalBlocker blocker(docPicker);
        docPicker->setPlaceholderText(m_presentation.title());
        docPicker->setCurrentIndex(-1);
    }
    // The whole title, which the picker may show elided.
    docPicker->setToolTip(docPicker->currentText());
}
