#pragma once

#include <QByteArray>
#include <QtEndian>

// A file of the format whose first bytes have the structure the service
// checks (a PNG's IHDR, a JPEG's frame, a GIF's screen, a bitmap's header, a
// WebP's RIFF and first chunk), made unique by seed and padded to size. The
// service never decodes the rest.
inline QByteArray pictureBytes(const QByteArray& format, int seed, qsizetype size = 256) {
    const auto be32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToBigEndian(v, b.data());
        return b;
    };
    const auto le32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    QByteArray start;
    if (format == "png") {
        start = QByteArray("\x89PNG\r\n\x1a\n") + be32(13) + "IHDR" + be32(16) + be32(9) +
                QByteArray("\x08\x02\0\0\0", 5) + be32(0);
    } else if (format == "jpeg") {
        start =
            QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20) +
            QByteArray("\xff\xc0\0\x11\x08\0\x09\0\x10\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 19);
    } else if (format == "gif") {
        start = QByteArray("GIF89a\x10\0\x09\0\0\0\0", 13);
    } else if (format == "bmp") {
        start = QByteArray("BM") + QByteArray(12, '\0') + le32(40) + le32(16) + le32(9);
    } else if (format == "webp") {
        start = QByteArray("RIFF") + le32(0) + "WEBP" + "VP8L" + le32(0);
    }
    QByteArray bytes = start + QByteArray::number(seed) + ' ';
    while (bytes.size() < size)
        bytes += char('a' + bytes.size() % 26);
    bytes = bytes.left(std::max(size, start.size()));
    if (format == "webp") { // the container and its chunk span the file
        qToLittleEndian<quint32>(quint32(bytes.size() - 8), bytes.data() + 4);
        qToLittleEndian<quint32>(quint32(bytes.size() - 20), bytes.data() + 16);
    }
    return bytes;
}
