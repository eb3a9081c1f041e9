#include "document/findreplace.h"

#include "document/deck.h"
#include "document/presentation.h"

#include <QJsonArray>
#include <QStringList>
#include <algorithm>
#include <functional>

namespace {

const QString kText = QStringLiteral("text");
const QString kNotesKey = QStringLiteral("notes");
const QString kElements = QStringLiteral("elements");

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

bool standsAlone(const QString& text, qsizetype at, qsizetype length) {
    const qsizetype end = at + length;
    return (at == 0 || !isWordChar(text.at(at - 1))) &&
           (end >= text.size() || !isWordChar(text.at(end)));
}

bool isTextBox(const QJsonValue& element) {
    const QJsonObject el = element.toObject();
    return el.value(QStringLiteral("type")).toString() == kText && el.value(kText).isString();
}

const QString kParagraphs = QStringLiteral("paragraphs");
const QString kRuns = QStringLiteral("runs");

// The runs of each paragraph of a text box, when their plain text, a line a
// paragraph, is exactly its "text"; none otherwise (no paragraphs, or
// another client changed the text alone, which then wins).
std::optional<QList<QJsonArray>> runsOf(const QJsonObject& el) {
    const QJsonArray paragraphs = el.value(kParagraphs).toArray();
    if (paragraphs.isEmpty())
        return std::nullopt;
    QList<QJsonArray> runs;
    QStringList lines;
    for (const QJsonValue& p : paragraphs) {
        runs.append(p.toObject().value(kRuns).toArray());
        QString line;
        for (const QJsonValue& r : std::as_const(runs.last()))
            line += r.toObject().value(kText).toString();
        lines.append(line);
    }
    if (lines.join(QLatin1Char('\n')) != el.value(kText).toString())
        return std::nullopt;
    return runs;
}

// Replaces length characters at offset of one paragraph's runs: the
// replacement takes the formatting of the run the match begins in, and runs
// the match emptied go.
void replaceInRuns(QJsonArray& runs, int offset, int length, const QString& replacement) {
    int start = 0;
    bool placed = false;
    int left = length;
    for (qsizetype i = 0; i < runs.size() && left > 0;) {
        QJsonObject run = runs.at(i).toObject();
        QString text = run.value(kText).toString();
        const int end = start + int(text.size());
        if (offset >= end) {
            start = end;
            ++i;
            continue;
        }
        const int from = std::max(offset - start, 0);
        const int cut = std::min(left, int(text.size()) - from);
        text.replace(from, cut, placed ? QString() : replacement);
        left -= cut;
        start = end;
        const bool received = !placed;
        placed = true;
        if (text.isEmpty() && !(received && runs.size() == 1)) {
            runs.removeAt(i);
            continue;
        }
        run.insert(kText, text);
        runs.replace(i, run);
        ++i;
    }
}

// Replaces length characters at each of offsets (ascending, none
// overlapping) in a text box, in its runs when it has them, keeping "text"
// their plain text. A match across a paragraph break is left as it is in a
// box with paragraphs. How many it replaced.
int replaceInTextBox(QJsonObject& el, const QList<int>& offsets, int length,
                     const QString& replacement) {
    QString text = el.value(kText).toString();
    std::optional<QList<QJsonArray>> runs = runsOf(el);
    int count = 0;
    for (qsizetype m = offsets.size() - 1; m >= 0; --m) {
        const int offset = offsets.at(m);
        if (runs) {
            int start = 0;
            qsizetype p = 0;
            for (; p < runs->size(); ++p) {
                int size = 0;
                for (const QJsonValue& r : std::as_const(runs->at(p)))
                    size += int(r.toObject().value(kText).toString().size());
                if (offset < start + size || p == runs->size() - 1)
                    break;
                start += size + 1;
            }
            if (offset < start || text.mid(offset, length).contains(QLatin1Char('\n')))
                continue;
            replaceInRuns((*runs)[p], offset - start, length, replacement);
        }
        text.replace(offset, length, replacement);
        ++count;
    }
    el.insert(kText, text);
    if (runs) {
        QJsonArray paragraphs = el.value(kParagraphs).toArray();
        for (qsizetype p = 0; p < paragraphs.size(); ++p) {
            QJsonObject paragraph = paragraphs.at(p).toObject();
            paragraph.insert(kRuns, runs->at(p));
            paragraphs.replace(p, paragraph);
        }
        el.insert(kParagraphs, paragraphs);
    }
    return count;
}

// Lets fn change the element or notes the match names; false when there is
// no such text or fn changed nothing. Notes are changed as their text, a
// text box as its element.
bool editMatchedText(QJsonObject& deck, const TextMatch& match,
                     const std::function<bool(QString&)>& inNotes,
                     const std::function<bool(QJsonObject&)>& inBox) {
    bool done = false;
    editSlide(deck, match.slide, [&](QJsonObject& slide) {
        if (match.inNotes()) {
            if (!slide.value(kNotesKey).isString())
                return;
            QString notes = slide.value(kNotesKey).toString();
            if ((done = inNotes(notes)))
                slide.insert(kNotesKey, notes);
            return;
        }
        QJsonArray elements = slide.value(kElements).toArray();
        if (match.element < 0 || match.element >= elements.size() ||
            !isTextBox(elements.at(match.element)))
            return;
        QJsonObject el = elements.at(match.element).toObject();
        if (!(done = inBox(el)))
            return;
        elements.replace(match.element, el);
        slide.insert(kElements, elements);
    });
    return done;
}

} // namespace

