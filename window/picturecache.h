#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <QtGlobal>
#include <optional>
#include <utility>

// Picture files are named by the Deck and read from the local disk at every
// redraw. They may be anything the path names, so reading is bounded: only
// regular files (a FIFO or a device would block or never end), no larger than
// kMaxPictureFileBytes, whose header declares at most kMaxPicturePixels.
inline constexpr qint64 kMaxPictureFileBytes = 128 * 1024 * 1024;
inline constexpr qint64 kMaxPicturePixels = 128 * 1000 * 1000;

// How a picture is brought to the size asked for: scaled to exactly that
// size, or kept at its own size unless it is larger, then reduced to fit
// within it with its aspect kept.
enum class PictureFit { Exactly, Within };

class StoredPictures;

enum class PictureLoad { Loaded, NotARegularFile, FileTooLarge, TooManyPixels, Undecodable };

struct LoadedPicture {
    PictureLoad outcome = PictureLoad::Undecodable;
    QImage image; // brought to the requested size when Loaded
};

// Reads the picture file at path, with the format detected from its content,
// and brings it to size as fit says. A picture much larger than size is
// decoded directly at that size, which for a photo is many times faster than
// decoding it whole. An empty size reads no more than the header, to learn
// whether the file is a picture. Safe on any thread.
LoadedPicture loadPicture(const QString& path, QSize size, PictureFit fit = PictureFit::Exactly);

// Decoded pictures at their drawn size, so a redraw does not decode every
// picture again, and the decoding itself, done on worker threads so a slide
// is drawn at once and its pictures put in as they are ready.
//
// An entry is keyed by the local path and the decoded size and holds the
// file's size and times as read before it was decoded; every lookup reads
// them again, so a changed, deleted or restored file shows as it is on disk
// now, and a file that changes while it is decoded is decoded again. Least
// recently used entries go once the pixels held pass the budget.
class PictureCache : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype kDefaultMaxBytes = 256 * 1024 * 1024;

    explicit PictureCache(qsizetype maxBytes = kDefaultMaxBytes);
    ~PictureCache() override;

    struct Lookup {
        enum class State {
            Ready,       // pixmap is the picture (empty for an empty size)
            Decoding,    // pictureReady or notAPicture will name key; pixmap
                         // may hold the same file at another size meanwhile
            NotAPicture, // the file cannot be read as a picture
            Fetching     // the service's copy is on its way; pictureReady or
                         // notAPicture will name key
        };
        State state = State::NotAPicture;
        QPixmap pixmap;
        QString key;
    };

    // The picture at path decoded at size, as fit says. An empty size only
    // asks whether the file is a picture. What the file's type and length
    // tell is answered at once; its content is read on a worker thread.
    Lookup request(const QString& path, QSize size, PictureFit fit = PictureFit::Exactly);

    // Pictures the service keeps, for elements whose own file is not here.
    void setStoredPictures(StoredPictures* stored);
    // The picture of an element: the file at path when it is a file on this
    // computer, otherwise the stored picture with hash (none when empty),
    // fetched when it is not kept yet (Fetching). Its key then names the
    // stored copy, which pictureReady or notAPicture will name once it is
    // fetched.
    Lookup request(const QString& path, const QString& hash, QSize size,
                   PictureFit fit = PictureFit::Exactly);
    // Why the stored picture requested under key cannot be had; empty when
    // nothing is known against it.
    QString problem(const QString& key) const { return problems.value(key); }

    // Decodes started and not yet finished.
    int decodesInFlight() const;
    // Pictures asked for and not answered yet: decodes, and stored copies
    // being fetched.
    int picturesPending() const;

    // Why the service refused to keep the picture of each "src": drawn on
    // the canvas over that picture, which other computers cannot show.
    // True when they changed.
    bool setRefusals(const QHash<QString, QString>& whyBySrc) {
        return std::exchange(refusals, whyBySrc) != whyBySrc;
    }
    QString refusal(const QString& src) const { return refusals.value(src); }

    // A budget of 0 keeps nothing: every lookup decodes the file again.
    void setMaxBytes(qsizetype maxBytes);
    qsizetype maxBytes() const;
    qsizetype usedBytes() const;
    // Paths with a decoded picture held; never more than the entries.
    qsizetype pathsHeld() const { return lastKeyOfPath.size(); }

signals:
    // The picture requested under key is decoded.
    void pictureReady(const QString& key, const QPixmap& pixmap);
    // The file requested under key turned out not to be a picture.
    void notAPicture(const QString& key);

private:
    struct FileStamp {
        qint64 size = -1;
        qint64 modified = 0;
        qint64 changed = 0;
        bool operator==(const FileStamp&) const = default;
    };
    // Evicted by the QCache without notice: it takes itself out of
    // lastKeyOfPath as it goes.
    struct Entry {
        Entry(PictureCache& cache, QString key, QString path, const FileStamp& stamp, bool picture,
              const QPixmap& pixmap);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        PictureCache& cache;
        QString key;
        QString path;
        FileStamp stamp;
        bool picture = false;
        QPixmap pixmap;
    };

    // The stamp of the regular file at path; nothing for anything else.
    static std::optional<FileStamp> stampOf(const QString& path);
    void store(const QString& key, const QString& path, const FileStamp& stamp, bool picture,
               const QPixmap& pixmap);
    QPixmap sameFileAtAnotherSize(const QString& path, const FileStamp& stamp);
    void startDecode(const QString& key, const QString& path, QSize size, PictureFit fit,
                     const FileStamp& stamp);
    void finishDecode(const QString& key, const QString& path, QSize size, PictureFit fit,
                      const FileStamp& stamp, const LoadedPicture& loaded);

    QCache<QString, Entry> entries;
    QHash<QString, QString> lastKeyOfPath; // the entry last stored for a path
    QHash<QString, FileStamp> decoding;    // key -> stamp the decode began with
    void storedArrived(const QString& hash);
    void storedUnavailable(const QString& hash, const QString& why);
    QPointer<StoredPictures> stored;
    struct Wanted {
        QSize size;
        PictureFit fit;
    };
    QHash<QString, QHash<QString, Wanted>> awaiting; // hash -> key -> what, while fetched
    QHash<QString, QString> problems;                // key -> why it cannot be had
    QHash<QString, QString> refusals;                // "src" -> why the service refused it
    int requestOrder = 0;                            // later requests decode first
    // Last, so it is destroyed first: its destructor waits for the workers,
    // which post their results to this object.
    QThreadPool workers;
};
