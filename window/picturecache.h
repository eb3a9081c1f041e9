#pragma once

#include <QCache>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <optional>

// Picture files are named by the Deck and read from the local disk at every
// redraw. They may be anything the path names, so reading is bounded: only
// regular files (a FIFO or a device would block or never end), no larger than
// kMaxPictureFileBytes, whose header declares at most kMaxPicturePixels.
inline constexpr qint64 kMaxPictureFileBytes = 128 * 1024 * 1024;
inline constexpr qint64 kMaxPicturePixels = 128 * 1000 * 1000;
// The largest drawn size, in pixels, a picture is scaled to; a slide has
// about half a megapixel.
inline constexpr double kMaxDrawnPixels = 32 * 1000 * 1000;

enum class PictureLoad { Loaded, NotARegularFile, FileTooLarge, TooManyPixels, Undecodable };

struct LoadedPicture {
    PictureLoad outcome = PictureLoad::Undecodable;
    QPixmap pixmap; // scaled to the requested size when Loaded
};

// Reads the picture file at path, with the format detected from its content,
// and scales it to exactly size. A picture much larger than size is decoded
// directly at that size, which for a photo is many times faster than decoding
// it whole. size must not be empty.
LoadedPicture loadPicture(const QString& path, QSize size);

// Decoded pictures at their drawn size, so a redraw does not decode every
// picture again. An entry is keyed by the local path and the drawn size and
// holds the file's size and times as read when it was decoded; every lookup
// reads them again, so a changed, deleted or restored file shows as it is on
// disk now. Least recently used entries go once the pixels held pass the
// budget.
class PictureCache {
public:
    static constexpr qsizetype kDefaultMaxBytes = 128 * 1024 * 1024;

    explicit PictureCache(qsizetype maxBytes = kDefaultMaxBytes);

    // The picture at path scaled to (trunc(w), trunc(h)); an empty pixmap
    // when w or h is below 1 and the file is a picture; nothing when the file
    // cannot be read as a picture or the drawn size passes kMaxDrawnPixels.
    std::optional<QPixmap> picture(const QString& path, double w, double h);

    // A budget of 0 keeps nothing: every lookup reads the file again.
    void setMaxBytes(qsizetype maxBytes);
    qsizetype maxBytes() const;
    qsizetype usedBytes() const;

private:
    struct FileStamp {
        qint64 size = -1;
        qint64 modified = 0;
        qint64 changed = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct Entry {
        FileStamp stamp;
        std::optional<QPixmap> picture;
    };

    QCache<QString, Entry> entries;
};
