#include "document/richtext.h"

#include <QStringList>
#include <QUrl>
#include <cmath>
#include <utility>

namespace {

const QString kRichTextKey = QStringLiteral("text");
const QString kParagraphsKey = QStringLiteral("paragraphs");
const QString kRunsKey = QStringLiteral("runs");
const QString kStyleKey = QStringLiteral("style");

// Sizes beyond this are no font anyone can set; such a value reads as none.
constexpr double kMaxRunSize = 4000;

double sizeOf(const QJsonValue& v) {
    const double size = v.toDouble(0);
    return size > 0 && size < kMaxRunSize ? size : 0;
}

TextRun storedRun(const QJsonObject& run) {
    TextRun out;
    out.text = run.value(kRichTextKey).toString();
    out.bold = run.value(QStringLiteral("bold")).toBool();
    out.italic = run.value(QStringLiteral("italic")).toBool();
    out.underline = run.value(QStringLiteral("underline")).toBool();
    out.strike = run.value(QStringLiteral("strike")).toBool();
    out.size = sizeOf(run.value(QStringLiteral("size")));
    out.color = run.value(QStringLiteral("color")).toString();
    out.font = run.value(QStringLiteral("font")).toString();
    out.link = safeLink(run.value(QStringLiteral("link")).toString());
    return out;
}

// A run over the box's style: a member the run lacks comes from the box.
TextRun resolvedRun(const QJsonObject& run, const QJsonObject& style) {
    const auto value = [&](const QString& key) {
        return run.contains(key) ? run.value(key) : style.value(key);
    };
    TextRun out;
    out.text = run.value(kRichTextKey).toString();
    out.bold = value(QStringLiteral("bold")).toBool();
    out.italic = value(QStringLiteral("italic")).toBool();
    out.underline = value(QStringLiteral("underline")).toBool();
    out.strike = value(QStringLiteral("strike")).toBool();
    out.size = sizeOf(value(QStringLiteral("size")));
    if (out.size == 0)
        out.size = 24;
    out.color = value(QStringLiteral("color")).toString(QStringLiteral("#000000"));
    out.font = value(QStringLiteral("font")).toString();
    out.link = safeLink(run.value(QStringLiteral("link")).toString());
    return out;
}

void readParagraphShape(const QJsonObject& p, TextParagraph& paragraph) {
    paragraph.align = alignmentOf(p.value(QStringLiteral("align")));
    const QString list = p.value(QStringLiteral("list")).toString();
    if (list == QLatin1String("bullet") || list == QLatin1String("number")) {
        paragraph.list = list;
        const double level = p.value(QStringLiteral("level")).toDouble(0);
        paragraph.level = std::isfinite(level) ? int(qBound(0.0, level, double(kMaxListLevel))) : 0;
    }
}

// Whether the stored paragraphs spell text exactly: their runs' texts in
// order, a "\n" between two paragraphs, and at least one paragraph. Each
// run that matches goes to onRun with its text, each paragraph read to
// onParagraph; a mismatch ends the walk at once.
template <typename OnRun, typename OnParagraph>
bool spellText(const QJsonArray& stored, const QString& text, OnRun onRun,
               OnParagraph onParagraph) {
    qsizetype at = 0; // where the next paragraph's text must start in "text"
    bool any = false;
    for (const QJsonValue& v : stored) {
        if (any) {
            if (at >= text.size() || text.at(at) != QLatin1Char('\n'))
                return false;
            ++at;
        }
        any = true;
        const QJsonObject p = v.toObject();
        // Held const: walking a temporary array would copy it first.
        const QJsonArray runs = p.value(kRunsKey).toArray();
        for (const QJsonValue& r : runs) {
            const QJsonObject run = r.toObject();
            const QString runText = run.value(kRichTextKey).toString();
            if (QStringView(text).mid(at, runText.size()) != runText)
                return false;
            at += runText.size();
            onRun(run, runText);
        }
        onParagraph(p);
    }
    return any && at == text.size();
}

// The stored paragraphs as they are, with or without the box's style, or
// none when their text is not the element's text.
template <typename ReadRun>
QList<TextParagraph> readParagraphs(const QJsonObject& element, ReadRun readRun) {
    const QJsonValue stored = element.value(kParagraphsKey);
    if (!stored.isArray())
        return {};
    const double spacing =
        lineSpacingOf(element.value(kStyleKey).toObject().value(QStringLiteral("lineSpacing")));
    QList<TextParagraph> out;
    TextParagraph paragraph;
    const bool spelt = spellText(
        stored.toArray(), element.value(kRichTextKey).toString(),
        [&](const QJsonObject& run, const QString& text) {
            if (!text.isEmpty())
                paragraph.runs.append(readRun(run));
        },
        [&](const QJsonObject& p) {
            readParagraphShape(p, paragraph);
            paragraph.lineSpacing = spacing;
            out.append(std::exchange(paragraph, {}));
        });
    return spelt ? out : QList<TextParagraph>();
}

// Reads the runs' text alone: whether stored paragraphs are used is told
// without reading the rest of each run or paragraph.
bool paragraphsMatchText(const QJsonObject& element) {
    const QJsonValue stored = element.value(kParagraphsKey);
    return stored.isArray() &&
           spellText(
               stored.toArray(), element.value(kRichTextKey).toString(),
               [](const QJsonObject&, const QString&) {}, [](const QJsonObject&) {});
}

} // namespace

QString TextParagraph::plain() const {
    QString line;
    for (const TextRun& run : runs)
        line += run.text;
    return line;
}

QList<TextParagraph> storedParagraphs(const QJsonObject& element) {
    return readParagraphs(element, storedRun);
}

