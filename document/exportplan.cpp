#include "document/exportplan.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Long enough for any title a user reads, short enough that the name and a
// suffix fit the 255 bytes file systems allow, in UTF-8.
constexpr qsizetype kMaxNameChars = 120;

bool unfitForFileName(QChar c) {
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
           reserved.contains(c);
}

} // namespace

QString exportFileName(const QString& title, const QString& suffix, const QString& fallback) {
    QString name = title;
    for (QChar& c : name)
        if (unfitForFileName(c))
            c = u'_';
    name.truncate(kMaxNameChars);
    // The cut counts UTF-16 units and can fall inside a surrogate pair; the half left at the end
    // would not be a valid character.
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    const auto trimmed = [](QChar c) { return c.isSpace() || c == u'.'; };
    // Trimmed after the cut, since cutting can leave a space or dot at the new end.
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && trimmed(name.at(begin)))
        ++begin;
    while (end > begin && trimmed(name.at(end - 1)))
        --end;
    name = name.mid(begin, end - begin);
    if (name.isEmpty())
        name = fallback;
    return suffix.isEmpty() ? name : name + u'.' + suffix;
}

QList<int> printedSlides(int slideCount, int current, PrintedRange range, int from, int to,
                         int copies, bool collate) {
    QList<int> slides;
    switch (range) {
    case PrintedRange::All:
        for (int i = 0; i < slideCount; ++i)
            slides.append(i);
        break;
    case PrintedRange::Pages:
        // Clipping turns 2 to 9 of three slides into indices 1 and 2. A range with from past to
        // gives no pages.
        for (int i = std::max(from, 1); i <= std::min(to, slideCount); ++i)
            slides.append(i - 1);
        break;
    case PrintedRange::Current:
        if (current >= 0 && current < slideCount)
            slides.append(current);
        break;
    }
    copies = std::max(copies, 1);
    QList<int> pages;
    // For slides 1 and 2 in two copies, collated pages run 1, 2, 1, 2 and the others 1, 1, 2, 2.
    if (collate) {
        for (int copy = 0; copy < copies; ++copy)
            pages.append(slides);
    } else {
        for (int slide : slides)
            for (int copy = 0; copy < copies; ++copy)
                pages.append(slide);
    }
    return pages;
}

QString missingPicturesNote(int missing) {
    if (missing <= 0)
        return {};
    if (missing == 1)
        return QCoreApplication::translate(
            "DeckExport", ", but 1 picture could not be had and is drawn as a placeholder");
    return QCoreApplication::translate(
        "DeckExport", ", but %n pictures could not be had and are drawn as placeholders", nullptr,
        missing);
}