QList<int> findInText(const QString& text, const QString& needle, const FindOptions& options) {
    QList<int> found;
    if (needle.isEmpty())
        return found;
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    qsizetype from = 0;
    while ((from = text.indexOf(needle, from, cs)) >= 0) {
        if (!options.wholeWords || standsAlone(text, from, needle.size())) {
            found.append(int(from));
            from += needle.size();
        } else {
            ++from;
        }
    }
    return found;
}

QList<TextMatch> findInDeck(const QJsonObject& deck, const QString& needle,
                            const FindOptions& options) {
    QList<TextMatch> matches;
    // Nothing is looked for: no walk over the Deck, which every change of
    // it would otherwise repeat.
    if (needle.isEmpty())
        return matches;
    const QJsonArray slides = slidesOf(deck);
    const int length = int(needle.size());
    for (int s = 0; s < slides.size(); ++s) {
        const QJsonObject slide = slides.at(s).toObject();
        const QJsonArray elements = slide.value(kElements).toArray();
        for (int e = 0; e < elements.size(); ++e) {
            if (!isTextBox(elements.at(e)))
                continue;
            const QList<int> at =
                findInText(elements.at(e).toObject().value(kText).toString(), needle, options);
            for (int offset : at)
                matches.append({s, e, offset, length});
        }
        const QList<int> at = findInText(notesOf(slide), needle, options);
        for (int offset : at)
            matches.append({s, TextMatch::kNotes, offset, length});
    }
    return matches;
}

std::optional<QJsonObject> replaceMatch(const QJsonObject& deck, const TextMatch& match,
                                        const QString& needle, const QString& replacement,
                                        const FindOptions& options) {
    QJsonObject next = deck;
    const auto stands = [&](const QString& text) {
        return match.length == needle.size() &&
               findInText(text, needle, options).contains(match.offset);
    };
    const bool replaced = editMatchedText(
        next, match,
        [&](QString& notes) {
            if (!stands(notes))
                return false;
            notes.replace(match.offset, match.length, replacement);
            return true;
        },
        [&](QJsonObject& el) {
            return stands(el.value(kText).toString()) &&
                   replaceInTextBox(el, {match.offset}, match.length, replacement) == 1;
        });
    if (!replaced)
        return std::nullopt;
    return next;
}

QJsonObject replaceAllMatches(const QJsonObject& deck, const QString& needle,
                              const QString& replacement, const FindOptions& options,
                              int* replaced) {
    int count = 0;
    const int length = int(needle.size());
    const auto inNotes = [&](QString& text) {
        const QList<int> at = findInText(text, needle, options);
        for (qsizetype i = at.size() - 1; i >= 0; --i)
            text.replace(at.at(i), length, replacement);
        count += int(at.size());
        return !at.isEmpty();
    };
    const auto inBox = [&](QJsonObject& el) {
        const QList<int> at = findInText(el.value(kText).toString(), needle, options);
        const int replacedHere = at.isEmpty() ? 0 : replaceInTextBox(el, at, length, replacement);
        count += replacedHere;
        return replacedHere > 0;
    };
    QJsonObject next = deck;
    const QJsonArray slides = slidesOf(deck);
    for (int s = 0; s < slides.size(); ++s) {
        const QJsonArray elements = slides.at(s).toObject().value(kElements).toArray();
        for (int e = 0; e < elements.size(); ++e) {
            if (isTextBox(elements.at(e)))
                editMatchedText(next, {s, e, 0, 0}, inNotes, inBox);
        }
        editMatchedText(next, {s, TextMatch::kNotes, 0, 0}, inNotes, inBox);
    }
    if (replaced)
        *replaced = count;
    return next;
}

bool replaceOne(Presentation& presentation, const TextMatch& match, const QString& needle,
                const QString& replacement, const FindOptions& options) {
    if (presentation.isReadOnly())
        return false;
    const std::optional<QJsonObject> next =
        replaceMatch(presentation.deck(), match, needle, replacement, options);
    if (!next)
        return false;
    presentation.change(*next, match.slide);
    return true;
}

int replaceAll(Presentation& presentation, const QString& needle, const QString& replacement,
               const FindOptions& options) {
    if (presentation.isReadOnly())
        return 0;
    int count = 0;
    const QJsonObject next =
        replaceAllMatches(presentation.deck(), needle, replacement, options, &count);
    if (count > 0)
        presentation.change(next, Presentation::kAllSlides);
    return count;
}
