#include "interchange/archivewriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

QString writeArchive(const QString& path, const QList<ArchiveMember>& members) {
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        QuaZip zip(&buffer);
        zip.setUtf8Enabled(true);
        if (!zip.open(QuaZip::mdCreate))
            return QStringLiteral("The presentation could not be put together.");
        for (const ArchiveMember& member : members) {
            QuaZipFile file(&zip);
            const QuaZipNewInfo info(member.name);
            const int method = member.stored ? 0 : Z_DEFLATED;
            if (!file.open(QIODevice::WriteOnly, info, nullptr, 0, method,
                           member.stored ? 0 : Z_DEFAULT_COMPRESSION) ||
                file.write(member.bytes) != member.bytes.size())
                return QStringLiteral("The presentation could not be put together.");
            file.close();
            if (file.getZipError() != ZIP_OK)
                return QStringLiteral("The presentation could not be put together.");
        }
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            return QStringLiteral("The presentation could not be put together.");
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(buffer.data()) != buffer.data().size() ||
        !out.commit())
        return QStringLiteral("%1 could not be written: %2")
            .arg(QFileInfo(path).fileName(), out.errorString());
    return {};
}
