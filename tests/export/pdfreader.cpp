/*
 * Runs poppler's programs on a PDF and turns what they print, or the picture one of them writes,
 * into Qt values. The readers share one helper that starts a program, waits up to a minute and
 * returns its standard output as text. A failed run gives a warning and whatever was printed, so
 * callers notice it by missing data. Nothing is kept between calls.
 */
#include "pdfreader.h"

#include <QColor>
#include <QProcess>
#include <QTemporaryDir>

namespace PdfReader {

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QMap<QString, QString> info(const QString& pdf) {
    QMap<QString, QString> fields;
    const QStringList lines = run(QStringLiteral("pdfinfo"), {pdf}).split(u'\n');
    for (const QString& line : lines) {
        // Only the first colon separates, so a value may hold more: a title "Harvest: 2026/Q3"
        // comes back whole under the key "Title".
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0)
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return fields;
}

QString pageText(const QString& pdf, int page) {
    const QString n = QString::number(page);
    return run(QStringLiteral("pdftotext"), {"-f", n, "-l", n, pdf, "-"});
}

QImage pageImage(const QString& pdf, int page) {
    // Removed with its files on return, by which time QImage has read the picture into memory.
    QTemporaryDir dir;
    const QString n = QString::number(page);
    const QString out = dir.filePath(QStringLiteral("page"));
    // With -singlefile the output name gets no page number, so the file is exactly page.png.
    run(QStringLiteral("pdftoppm"),
        {"-png", "-r", "96", "-f", n, "-l", n, "-singlefile", pdf, out});
    return QImage(out + QStringLiteral(".png"));
}

QList<QSize> imageSizes(const QString& pdf) {
    QList<QSize> sizes;
    // After two lines of header: page, num, type, width, height, ...
    const QStringList lines =
        run(QStringLiteral("pdfimages"), {"-list", pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    for (const QString& line : lines) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() > 4)
            sizes.append(QSize(fields.at(3).toInt(), fields.at(4).toInt()));
    }
    return sizes;
}

QStringList fonts(const QString& pdf) {
    QStringList lines = run(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts);
    return lines.mid(2);
}

bool near(const QColor& a, const QColor& b, int tolerance) {
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace PdfReader
