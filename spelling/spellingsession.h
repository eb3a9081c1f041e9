#pragma once

#include "spelling/dictionaries.h"
#include "spelling/personalwords.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <memory>

class Speller;

// What spelling shares across the editor: the installed dictionaries, each
// loaded once when first asked for, the words ignored for this session
// ("Ignore All") and the user's own dictionary ("Add to Dictionary").
// isAccepted may be called from any thread.
class SpellingSession : public QObject {
    Q_OBJECT

public:
    // The editor's own session: the system's dictionaries and the personal
    // list beside the editor's settings.
    static SpellingSession& shared();

    SpellingSession(const QString& dictionaryDir, const QString& personalWordsPath,
                    QObject* parent = nullptr);
    ~SpellingSession() override;

    const QList<Dictionary>& dictionaries() const { return m_dictionaries; }
    // True when an installed dictionary has the language tag; nothing is
    // loaded to tell.
    bool hasDictionaryFor(const QString& tag) const;
    // The speller for the language tag (see dictionaryFor); null when no
    // installed dictionary has that language. The first call for a
    // dictionary loads it, which takes a while: checkers call it off the GUI
    // thread. Safe from any thread.
    std::shared_ptr<const Speller> spellerFor(const QString& tag);

    // True for a word ignored in this session or in the personal list.
    bool isAccepted(const QString& word) const;
    void ignoreAll(const QString& word);
    // Adds word to the personal list and writes it; false when it could not
    // be written.
    bool addToDictionary(const QString& word);

signals:
    // A word was ignored or added: what was checked may be misspelt no more.
    void acceptedWordsChanged();

private:
    QList<Dictionary> m_dictionaries;
    // Held while a dictionary is looked up or loaded, so each loads once.
    QMutex m_spellersMutex;
    QHash<QString, std::shared_ptr<const Speller>> m_spellers;
    mutable QMutex m_wordsMutex;
    QSet<QString> m_ignored;
    PersonalWords m_personal;
};
