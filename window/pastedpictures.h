#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class QImage;

// Pictures pasted from other programs, kept as files under the editor's
// data folder so that a picture element can name them like any picture
// inserted from a file; the save puts them on the service as it does those.
// Each is named by the SHA-256 of its bytes, so pasting one twice keeps one
// file.
namespace PastedPictures {

// A picture file larger than this is not taken in: the service would not
// take it either.
inline constexpr qint64 kMaxBytes = qint64(256) << 20;

struct Kept {
    QString path;    // empty when it could not be kept
    QSize size;      // in pixels, as shown
    QString problem; // why not, for the user
};

// "<AppDataLocation>/pasted".
QString defaultDirectory();

// Keeps bytes, which must read as a picture, in dir as "<sha256>.<format>".
Kept keep(const QByteArray& bytes, const QString& dir = defaultDirectory());
// The same for the picture file at path, whose bytes are copied.
Kept keepFile(const QString& path, const QString& dir = defaultDirectory());
// The same for a picture given as pixels only, kept as PNG.
Kept keepImage(const QImage& image, const QString& dir = defaultDirectory());

} // namespace PastedPictures
