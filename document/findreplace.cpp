#include "document/findreplace.h"

#include "document/deck.h"
#include "document/presentation.h"

#include <QJsonArray>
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

// text with every match of needle replaced; count says how many.
QString replacedText(const QString& text, const QString& needle, const QString& replacement,
                     const FindOptions& options, int& count) {
    const QList<int> at = findInText(text, needle, options);
    count += int(at.size());
    QString result = text;
    for (qsizetype i = at.size() - 1; i >= 0; --i)
        result.replace(at.at(i), needle.size(), replacement);
    return result;
}

// Lets fn change the text the match names (a text box's "text" or the
// notes); false when there is no such text.
bool editMatchedText(QJsonObject& deck, const TextMatch& match,
                     const std::function<bool(QString&)>& fn) {
    bool done = false;
    editSlide(deck, match.slide, [&](QJsonObject& slide) {
        if (match.inNotes()) {
            if (!slide.value(kNotesKey).isString())
                return;
            QString notes = slide.value(kNotesKey).toString();
            if ((done = fn(notes)))
                slide.insert(kNotesKey, notes);
            return;
        }
        QJsonArray elements = slide.value(kElements).toArray();
        if (match.element < 0 || match.element >= elements.size() ||
            !isTextBox(elements.at(match.element)))
            return;
        QJsonObject el = elements.at(match.element).toObject();
        QString text = el.value(kText).toString();
        if (!(done = fn(text)))
            return;
        el.insert(kText, text);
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
    const bool replaced = editMatchedText(next, match, [&](QString& text) {
        if (match.length != needle.size() ||
            !findInText(text, needle, options).contains(match.offset))
            return false;
        text.replace(match.offset, match.length, replacement);
        return true;
    });
    if (!replaced)
        return std::nullopt;
    return next;
}

QJsonObject replaceAllMatches(const QJsonObject& deck, const QString& needle,
                              const QString& replacement, const FindOptions& options,
                              int* replaced) {
    int count = 0;
    const auto replaceIn = [&](QString& text) {
        const int before = count;
        text = replacedText(text, needle, replacement, options, count);
        return count != before;
    };
    QJsonObject next = deck;
    const QJsonArray slides = slidesOf(deck);
    for (int s = 0; s < slides.size(); ++s) {
        const QJsonArray elements = slides.at(s).toObject().value(kElements).toArray();
        for (int e = 0; e < elements.size(); ++e) {
            if (isTextBox(elements.at(e)))
                editMatchedText(next, {s, e, 0, 0}, replaceIn);
        }
        editMatchedText(next, {s, TextMatch::kNotes, 0, 0}, replaceIn);
    }
    if (replaced)
        *replaced = count;
    return next;
}

bool replaceOne(Presentation& presentation, const TextMatch& match, const QString& needle,
                const QString& replacement, const FindOptions& options) {
    const std::optional<QJsonObject> next =
        replaceMatch(presentation.deck(), match, needle, replacement, options);
    if (!next)
        return false;
    presentation.change(*next, match.slide);
    return true;
}

int replaceAll(Presentation& presentation, const QString& needle, const QString& replacement,
               const FindOptions& options) {
    int count = 0;
    const QJsonObject next =
        replaceAllMatches(presentation.deck(), needle, replacement, options, &count);
    if (count > 0)
        presentation.change(next, Presentation::kAllSlides);
    return count;
}
