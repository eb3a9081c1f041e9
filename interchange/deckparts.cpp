#include "interchange/deckparts.h"

#include "document/picturenames.h"
#include "interchange/importlimits.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QUrl>
#include <cmath>

namespace {

constexpr double kSlideWidth = 960;
constexpr double kSlideHeight = 540;

double rounded(double v) {
    return std::round(v * 100) / 100;
}

void setBox(QJsonObject& element, const QRectF& box) {
    element.insert(QStringLiteral("x"), rounded(box.x()));
    element.insert(QStringLiteral("y"), rounded(box.y()));
    element.insert(QStringLiteral("w"), rounded(box.width()));
    element.insert(QStringLiteral("h"), rounded(box.height()));
}

// The value every run shares, or fallback when they differ or none has one.
template <typename Get, typename T> T shared(const QList<TextRun>& runs, Get get, T fallback) {
    if (runs.isEmpty())
        return fallback;
    const T first = get(runs.first());
    for (const TextRun& run : runs)
        if (get(run) != first)
            return fallback;
    return first;
}

} // namespace

SlideFrame SlideFrame::fitting(double width, double height) {
    SlideFrame f;
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height))
        return f;
    f.scale = std::min(kSlideWidth / width, kSlideHeight / height);
    f.dx = (kSlideWidth - width * f.scale) / 2;
    f.dy = (kSlideHeight - height * f.scale) / 2;
    return f;
}

QRectF SlideFrame::map(const QRectF& source) const {
    return QRectF(source.x() * scale + dx, source.y() * scale + dy, source.width() * scale,
                  source.height() * scale);
}

QJsonObject textElement(const QRectF& box, const QList<TextParagraph>& paragraphs,
                        double defaultSize) {
    QList<TextRun> all;
    QStringList lines;
    QJsonArray paragraphArray;
    for (const TextParagraph& p : paragraphs) {
        QString line;
        QJsonArray runs;
        for (const TextRun& run : p.runs) {
            line += run.text;
            runs.append(runObject(run));
            all.append(run);
        }
        lines << line;
        QJsonObject paragraph{{QStringLiteral("runs"), runs}};
        if (!p.align.isEmpty())
            paragraph.insert(QStringLiteral("align"), p.align);
        if (!p.list.isEmpty()) {
            paragraph.insert(QStringLiteral("list"), p.list);
            paragraph.insert(QStringLiteral("level"), qBound(0, p.level, 4));
        }
        paragraphArray.append(paragraph);
    }
    QJsonObject style;
    const double size = shared(
        all, [](const TextRun& r) { return r.size; }, 0.0);
    style.insert(QStringLiteral("size"), rounded(size > 0 ? size : defaultSize));
    if (shared(
            all, [](const TextRun& r) { return r.bold; }, false))
        style.insert(QStringLiteral("bold"), true);
    if (shared(
            all, [](const TextRun& r) { return r.italic; }, false))
        style.insert(QStringLiteral("italic"), true);
    if (shared(
            all, [](const TextRun& r) { return r.underline; }, false))
        style.insert(QStringLiteral("underline"), true);
    if (shared(
            all, [](const TextRun& r) { return r.strike; }, false))
        style.insert(QStringLiteral("strike"), true);
    const QString color = all.isEmpty() ? QString() : all.first().color;
    if (!color.isEmpty())
        style.insert(QStringLiteral("color"), color);
    const QString font = all.isEmpty() ? QString() : all.first().font;
    if (!font.isEmpty())
        style.insert(QStringLiteral("font"), font);
    if (!paragraphs.isEmpty()) {
        const QString align = paragraphs.first().align;
        bool same = true;
        for (const TextParagraph& p : paragraphs)
            same = same && p.align == align;
        if (same && !align.isEmpty())
            style.insert(QStringLiteral("align"), align);
        if (paragraphs.first().lineSpacing > 0)
            style.insert(QStringLiteral("lineSpacing"), rounded(paragraphs.first().lineSpacing));
    }
    QJsonObject out{{QStringLiteral("type"), QStringLiteral("text")},
                    {QStringLiteral("text"), lines.join(QLatin1Char('\n'))},
                    {QStringLiteral("style"), style},
                    {QStringLiteral("paragraphs"), paragraphArray}};
    setBox(out, box);
    return out;
}

