#include "spelling/personalwords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

namespace {

// Far above any real word list; reading more would only hold memory.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;
constexpr qsizetype kMaxWordLength = 100;

bool isWord(const QString& word) {
    if (word.isEmpty() || word.size() > kMaxWordLength)
        return false;
    return std::none_of(word.cbegin(), word.cend(), [](QChar c) { return c.isSpace(); });
}

} // namespace

QString PersonalWords::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Velmora/Zarovu-words.txt");
}

PersonalWords::PersonalWords(QString path) : m_path(std::move(path)) {}

void PersonalWords::load() {
    m_words.clear();
    m_unreadable = false;
    QFile file(m_path);
    if (!file.exists())
        return;
    if (file.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly)) {
        m_unreadable = true;
        return;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString word = line.trimmed();
        if (isWord(word))
            m_words.insert(word);
    }
}

bool PersonalWords::add(const QString& word) {
    if (!isWord(word) || m_unreadable)
        return false;
    if (m_words.contains(word))
        return true;
    QStringList sorted(m_words.cbegin(), m_words.cend());
    sorted.append(word);
    sorted.sort();
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write((sorted.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    if (!file.commit())
        return false;
    m_words.insert(word);
    return true;
}
