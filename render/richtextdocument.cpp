#include "render/richtextdocument.h"

#include "document/deckreader.h"
#include "render/textfonts.h"

#include <QColor>
#include <QJsonObject>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

QString alignmentName(Qt::Alignment flag) {
    if (flag & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (flag & Qt::AlignRight)
        return QStringLiteral("right");
    if (flag & Qt::AlignJustify)
        return QStringLiteral("justify");
    return QStringLiteral("left");
}

// How far each list level moves in, in slide units: room for a marker of
// body text's size.
constexpr double kListIndent = 36;

// Where a list whose markers RichTextItem paints keeps its bullet style.
constexpr int kBulletProperty = QTextFormat::UserProperty + 1;

double rounded(double v) {
    return std::round(v * 100) / 100;
}

} // namespace

Qt::Alignment alignmentFlag(const QString& align) {
    if (align == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (align == QLatin1String("right"))
        return Qt::AlignRight;
    if (align == QLatin1String("justify"))
        return Qt::AlignJustify;
    return Qt::AlignLeft;
}

QTextListFormat::Style listStyleFor(const QString& kind, int level) {
    if (kind == QLatin1String("number"))
        return QTextListFormat::ListDecimal;
    static constexpr std::array<QTextListFormat::Style, 3> bullets = {
        QTextListFormat::ListDisc, QTextListFormat::ListCircle, QTextListFormat::ListSquare};
    return bullets[size_t(qMax(0, level)) % bullets.size()];
}

QTextCharFormat runFormat(const TextRun& run, double scale) {
    QTextCharFormat f;
    if (!run.font.isEmpty())
        f.setFontFamilies(drawnFamilies(run.font));
    if (run.size > 0)
        f.setFontPointSize(std::min(run.size, kMaxDrawnFontSize) * scale);
    f.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(run.italic);
    f.setFontUnderline(run.underline);
    f.setFontStrikeOut(run.strike);
    const QColor colour = QColor::fromString(run.color);
    if (colour.isValid())
        f.setForeground(colour);
    if (!run.link.isEmpty()) {
        f.setAnchor(true);
        f.setAnchorHref(run.link);
    }
    return f;
}

TextRun runOfFormat(const QTextCharFormat& f, double scale) {
    TextRun run;
    run.bold = f.fontWeight() >= QFont::DemiBold;
    run.italic = f.fontItalic();
    run.underline = f.fontUnderline();
    run.strike = f.fontStrikeOut();
    if (f.hasProperty(QTextFormat::FontPointSize) && scale > 0)
        run.size = rounded(f.fontPointSize() / scale);
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        run.color = f.foreground().color().name(QColor::HexRgb);
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty())
        run.font = families.first();
    if (f.isAnchor())
        run.link = safeLink(f.anchorHref());
    return run;
}

QTextListFormat::Style bulletStyleOf(const QTextListFormat& list) {
    if (list.hasProperty(kBulletProperty))
        return QTextListFormat::Style(list.intProperty(kBulletProperty));
    const QTextListFormat::Style style = list.style();
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
                   style == QTextListFormat::ListSquare
               ? style
               : QTextListFormat::ListStyleUndefined;
}

void writeRichDocument(QTextDocument& doc, const QList<TextParagraph>& paragraphs, double scale,
                       Markers markers) {
    doc.clear();
    doc.setIndentWidth(kListIndent * scale);
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    // The list open at each level: a paragraph outside any list closes them
    // all, so numbering starts again; a shallower item closes deeper ones.
    std::array<QTextList*, kMaxListLevel + 1> open{};
    bool first = true;
    for (const TextParagraph& p : paragraphs) {
        QTextBlockFormat block;
        if (!p.align.isEmpty())
            block.setAlignment(alignmentFlag(p.align));
        if (p.lineSpacing > 0)
            block.setLineHeight(p.lineSpacing * 100, QTextBlockFormat::ProportionalHeight);
        // An empty paragraph, and a list item's marker, take the look of
        // its first run.
        const QTextCharFormat lead =
            p.runs.isEmpty() ? QTextCharFormat() : runFormat(p.runs.first(), scale);
        if (first) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(lead);
            first = false;
        } else {
            cursor.insertBlock(block, lead);
        }
        if (p.list.isEmpty()) {
            open.fill(nullptr);
        } else {
            const int level = qBound(0, p.level, kMaxListLevel);
            std::fill(open.begin() + level + 1, open.end(), nullptr);
            QTextList*& list = open[size_t(level)];
            const QTextListFormat::Style style = listStyleFor(p.list, p.level);
            const bool drawn = markers == Markers::Drawn && p.list == QLatin1String("bullet");
            if (list &&
                bulletStyleOf(list->format()) == (p.list == QLatin1String("bullet")
                                                      ? style
                                                      : QTextListFormat::ListStyleUndefined)) {
                list->add(cursor.block());
            } else {
                QTextListFormat format;
                format.setStyle(drawn ? QTextListFormat::ListStyleUndefined : style);
                if (drawn)
                    format.setProperty(kBulletProperty, int(style));
                format.setIndent(level + 1);
                list = cursor.createList(format);
            }
        }
        for (const TextRun& run : p.runs)
            cursor.insertText(run.text, runFormat(run, scale));
    }
    cursor.endEditBlock();
}

QList<TextParagraph> readRichDocument(const QTextDocument& doc, double scale) {
    QList<TextParagraph> out;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        TextParagraph p;
        const QTextBlockFormat format = block.blockFormat();
        if (format.hasProperty(QTextFormat::BlockAlignment))
            p.align = alignmentName(format.alignment());
        if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight)
            p.lineSpacing = format.lineHeight() / 100;
        if (QTextList* list = block.textList()) {
            p.list = bulletStyleOf(list->format()) == QTextListFormat::ListStyleUndefined
                         ? QStringLiteral("number")
                         : QStringLiteral("bullet");
            p.level = qBound(0, list->format().indent() - 1, kMaxListLevel);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            TextRun run = runOfFormat(fragment.charFormat(), scale);
            // A line break typed with Shift+Return is kept as a space: the
            // Deck's text has a paragraph for each line.
            run.text = fragment.text().replace(QChar::LineSeparator, QLatin1Char(' '));
            if (!p.runs.isEmpty() && p.runs.last().sameLook(run))
                p.runs.last().text += run.text;
            else
                p.runs.append(run);
        }
        out.append(p);
    }
    return out;
}

double layOutElementText(QTextDocument& doc, const QJsonObject& element, double scale) {
    const ElementFields el = readElement(element);
    const QList<TextParagraph> paragraphs = paragraphsOf(element);
    writeRichDocument(doc, paragraphs, scale);
    doc.setTextWidth(el.w * scale);
    if (!shrinksToFit(element) || !(el.h > 0) || doc.size().height() <= el.h * scale)
        return 1;
    // The largest factor that fits, found by halving the interval: a few
    // layouts, each of the whole text.
    double fits = 0.05, tooBig = 1;
    for (int i = 0; i < 7; ++i) {
        const double mid = (fits + tooBig) / 2;
        writeRichDocument(doc, paragraphs, scale * mid);
        if (doc.size().height() <= el.h * scale)
            fits = mid;
        else
            tooBig = mid;
    }
    writeRichDocument(doc, paragraphs, scale * fits);
    return fits;
}
