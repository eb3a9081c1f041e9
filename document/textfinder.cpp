#include "document/textfinder.h"

#include "document/presentation.h"

#include <limits>
#include <tuple>

namespace {

// Matches in reading order: a slide's notes come after its text boxes.
auto readingKey(const TextMatch& m) {
    return std::make_tuple(m.slide, m.inNotes() ? std::numeric_limits<int>::max() : m.element,
                           m.offset);
}

} // namespace

TextFinder::TextFinder(Presentation& presentation, QObject* parent)
    : QObject(parent), m_presentation(presentation) {
    connect(&presentation, &Presentation::deckChanged, this,
            [this] { refind(m_replacing ? m_resumeAt : currentMatch()); });
}

std::optional<TextMatch> TextFinder::currentMatch() const {
    if (m_current < 0 || m_current >= m_matches.size())
        return std::nullopt;
    return m_matches.at(m_current);
}

void TextFinder::setQuery(const QString& needle, const FindOptions& options) {
    m_needle = needle;
    m_options = options;
    refind(std::nullopt);
}

void TextFinder::refind(const std::optional<TextMatch>& from) {
    m_matches = findInDeck(m_presentation.deck(), m_needle, m_options);
    const int before = m_current;
    m_current = -1;
    if (from) {
        for (int i = 0; i < m_matches.size(); ++i) {
            if (readingKey(m_matches.at(i)) >= readingKey(*from)) {
                m_current = i;
                break;
            }
        }
    }
    emit matchesChanged();
    if (m_current != before)
        emit currentChanged(m_current);
}

void TextFinder::next() {
    if (m_matches.isEmpty())
        return;
    if (m_current >= 0) {
        show((m_current + 1) % int(m_matches.size()));
        return;
    }
    const int slide = m_presentation.currentSlide();
    for (int i = 0; i < m_matches.size(); ++i) {
        if (m_matches.at(i).slide >= slide) {
            show(i);
            return;
        }
    }
    show(0);
}

void TextFinder::previous() {
    if (m_matches.isEmpty())
        return;
    const int count = int(m_matches.size());
    if (m_current >= 0) {
        show((m_current + count - 1) % count);
        return;
    }
    const int slide = m_presentation.currentSlide();
    for (int i = count - 1; i >= 0; --i) {
        if (m_matches.at(i).slide <= slide) {
            show(i);
            return;
        }
    }
    show(count - 1);
}

void TextFinder::show(int index) {
    m_current = index;
    const TextMatch& match = m_matches.at(index);
    if (m_presentation.currentSlide() != match.slide)
        m_presentation.setCurrentSlide(match.slide);
    m_presentation.select(match.inNotes() ? -1 : match.element);
    emit currentChanged(index);
}

bool TextFinder::replaceCurrent(const QString& replacement) {
    if (m_current < 0)
        next();
    const std::optional<TextMatch> match = currentMatch();
    if (!match)
        return false;
    // The search goes on after the replacement, which may itself hold the
    // text searched for.
    TextMatch after = *match;
    after.offset += int(replacement.size());
    m_resumeAt = after;
    m_replacing = true;
    const bool replaced = replaceOne(m_presentation, *match, m_needle, replacement, m_options);
    m_replacing = false;
    m_resumeAt.reset();
    if (!replaced)
        return false;
    if (m_current < 0 && !m_matches.isEmpty())
        m_current = 0; // past the last one: round to the first
    if (m_current >= 0)
        show(m_current);
    return true;
}

int TextFinder::replaceAll(const QString& replacement) {
    return ::replaceAll(m_presentation, m_needle, replacement, m_options);
}
