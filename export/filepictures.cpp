#include "export/filepictures.h"

#include "document/picturenames.h"
#include "document/storedpictures.h"
#include "render/picturecache.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// The bytes of the regular file at path, as large as a picture file may be;
// empty for anything else.
QByteArray pictureFile(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > kMaxPictureFileBytes)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(kMaxPictureFileBytes);
}

// The bytes of a picture element: its own file, else the service's copy of
// its picture kept at kept's path for its hash; empty when neither is had.
QByteArray bytesFor(const QJsonObject& element, const QHash<QString, QString>& kept) {
    const QString src = element.value(QStringLiteral("src")).toString();
    if (!src.isEmpty()) {
        const QByteArray own = pictureFile(QUrl(src, QUrl::TolerantMode).toLocalFile());
        if (!own.isEmpty())
            return own;
    }
    const QString hash = pictureHashOf(element.value(QStringLiteral("picture")).toString());
    const auto at = kept.constFind(hash);
    if (hash.isEmpty() || at == kept.cend())
        return {};
    // The copy was checked against its hash when it was fetched; it is
    // checked again in case the cache was touched since.
    const QByteArray bytes = pictureFile(*at);
    return pictureHashOfBytes(bytes) == hash ? bytes : QByteArray();
}

} // namespace

FilePictures::FilePictures(const QJsonArray& slides, QObject* parent)
    : QObject(parent), m_slides(slides) {}

void FilePictures::gather(StoredPictures* stored) {
    m_stored = stored;
    m_gathered = true;
    if (stored) {
        connect(stored, &StoredPictures::arrived, this, &FilePictures::settle);
        connect(stored, &StoredPictures::unavailable, this, &FilePictures::settle);
        const QStringList wanted = picturesFromService(m_slides, 0);
        for (const QString& hash : wanted) {
            if (const QString path = stored->cached(hash); !path.isEmpty()) {
                m_kept.insert(hash, path);
                continue;
            }
            // One that failed a moment ago is not asked for again yet.
            if (!stored->problem(hash).isEmpty())
                continue;
            m_waiting.insert(hash);
        }
        // Asked for only once all are counted: an answer may come at once.
        const QSet<QString> asked = m_waiting;
        for (const QString& hash : asked)
            stored->fetch(hash);
    }
    tellIfReady();
}

void FilePictures::tellIfReady() {
    if (isReady() && !m_told) {
        m_told = true;
        // What is kept stays as it is from now on.
        if (m_stored)
            m_stored->disconnect(this);
        emit ready();
    }
}

void FilePictures::settle(const QString& hash) {
    if (!m_waiting.remove(hash))
        return;
    if (m_stored)
        if (const QString path = m_stored->pathOf(hash); QFileInfo(path).isFile())
            m_kept.insert(hash, path);
    tellIfReady();
}

QByteArray FilePictures::bytesOf(const QJsonObject& element) const {
    return bytesFor(element, m_kept);
}

std::function<QByteArray(const QJsonObject&)> FilePictures::reader() const {
    return [kept = m_kept](const QJsonObject& element) { return bytesFor(element, kept); };
}
