#include "spelling/speller.h"

#include <QFile>
#include <QMutexLocker>
#include <algorithm>
#include <hunspell.hxx>

std::shared_ptr<Speller> Speller::open(const Dictionary& dictionary) {
    // Hunspell opens missing files without a word of complaint and then
    // rejects everything, so check they are there first.
    QFile aff(dictionary.affPath);
    QFile dic(dictionary.dicPath);
    if (!aff.open(QIODevice::ReadOnly) || !dic.open(QIODevice::ReadOnly))
        return nullptr;
    auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(dictionary.affPath).constData(),
                                               QFile::encodeName(dictionary.dicPath).constData());
    const QString encoding = QString::fromStdString(hunspell->get_dict_encoding()).toUpper();
    bool utf8 = encoding == QStringLiteral("UTF-8");
    if (!utf8 && encoding != QStringLiteral("ISO8859-1") &&
        encoding != QStringLiteral("ISO-8859-1"))
        return nullptr;
    return std::shared_ptr<Speller>(new Speller(std::move(hunspell), dictionary.tag, utf8));
}

Speller::Speller(std::unique_ptr<Hunspell> hunspell, QString tag, bool utf8)
    : m_hunspell(std::move(hunspell)), m_tag(std::move(tag)), m_utf8(utf8) {}

Speller::~Speller() = default;

std::string Speller::encoded(const QString& word) const {
    return m_utf8 ? word.toStdString() : word.toLatin1().toStdString();
}

QString Speller::decoded(const std::string& word) const {
    return m_utf8 ? QString::fromStdString(word)
                  : QString::fromLatin1(word.data(), qsizetype(word.size()));
}

bool Speller::isCorrect(const QString& word) const {
    // A word the dictionary's encoding cannot hold is none of its words;
    // ISO 8859-1 would turn it into question marks.
    if (!m_utf8 &&
        std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.unicode() > 0xff; }))
        return false;
    const std::string bytes = encoded(word);
    QMutexLocker lock(&m_mutex);
    return m_hunspell->spell(bytes);
}

QStringList Speller::suggest(const QString& word) const {
    const std::string bytes = encoded(word);
    std::vector<std::string> found;
    {
        QMutexLocker lock(&m_mutex);
        found = m_hunspell->suggest(bytes);
    }
    QStringList result;
    for (const std::string& s : found)
        result.append(decoded(s));
    return result;
}

QStringList Speller::suggestions(const QString& word, int max) const {
    QStringList found = suggest(word);
    // A capitalised word, as at the start of a sentence, gets poor
    // corrections from the dictionary ("Teh" has "The" twelfth): those of
    // the word in lower case, capitalised, go in turn with its own.
    const bool capitalised =
        word.size() > 1 && word.at(0).isUpper() && word.mid(1) == word.mid(1).toLower();
    if (capitalised) {
        const QStringList lower = suggest(word.toLower());
        QStringList merged;
        for (qsizetype i = 0; i < std::max(lower.size(), found.size()); ++i) {
            if (i < lower.size())
                merged.append(lower.at(i).left(1).toUpper() + lower.at(i).mid(1));
            if (i < found.size())
                merged.append(found.at(i));
        }
        merged.removeDuplicates();
        found = merged;
    }
    return found.mid(0, max);
}
