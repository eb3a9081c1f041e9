#pragma once

#include <QJsonObject>
#include <QList>
#include <functional>
#include <optional>

// Undo and redo over whole snapshots of the Deck. The Deck's JSON containers
// are implicitly shared, so a snapshot costs only what an edit detached: the
// slides array and the slides it touched. The history keeps at least
// kMinSteps steps and drops the oldest ones beyond kMaxSteps or past a
// memory budget estimated from what each step detached.
class DeckHistory {
public:
    struct State {
        QJsonObject deck;
        int cur = 0;
        int selEl = -1;
        // Selected along with selEl, in the order they were selected.
        QList<int> alsoSelected = {};
    };

    static constexpr int kMinSteps = 1;
    static constexpr int kMaxSteps = 200;
    static constexpr qint64 kBudgetBytes = qint64(64) << 20;

    // Records the state before an edit; clears what could be redone.
    void record(const State& before);
    // The state to return to, after remembering current for redo.
    std::optional<State> undo(const State& current);
    std::optional<State> redo(const State& current);
    void clear();
    // Rewrites the Deck of every step with fn, leaving the steps as they are.
    void rewrite(const std::function<QJsonObject(const QJsonObject&)>& fn);

    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    int undoSteps() const { return int(m_undo.size()); }

private:
    struct Step {
        State state;
        qint64 cost;
    };
    static qint64 costOf(const State& state);
    void trim();

    QList<Step> m_undo; // oldest first
    QList<Step> m_redo; // most recently undone last
    qint64 m_bytes = 0;
};
