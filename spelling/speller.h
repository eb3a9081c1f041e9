#pragma once

#include "spelling/dictionaries.h"

#include <QMutex>
#include <QStringList>
#include <memory>

class Hunspell;

// One loaded dictionary. Safe to use from several threads at once: the
// checker asks it off the GUI thread while a context menu asks it for
// suggestions.
class Speller {
public:
    // The speller of dictionary; null when its files cannot be read or are in
    // an encoding other than UTF-8 or ISO 8859-1.
    static std::shared_ptr<Speller> open(const Dictionary& dictionary);
    ~Speller();

    const QString& tag() const { return m_tag; }
    bool isCorrect(const QString& word) const;
    // Up to max replacements for word, best first.
    QStringList suggestions(const QString& word, int max = 5) const;

private:
    Speller(std::unique_ptr<Hunspell> hunspell, QString tag, bool utf8);
    // Every correction hunspell has for word, best first.
    QStringList suggest(const QString& word) const;
    std::string encoded(const QString& word) const;
    QString decoded(const std::string& word) const;

    mutable QMutex m_mutex;
    std::unique_ptr<Hunspell> m_hunspell;
    QString m_tag;
    bool m_utf8;
};
