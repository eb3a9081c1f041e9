#include "document/textformatting.h"

#include <QJsonArray>
#include <algorithm>

namespace TextFormatting {

namespace {

const QString kStyleMember = QStringLiteral("style");
const QString kParagraphsMember = QStringLiteral("paragraphs");

// The element's paragraphs as JSON to change in place: the stored ones, or
// its text line by line when it has none that match it.
QJsonArray paragraphsToEdit(const QJsonObject& element) {
    if (!storedParagraphs(element).isEmpty())
        return element.value(kParagraphsMember).toArray();
    QJsonArray out;
    for (const QString& line : element.value(QStringLiteral("text")).toString().split('\n')) {
        QJsonArray runs;
        if (!line.isEmpty())
            runs.append(QJsonObject{{QStringLiteral("text"), line}});
        out.append(QJsonObject{{QStringLiteral("runs"), runs}});
    }
    return out;
}

template <typename Edit> void editParagraphs(QJsonObject& element, Edit edit) {
    QJsonArray paragraphs = paragraphsToEdit(element);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        QJsonObject p = paragraphs.at(i).toObject();
        edit(p);
        paragraphs.replace(i, p);
    }
    element.insert(kParagraphsMember, paragraphs);
}

void setStyle(QJsonObject& element, const QString& key, const QJsonValue& value) {
    QJsonObject style = element.value(kStyleMember).toObject();
    if (value.isUndefined())
        style.remove(key);
    else
        style.insert(key, value);
    element.insert(kStyleMember, style);
}

// What a run says beyond base, the run of the box's own style.
QJsonObject runOver(const TextRun& run, const TextRun& base) {
    QJsonObject out{{QStringLiteral("text"), run.text}};
    const auto flag = [&](const char* key, bool value, bool inherited) {
        if (value != inherited)
            out.insert(QLatin1String(key), value);
    };
    flag("bold", run.bold, base.bold);
    flag("italic", run.italic, base.italic);
    flag("underline", run.underline, base.underline);
    flag("strike", run.strike, base.strike);
    if (run.size > 0 && run.size != base.size)
        out.insert(QStringLiteral("size"), run.size);
    if (!run.color.isEmpty() && run.color.compare(base.color, Qt::CaseInsensitive) != 0)
        out.insert(QStringLiteral("color"), run.color);
    if (!run.font.isEmpty() && run.font != base.font)
        out.insert(QStringLiteral("font"), run.font);
    if (!run.link.isEmpty())
        out.insert(QStringLiteral("link"), run.link);
    return out;
}

} // namespace

void removeRunKey(QJsonObject& element, const QString& key) {
    if (storedParagraphs(element).isEmpty())
        return;
    editParagraphs(element, [&](QJsonObject& p) {
        QJsonArray runs = p.value(QStringLiteral("runs")).toArray();
        for (qsizetype i = 0; i < runs.size(); ++i) {
            QJsonObject run = runs.at(i).toObject();
            run.remove(key);
            runs.replace(i, run);
        }
        p.insert(QStringLiteral("runs"), runs);
    });
}

void setBoxStyle(QJsonObject& element, const QString& key, const QJsonValue& value) {
    setStyle(element, key, value);
    removeRunKey(element, key);
}

void setBoxList(QJsonObject& element, const QString& kind) {
    editParagraphs(element, [&](QJsonObject& p) {
        if (kind.isEmpty()) {
            p.remove(QStringLiteral("list"));
            p.remove(QStringLiteral("level"));
        } else {
            p.insert(QStringLiteral("list"), kind);
            p.insert(QStringLiteral("level"),
                     qBound(0, p.value(QStringLiteral("level")).toInt(), kMaxListLevel));
        }
    });
}

void shiftBoxLevel(QJsonObject& element, int delta) {
    if (storedParagraphs(element).isEmpty())
        return;
    editParagraphs(element, [&](QJsonObject& p) {
        if (p.contains(QStringLiteral("list")))
            p.insert(QStringLiteral("level"),
                     qBound(0, p.value(QStringLiteral("level")).toInt() + delta, kMaxListLevel));
    });
}

