#include "window/picturecache.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStringBuilder>
#include <algorithm>

LoadedPicture loadPicture(const QString& path, QSize size) {
    // The type is checked before the file is opened: opening a FIFO for
    // reading blocks until a writer comes.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return {PictureLoad::NotARegularFile, {}};
    if (info.size() > kMaxPictureFileBytes)
        return {PictureLoad::FileTooLarge, {}};

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {PictureLoad::Undecodable, {}};
    QImageReader reader(&file);
    const QSize source = reader.size();
    if (!source.isValid())
        return {PictureLoad::Undecodable, {}};
    if (qint64(source.width()) * source.height() > kMaxPicturePixels)
        return {PictureLoad::TooManyPixels, {}};

    // Only a picture at least twice the drawn size each way is decoded at the
    // drawn size; smaller ones are scaled by nearest pixel as always.
    if (source.width() >= 2 * size.width() && source.height() >= 2 * size.height())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        return {PictureLoad::Undecodable, {}};
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return {PictureLoad::Loaded, QPixmap::fromImage(std::move(image))};
}

PictureCache::PictureCache(qsizetype maxBytes) : entries(maxBytes) {}

std::optional<QPixmap> PictureCache::picture(const QString& path, double w, double h) {
    const bool empty = !(w >= 1 && h >= 1);
    if (!empty && w * h > kMaxDrawnPixels)
        return std::nullopt;
    // Both sides are at least 1 and their product is bounded, so each fits
    // an int; the conversion truncates.
    const QSize drawn = empty ? QSize(0, 0) : QSize(int(w), int(h));

    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return std::nullopt;
    const FileStamp stamp{info.size(), info.lastModified().toMSecsSinceEpoch(),
                          info.metadataChangeTime().toMSecsSinceEpoch()};

    const QString key =
        QString::number(drawn.width()) % u'x' % QString::number(drawn.height()) % u' ' % path;
    if (const Entry* hit = entries.object(key); hit && hit->stamp == stamp)
        return hit->picture;

    // An empty drawn size still needs to know whether the file is a picture;
    // decoding it at one pixel answers that cheaply.
    const LoadedPicture loaded = loadPicture(path, empty ? QSize(1, 1) : drawn);
    std::optional<QPixmap> result;
    if (loaded.outcome == PictureLoad::Loaded)
        result = empty ? QPixmap() : loaded.pixmap;

    // Files that are not pictures are remembered too, at a token cost, so
    // they are not read again at every redraw.
    qsizetype cost = 1;
    if (result && !result->isNull())
        cost = std::max<qsizetype>(1, qsizetype(result->width()) * result->height() *
                                          result->depth() / 8);
    entries.insert(key, new Entry{stamp, result}, cost);
    return result;
}

void PictureCache::setMaxBytes(qsizetype maxBytes) {
    entries.setMaxCost(maxBytes);
}

qsizetype PictureCache::maxBytes() const {
    return entries.maxCost();
}

qsizetype PictureCache::usedBytes() const {
    return entries.totalCost();
}
