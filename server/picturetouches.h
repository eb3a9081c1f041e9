#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A look at a picture, to be written as its touched_at.
struct PictureTouch {
    QString accountId;
    QString hash;
    qint64 at = 0;
};

// The touches reads of pictures found due, written after the reads by a
// thread of its own, many in one short transaction. A read therefore never
// writes inside its own snapshot (which SQLite refuses as soon as another
// connection has written since), never waits for the write lock, and never
// fails because a touch could not be written: a batch that fails is kept and
// tried again.
class PictureTouches {
public:
    // Writes a batch in one transaction; false when it could not.
    using Writer = std::function<bool(const QList<PictureTouch>&)>;

    // How long a touch may wait for its batch, and between tries after a
    // failed one.
    static constexpr int kFlushDelayMs = 200;
    static constexpr int kRetryDelayMs = 1000;
    // Touches written in one transaction, and at most held in memory: past
    // that bound new ones are dropped, which can only let a collection
    // remove an unnamed picture sooner.
    static constexpr int kBatchSize = 500;
    static constexpr int kMaxPending = 100000;

    explicit PictureTouches(Writer writer) : m_writer(std::move(writer)) {}
    // Writes what is still waiting (one try), then stops the thread.
    ~PictureTouches();
    PictureTouches(const PictureTouches&) = delete;
    PictureTouches& operator=(const PictureTouches&) = delete;

    // Queues a touch; the thread starts with the first one.
    void add(const QString& accountId, const QString& hash, qint64 at);

private:
    void loop();
    // Merges a touch into those waiting, the latest time winning: true when
    // it went in as a new one, false when it was merged or left out because
    // limit touches wait already. The lock is held.
    bool merge(const PictureTouch& touch, qsizetype limit);
    // Takes up to kBatchSize waiting touches; the lock is held.
    QList<PictureTouch> takeBatch();

    Writer m_writer;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    // Keyed by account and hash; the latest time wins.
    QHash<QString, PictureTouch> m_pending;
    bool m_stopping = false;
    std::thread m_thread;
};
