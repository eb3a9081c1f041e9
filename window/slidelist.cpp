#include "window/mainwindow.h"

#include "document/deckreader.h"
#include "window/canvasview.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStringBuilder>

// The frame's views of the presentation: the slide list, the transition
// label and the window title follow its signals; the canvas and the
// recovery keeper follow them themselves.

void MainWindow::observePresentation() {
    Presentation& p = m_presentation;
    connect(&p, &Presentation::deckChanged, this, [this](int touched) {
        // The rows are the slides' places, which an edit of one slide
        // leaves as they are; only its picture is drawn again.
        thumbnails.setSlides(m_presentation.slides());
        if (touched == Presentation::kAllSlides)
            renderList();
        else
            slideList->viewport()->update();
        showCurrentTransition();
        showModified();
    });
    connect(&p, &Presentation::currentSlideChanged, this, [this](int index) {
        const QSignalBlocker blocker(slideList);
        slideList->setCurrentRow(index);
        showCurrentTransition();
    });
    connect(&p, &Presentation::modifiedChanged, this, &MainWindow::showModified);
    connect(&p, &Presentation::saved, this, &MainWindow::showModified);
    connect(&p, &Presentation::readOnlyChanged, this, &MainWindow::showModified);
    connect(slideList, &QListWidget::currentRowChanged, &p, [&p](int row) {
        if (row >= 0)
            p.setCurrentSlide(row);
    });
}

void MainWindow::renderList() {
    // Blocked, so a rebuild never reaches the row handler and never redraws.
    const QSignalBlocker blocker(slideList);
    slideList->clear();
    // Added as one insertion: row by row, a long presentation's list would
    // be laid out again for every slide.
    const qsizetype count = m_presentation.slides().size();
    QStringList rows;
    rows.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        rows.append(tr("Slide %1").arg(i + 1));
    slideList->addItems(rows);
    slideList->setCurrentRow(m_presentation.currentSlide());
}

void MainWindow::renderSlide() {
    canvas->renderSlide();
    showCurrentTransition();
}

void MainWindow::showCurrentTransition() {
    const QJsonObject slide = m_presentation.slides().at(m_presentation.currentSlide()).toObject();
    showTransition(readSlide(slide).transition);
}

void MainWindow::showTransition(const QString& transition) {
    if (transLabel)
        transLabel->setText(
            tr("Transition: %1")
                .arg(QCoreApplication::translate("Transition", transition.toUtf8().constData())));
}
