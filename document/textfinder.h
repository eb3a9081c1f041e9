#pragma once

#include "document/findreplace.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

class Presentation;

// Steps through the matches of a search in the open presentation, for a find
// bar: each step makes the match's slide current and selects its text box,
// and says which match it is so the view holding the text can select it.
// The matches follow every edit of the Deck; a replacement is one undo step
// and the search goes on after it.
class TextFinder : public QObject {
    Q_OBJECT

public:
    explicit TextFinder(Presentation& presentation, QObject* parent = nullptr);

    // Searches anew; no match is current until the first step.
    void setQuery(const QString& needle, const FindOptions& options);
    const QList<TextMatch>& matches() const { return m_matches; }
    // The current match's index in matches; -1 for none.
    int current() const { return m_current; }
    std::optional<TextMatch> currentMatch() const;

    // The next or previous match, wrapping round; the first step goes from
    // the current slide.
    void next();
    void previous();
    // Replaces the current match, or the next one when none is current, and
    // moves to the match after it. False when there was none to replace.
    bool replaceCurrent(const QString& replacement);
    // Replaces every match as one undo step; how many it replaced.
    int replaceAll(const QString& replacement);

signals:
    // The matches were found again (a new query or an edit of the Deck).
    void matchesChanged();
    // A step or a replacement made match index current (-1: none).
    void currentChanged(int index);

private:
    // Finds again and makes current the first match at or after from (none
    // when from is none or every match lies before it).
    void refind(const std::optional<TextMatch>& from);
    void show(int index);

    Presentation& m_presentation;
    QString m_needle;
    FindOptions m_options;
    QList<TextMatch> m_matches;
    int m_current = -1;
    // While replacing: where the search goes on from once the edit is in.
    std::optional<TextMatch> m_resumeAt;
    bool m_replacing = false;
};
