#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QThreadPool>
#include <map>
#include <memory>

class QLockFile;

// Unsaved edits kept on disk so a crash loses none of them: one file per
// presentation (by service and id) and editor under the user's data
// directory, readable only by the user. A file names the presentation it
// belongs to and holds its Deck; it never holds the token. Writing and
// removing run in order on one worker thread, so the GUI thread never waits
// for the disk or the JSON encoder, and a removal is never overtaken by an
// older write.
//
// Each store is one running editor's: its files carry the store's owner
// name, and a lock file of that name (with the process id in it) stays
// locked while the store lives. Another editor takes over only files whose
// owner no longer holds its lock: one that ended or crashed.
class RecoveryStore {
public:
    struct Entry {
        QString base; // the service the presentation lives on
        QString docId;
        QString title;
        QJsonObject deck;
        QString file = {}; // where it was read from; empty for one not read
        // Deleted on the service (or no longer shared) while its edits were
        // kept: offered back as a new presentation, only to the account of
        // the e-mail.
        bool deleted = false;
        QString account = {};
    };

    // dir defaults to "recovery" under the application's data location.
    explicit RecoveryStore(QString dir = QString());
    ~RecoveryStore();

    void write(const Entry& entry);
    // Removes this store's own file of the presentation.
    void remove(const QString& base, const QString& docId);
    // The entries of base left by editors no longer running, read now;
    // unreadable files are skipped. Their owners' locks are taken and held
    // by this store, so no other editor offers them meanwhile.
    QList<Entry> entries(const QString& base);
    // An entry from entries() becomes this store's own, as if it had
    // written it; or is removed.
    void adopt(const Entry& entry);
    void discard(const Entry& entry);
    // Lets go of this store's lock: another editor may take its files over
    // although this one still runs. The next write takes it again.
    void release();
    // Blocks until every queued write and removal is done.
    void flush();

    const QString& directory() const { return m_dir; }

private:
    QString pathFor(const QString& base, const QString& docId) const;
    QString lockPathFor(const QString& owner) const;
    // The owner's lock if it is free (its editor ended); null while held.
    std::unique_ptr<QLockFile> takeOrphanedLock(const QString& owner) const;

    QString m_dir;
    QString m_owner;
    // Used on the worker thread only.
    std::unique_ptr<QLockFile> m_lock;
    // Locks of ended editors whose files entries() returned, by owner.
    std::map<QString, std::unique_ptr<QLockFile>> m_taken;
    mutable QThreadPool m_worker;
};
