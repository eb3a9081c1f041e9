#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// The pictures an export embeds, each once however often the slides show
// it: told apart by the hash of their bytes, in the order first shown.
struct EmbeddedPicture {
    QString hash;
    QString extension; // "png", "jpg", "gif" or "bmp"
    QString mediaType; // "image/png", ...
    QByteArray bytes;
};

class EmbeddedPictures {
public:
    // The picture for these bytes, or nullptr for bytes of no format a
    // presentation file carries.
    const EmbeddedPicture* add(const QByteArray& bytes);
    const QList<EmbeddedPicture>& all() const { return m_pictures; }

private:
    QList<EmbeddedPicture> m_pictures;
    QMap<QString, qsizetype> m_byHash;
};
