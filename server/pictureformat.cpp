/*
 * Recognises a picture by its leading bytes and names it by its digest. Fixed signatures are tried
 * first, then BMP and WebP, which need more than a prefix. The rest of the file is not looked at,
 * so a content type does not mean that the picture decodes.
 */
#include "server/pictureformat.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <algorithm>

namespace {

struct Signature {
    QByteArrayView start;
    const char* contentType;
};

const Signature kSignatures[] = {
    {"\x89PNG\r\n\x1a\n", "image/png"},
    {"\xff\xd8\xff", "image/jpeg"},
    {"GIF87a", "image/gif"},
    {"GIF89a", "image/gif"},
};

// "BM" alone starts too many other files: the size of the header that
// follows the file header must be one the format has.
bool isBmp(QByteArrayView bytes) {
    // The header size is read from bytes 14 to 17, so at least 18 must be there.
    if (bytes.size() < 18 || !bytes.startsWith("BM"))
        return false;
    const quint32 headerSize = qFromLittleEndian<quint32>(bytes.data() + 14);
    return headerSize == 12 || headerSize == 40 || headerSize == 52 || headerSize == 56 ||
           headerSize == 64 || headerSize == 108 || headerSize == 124;
}

bool isWebp(QByteArrayView bytes) {
    // RIFF also wraps other formats such as WAV, so the tag at bytes 8 to 11 decides; the size in
    // between is skipped.
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.sliced(8, 4) == "WEBP";
}

} // namespace

QByteArray pictureContentType(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    for (const Signature& s : kSignatures) {
        if (view.startsWith(s.start))
            return s.contentType;
    }
    if (isBmp(view))
        return "image/bmp";
    if (isWebp(view))
        return "image/webp";
    return {};
}

bool isPictureHash(const QString& name) {
    // Upper case is refused so that a picture has one name only, spelled as pictureHash() writes
    // it.
    return name.size() == 64 && std::all_of(name.begin(), name.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

QString pictureHash(const QByteArray& bytes) {
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}
