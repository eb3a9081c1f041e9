#include "spelling/spellingsession.h"

#include "spelling/speller.h"

#include <QMutexLocker>

SpellingSession& SpellingSession::shared() {
    static SpellingSession session(QString::fromLatin1(kSystemDictionaryDir),
                                   PersonalWords::defaultPath());
    return session;
}

SpellingSession::SpellingSession(const QString& dictionaryDir, const QString& personalWordsPath,
                                 QObject* parent)
    : QObject(parent), m_dictionaries(installedDictionaries(dictionaryDir)),
      m_personal(personalWordsPath) {
    m_personal.load();
}

SpellingSession::~SpellingSession() = default;

bool SpellingSession::hasDictionaryFor(const QString& tag) const {
    return dictionaryFor(tag, m_dictionaries).has_value();
}

std::shared_ptr<const Speller> SpellingSession::spellerFor(const QString& tag) {
    const std::optional<Dictionary> dictionary = dictionaryFor(tag, m_dictionaries);
    if (!dictionary)
        return nullptr;
    QMutexLocker lock(&m_spellersMutex);
    auto found = m_spellers.constFind(dictionary->tag);
    if (found != m_spellers.cend())
        return *found;
    // A dictionary that fails to load is remembered as null, so it is not
    // read again on every keystroke.
    std::shared_ptr<const Speller> speller = Speller::open(*dictionary);
    m_spellers.insert(dictionary->tag, speller);
    return speller;
}

bool SpellingSession::isAccepted(const QString& word) const {
    QMutexLocker lock(&m_wordsMutex);
    return m_ignored.contains(word) || m_personal.contains(word);
}

void SpellingSession::ignoreAll(const QString& word) {
    {
        QMutexLocker lock(&m_wordsMutex);
        m_ignored.insert(word);
    }
    emit acceptedWordsChanged();
}

bool SpellingSession::addToDictionary(const QString& word) {
    bool added;
    {
        QMutexLocker lock(&m_wordsMutex);
        added = m_personal.add(word);
    }
    if (added)
        emit acceptedWordsChanged();
    return added;
}
