#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>

// Reads a PDF back the way a user's tools would, with poppler's command-line
// programs: its information, the text of a page, a page as a picture.
namespace PdfReader {

// pdfinfo's fields ("Pages", "Page size", "Title", "Creator", ...).
QMap<QString, QString> info(const QString& pdf);
// The text a text extractor finds on page (from 1).
QString pageText(const QString& pdf, int page);
// page (from 1) rendered at 96 dots per inch: a 10-inch slide page is 960 by
// 540 pixels, one per slide unit.
QImage pageImage(const QString& pdf, int page);
// The sizes, in pixels, of the pictures the PDF holds.
QList<QSize> imageSizes(const QString& pdf);
// pdffonts' lines, one per font, without its header.
QStringList fonts(const QString& pdf);

// Within a small distance of each other, for colours after rendering.
bool near(const QColor& a, const QColor& b, int tolerance = 12);

} // namespace PdfReader
