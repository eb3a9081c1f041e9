#include "spelling/spellchecker.h"

#include "spelling/speller.h"
#include "spelling/spellingsession.h"

#include <QHash>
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
    m_language = tag;
    m_active = m_session.hasDictionaryFor(tag);
}

void SpellChecker::check(const QString& text, const QList<LanguageSpan>& spans) {
    m_text = text;
    m_spans = spans;
    const int generation = ++*m_generation;
    bool anyDictionary = m_active;
    for (const LanguageSpan& span : spans)
        anyDictionary = anyDictionary || m_session.hasDictionaryFor(span.tag);
    if (!anyDictionary) {
        // Delivered later all the same, as a real check is.
        QMetaObject::invokeMethod(
            this, [this, generation, text] { deliver(generation, text, {}); },
            Qt::QueuedConnection);
        return;
    }
    m_pool.start([this, generation, text, spans, language = m_language, latest = m_generation,
                  session = &m_session] {
        const auto stale = [&] { return latest->load() != generation; };
        // Each language's dictionary is loaded here, off the GUI thread, the
        // first time any check needs it.
        QHash<QString, std::shared_ptr<const Speller>> spellers;
        const auto spellerFor = [&](const QString& tag) {
            auto found = spellers.constFind(tag);
            if (found == spellers.cend())
                found = spellers.insert(tag, session->spellerFor(tag));
            return *found;
        };
        QList<TextRange> misspelt;
        const QList<TextRange> words = wordsOf(text);
        for (const TextRange& word : words) {
            if (stale())
                return;
            const std::shared_ptr<const Speller> speller =
                spellerFor(languageAt(spans, word.start, language));
            const QString w = text.mid(word.start, word.length);
            if (speller && !session->isAccepted(w) && !speller->isCorrect(w))
                misspelt.append(word);
        }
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

std::shared_ptr<const Speller> SpellChecker::spellerAt(int position) const {
    const QString tag = position < 0 ? m_language : languageAt(m_spans, position, m_language);
    return m_session.spellerFor(tag);
}

bool SpellChecker::isMisspelt(const QString& word, int position) const {
    const std::shared_ptr<const Speller> speller = spellerAt(position);
    return speller && !m_session.isAccepted(word) && !speller->isCorrect(word);
}

QStringList SpellChecker::suggestions(const QString& word, int position) const {
    const std::shared_ptr<const Speller> speller = spellerAt(position);
    return speller ? speller->suggestions(word, 5) : QStringList();
}
