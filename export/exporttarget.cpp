#include "export/exporttarget.h"

#include "export/deckexport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cstdio>

namespace {

// Pages of a paged device, a PDF writer or a printer, one slide each.
class PagedTarget : public ExportTarget {
public:
    bool beginPage(int page, QPainter*& out, QRectF& slideRect, QString& error) override {
        if (page > 0 && !device->newPage()) {
            error = QCoreApplication::translate("DeckExport", "no new page could be started");
            return false;
        }
        out = &painter;
        // The slide as large as the page's paintable area holds it, centred.
        const QSizeF area(device->width(), device->height());
        const QSizeF slide =
            QSizeF(kSlidePageWidthInches, kSlidePageHeightInches).scaled(area, Qt::KeepAspectRatio);
        slideRect = QRectF(
            QPointF((area.width() - slide.width()) / 2, (area.height() - slide.height()) / 2),
            slide);
        return true;
    }

protected:
    bool startPainting(QPagedPaintDevice* on, QString& error) {
        device = on;
        if (!painter.begin(device)) {
            error = QCoreApplication::translate("DeckExport", "the output could not be started");
            return false;
        }
        return true;
    }
    // The device goes with the subclass, before this base's painter: it must
    // not be painting any more by then.
    void stopPainting() {
        if (painter.isActive())
            painter.end();
    }

    QPainter painter;

private:
    QPagedPaintDevice* device = nullptr;
};

// Writes through a QSaveFile: the file appears at its path only on commit.
// Its pages have exactly the slide's shape.
class PdfTarget : public PagedTarget {
public:
    PdfTarget(const QString& path, const QString& title, const QString& creator)
        : file(path), title(title), creator(creator) {}
    ~PdfTarget() override { stopPainting(); }

    bool open(QString& error) override {
        if (!file.open(QIODevice::WriteOnly)) {
            error = file.errorString();
            return false;
        }
        writer = std::make_unique<QPdfWriter>(&file);
        const QPageSize page(QSizeF(kSlidePageWidthInches, kSlidePageHeightInches), QPageSize::Inch,
                             QStringLiteral("Slide"), QPageSize::ExactMatch);
        writer->setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
        writer->setTitle(title);
        writer->setCreator(creator);
        return startPainting(writer.get(), error);
    }

    bool finish(QString& error) override {
        stopPainting();
        writer.reset();
        if (!file.commit()) {
            error = file.errorString();
            return false;
        }
        return true;
    }

    void discard() override {
        stopPainting();
        writer.reset();
        file.cancelWriting();
    }

private:
    QSaveFile file;
    QString title;
    QString creator;
    std::unique_ptr<QPdfWriter> writer;
};

class PrinterTarget : public PagedTarget {
public:
    explicit PrinterTarget(std::unique_ptr<QPrinter> printer) : printer(std::move(printer)) {}
    ~PrinterTarget() override {
        stopPainting();
        removePart();
    }

    bool open(QString& error) override {
        // Printing to a file goes under a temporary name in the same folder,
        // renamed over the chosen one once the run is whole.
        destination = printer->outputFileName();
        if (!destination.isEmpty()) {
            QTemporaryFile part(QFileInfo(destination).absolutePath() + QStringLiteral("/.") +
                                QFileInfo(destination).fileName() + QStringLiteral(".XXXXXX"));
            part.setAutoRemove(false);
            if (!part.open()) {
                error = part.errorString();
                return false;
            }
            partPath = part.fileName();
            printer->setOutputFileName(partPath);
        }
        return startPainting(printer.get(), error);
    }

    bool finish(QString& error) override {
        if (!painter.end() || printer->printerState() == QPrinter::Error) {
            error = QCoreApplication::translate("DeckExport", "the printer reported an error");
            return false;
        }
        if (!partPath.isEmpty()) {
            // rename() replaces the file that was there in one step.
            if (std::rename(QFile::encodeName(partPath).constData(),
                            QFile::encodeName(destination).constData()) != 0) {
                error =
                    QCoreApplication::translate("DeckExport", "the file could not be put in place");
                return false;
            }
            partPath.clear();
        }
        return true;
    }

    void discard() override {
        if (painter.isActive())
            printer->abort();
        stopPainting();
        removePart();
    }

private:
    void removePart() {
        if (!partPath.isEmpty())
            QFile::remove(partPath);
        partPath.clear();
    }

    std::unique_ptr<QPrinter> printer;
    QString destination;
    QString partPath;
};

class PngTarget : public ExportTarget {
public:
    PngTarget(const QString& path, QSize size) : path(path), image(size, QImage::Format_RGB32) {}

    bool open(QString& error) override {
        if (image.isNull()) {
            error =
                QCoreApplication::translate("DeckExport", "a picture of that size cannot be made");
            return false;
        }
        image.fill(Qt::white);
        if (!painter.begin(&image)) {
            error = QCoreApplication::translate("DeckExport", "the picture could not be drawn");
            return false;
        }
        return true;
    }

    bool beginPage(int page, QPainter*& out, QRectF& slideRect, QString& error) override {
        if (page > 0) {
            error = QCoreApplication::translate("DeckExport", "a picture holds one slide");
            return false;
        }
        out = &painter;
        slideRect = QRectF(image.rect());
        return true;
    }

    bool finish(QString& error) override {
        painter.end();
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            error = file.errorString();
            return false;
        }
        QImageWriter writer(&file, "png");
        if (!writer.write(image)) {
            error = writer.device()->errorString().isEmpty() ? writer.errorString()
                                                             : writer.device()->errorString();
            file.cancelWriting();
            return false;
        }
        if (!file.commit()) {
            error = file.errorString();
            return false;
        }
        return true;
    }

    void discard() override {
        if (painter.isActive())
            painter.end();
    }

private:
    QString path;
    QImage image;
    QPainter painter;
};

} // namespace

std::unique_ptr<ExportTarget> pdfTarget(const QString& path, const QString& title,
                                        const QString& creator) {
    return std::make_unique<PdfTarget>(path, title, creator);
}

std::unique_ptr<ExportTarget> printerTarget(std::unique_ptr<QPrinter> printer) {
    return std::make_unique<PrinterTarget>(std::move(printer));
}

std::unique_ptr<ExportTarget> pngTarget(const QString& path, QSize size) {
    return std::make_unique<PngTarget>(path, size);
}