ImportResult finishedImport(ImportResult result, const QString& error, const QJsonArray& slides,
                            const PictureStore& pictures) {
    if (!error.isEmpty()) {
        ImportResult failed;
        failed.error = error;
        return failed;
    }
    result.deck = QJsonObject{{QStringLiteral("theme"), QStringLiteral("office")},
                              {QStringLiteral("zarovu"), slides}};
    result.pictures = pictures.pictures();
    return result;
}

QJsonObject shapeElement(const QString& kind, const QRectF& box, const QString& fill,
                         const QString& line) {
    QJsonObject style;
    if (!fill.isEmpty())
        style.insert(QStringLiteral("fill"), fill);
    if (!line.isEmpty())
        style.insert(QStringLiteral("line"), line);
    QJsonObject out{{QStringLiteral("type"), QStringLiteral("shape")},
                    {QStringLiteral("shape"), kind},
                    {QStringLiteral("style"), style}};
    setBox(out, box);
    return out;
}

QRectF lineBar(const QRectF& box, double thickness) {
    QRectF bar = box;
    const double t = qMax(1.0, thickness);
    if (bar.height() < t) {
        bar.moveTop(bar.center().y() - t / 2);
        bar.setHeight(t);
    }
    if (bar.width() < t) {
        bar.moveLeft(bar.center().x() - t / 2);
        bar.setWidth(t);
    }
    return bar;
}

QJsonObject pictureElement(const QRectF& box, const QString& picture) {
    QJsonObject out{{QStringLiteral("type"), QStringLiteral("image")},
                    {QStringLiteral("picture"), picture}};
    setBox(out, box);
    return out;
}

QJsonObject picturePlaceholder(const QRectF& box, const QString& name) {
    QJsonObject out = shapeElement(QStringLiteral("rect"), box, QStringLiteral("#d9d9d9"),
                                   QStringLiteral("#808080"));
    out.insert(QStringLiteral("placeholderFor"), name);
    return out;
}

QString normalColour(const QString& colour) {
    QString c = colour.trimmed();
    if (c.size() == 6 && !c.startsWith(QLatin1Char('#')))
        c.prepend(QLatin1Char('#'));
    const QColor parsed = QColor::fromString(c);
    return parsed.isValid() ? parsed.name(QColor::HexRgb) : QString();
}

QString PictureStore::add(const QString& name, const QByteArray& bytes, Kind& kind) {
    kind = Kind::Drawable;
    const QString suffix = QFileInfo(name).suffix().toLower();
    static const QStringList drawable = {QStringLiteral("png"), QStringLiteral("jpg"),
                                         QStringLiteral("jpeg"), QStringLiteral("gif"),
                                         QStringLiteral("bmp")};
    if (!drawable.contains(suffix)) {
        kind = Kind::OtherFormat;
        return {};
    }
    const QString hash = pictureHashOfBytes(bytes);
    if (const auto known = m_byHash.constFind(hash); known != m_byHash.constEnd())
        return *known;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    const bool sameKind =
        (format == "jpeg" && (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))) ||
        format == suffix.toLatin1();
    const QSize size = reader.size();
    if (!sameKind || !size.isValid() || size.isEmpty()) {
        m_error = QCoreApplication::translate("Interchange",
                                              "The picture %1 is not the %2 picture its name says.")
                      .arg(QFileInfo(name).fileName(), suffix.toUpper());
        return {};
    }
    if (size.width() > ImportLimits::kMaxPictureSide ||
        size.height() > ImportLimits::kMaxPictureSide) {
        m_error = QCoreApplication::translate(
                      "Interchange", "The picture %1 says it is %2 × %3 pixels, more than a slide "
                                     "can show.")
                      .arg(QFileInfo(name).fileName())
                      .arg(size.width())
                      .arg(size.height());
        return {};
    }
    const QString picture = pictureNameOf(hash);
    keep({QFileInfo(name).fileName(), picture, bytes});
    return picture;
}

void PictureStore::keep(const ImportedPicture& picture) {
    const QString hash = pictureHashOf(picture.picture);
    if (m_byHash.contains(hash))
        return;
    m_byHash.insert(hash, picture.picture);
    m_pictures.append(picture);
}
