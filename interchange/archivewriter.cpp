#include "interchange/archivewriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentMap>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <zlib.h>

namespace {

// A member as it goes into the archive: deflated already, or as it is.
struct PackedMember {
    QByteArray bytes;
    quint32 crc = 0;
    bool deflated = false;
};

// PNG, JPEG and GIF pictures are compressed in themselves: deflating them
// again costs time and saves nothing.
bool keptAsItIs(const ArchiveMember& member) {
    if (member.stored)
        return true;
    const QString suffix = QFileInfo(member.name).suffix().toLower();
    return suffix == QLatin1String("png") || suffix == QLatin1String("jpg") ||
           suffix == QLatin1String("jpeg") || suffix == QLatin1String("gif");
}

// Raw deflate, as a zip member holds it; empty bytes with deflated false
// when zlib fails, so the member is stored instead.
PackedMember pack(const ArchiveMember& member) {
    PackedMember out;
    out.crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(member.bytes.constData()),
                            uInt(member.bytes.size())));
    if (keptAsItIs(member) || member.bytes.isEmpty())
        return out;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return out;
    out.bytes.resize(qsizetype(deflateBound(&stream, uLong(member.bytes.size()))));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(member.bytes.constData()));
    stream.avail_in = uInt(member.bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.bytes.data());
    stream.avail_out = uInt(out.bytes.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.bytes.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    out.deflated = done;
    if (!done)
        out.bytes.clear();
    return out;
}

} // namespace

QString writeArchive(const QString& path, const QList<ArchiveMember>& members) {
    // Members are deflated side by side; QuaZip then writes them in order,
    // as they are.
    const QList<PackedMember> packed = QtConcurrent::blockingMapped(members, pack);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        QuaZip zip(&buffer);
        zip.setUtf8Enabled(true);
        if (!zip.open(QuaZip::mdCreate))
            return QCoreApplication::translate("Interchange",
                                               "The presentation could not be put together.");
        for (qsizetype i = 0; i < members.size(); ++i) {
            const ArchiveMember& member = members.at(i);
            const PackedMember& pack = packed.at(i);
            QuaZipFile file(&zip);
            QuaZipNewInfo info(member.name);
            info.uncompressedSize = ulong(member.bytes.size());
            const QByteArray& bytes = pack.deflated ? pack.bytes : member.bytes;
            if (!file.open(QIODevice::WriteOnly, info, nullptr, pack.crc,
                           pack.deflated ? Z_DEFLATED : 0,
                           pack.deflated ? Z_DEFAULT_COMPRESSION : 0, true) ||
                file.write(bytes) != bytes.size())
                return QCoreApplication::translate("Interchange",
                                                   "The presentation could not be put together.");
            file.close();
            if (file.getZipError() != ZIP_OK)
                return QCoreApplication::translate("Interchange",
                                                   "The presentation could not be put together.");
        }
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            return QCoreApplication::translate("Interchange",
                                               "The presentation could not be put together.");
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(buffer.data()) != buffer.data().size() ||
        !out.commit())
        return QCoreApplication::translate("Interchange", "%1 could not be written: %2")
            .arg(QFileInfo(path).fileName(), out.errorString());
    return {};
}
