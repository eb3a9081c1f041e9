#include "export/deckexport.h"

#include "document/deck.h"
#include "document/exportplan.h"
#include "export/exportedslide.h"
#include "export/exporttarget.h"
#include "export/filepictures.h"
#include "interchange/presentationexport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// Pages painted between two returns to the event loop are bounded by time,
// so input and repaints wait no longer than this.
constexpr qint64 kSliceMs = 40;
// Decoded pictures kept for pages to come: a picture shown on many slides is
// decoded once.
constexpr qsizetype kExportPictureCacheBytes = 128 * 1024 * 1024;

QList<int> everySlide(const QJsonArray& slides) {
    return printedSlides(int(slides.size()), 0, PrintedRange::All, 0, 0, 1, true);
}

QList<int> printerPages(const QJsonArray& slides, const QPrinter& printer, int current) {
    PrintedRange range = PrintedRange::All;
    switch (printer.printRange()) {
    case QPrinter::AllPages:
    case QPrinter::Selection:
        break;
    case QPrinter::PageRange:
        range = PrintedRange::Pages;
        break;
    case QPrinter::CurrentPage:
        range = PrintedRange::Current;
        break;
    }
    // A printer that makes copies itself is sent each page once.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    return printedSlides(int(slides.size()), current, range, printer.fromPage(), printer.toPage(),
                         copies, printer.collateCopies());
}

} // namespace

DeckExport::DeckExport(const QJsonArray& slides, QList<int> pages,
                       std::unique_ptr<ExportTarget> target, QObject* parent)
    : QObject(parent), slides(slides), pages(std::move(pages)), target(std::move(target)),
      pictures(kExportPictureCacheBytes), slide(std::make_unique<ExportedSlide>(pictures)) {
    connect(slide.get(), &ExportedSlide::ready, this, &DeckExport::schedule);
}

DeckExport::~DeckExport() {
    if (opened && target)
        target->discard();
    // A file being written is finished and then left out.
    writer.waitForDone();
    if (file && !file->partial.isEmpty())
        QFile::remove(file->partial);
}

void DeckExport::setStoredPictures(StoredPictures* pictureStore) {
    stored = pictureStore;
    pictures.setStoredPictures(pictureStore);
}

DeckExport* DeckExport::toPdf(const QJsonArray& slides, const QString& path, const QString& title,
                              const QString& creator, QObject* parent) {
    return new DeckExport(slides, everySlide(slides), pdfTarget(path, title, creator), parent);
}

DeckExport* DeckExport::toPrinter(const QJsonArray& slides, std::unique_ptr<QPrinter> printer,
                                  int current, QObject* parent) {
    QList<int> pages = printerPages(slides, *printer, current);
    return new DeckExport(slides, std::move(pages), printerTarget(std::move(printer)), parent);
}

DeckExport* DeckExport::toPng(const QJsonObject& slide, QSize size, const QString& path,
                              QObject* parent) {
    return new DeckExport(QJsonArray{slide}, {0}, pngTarget(path, size), parent);
}

DeckExport* DeckExport::toPresentationFile(const QJsonObject& deck, FileFormat format,
                                           const QString& path, const QString& title,
                                           const QString& creator, QObject* parent) {
    const QJsonArray slides = slidesOf(deck);
    auto* job = new DeckExport(slides, everySlide(slides), nullptr, parent);
    job->file = std::make_unique<File>(File{deck, format, path, title, creator, {}});
    return job;
}

void DeckExport::start() {
    if (running)
        return;
    running = true;
    schedule();
}

void DeckExport::cancel() {
    if (!running)
        return;
    cancelled = true;
    // A file being written is dropped once the write ends.
    if (!writing)
        schedule();
}

void DeckExport::schedule() {
    if (scheduled || !running)
        return;
    scheduled = true;
    QTimer::singleShot(0, this, [this] {
        scheduled = false;
        step();
    });
}

void DeckExport::step() {
    if (!running)
        return;
    // A file being written ends the export itself, cancelled or not.
    if (writing)
        return;
    if (cancelled)
        return end(Result::Cancelled);
    if (file)
        return stepFile();
    QString error;
    if (!opened) {
        if (pages.isEmpty())
            return end(Result::Failed, tr("there is nothing to export"));
        opened = true;
        if (!target->open(error))
            return end(Result::Failed, error);
    }
    QElapsedTimer slice;
    slice.start();
    while (next < pages.size()) {
        if (!built) {
            built = true;
            if (!slide->build(slides.at(pages.at(next)).toObject()))
                return; // ready() schedules the next step
        }
        if (!slide->isReady())
            return;
        if (!counted.contains(pages.at(next))) {
            counted.insert(pages.at(next));
            missing += slide->missingPictures();
        }
        QPainter* painter = nullptr;
        QRectF slideRect;
        if (!target->beginPage(next, painter, slideRect, error))
            return end(Result::Failed, error);
        slide->paint(*painter, slideRect);
        ++next;
        built = false;
        emit progressed(next, int(pages.size()));
        if (cancelled)
            return end(Result::Cancelled);
        if (next < pages.size() && slice.elapsed() >= kSliceMs)
            return schedule();
    }
    opened = false;
    if (!target->finish(error))
        return end(Result::Failed, error);
    end(Result::Done);
}

void DeckExport::stepFile() {
    if (!filePictures) {
        if (pages.isEmpty())
            return end(Result::Failed, QStringLiteral("there is nothing to export"));
        filePictures = std::make_unique<FilePictures>(slides);
        connect(filePictures.get(), &FilePictures::ready, this, &DeckExport::schedule);
        filePictures->gather(stored);
    }
    if (!filePictures->isReady())
        return; // ready() schedules the next step
    // Written off the window's thread, pictures and all, under a name of its
    // own beside the file; put in place only when whole and not cancelled.
    writing = true;
    const QFileInfo target(file->path);
    file->partial = target.dir().filePath(
        QStringLiteral(".%1.%2.part")
            .arg(target.fileName(), QString::number(QRandomGenerator::global()->generate(), 16)));
    ExportInfo info;
    info.title = file->title;
    info.creator = file->creator;
    info.pictureBytes = filePictures->reader();
    writer.start([this, deck = file->deck, format = file->format, partial = file->partial, info] {
        const ExportResult written = format == FileFormat::Pptx ? exportPptx(deck, info, partial)
                                                                : exportOdp(deck, info, partial);
        QMetaObject::invokeMethod(
            this, [this, written] { fileWritten(written); }, Qt::QueuedConnection);
    });
}

void DeckExport::fileWritten(const ExportResult& written) {
    writing = false;
    const QString partial = std::exchange(file->partial, QString());
    if (!written.error.isEmpty()) {
        QFile::remove(partial);
        // Said of the file the user chose.
        QString error = written.error;
        error.replace(QFileInfo(partial).fileName(), QFileInfo(file->path).fileName());
        return end(Result::Failed, error);
    }
    if (cancelled) {
        QFile::remove(partial);
        return end(Result::Cancelled);
    }
    // Over the file that was there, at once: never a moment without one.
    if (std::rename(QFile::encodeName(partial).constData(),
                    QFile::encodeName(file->path).constData()) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(partial);
        return end(Result::Failed, QStringLiteral("%1 could not be put in place: %2")
                                       .arg(QFileInfo(file->path).fileName(), why));
    }
    missing = written.picturesLeftOut;
    next = int(pages.size());
    emit progressed(next, next);
    end(Result::Done);
}

void DeckExport::end(Result result, const QString& error) {
    if (result != Result::Done && opened && target) {
        target->discard();
        opened = false;
    }
    running = false;
    emit finished(result, error);
}
