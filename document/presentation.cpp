#include "document/presentation.h"

#include <algorithm>
#include <utility>

Presentation::Presentation(QObject* parent)
    : QObject(parent), m_deck(newDeckObject()),
      // Nothing stored this Deck yet.
      m_modified(m_deck != m_saved) {
    m_releaseTurn.setSingleShot(true);
    m_releaseTurn.setInterval(0);
    connect(&m_releaseTurn, &QTimer::timeout, this, [this] { m_replaced = {}; });
}

void Presentation::change(const QJsonObject& next, int touched) {
    if (m_readOnly)
        return;
    if (next == m_deck)
        return;
    m_run.clear();
    m_history.record(state());
    apply({next, m_cur, m_selEl, m_alsoSelected}, touched);
}

void Presentation::changeAndSelect(const QJsonObject& next, int touched,
                                   const QList<int>& selection) {
    if (m_readOnly)
        return;
    const DeckHistory::State after = withSelection(next, selection);
    if (next == m_deck) {
        apply(after, std::nullopt);
        return;
    }
    m_run.clear();
    m_history.record(state());
    apply(after, touched);
}

void Presentation::changeInRun(const QJsonObject& next, int touched, const QString& run) {
    if (m_readOnly)
        return;
    if (next == m_deck)
        return;
    // The step before the run began is recorded already: the run's later
    // edits all go back to it.
    if (run.isEmpty() || run != m_run || !canUndo())
        m_history.record(state());
    m_run = run;
    apply({next, m_cur, m_selEl, m_alsoSelected}, touched);
}

void Presentation::recordDropped(const QJsonObject& next) {
    if (m_readOnly)
        return;
    if (next == m_deck)
        return;
    m_run.clear();
    // As if next had been made and then undone by an edit back to the Deck.
    m_history.record(state());
    m_history.record({next, m_cur, m_selEl, m_alsoSelected});
    apply(state(), std::nullopt);
}

bool Presentation::editCurrentSlide(const SlideEdit& fn) {
    // fn works on a copy, so m_deck still holds the old content when change records it.
    QJsonObject next = m_deck;
    if (!editSlide(next, m_cur, fn))
        return false;
    change(next, m_cur);
    // True even when fn left the Deck equal and change recorded nothing.
    return true;
}

bool Presentation::editSelectedElement(const SlideEdit& fn) {
    QJsonObject next = m_deck;
    if (!editElement(next, m_cur, m_selEl, fn))
        return false;
    change(next, m_cur);
    return true;
}

bool Presentation::editSelectedElements(const SlideEdit& fn) {
    const QList<int> selected = selectedElements();
    QJsonObject next = m_deck;
    bool edited = false;
    for (int element : selected)
        edited = editElement(next, m_cur, element, fn) || edited;
    if (!edited)
        return false;
    change(next, m_cur);
    return true;
}

void Presentation::changeSlides(const QJsonArray& slides, int current) {
    if (m_readOnly)
        return;
    m_run.clear();
    QJsonObject next = m_deck;
    next.insert(QStringLiteral("zarovu"), slides);
    if (next != m_deck)
        m_history.record(state());
    apply({next, current, -1}, kAllSlides);
}

void Presentation::setCurrentSlide(int index) {
    apply({m_deck, index, -1}, std::nullopt);
}

void Presentation::select(int element) {
    apply({m_deck, m_cur, element}, std::nullopt);
}

void Presentation::selectElements(const QList<int>& elements) {
    apply(withSelection(m_deck, elements), std::nullopt);
}

DeckHistory::State Presentation::withSelection(const QJsonObject& deck,
                                               const QList<int>& selection) const {
    // A repeated element counts where it was selected last.
    QList<int> order;
    // Going backwards keeps the last of each repeat: {2, 5, 2, -1} becomes {5, 2}, so 2 is the
    // primary and 5 is also selected.
    for (auto it = selection.crbegin(); it != selection.crend(); ++it) {
        if (*it >= 0 && !order.contains(*it))
            order.prepend(*it);
    }
    const int primary = order.isEmpty() ? -1 : order.takeLast();
    return {deck, m_cur, primary, order};
}

QList<int> Presentation::selectedElements() const {
    QList<int> all = m_alsoSelected;
    if (m_selEl >= 0)
        all.append(m_selEl);
    return all;
}

bool Presentation::isSelected(int element) const {
    return element >= 0 && (element == m_selEl || m_alsoSelected.contains(element));
}

void Presentation::undo() {
    if (m_readOnly)
        return;
    m_run.clear();
    if (const auto before = m_history.undo(state()))
        restore(*before);
}

void Presentation::redo() {
    if (m_readOnly)
        return;
    m_run.clear();
    if (const auto after = m_history.redo(state()))
        restore(*after);
}

