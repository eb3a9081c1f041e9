#include "document/slidetransfer.h"

#include "window/mainwindow.h"
#include "window/slidelistview.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMimeData>

// The slide list's own commands: its clipboard keys and right-click menu, and
// a row dragged to another place. They act on the current slide, the row the
// list shows selected.

void MainWindow::copySlide() {
    const QJsonArray copied{m_presentation.slides().at(m_presentation.currentSlide())};
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(SlideTransfer::kMimeType), SlideTransfer::encode(copied));
    data->setText(SlideTransfer::plainText(copied));
    QGuiApplication::clipboard()->setMimeData(data);
    status->setText(tr("  Slide copied"));
}

void MainWindow::cutSlide() {
    copySlide();
    const qsizetype before = m_presentation.slides().size();
    deleteSlide();
    // The last slide stays, and "Delete" has said why.
    if (m_presentation.slides().size() < before)
        status->setText(tr("  Slide cut"));
}

void MainWindow::pasteSlides() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString format = QString::fromLatin1(SlideTransfer::kMimeType);
    if (!data || !data->hasFormat(format)) {
        status->setText(tr("  No slides to paste"));
        return;
    }
    const std::optional<QJsonArray> copies = SlideTransfer::decode(data->data(format));
    if (!copies) {
        status->setText(tr("  The slides on the clipboard could not be read"));
        return;
    }
    insertSlides(*copies);
}

void MainWindow::setUpSlideList() {
    // The registry's slide commands, whose keys act while the list has the
    // focus.
    const EditorActions& a = editorActions;
    slideList->addActions(
        {a.duplicateSlide, a.deleteSlide, a.copySlide, a.cutSlide, a.pasteSlides});

    slideList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(slideList, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
        const EditorActions& a = editorActions;
        // Shown without a loop of its own: it goes once an entry is chosen
        // or it is dismissed.
        auto* menu = new QMenu(slideList);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setObjectName(QStringLiteral("slideListMenu"));
        menu->addAction(a.newSlide);
        menu->addMenu(buildLayoutMenu(menu));
        menu->addActions({a.duplicateSlide, a.deleteSlide});
        menu->addSeparator();
        menu->addActions({a.copySlide, a.pasteSlides});
        menu->popup(slideList->viewport()->mapToGlobal(pos));
    });

    if (auto* rows = qobject_cast<SlideListView*>(slideList)) {
        connect(rows, &SlideListView::rowDropped, this, [this](int from, int gap) {
            runCommand(
                [this, from, gap] { moveSlide(from, SlideTransfer::movedIndex(from, gap)); });
        });
    }
}
