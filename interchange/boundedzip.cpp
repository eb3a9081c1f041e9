#include "interchange/boundedzip.h"

#include "interchange/importlimits.h"

#include <QBuffer>
#include <quazip.h>
#include <quazipfile.h>

using namespace ImportLimits;

bool isSafeMemberName(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QChar(0)) || (name.size() > 1 && name.at(1) == QLatin1Char(':')))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

BoundedZip::BoundedZip() = default;
BoundedZip::~BoundedZip() = default;

bool BoundedZip::fail(const QString& why) {
    m_error = why;
    return false;
}

bool BoundedZip::open(const QByteArray& bytes) {
    if (bytes.size() > kMaxFileBytes)
        return fail(QStringLiteral("The file is larger than %1 MB.").arg(kMaxFileBytes >> 20));
    m_bytes = bytes;
    m_buffer = std::make_unique<QBuffer>(&m_bytes);
    m_zip = std::make_unique<QuaZip>(m_buffer.get());
    m_zip->setUtf8Enabled(true);
    if (!m_zip->open(QuaZip::mdUnzip))
        return fail(QStringLiteral("The file is not a zip archive, or its directory is damaged."));
    // The directory is walked member by member, so a directory longer than
    // it says is stopped at the bound rather than listed whole.
    int count = 0;
    for (bool more = m_zip->goToFirstFile(); more; more = m_zip->goToNextFile()) {
        if (++count > kMaxEntries)
            return fail(QStringLiteral("The archive holds more than %1 members.").arg(kMaxEntries));
        QuaZipFileInfo64 entry;
        if (!m_zip->getCurrentFileInfo(&entry))
            return fail(QStringLiteral("The archive's directory is damaged."));
        if (!isSafeMemberName(entry.name))
            return fail(QStringLiteral("The archive names a member outside itself: %1")
                            .arg(entry.name.left(200)));
        if (m_compressed.contains(entry.name))
            return fail(QStringLiteral("The archive holds two members named %1.")
                            .arg(entry.name.left(200)));
        m_compressed.insert(entry.name, qint64(entry.compressedSize));
    }
    if (m_zip->getZipError() != UNZ_OK && m_zip->getZipError() != UNZ_END_OF_LIST_OF_FILE)
        return fail(QStringLiteral("The archive's directory is damaged."));
    if (count != m_zip->getEntriesCount())
        return fail(QStringLiteral("The archive's directory is damaged."));
    return true;
}

bool BoundedZip::read(const QString& name, QByteArray& out) {
    out.clear();
    const auto found = m_compressed.constFind(name);
    if (found == m_compressed.constEnd())
        return fail(QStringLiteral("The file lacks its part %1.").arg(name));
    // The bound for this member: its own, what is left of the whole, and
    // the ratio to the bytes it was stored in, past a floor for small ones.
    qint64 bound = qMin(kMaxEntryBytes, kMaxTotalBytes - m_inflated);
    bound = qMin(bound, qMax(kRatioFloor, qMax<qint64>(*found, 0) * kMaxRatio));
    // The directory's compressed sizes can lie: the whole file bounds them all.
    bound = qMin(bound, qMax(kRatioFloor, qint64(m_bytes.size()) * kMaxRatio) - m_inflated);
    if (bound <= 0)
        return fail(QStringLiteral("The archive inflates beyond what a presentation holds."));
    if (!m_zip->setCurrentFile(name))
        return fail(QStringLiteral("The archive's member %1 cannot be found.").arg(name));
    QuaZipFile file(m_zip.get());
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The archive's member %1 cannot be read.").arg(name));
    char chunk[64 * 1024];
    while (true) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0) {
            out.clear();
            return fail(QStringLiteral("The archive's member %1 is damaged.").arg(name));
        }
        if (n == 0)
            break;
        if (out.size() + n > bound) {
            out.clear();
            return fail(QStringLiteral("The archive's member %1 inflates beyond what a "
                                       "presentation holds (a zip bomb?).")
                            .arg(name));
        }
        out.append(chunk, qsizetype(n));
    }
    file.close();
    if (file.getZipError() != UNZ_OK) {
        out.clear();
        return fail(QStringLiteral("The archive's member %1 is damaged (its checksum is wrong).")
                        .arg(name));
    }
    m_inflated += out.size();
    return true;
}
