#pragma once

#include "spelling/textlanguages.h"
#include "spelling/wordranges.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <memory>

class Speller;
class SpellingSession;

// Finds the misspelt words of a text off the GUI thread, so a long text
// does not hold up typing; the dictionaries are loaded there too, the first
// time a check needs one. Each check supersedes the one before it: a check
// still running when a newer one is asked for stops, and its result is
// dropped, so checked only ever reports the latest text. A text is checked
// in the checker's language, except where a span names another; words in a
// language with no dictionary are never misspelt.
class SpellChecker : public QObject {
    Q_OBJECT

public:
    explicit SpellChecker(SpellingSession& session, QObject* parent = nullptr);
    ~SpellChecker() override;

    // Checks in the language tag from now on (see dictionaryFor).
    void setLanguage(const QString& tag);
    const QString& language() const { return m_language; }
    // True when a dictionary for the language is installed.
    bool isActive() const { return m_active; }
    SpellingSession& session() const { return m_session; }

    // Starts checking text, the spans in their own languages; checked
    // reports its result.
    void check(const QString& text, const QList<LanguageSpan>& spans = {});
    // Checks the last text again (after a word was ignored or added).
    void recheck() { check(m_text, m_spans); }

    // For the word under a right-click, on the GUI thread: position is where
    // the word begins in the text last checked, which says its language.
    bool isMisspelt(const QString& word, int position = -1) const;
    QStringList suggestions(const QString& word, int position = -1) const;

signals:
    void checked(const QString& text, const QList<TextRange>& misspelt);

private:
    void deliver(int generation, const QString& text, const QList<TextRange>& misspelt);
    std::shared_ptr<const Speller> spellerAt(int position) const;

    SpellingSession& m_session;
    QString m_language;
    bool m_active = false;
    QString m_text;
    QList<LanguageSpan> m_spans;
    // Shared with the running check, which stops once it is not the latest.
    std::shared_ptr<std::atomic<int>> m_generation = std::make_shared<std::atomic<int>>(0);
    // One thread: checks run in the order they were asked for, and the
    // destructor waits for the one running, which may post to this object.
    QThreadPool m_pool;
};
