#include "spelling/spellchecker.h"

#include "spelling/speller.h"
#include "spelling/spellingsession.h"

#include <QMetaObject>

SpellChecker::SpellChecker(SpellingSession& session, QObject* parent)
    : QObject(parent), m_session(session) {
    m_pool.setMaxThreadCount(1);
    connect(&session, &SpellingSession::acceptedWordsChanged, this, &SpellChecker::recheck);
}

SpellChecker::~SpellChecker() {
    ++*m_generation;
    m_pool.waitForDone();
}

void SpellChecker::setLanguage(const QString& tag) {
    m_speller = m_session.spellerFor(tag);
}

void SpellChecker::check(const QString& text) {
    m_text = text;
    const int generation = ++*m_generation;
    if (!m_speller) {
        // Delivered later all the same, as a real check is.
        QMetaObject::invokeMethod(
            this, [this, generation, text] { deliver(generation, text, {}); },
            Qt::QueuedConnection);
        return;
    }
    m_pool.start(
        [this, generation, text, speller = m_speller, latest = m_generation, session = &m_session] {
            const auto stale = [&] { return latest->load() != generation; };
            const QList<TextRange> misspelt = misspeltRanges(
                text,
                [&](const QString& word) {
                    return !session->isAccepted(word) && !speller->isCorrect(word);
                },
                stale);
            if (stale())
                return;
            QMetaObject::invokeMethod(
                this, [this, generation, text, misspelt] { deliver(generation, text, misspelt); },
                Qt::QueuedConnection);
        });
}

void SpellChecker::deliver(int generation, const QString& text, const QList<TextRange>& misspelt) {
    if (generation != m_generation->load())
        return;
    emit checked(text, misspelt);
}

bool SpellChecker::isMisspelt(const QString& word) const {
    return m_speller && !m_session.isAccepted(word) && !m_speller->isCorrect(word);
}

QStringList SpellChecker::suggestions(const QString& word) const {
    return m_speller ? m_speller->suggestions(word, 5) : QStringList();
}
