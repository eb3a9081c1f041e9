#include "document/documentclient.h"
#include "document/exportplan.h"
#include "export/deckexport.h"
#include "window/documentsfolder.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStringBuilder>
#include <functional>
#include <memory>

// Getting the presentation out of the editor: a PDF, a print run, a slide
// as a picture, a file other editors open. Each acts on the presentation as it is on screen: the
// actions run through runCommand, which commits text being typed first.

namespace {

// An export that takes longer than this shows its progress and a Cancel.
constexpr int kShowProgressAfterMs = 500;

// The sizes a slide picture can be saved at, offered as the file dialog's
// types so the size is chosen where the file is.
struct PictureSize {
    // Also the key by which exportSlidePng finds the size again, so each text must be unique. The
    // × is not ASCII, hence the conversions with fromUtf8.
    const char* filter;
    QSize size;
};
const PictureSize kPictureSizes[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "PNG picture, 1920 × 1080 (*.png)"), kDefaultSlidePictureSize},
    {QT_TRANSLATE_NOOP("MainWindow", "PNG picture, 3840 × 2160 (*.png)"), QSize(3840, 2160)},
    {QT_TRANSLATE_NOOP("MainWindow", "PNG picture, 1280 × 720 (*.png)"), QSize(1280, 720)},
    {QT_TRANSLATE_NOOP("MainWindow", "PNG picture, 960 × 540 (*.png)"), QSize(960, 540)},
};

QString creatorName() {
    return QStringLiteral("Velmora Zarovu " ZAROVU_VERSION);
}

// A save dialog in the documents folder proposing name, which asks before
// it replaces a file; modal to parent, and chosen runs with the path and the
// type picked once the user accepts (nothing runs when they cancel).
void askSavePath(QWidget* parent, const QString& caption, const QString& name,
                 const QStringList& filters, const QString& suffix,
                 std::function<void(const QString& path, const QString& filter)> chosen) {
    auto* dialog = new QFileDialog(parent, caption, documentsFolder());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(suffix);
    dialog->selectFile(name);
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, chosen = std::move(chosen)] {
        const QStringList files = dialog->selectedFiles();
        if (!files.isEmpty())
            chosen(files.constFirst(), dialog->selectedNameFilter());
    });
    dialog->open();
}

} // namespace

QString MainWindow::exportTitle() const {
    const QString& title = m_presentation.title();
    return title.trimmed().isEmpty() ? DocumentClient::untitled() : title;
}

void MainWindow::exportPdf() {
    if (runningExport)
        return;
    askSavePath(this, tr("Export as PDF"), exportFileName(exportTitle(), "pdf"),
                {tr("PDF document (*.pdf)")}, QStringLiteral("pdf"),
                [this](const QString& path, const QString&) { exportPdfTo(path); });
}

void MainWindow::printSlides() {
    if (runningExport)
        return;
    // The dialog fills in the printer; the print run takes it once the
    // dialog, which refers to it to the end, is gone.
    auto printer = std::make_shared<std::unique_ptr<QPrinter>>(
        std::make_unique<QPrinter>(QPrinter::HighResolution));
    QPrinter* chosen = printer->get();
    chosen->setPageOrientation(QPageLayout::Landscape);
    // The print dialog proposes the document's name as the file to print
    // to, so it must be one a file can have.
    chosen->setDocName(exportFileName(exportTitle(), {}));
    chosen->setCreator(creatorName());
    const int count = int(m_presentation.slides().size());
    auto* dialog = new QPrintDialog(chosen, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setMinMax(1, count);
    dialog->setFromTo(1, count);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, true);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    auto accepted = std::make_shared<bool>(false);
    connect(dialog, &QDialog::accepted, this, [accepted] { *accepted = true; });
    connect(dialog, &QObject::destroyed, this, [this, printer, accepted] {
        if (*accepted)
            printTo(std::move(*printer));
    });
    dialog->open();
}

void MainWindow::exportSlidePng() {
    if (runningExport)
        return;
    QStringList filters;
    for (const PictureSize& s : kPictureSizes)
        filters.append(tr(s.filter));
    const QString name = exportFileName(
        tr("%1 - slide %2").arg(exportTitle(), QString::number(m_presentation.currentSlide() + 1)),
        "png");
    askSavePath(this, tr("Export slide as PNG"), name, filters, QStringLiteral("png"),
                [this](const QString& path, const QString& filter) {
                    QSize size = kDefaultSlidePictureSize;
                    for (const PictureSize& s : kPictureSizes)
                        if (filter == tr(s.filter))
                            size = s.size;
                    exportSlidePngTo(path, size);
                });
}

