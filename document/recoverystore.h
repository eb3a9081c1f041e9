#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QThreadPool>

// Unsaved edits kept on disk so a crash loses none of them: one file per
// presentation (by service and id) under the user's data directory, readable
// only by the user. A file names the presentation it belongs to and holds its
// Deck; it never holds the token. Writing and removing run in order on one
// worker thread, so the GUI thread never waits for the disk or the JSON
// encoder, and a removal is never overtaken by an older write.
class RecoveryStore {
public:
    struct Entry {
        QString base; // the service the presentation lives on
        QString docId;
        QString title;
        QJsonObject deck;
    };

    // dir defaults to "recovery" under the application's data location.
    explicit RecoveryStore(QString dir = QString());
    ~RecoveryStore();

    void write(const Entry& entry);
    void remove(const QString& base, const QString& docId);
    // Entries of base, read now; unreadable files are skipped.
    QList<Entry> entries(const QString& base) const;
    // Blocks until every queued write and removal is done.
    void flush();

    const QString& directory() const { return m_dir; }

private:
    QString pathFor(const QString& base, const QString& docId) const;

    QString m_dir;
    mutable QThreadPool m_worker;
};
