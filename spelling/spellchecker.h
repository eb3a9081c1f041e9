#pragma once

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
// does not hold up typing. Each check supersedes the one before it: a check
// still running when a newer one is asked for stops, and its result is
// dropped, so checked only ever reports the latest text. With no dictionary
// for the language every text is reported as having no misspelt word.
class SpellChecker : public QObject {
    Q_OBJECT

public:
    explicit SpellChecker(SpellingSession& session, QObject* parent = nullptr);
    ~SpellChecker() override;

    // Checks in the language tag from now on (see dictionaryFor).
    void setLanguage(const QString& tag);
    // True when a dictionary for the language is installed.
    bool isActive() const { return m_speller != nullptr; }
    SpellingSession& session() const { return m_session; }

    // Starts checking text; checked reports its result.
    void check(const QString& text);
    // Checks the last text again (after a word was ignored or added).
    void recheck() { check(m_text); }

    // For the word under a right-click, on the GUI thread.
    bool isMisspelt(const QString& word) const;
    QStringList suggestions(const QString& word) const;

signals:
    void checked(const QString& text, const QList<TextRange>& misspelt);

private:
    void deliver(int generation, const QString& text, const QList<TextRange>& misspelt);

    SpellingSession& m_session;
    std::shared_ptr<const Speller> m_speller;
    QString m_text;
    // Shared with the running check, which stops once it is not the latest.
    std::shared_ptr<std::atomic<int>> m_generation = std::make_shared<std::atomic<int>>(0);
    // One thread: checks run in the order they were asked for, and the
    // destructor waits for the one running, which may post to this object.
    QThreadPool m_pool;
};
