#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>

class ServiceCall;
class ServiceConnection;

// Pictures the service keeps, by their hash, for picture elements whose own
// file is not on this computer: fetched off the window's thread, checked
// against their hash and kept in a folder of the user's cache, bounded in
// size, the least recently used going first.
//
// A few fetches run at once; the others wait their turn, those somebody is
// looking at first. Once the service cannot be reached, every fetch waiting
// or asked for fails at once rather than each waiting out its own time-out,
// and they are tried again when the service answers again.
class StoredPictures : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kDefaultMaxBytes = qint64(512) << 20;
    // A failed fetch that may succeed later is tried again after this long.
    static constexpr qint64 kRetryAfterMs = 30 * 1000;
    // Fetches under way at once.
    static constexpr int kMaxFetches = 4;

    // dir empty: defaultDirectory(). The bound is the "pictureCacheMiB"
    // setting when there is one.
    explicit StoredPictures(ServiceConnection& connection, const QString& dir = {},
                            QObject* parent = nullptr);
    ~StoredPictures() override;

    // "$XDG_CACHE_HOME/Velmora Zarovu/pictures".
    static QString defaultDirectory();

    // Where the picture with hash is kept on this computer, there or not.
    QString pathOf(const QString& hash) const;
    // pathOf(hash) when the picture is there, which counts as a use;
    // otherwise empty.
    QString cached(const QString& hash);
    // Fetches the picture unless it is kept, on its way or could not be had
    // a moment ago, ahead of every fetch that waits; arrived or unavailable
    // follows.
    void fetch(const QString& hash);
    // Fetches each of hashes as fetch() does, in this order, behind those
    // already waiting: the pictures of a presentation just opened, so that
    // they are here when their slides are shown.
    void prefetch(const QStringList& hashes);
    // Why the picture cannot be had now; empty while it may.
    QString problem(const QString& hash) const;
    bool fetching(const QString& hash) const {
        return m_inFlight.contains(hash) || m_waiting.contains(hash);
    }
    // Fetches under way, and waiting for their turn.
    int fetchesInFlight() const { return int(m_inFlight.size()); }
    int fetchesWaiting() const { return int(m_waiting.size()); }

    // The presentation of another account whose pictures are fetched next,
    // through it; empty for one's own.
    void setDocument(const QString& documentId) { m_documentId = documentId; }

    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }
    qint64 maxBytes() const { return m_maxBytes; }

signals:
    void arrived(const QString& hash);
    void unavailable(const QString& hash, const QString& why);

private:
    struct Problem {
        QString why;
        bool lasting = false; // the service does not have it
        QElapsedTimer since;
    };
    // Whether hash needs a fetch at all.
    bool wanted(const QString& hash);
    void startWaiting();
    void start(const QString& hash);
    void received(const QString& hash, bool stored);
    void failed(const QString& hash, const QString& why, bool lasting);
    // The service did not answer: every other fetch ends now too.
    void lost(const QString& hash, const QString& why);
    // Removes the least recently used pictures past the bound.
    void trim();

    ServiceConnection& m_connection;
    QString m_documentId;
    QString m_dir;
    qint64 m_maxBytes = kDefaultMaxBytes;
    QHash<QString, QPointer<ServiceCall>> m_inFlight;
    QStringList m_waiting; // the next to start first
    QSet<QString> m_used;  // marked as used in this run already
    QHash<QString, Problem> m_problems;
    // Since when the service cannot be reached, and what failed for it.
    QElapsedTimer m_lostSince;
    QString m_lostWhy;
    QStringList m_afterReturn; // fetched again once the service answers
    QThreadPool m_worker;      // last: its destructor waits for the worker
};
