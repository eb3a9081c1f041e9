#include "interchange/embeddedpictures.h"

#include "document/picturenames.h"

#include <QBuffer>
#include <QImageReader>

const EmbeddedPicture* EmbeddedPictures::add(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return nullptr;
    const QString hash = pictureHashOfBytes(bytes);
    if (const auto known = m_byHash.constFind(hash); known != m_byHash.constEnd())
        return &m_pictures.at(*known);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader(&buffer).format();
    static const QMap<QByteArray, std::pair<QString, QString>> kinds = {
        {"png", {QStringLiteral("png"), QStringLiteral("image/png")}},
        {"jpeg", {QStringLiteral("jpg"), QStringLiteral("image/jpeg")}},
        {"gif", {QStringLiteral("gif"), QStringLiteral("image/gif")}},
        {"bmp", {QStringLiteral("bmp"), QStringLiteral("image/bmp")}}};
    const auto kind = kinds.constFind(format);
    if (kind == kinds.constEnd())
        return nullptr;
    m_byHash.insert(hash, m_pictures.size());
    m_pictures.append({hash, kind->first, kind->second, bytes});
    return &m_pictures.last();
}