QList<TextParagraph> paragraphsOf(const QJsonObject& element) {
    const QJsonObject style = element.value(kStyleKey).toObject();
    QList<TextParagraph> out =
        readParagraphs(element, [&](const QJsonObject& run) { return resolvedRun(run, style); });
    // A paragraph without runs keeps the box's look, for its bullet and its
    // line height.
    const TextRun plainRun = resolvedRun({}, style);
    for (TextParagraph& p : out)
        if (p.runs.isEmpty())
            p.runs.append(plainRun);
    if (!out.isEmpty())
        return out;
    const QString boxAlign = alignmentOf(style.value(QStringLiteral("align")));
    const double spacing = lineSpacingOf(style.value(QStringLiteral("lineSpacing")));
    for (const QString& line : element.value(kRichTextKey).toString().split(QLatin1Char('\n'))) {
        TextParagraph paragraph;
        TextRun run = plainRun;
        run.text = line;
        paragraph.runs.append(run);
        paragraph.align = boxAlign;
        paragraph.lineSpacing = spacing;
        out.append(paragraph);
    }
    return out;
}

bool hasRichText(const QJsonObject& element) {
    const QJsonObject style = element.value(kStyleKey).toObject();
    for (const char* key : {"italic", "underline", "strike"})
        if (style.value(QLatin1String(key)).toBool())
            return true;
    if (!style.value(QStringLiteral("font")).toString().isEmpty() ||
        !alignmentOf(style.value(QStringLiteral("align"))).isEmpty() ||
        lineSpacingOf(style.value(QStringLiteral("lineSpacing"))) > 0 || shrinksToFit(element))
        return true;
    return paragraphsMatchText(element);
}

QJsonObject runObject(const TextRun& run) {
    QJsonObject out{{kRichTextKey, run.text}};
    if (run.bold)
        out.insert(QStringLiteral("bold"), true);
    if (run.italic)
        out.insert(QStringLiteral("italic"), true);
    if (run.underline)
        out.insert(QStringLiteral("underline"), true);
    if (run.strike)
        out.insert(QStringLiteral("strike"), true);
    if (run.size > 0)
        out.insert(QStringLiteral("size"), std::round(run.size * 100) / 100);
    if (!run.color.isEmpty())
        out.insert(QStringLiteral("color"), run.color);
    if (!run.font.isEmpty())
        out.insert(QStringLiteral("font"), run.font);
    if (!run.link.isEmpty())
        out.insert(QStringLiteral("link"), run.link);
    return out;
}

QJsonArray paragraphsArray(const QList<TextParagraph>& paragraphs) {
    QJsonArray out;
    for (const TextParagraph& p : paragraphs) {
        QJsonArray runs;
        for (const TextRun& run : p.runs)
            if (!run.text.isEmpty())
                runs.append(runObject(run));
        QJsonObject paragraph{{kRunsKey, runs}};
        if (!p.align.isEmpty())
            paragraph.insert(QStringLiteral("align"), p.align);
        if (!p.list.isEmpty()) {
            paragraph.insert(QStringLiteral("list"), p.list);
            paragraph.insert(QStringLiteral("level"), qBound(0, p.level, kMaxListLevel));
        }
        out.append(paragraph);
    }
    return out;
}

QString plainText(const QList<TextParagraph>& paragraphs) {
    QStringList lines;
    for (const TextParagraph& p : paragraphs)
        lines << p.plain();
    return lines.join(QLatin1Char('\n'));
}

void setParagraphs(QJsonObject& element, const QList<TextParagraph>& paragraphs) {
    element.insert(kRichTextKey, plainText(paragraphs));
    element.insert(kParagraphsKey, paragraphsArray(paragraphs));
}

QJsonObject withoutStaleParagraphs(QJsonObject element) {
    if (element.contains(kParagraphsKey) && !paragraphsMatchText(element))
        element.remove(kParagraphsKey);
    return element;
}

QJsonObject deckWithoutStaleParagraphs(QJsonObject deck) {
    const QString slidesKey = QStringLiteral("zarovu");
    if (!deck.value(slidesKey).isArray())
        return deck;
    QJsonArray slides = deck.value(slidesKey).toArray();
    bool changed = false;
    for (qsizetype s = 0; s < slides.size(); ++s) {
        QJsonObject slide = slides.at(s).toObject();
        if (!slide.value(QStringLiteral("elements")).isArray())
            continue;
        QJsonArray elements = slide.value(QStringLiteral("elements")).toArray();
        bool slideChanged = false;
        for (qsizetype e = 0; e < elements.size(); ++e) {
            const QJsonObject element = elements.at(e).toObject();
            if (!element.contains(kParagraphsKey))
                continue;
            const QJsonObject kept = withoutStaleParagraphs(element);
            if (kept.size() != element.size()) {
                elements.replace(e, kept);
                slideChanged = true;
            }
        }
        if (slideChanged) {
            slide.insert(QStringLiteral("elements"), elements);
            slides.replace(s, slide);
            changed = true;
        }
    }
    if (changed)
        deck.insert(slidesKey, slides);
    return deck;
}

QString safeLink(const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && parsed.scheme() == QLatin1String("https") && !parsed.host().isEmpty()
               ? parsed.toString()
               : QString();
}

QString alignmentOf(const QJsonValue& value) {
    const QString align = value.toString();
    for (const char* known : {"left", "center", "right", "justify"})
        if (align == QLatin1String(known))
            return align;
    return {};
}

double lineSpacingOf(const QJsonValue& value) {
    const double spacing = value.toDouble(0);
    return spacing >= 0.5 && spacing <= 5 ? spacing : 0;
}

bool shrinksToFit(const QJsonObject& element) {
    return element.value(kStyleKey).toObject().value(QStringLiteral("fit")).toString() ==
           QLatin1String("shrink");
}