void MainWindow::exportPptx() {
    if (runningExport)
        return;
    askSavePath(this, tr("Export as PowerPoint"), exportFileName(exportTitle(), "pptx"),
                {tr("PowerPoint presentation (*.pptx)")}, QStringLiteral("pptx"),
                [this](const QString& path, const QString&) {
                    exportPresentationTo(path, DeckExport::FileFormat::Pptx);
                });
}

void MainWindow::exportOdp() {
    if (runningExport)
        return;
    askSavePath(this, tr("Export as OpenDocument"), exportFileName(exportTitle(), "odp"),
                {tr("OpenDocument presentation (*.odp)")}, QStringLiteral("odp"),
                [this](const QString& path, const QString&) {
                    exportPresentationTo(path, DeckExport::FileFormat::Odp);
                });
}

DeckExport* MainWindow::exportPresentationTo(const QString& path, DeckExport::FileFormat format) {
    if (runningExport)
        return nullptr;
    // The title as the service holds it, the Deck as it is on screen.
    return runExport(DeckExport::toPresentationFile(m_presentation.deck(), format, path,
                                                    exportTitle(), creatorName(), this),
                     QStringLiteral("  Exported to ") % QFileInfo(path).fileName());
}

DeckExport* MainWindow::exportPdfTo(const QString& path) {
    if (runningExport)
        return nullptr;
    return runExport(
        DeckExport::toPdf(m_presentation.slides(), path, exportTitle(), creatorName(), this),
        tr("  Exported to %1").arg(QFileInfo(path).fileName()));
}

DeckExport* MainWindow::printTo(std::unique_ptr<QPrinter> printer) {
    if (runningExport)
        return nullptr;
    return runExport(DeckExport::toPrinter(m_presentation.slides(), std::move(printer),
                                           m_presentation.currentSlide(), this),
                     tr("  Printed"));
}

DeckExport* MainWindow::exportSlidePngTo(const QString& path, QSize size) {
    if (runningExport)
        return nullptr;
    const QJsonObject slide = m_presentation.slides().at(m_presentation.currentSlide()).toObject();
    return runExport(DeckExport::toPng(slide, size, path, this),
                     tr("  Slide saved as %1").arg(QFileInfo(path).fileName()));
}

DeckExport* MainWindow::runExport(DeckExport* job, const QString& doneText) {
    runningExport = job;
    // Pictures drawn from the service on the canvas are drawn so here too.
    job->setStoredPictures(storedPictures);
    emit exportRunningChanged(true);

    // Not modal: the window goes on answering, and the export works on its
    // own copy of the slides.
    auto* progress = new QProgressDialog(tr("Exporting…"), tr("Cancel"), 0, job->pageCount(), this);
    progress->setObjectName(QStringLiteral("exportProgress"));
    progress->setWindowTitle(tr("Export"));
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumDuration(kShowProgressAfterMs);
    progress->setValue(0);
    connect(job, &DeckExport::progressed, progress, [progress](int done, int total) {
        progress->setLabelText(tr("Exporting page %1 of %2…").arg(done).arg(total));
        progress->setValue(done);
    });
    connect(progress, &QProgressDialog::canceled, job, &DeckExport::cancel);
    connect(job, &DeckExport::finished, this,
            [this, job, progress, doneText](DeckExport::Result result, const QString& error) {
                runningExport = nullptr;
                progress->disconnect(job);
                progress->deleteLater();
                job->deleteLater();
                emit exportRunningChanged(false);
                switch (result) {
                case DeckExport::Result::Done:
                    status->setText(doneText % missingPicturesNote(job->missingPictures()));
                    break;
                case DeckExport::Result::Cancelled:
                    status->setText(tr("  Export cancelled"));
                    break;
                case DeckExport::Result::Failed: {
                    status->setText(tr("  Export failed: %1").arg(error));
                    auto* box = new QMessageBox(QMessageBox::Warning, tr("Export"),
                                                tr("The export failed: %1").arg(error),
                                                QMessageBox::Ok, this);
                    box->setObjectName(QStringLiteral("exportFailed"));
                    box->setAttribute(Qt::WA_DeleteOnClose);
                    box->open();
                    break;
                }
                }
            });
    job->start();
    return job;
}