void setBoxAlign(QJsonObject& element, const QString& align) {
    setStyle(element, QStringLiteral("align"), align);
    if (!storedParagraphs(element).isEmpty())
        editParagraphs(element, [](QJsonObject& p) { p.remove(QStringLiteral("align")); });
}

void setBoxLineSpacing(QJsonObject& element, double spacing) {
    setStyle(element, QStringLiteral("lineSpacing"),
             spacing == 1 ? QJsonValue(QJsonValue::Undefined) : QJsonValue(spacing));
}

void setBoxShrink(QJsonObject& element, bool shrink) {
    setStyle(element, QStringLiteral("fit"),
             shrink ? QJsonValue(QStringLiteral("shrink")) : QJsonValue(QJsonValue::Undefined));
}

QJsonObject elementWithParagraphs(QJsonObject element, const QList<TextParagraph>& paragraphs) {
    // The run and alignment every paragraph starts from: the box's own.
    QJsonObject bare = element;
    bare.remove(kParagraphsMember);
    bare.insert(QStringLiteral("text"), QString());
    const TextParagraph base = paragraphsOf(bare).first();
    const TextRun& baseRun = base.runs.first();
    bool plain = true;
    QJsonArray stored;
    for (const TextParagraph& p : paragraphs) {
        QJsonArray runs;
        for (const TextRun& run : p.runs) {
            if (run.text.isEmpty())
                continue;
            const QJsonObject written = runOver(run, baseRun);
            plain = plain && written.size() == 1;
            runs.append(written);
        }
        QJsonObject paragraph{{QStringLiteral("runs"), runs}};
        if (!p.align.isEmpty() &&
            p.align != (base.align.isEmpty() ? QStringLiteral("left") : base.align)) {
            paragraph.insert(QStringLiteral("align"), p.align);
            plain = false;
        }
        if (!p.list.isEmpty()) {
            paragraph.insert(QStringLiteral("list"), p.list);
            paragraph.insert(QStringLiteral("level"), qBound(0, p.level, kMaxListLevel));
            plain = false;
        }
        stored.append(paragraph);
    }
    element.insert(QStringLiteral("text"), plainText(paragraphs));
    if (plain)
        element.remove(kParagraphsMember);
    else
        element.insert(kParagraphsMember, stored);
    return element;
}

void applyToBox(QJsonObject& element, const Change& change) {
    const QJsonObject style = element.value(kStyleMember).toObject();
    const auto toggle = [&](const char* key) {
        setBoxStyle(element, QLatin1String(key), !style.value(QLatin1String(key)).toBool());
    };
    const auto listToggle = [&](const QString& kind) {
        const QList<TextParagraph> stored = storedParagraphs(element);
        const bool all = !stored.isEmpty() &&
                         std::all_of(stored.begin(), stored.end(),
                                     [&](const TextParagraph& p) { return p.list == kind; });
        setBoxList(element, all ? QString() : kind);
    };
    switch (change.kind) {
    case Change::Kind::Bold:
        return toggle("bold");
    case Change::Kind::Italic:
        return toggle("italic");
    case Change::Kind::Underline:
        return toggle("underline");
    case Change::Kind::Strike:
        return toggle("strike");
    case Change::Kind::Bullets:
        return listToggle(QStringLiteral("bullet"));
    case Change::Kind::Numbering:
        return listToggle(QStringLiteral("number"));
    case Change::Kind::Indent:
        return shiftBoxLevel(element, 1);
    case Change::Kind::Outdent:
        return shiftBoxLevel(element, -1);
    case Change::Kind::Align:
        return setBoxAlign(element, change.text);
    case Change::Kind::Font:
        return setBoxStyle(element, QStringLiteral("font"), change.text);
    case Change::Kind::Size:
        return setBoxStyle(element, QStringLiteral("size"), change.number);
    case Change::Kind::Color:
        return setBoxStyle(element, QStringLiteral("color"), change.text);
    case Change::Kind::LineSpacing:
        return setBoxLineSpacing(element, change.number);
    case Change::Kind::Shrink:
        return setBoxShrink(element, change.number != 0);
    }
}

} // namespace TextFormatting
