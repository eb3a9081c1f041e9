#pragma once

#include "document/deck.h"
#include "document/deckhistory.h"
#include "document/deckmerge.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

// The open presentation: its Deck, the current slide, the selected elements,
// the undo history, what the service last stored (the saved baseline), and
// the service's id and title for it. Every view observes it and none keeps
// a copy: each edit goes through change(), which records the undo step,
// updates whether the presentation is modified and then says what changed.
class Presentation : public QObject {
    Q_OBJECT

public:
    // deckChanged's argument when the edit may have touched every slide or
    // their order, rather than one slide.
    static constexpr int kAllSlides = -1;

    explicit Presentation(QObject* parent = nullptr);

    const QJsonObject& deck() const { return m_deck; }
    QJsonArray slides() const { return slidesOf(m_deck); }
    int currentSlide() const { return m_cur; }
    // The selected element's index on the current slide; -1 for none. When
    // several are selected, the primary one: the last selected, whose handles
    // and colour the commands for one element use.
    int selectedElement() const { return m_selEl; }
    // Every selected element in the order they were selected, the primary
    // one last; empty for none.
    QList<int> selectedElements() const;
    bool isSelected(int element) const;
    const QString& id() const { return m_id; }
    const QString& title() const { return m_title; }
    // True while the Deck differs from what the service last stored.
    bool isModified() const { return m_modified; }
    const QJsonObject& savedContent() const { return m_saved; }
    // A presentation shared with the user to view only: no edit, undo or
    // redo changes it (edits restored before it was made read-only stay).
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    int undoSteps() const { return m_history.undoSteps(); }

    // The one path of every edit: makes next the Deck as one undo step (none
    // when nothing changed). touched names the slide edited, or kAllSlides.
    void change(const QJsonObject& next, int touched = kAllSlides);
    // Like change, but an edit of the same run as the one before it joins
    // that edit's undo step: a burst of typing in one field is one step.
    // Any other edit, undo, redo, a move to another slide or endRun starts
    // a new step.
    void changeInRun(const QJsonObject& next, int touched, const QString& run);
    void endRun() { m_run.clear(); }
    // Records an edit to next that was let go before it reached the Deck
    // (text typed, then Escape): the Deck stays as it is, undo brings next
    // back and redo lets it go again.
    void recordDropped(const QJsonObject& next);
    // Edits the current slide or the selected element of it; false when
    // there is none, and nothing is recorded then.
    bool editCurrentSlide(const SlideEdit& fn);
    bool editSelectedElement(const SlideEdit& fn);
    // Lets fn edit every selected element of the current slide, as one undo
    // step; false when none is selected.
    bool editSelectedElements(const SlideEdit& fn);
    // Replaces the slides as one undo step that also makes current the
    // current slide and drops the selection.
    void changeSlides(const QJsonArray& slides, int current);

    // Moves to slide index, which drops the selection.
    void setCurrentSlide(int index);
    // Selects element alone; -1 selects none.
    void select(int element);
    // Selects elements, the last one the primary; repeats and negative
    // indices are dropped.
    void selectElements(const QList<int>& elements);
    // Like change, and selects selection (as selectElements) in the same
    // step: undo brings back the selection as it was before.
    void changeAndSelect(const QJsonObject& next, int touched, const QList<int>& selection);

    void undo();
    void redo();

    // Shows deck, as it is, with slide current current and nothing selected.
    // No undo step: this is no edit of the Deck before.
    void setDeck(const QJsonObject& deck, int current = 0);
    // Starts over on content as presentation id, which the service holds:
    // slide one current, nothing selected, an empty history. A Deck without
    // slides gets a blank one.
    void load(const QString& id, const QJsonObject& content);
    // Takes content as what the service holds for the presentation.
    void markStored(const QJsonObject& content);
    // Takes theirs, stored by someone else over savedContent(), into the
    // Deck and into every undo and redo step, as if it had been there before
    // this user's edits: undo keeps undoing this user's own edits. With no
    // edits here the Deck becomes theirs. The current slide and the
    // selection stay where their slide and elements still are. No undo step.
    // Returns the members both changed, which keep this user's value.
    QList<DeckConflict> mergeStored(const QJsonObject& theirs);
    void setId(const QString& id);
    void setTitle(const QString& title);
    // Rewrites the Deck, and the Deck of every undo and redo step, with fn:
    // for members that record what a save found rather than what the user
    // edited (the pictures the service holds). No undo step, and no redraw.
    void annotate(const std::function<QJsonObject(const QJsonObject&)>& fn);
    // Remembers the Deck as it is now; changedSinceMark tells whether the
    // Deck differs from it (an edit undone again is no change).
    void mark() { m_marked = m_deck; }
    bool changedSinceMark() const { return m_deck != m_marked; }

signals:
    // touched is the slide edited, or kAllSlides.
    void deckChanged(int touched);
    void currentSlideChanged(int index);
    void selectionChanged(int element);
    void modifiedChanged(bool modified);
    void undoStateChanged(bool canUndo, bool canRedo);
    // The service stored content (markStored): the baseline moved.
    void saved();
    void idChanged(const QString& id);
    void titleChanged(const QString& title);
    void readOnlyChanged(bool readOnly);

private:
    DeckHistory::State state() const { return {m_deck, m_cur, m_selEl, m_alsoSelected}; }
    // The state with selection as selectElements takes it.
    DeckHistory::State withSelection(const QJsonObject& deck, const QList<int>& selection) const;
    // Makes state the presentation's and tells the views; touched as in
    // deckChanged, or none when the Deck stays.
    void apply(const DeckHistory::State& next, std::optional<int> touched);
    void restore(DeckHistory::State state);
    void updateModified();

    QJsonObject m_deck;
    int m_cur = 0;
    int m_selEl = -1;
    QList<int> m_alsoSelected;
    DeckHistory m_history;
    QJsonObject m_saved;
    bool m_modified = false;
    bool m_couldUndo = false;
    bool m_couldRedo = false;
    QString m_id;
    QString m_title;
    QJsonObject m_marked;
    // The run the last edit belonged to; empty when it was none.
    QString m_run;
    bool m_readOnly = false;
    // What load() replaced, let go of on a timer's turn of the event loop,
    // which comes after the views have drawn what replaced it: freeing a
    // whole Deck takes a while that the first paint need not wait for.
    struct Replaced {
        QJsonObject deck, saved, marked;
        DeckHistory history;
    };
    Replaced m_replaced;
    QTimer m_releaseTurn;
};