void Presentation::restore(DeckHistory::State state) {
    // The slide recorded may be one the Deck restored does not have.
    const int last = int(std::max<qsizetype>(slidesOf(state.deck).size() - 1, 0));
    // A recorded slide 4 in a Deck of three slides becomes 2. Without slides last is 0, which
    // keeps the bounds of clamp in order.
    state.cur = std::clamp(state.cur, 0, last);
    apply(state, kAllSlides);
}

void Presentation::setDeck(const QJsonObject& deck, int current) {
    m_run.clear();
    apply({deck, current, -1}, kAllSlides);
}

void Presentation::load(const QString& id, const QJsonObject& content) {
    QJsonObject deck = content;
    if (slidesOf(deck).isEmpty())
        deck.insert(QStringLiteral("zarovu"), QJsonArray{newSlide()});
    // The presentation before goes once the views have drawn this one.
    m_replaced = {m_deck, std::exchange(m_saved, deck), std::exchange(m_marked, deck),
                  std::exchange(m_history, {})};
    m_releaseTurn.start();
    m_run.clear();
    setId(id);
    apply({deck, 0, -1}, kAllSlides);
}

void Presentation::markStored(const QJsonObject& content) {
    // content may be older than m_deck when edits were made during the save; the presentation then
    // stays modified.
    m_saved = content;
    updateModified();
    emit saved();
}

QList<DeckConflict> Presentation::mergeStored(const QJsonObject& theirs) {
    const QJsonObject base = m_saved;
    DeckMerge merged = mergeDecks(base, theirs, m_deck);
    // An open Deck always has a slide to show, as one opened without any.
    if (slidesOf(merged.deck).isEmpty()) {
        merged.deck.insert(QStringLiteral("zarovu"), QJsonArray{newSlide()});
        merged.mineSlides = {-1};
        merged.mineElements = {{}};
    }
    m_history.rewrite([&](const QJsonObject& deck) { return mergeDecks(base, theirs, deck).deck; });
    m_run.clear();
    m_saved = theirs;
    // The current slide where it went; one gone leaves the one at its place.
    const qsizetype slideCount = slidesOf(merged.deck).size();
    qsizetype cur = merged.mineSlides.indexOf(m_cur);
    const bool slideKept = cur >= 0;
    if (!slideKept)
        cur = std::clamp<qsizetype>(m_cur, 0, std::max<qsizetype>(slideCount - 1, 0));
    QList<int> selection;
    if (slideKept && cur < merged.mineElements.size()) {
        const QList<int>& from = merged.mineElements.at(cur);
        for (int element : selectedElements()) {
            const qsizetype at = from.indexOf(element);
            if (at >= 0)
                selection.append(int(at));
        }
    }
    DeckHistory::State next = withSelection(merged.deck, selection);
    next.cur = int(cur);
    apply(next, kAllSlides);
    emit saved();
    return merged.conflicts;
}

void Presentation::annotate(const std::function<QJsonObject(const QJsonObject&)>& fn) {
    m_deck = fn(m_deck);
    // The recorded states are rewritten too, so an undo does not bring back a Deck without what fn
    // added. The baseline is not, so the presentation can count as modified until markStored.
    m_history.rewrite(fn);
    updateModified();
}

void Presentation::setId(const QString& id) {
    if (id == m_id)
        return;
    m_id = id;
    emit idChanged(id);
}

void Presentation::setTitle(const QString& title) {
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged(m_title);
}

void Presentation::apply(const DeckHistory::State& next, std::optional<int> touched) {
    const bool slideMoved = next.cur != m_cur;
    if (slideMoved)
        m_run.clear();
    const bool selectionMoved = slideMoved || next.selEl != m_selEl ||
                                // Compared element by element: QList's own comparison hands two
                                // empty lists' storage, one of them null, to memcmp.
                                !std::equal(next.alsoSelected.begin(), next.alsoSelected.end(),
                                            m_alsoSelected.begin(), m_alsoSelected.end());
    m_deck = next.deck;
    m_cur = next.cur;
    m_selEl = next.selEl;
    m_alsoSelected = next.selEl >= 0 ? next.alsoSelected : QList<int>();
    // The whole state is in place before any view hears of it.
    const bool modifiedFlipped = (m_deck != m_saved) != m_modified;
    m_modified = m_deck != m_saved;
    const bool undoStateMoved = canUndo() != m_couldUndo || canRedo() != m_couldRedo;
    m_couldUndo = canUndo();
    m_couldRedo = canRedo();
    if (touched)
        emit deckChanged(*touched);
    if (slideMoved)
        emit currentSlideChanged(m_cur);
    if (selectionMoved)
        emit selectionChanged(m_selEl);
    if (modifiedFlipped)
        emit modifiedChanged(m_modified);
    if (undoStateMoved)
        emit undoStateChanged(m_couldUndo, m_couldRedo);
}

void Presentation::updateModified() {
    const bool modified = m_deck != m_saved;
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void Presentation::setReadOnly(bool readOnly) {
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    emit readOnlyChanged(readOnly);
}
