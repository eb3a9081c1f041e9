#include "server/pictureformat.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <algorithm>

namespace {

quint32 be32(QByteArrayView b, qsizetype at) {
    return qFromBigEndian<quint32>(b.data() + at);
}
quint16 be16(QByteArrayView b, qsizetype at) {
    return qFromBigEndian<quint16>(b.data() + at);
}
quint32 le32(QByteArrayView b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.data() + at);
}
quint16 le16(QByteArrayView b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.data() + at);
}

// The signature, then the IHDR chunk first, as the format requires: 13
// bytes of a width and height above 0, a bit depth and a colour type the
// format has.
bool isPng(QByteArrayView b) {
    if (b.size() < 33 || !b.startsWith("\x89PNG\r\n\x1a\n"))
        return false;
    if (be32(b, 8) != 13 || b.sliced(12, 4) != "IHDR" || be32(b, 16) == 0 || be32(b, 20) == 0)
        return false;
    const int depth = quint8(b.at(24));
    const int colour = quint8(b.at(25));
    return (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16) &&
           (colour == 0 || colour == 2 || colour == 3 || colour == 4 || colour == 6);
}

// Start of image, then segments up to a start of frame with a height and
// width above 0, before any scan.
bool isJpeg(QByteArrayView b) {
    if (b.size() < 4 || !b.startsWith("\xff\xd8"))
        return false;
    qsizetype at = 2;
    while (at + 4 <= b.size()) {
        if (quint8(b.at(at)) != 0xff)
            return false;
        const int marker = quint8(b.at(at + 1));
        if (marker == 0xff) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) { // no length
            at += 2;
            continue;
        }
        const qsizetype length = be16(b, at + 2);
        if (length < 2 || marker == 0xda || marker == 0xd9)
            return false; // a scan or the end before any frame
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame)
            return length >= 8 && at + 2 + 8 <= b.size() && be16(b, at + 5) > 0 &&
                   be16(b, at + 7) > 0;
        at += 2 + length;
    }
    return false;
}

// The header and the logical screen: a width and height above 0.
bool isGif(QByteArrayView b) {
    return b.size() >= 13 && (b.startsWith("GIF87a") || b.startsWith("GIF89a")) && le16(b, 6) > 0 &&
           le16(b, 8) > 0;
}

// "BM" alone starts too many other files: the size of the header that
// follows the file header must be one the format has, and its width and
// height not 0.
bool isBmp(QByteArrayView b) {
    if (b.size() < 26 || !b.startsWith("BM"))
        return false;
    const quint32 headerSize = le32(b, 14);
    const bool known = headerSize == 12 || headerSize == 40 || headerSize == 52 ||
                       headerSize == 56 || headerSize == 64 || headerSize == 108 ||
                       headerSize == 124;
    if (!known)
        return false;
    if (headerSize == 12)
        return le16(b, 18) > 0 && le16(b, 20) > 0;
    return le32(b, 18) != 0 && le32(b, 22) != 0;
}

// A RIFF container of no more bytes than there are, of form WEBP, whose
// first chunk is a VP8, VP8L or VP8X one that fits in it.
bool isWebp(QByteArrayView b) {
    if (b.size() < 20 || !b.startsWith("RIFF") || b.sliced(8, 4) != "WEBP")
        return false;
    const qint64 riffSize = le32(b, 4);
    if (riffSize < 12 || riffSize + 8 > b.size())
        return false;
    const QByteArrayView chunk = b.sliced(12, 4);
    if (chunk != "VP8 " && chunk != "VP8L" && chunk != "VP8X")
        return false;
    return qint64(le32(b, 16)) + 20 <= riffSize + 8;
}

} // namespace

QByteArray pictureContentType(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    if (isPng(view))
        return "image/png";
    if (isJpeg(view))
        return "image/jpeg";
    if (isGif(view))
        return "image/gif";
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
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}
