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
    status->setText(QStringLiteral("  Slide copied"));
}

void MainWindow::cutSlide() {
    copySlide();
    const qsizetype before = m_presentation.slides().size();
    deleteSlide();
    // The last slide stays, and "Delete" has said why.
    if (m_presentation.slides().size() < before)
        status->setText(QStringLiteral("  Slide cut"));
}

void MainWindow::pasteSlides() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString format = QString::fromLatin1(SlideTransfer::kMimeType);
    if (!data || !data->hasFormat(format)) {
        status->setText(QStringLiteral("  No slides to paste"));
        return;
    }
    const std::optional<QJsonArray> copies = SlideTransfer::decode(data->data(format));
    if (!copies) {
        status->setText(QStringLiteral("  The slides on the clipboard could not be read"));
        return;
    }
    insertSlides(*copies);
}

void MainWindow::setUpSlideList() {
    // Keys that act only while the list has the focus: on the canvas the
    // same keys act on elements, in a text field on text.
    const auto listAction = [this](const QString& caption, const QKeySequence& key,
                                   void (MainWindow::*run)()) {
        auto* action = new QAction(caption, slideList);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, command(run));
        slideList->addAction(action);
        return action;
    };
    QAction* duplicate = listAction(QStringLiteral("Duplicate"), QKeySequence(Qt::CTRL | Qt::Key_D),
                                    &MainWindow::duplicateSlide);
    QAction* remove = listAction(QStringLiteral("Delete"), QKeySequence(Qt::Key_Delete),
                                 &MainWindow::deleteSlide);
    QAction* copy = listAction(QStringLiteral("Copy"), QKeySequence(QKeySequence::Copy),
                               &MainWindow::copySlide);
    listAction(QStringLiteral("Cut"), QKeySequence(QKeySequence::Cut), &MainWindow::cutSlide);
    QAction* paste = listAction(QStringLiteral("Paste"), QKeySequence(QKeySequence::Paste),
                                &MainWindow::pasteSlides);

    slideList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(slideList, &QWidget::customContextMenuRequested, this,
            [this, duplicate, remove, copy, paste](QPoint pos) {
                // Shown without a loop of its own.
                auto* menu = new QMenu(slideList);
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->setObjectName(QStringLiteral("slideListMenu"));
                menu->addAction(editorActions.slides.at(0)); // "New Slide", as on the ribbon
                menu->addActions({duplicate, remove});
                menu->addSeparator();
                menu->addActions({copy, paste});
                menu->popup(slideList->viewport()->mapToGlobal(pos));
            });

    if (auto* rows = qobject_cast<SlideListView*>(slideList)) {
        connect(rows, &SlideListView::rowDropped, this, [this](int from, int gap) {
            runCommand(
                [this, from, gap] { moveSlide(from, SlideTransfer::movedIndex(from, gap)); });
        });
    }
}
