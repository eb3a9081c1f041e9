#include "window/picturecache.h"

#include "document/storedpictures.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringBuilder>
#include <algorithm>
#include <limits>

namespace {

enum class Header { Picture, TooManyPixels, Undecodable };

// Reads no more than the header of an open picture file.
Header readHeader(QImageReader& reader) {
    const QSize source = reader.size();
    if (!source.isValid())
        return Header::Undecodable;
    if (qint64(source.width()) * source.height() > kMaxPicturePixels)
        return Header::TooManyPixels;
    return Header::Picture;
}

QString keyOf(const QString& path, QSize size, PictureFit fit) {
    const QLatin1String within(fit == PictureFit::Within ? "<=" : "");
    return within % QString::number(size.width()) % u'x' % QString::number(size.height()) % u' ' %
           path;
}

// The size a picture of source pixels is decoded at for size and fit.
QSize fittedSize(QSize source, QSize size, PictureFit fit) {
    if (fit == PictureFit::Exactly)
        return size;
    if (source.width() <= size.width() && source.height() <= size.height())
        return source;
    return source.scaled(size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

} // namespace

LoadedPicture loadPicture(const QString& path, QSize size, PictureFit fit) {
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
    switch (readHeader(reader)) {
    case Header::Undecodable:
        return {PictureLoad::Undecodable, {}};
    case Header::TooManyPixels:
        return {PictureLoad::TooManyPixels, {}};
    case Header::Picture:
        break;
    }
    if (size.isEmpty())
        return {PictureLoad::Loaded, {}};

    // Only a picture at least twice the drawn size each way is decoded at the
    // drawn size; smaller ones are scaled by nearest pixel as always.
    const QSize source = reader.size();
    size = fittedSize(source, size, fit);
    if (source.width() >= 2 * size.width() && source.height() >= 2 * size.height())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        return {PictureLoad::Undecodable, {}};
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return {PictureLoad::Loaded, std::move(image)};
}

PictureCache::PictureCache(qsizetype maxBytes) : entries(maxBytes) {
    // One core stays with the window, so it paints and answers input while
    // pictures decode.
    workers.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
}

PictureCache::~PictureCache() {
    workers.clear();
    workers.waitForDone();
    // The entries reach into lastKeyOfPath as they go, which goes first.
    entries.clear();
}

PictureCache::Entry::Entry(PictureCache& cache, QString key, QString path, const FileStamp& stamp,
                           bool picture, const QPixmap& pixmap)
    : cache(cache), key(std::move(key)), path(std::move(path)), stamp(stamp), picture(picture),
      pixmap(pixmap) {}

PictureCache::Entry::~Entry() {
    const auto last = cache.lastKeyOfPath.constFind(path);
    if (last != cache.lastKeyOfPath.cend() && *last == key)
        cache.lastKeyOfPath.erase(last);
}

std::optional<PictureCache::FileStamp> PictureCache::stampOf(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return std::nullopt;
    return FileStamp{info.size(), info.lastModified().toMSecsSinceEpoch(),
                     info.metadataChangeTime().toMSecsSinceEpoch()};
}

PictureCache::Lookup PictureCache::request(const QString& path, QSize size, PictureFit fit) {
    using State = Lookup::State;
    const std::optional<FileStamp> stamp = stampOf(path);
    if (!stamp)
        return {};
    const QString key = keyOf(path, size, fit);
    if (const Entry* hit = entries.object(key); hit && hit->stamp == *stamp)
        return {hit->picture ? State::Ready : State::NotAPicture, hit->pixmap, key};
    if (stamp->size > kMaxPictureFileBytes) {
        store(key, path, *stamp, false, {});
        return {};
    }
    if (!decoding.contains(key))
        startDecode(key, path, size, fit, *stamp);
    return {State::Decoding, sameFileAtAnotherSize(path, *stamp), key};
}

void PictureCache::store(const QString& key, const QString& path, const FileStamp& stamp,
                         bool picture, const QPixmap& pixmap) {
    // Entries without pixels cost a token, so any number of them is bounded.
    qsizetype cost = 1;
    if (!pixmap.isNull())
        cost = std::max<qsizetype>(1, qsizetype(pixmap.width()) * pixmap.height() * pixmap.depth() /
                                          8);
    if (entries.insert(key, new Entry(*this, key, path, stamp, picture, pixmap), cost) &&
        !pixmap.isNull())
        lastKeyOfPath.insert(path, key);
}

// The same file, unchanged, decoded at another size: drawn over the box
// until the picture at the box's own size is ready, so a resized picture
// does not blink out.
QPixmap PictureCache::sameFileAtAnotherSize(const QString& path, const FileStamp& stamp) {
    const auto last = lastKeyOfPath.constFind(path);
    if (last == lastKeyOfPath.cend())
        return {};
    if (const Entry* other = entries.object(*last); other && other->stamp == stamp)
        return other->pixmap;
    return {};
}

void PictureCache::startDecode(const QString& key, const QString& path, QSize size, PictureFit fit,
                               const FileStamp& stamp) {
    decoding.insert(key, stamp);
    // The newest request first: it is for what is on screen now.
    requestOrder = requestOrder == std::numeric_limits<int>::max() ? 0 : requestOrder + 1;
    workers.start(
        [this, key, path, size, fit, stamp] {
            const LoadedPicture loaded = loadPicture(path, size, fit);
            QMetaObject::invokeMethod(
                this, [=, this] { finishDecode(key, path, size, fit, stamp, loaded); },
                Qt::QueuedConnection);
        },
        requestOrder);
}

void PictureCache::finishDecode(const QString& key, const QString& path, QSize size, PictureFit fit,
                                const FileStamp& stamp, const LoadedPicture& loaded) {
    decoding.remove(key);
    const std::optional<FileStamp> now = stampOf(path);
    if (!now) {
        // Gone, or no longer a file, while it was decoded.
        emit notAPicture(key);
        return;
    }
    if (*now != stamp) {
        // Changed while it was decoded: what was read may be neither the old
        // file nor the new one.
        startDecode(key, path, size, fit, *now);
        return;
    }
    // Files that are not pictures are remembered too, so they are not read
    // again at every redraw.
    if (loaded.outcome != PictureLoad::Loaded) {
        store(key, path, stamp, false, {});
        emit notAPicture(key);
        return;
    }
    const QPixmap pixmap = QPixmap::fromImage(loaded.image);
    store(key, path, stamp, true, pixmap);
    emit pictureReady(key, pixmap);
}

void PictureCache::setStoredPictures(StoredPictures* next) {
    if (stored)
        disconnect(stored, nullptr, this, nullptr);
    stored = next;
    awaiting.clear();
    if (!stored)
        return;
    connect(stored, &StoredPictures::arrived, this, &PictureCache::storedArrived);
    connect(stored, &StoredPictures::unavailable, this, &PictureCache::storedUnavailable);
}

PictureCache::Lookup PictureCache::request(const QString& path, const QString& hash, QSize size,
                                           PictureFit fit) {
    if (!stored || hash.isEmpty() || stampOf(path))
        return request(path, size, fit);
    const QString copy = stored->cached(hash);
    if (!copy.isEmpty())
        return request(copy, size, fit);
    const QString key = keyOf(stored->pathOf(hash), size, fit);
    const QString why = stored->problem(hash);
    if (!why.isEmpty()) {
        problems.insert(key, why);
        return {Lookup::State::NotAPicture, {}, key};
    }
    awaiting[hash].insert(key, Wanted{size, fit});
    stored->fetch(hash);
    return {Lookup::State::Fetching, {}, key};
}

void PictureCache::storedArrived(const QString& hash) {
    const QHash<QString, Wanted> waiting = awaiting.take(hash);
    for (auto it = waiting.cbegin(); it != waiting.cend(); ++it) {
        problems.remove(it.key());
        const Lookup found = request(stored->pathOf(hash), it.value().size, it.value().fit);
        if (found.state == Lookup::State::Ready)
            emit pictureReady(it.key(), found.pixmap);
        else if (found.state == Lookup::State::NotAPicture)
            emit notAPicture(it.key());
        // Otherwise its decode names the same key when it is done.
    }
}

void PictureCache::storedUnavailable(const QString& hash, const QString& why) {
    const QHash<QString, Wanted> waiting = awaiting.take(hash);
    for (auto it = waiting.cbegin(); it != waiting.cend(); ++it) {
        problems.insert(it.key(), why);
        emit notAPicture(it.key());
    }
}

int PictureCache::decodesInFlight() const {
    return int(decoding.size());
}

int PictureCache::picturesPending() const {
    qsizetype fetches = 0;
    for (const QHash<QString, Wanted>& keys : awaiting)
        fetches += keys.size();
    return int(decoding.size() + fetches);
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
