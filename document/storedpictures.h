#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

class ServiceConnection;

// Pictures the service keeps, by their hash, for picture elements whose own
// file is not on this computer: fetched off the window's thread, checked
// against their hash and kept in a folder of the user's cache, bounded in
// size, the least recently used going first.
class StoredPictures : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kDefaultMaxBytes = qint64(512) << 20;
    // A failed fetch that may succeed later is tried again after this long.
    static constexpr qint64 kRetryAfterMs = 30 * 1000;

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
    // a moment ago; arrived or unavailable follows.
    void fetch(const QString& hash);
    // Why the picture cannot be had now; empty while it may.
    QString problem(const QString& hash) const;
    bool fetching(const QString& hash) const { return m_inFlight.contains(hash); }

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
    void received(const QString& hash, bool stored);
    void failed(const QString& hash, const QString& why, bool lasting);
    // Removes the least recently used pictures past the bound.
    void trim();

    ServiceConnection& m_connection;
    QString m_dir;
    qint64 m_maxBytes = kDefaultMaxBytes;
    QSet<QString> m_inFlight;
    QSet<QString> m_used; // marked as used in this run already
    QHash<QString, Problem> m_problems;
    QThreadPool m_worker; // last: its destructor waits for the worker
};
