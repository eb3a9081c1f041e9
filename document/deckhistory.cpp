#include "document/deckhistory.h"

#include "document/deck.h"

namespace {

// A JSON value as stored in a container, with its share of the container.
constexpr qint64 kValueBytes = 32;

} // namespace

qint64 DeckHistory::costOf(const State& state) {
    // An edit detaches the slides array and, at most, the elements of the
    // slide it changed; a theme detaches every slide object, which the
    // slides array's size accounts for as well.
    const QJsonArray slides = slidesOf(state.deck);
    const qsizetype elements =
        slides.at(state.cur).toObject().value(QStringLiteral("elements")).toArray().size();
    return kValueBytes * (1 + slides.size() * 4 + elements);
}

void DeckHistory::record(const State& before) {
    const qint64 cost = costOf(before);
    m_undo.append({before, cost});
    m_bytes += cost;
    for (const Step& s : std::as_const(m_redo))
        m_bytes -= s.cost;
    m_redo.clear();
    trim();
}

std::optional<DeckHistory::State> DeckHistory::undo(const State& current) {
    if (m_undo.isEmpty())
        return std::nullopt;
    const Step step = m_undo.takeLast();
    const qint64 cost = costOf(current);
    m_redo.append({current, cost});
    m_bytes += cost - step.cost;
    return step.state;
}

std::optional<DeckHistory::State> DeckHistory::redo(const State& current) {
    if (m_redo.isEmpty())
        return std::nullopt;
    const Step step = m_redo.takeLast();
    const qint64 cost = costOf(current);
    m_undo.append({current, cost});
    m_bytes += cost - step.cost;
    trim();
    return step.state;
}

void DeckHistory::clear() {
    m_undo.clear();
    m_redo.clear();
    m_bytes = 0;
}

void DeckHistory::trim() {
    while (m_undo.size() > kMinSteps && (m_undo.size() > kMaxSteps || m_bytes > kBudgetBytes)) {
        m_bytes -= m_undo.takeFirst().cost;
    }
}

void DeckHistory::rewrite(const std::function<QJsonObject(const QJsonObject&)>& fn) {
    for (QList<Step>* steps : {&m_undo, &m_redo}) {
        for (Step& step : *steps)
            step.state.deck = fn(step.state.deck);
    }
}
