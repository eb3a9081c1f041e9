#pragma once

#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;
class QPrinter;

// Where the pages of an export go: opened once, given one page after another
// to paint a slide on, then finished, which puts the output in place, or
// discarded, which leaves nothing of it.
class ExportTarget {
public:
    virtual ~ExportTarget() = default;

    // False, with error set, when the output cannot be begun.
    virtual bool open(QString& error) = 0;
    // Starts page number page (from 0) and says where on painter the slide
    // goes; false, with error set, when no page can be begun.
    virtual bool beginPage(int page, QPainter*& painter, QRectF& slideRect, QString& error) = 0;
    // False, with error set, when the output could not be completed; it is
    // then discarded.
    virtual bool finish(QString& error) = 0;
    virtual void discard() = 0;
};

// A PDF file at path whose pages have the slide's shape.
std::unique_ptr<ExportTarget> pdfTarget(const QString& path, const QString& title,
                                        const QString& creator);
// A print run: slides centred on the printer's pages, as large as they fit.
// A print to a file writes under a temporary name beside it first.
std::unique_ptr<ExportTarget> printerTarget(std::unique_ptr<QPrinter> printer);
// One page as a PNG picture of size pixels at path.
std::unique_ptr<ExportTarget> pngTarget(const QString& path, QSize size);
