#pragma once

#include <QSet>
#include <QString>

// The user's own dictionary: words added with "Add to Dictionary", one a
// line in a UTF-8 file kept with the editor's settings. Every addition is
// written at once, through a temporary file that replaces the old one, so a
// crash mid-write leaves the previous list whole.
class PersonalWords {
public:
    // The list's file beside the editor's settings.
    static QString defaultPath();

    explicit PersonalWords(QString path);

    // Reads the file; a missing file is an empty list. Lines that hold no
    // word are skipped, and a file larger than any word list reads as empty
    // (and is never overwritten by a later addition) rather than being
    // loaded whole.
    void load();
    bool contains(const QString& word) const { return m_words.contains(word); }
    const QSet<QString>& words() const { return m_words; }
    // Adds word and writes the list; false, with the list as it was, when
    // the word is empty or holds a space or the file cannot be written.
    bool add(const QString& word);

private:
    QString m_path;
    QSet<QString> m_words;
    bool m_unreadable = false;
};
