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

// The members of object that the model does not know, such as those other
// clients or other parts of the editor keep there.
QJsonObject othersOf(const QJsonObject& object, std::initializer_list<const char*> known) {
    QJsonObject out = object;
    for (const char* key : known)
        out.remove(QLatin1String(key));
    return out;
}

// The other members of the stored run at offset of its paragraph's text
// (the last run's for the end), to go on in the run typed there.
QJsonObject runOthersAt(const QJsonArray& storedRuns, qsizetype offset) {
    qsizetype start = 0;
    QJsonObject last;
    for (const QJsonValue& v : storedRuns) {
        const QJsonObject run = v.toObject();
        last = run;
        const qsizetype end = start + run.value(QStringLiteral("text")).toString().size();
        if (offset < end)
            break;
        start = end;
    }
    return othersOf(
        last, {"text", "bold", "italic", "underline", "strike", "size", "color", "font", "link"});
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
    // Members of the stored paragraphs and runs the model does not know go
    // on by position: a paragraph's with the paragraph at its index, a run's
    // with the runs typed over its place.
    const QJsonArray before = storedParagraphs(element).isEmpty()
                                  ? QJsonArray()
                                  : element.value(kParagraphsMember).toArray();
    bool plain = true;
    QJsonArray stored;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const TextParagraph& p = paragraphs.at(i);
        const QJsonObject old = before.at(i).toObject();
        const QJsonArray oldRuns = old.value(QStringLiteral("runs")).toArray();
        QJsonArray runs;
        qsizetype offset = 0;
        for (const TextRun& run : p.runs) {
            if (run.text.isEmpty())
                continue;
            QJsonObject written = runOthersAt(oldRuns, offset);
            const QJsonObject look = runOver(run, baseRun);
            for (auto it = look.begin(); it != look.end(); ++it)
                written.insert(it.key(), it.value());
            plain = plain && written.size() == 1;
            runs.append(written);
            offset += run.text.size();
        }
        QJsonObject paragraph = othersOf(old, {"runs", "align", "list", "level"});
        plain = plain && paragraph.isEmpty();
        paragraph.insert(QStringLiteral("runs"), runs);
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
