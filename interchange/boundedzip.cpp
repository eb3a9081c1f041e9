#include "interchange/boundedzip.h"

#include "interchange/importlimits.h"

#include <QBuffer>
#include <QCoreApplication>
#include <quazip.h>
#include <unzip.h>

using namespace ImportLimits;

bool isSafeMemberName(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QChar(0)) || (name.size() > 1 && name.at(1) == QLatin1Char(':')))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

// QuaZip opens the archive through the bytes' device; its members are then
// walked and inflated with the unzip calls on its handle, which go to a
// member by its directory offset instead of searching the directory by name.
struct BoundedZip::Handle {
    QBuffer buffer;
    QuaZip zip;
    explicit Handle(const QByteArray& bytes) : zip(&buffer) {
        buffer.setData(bytes);
        zip.setUtf8Enabled(true);
    }
    bool open() { return zip.open(QuaZip::mdUnzip); }
    unzFile file() { return zip.getUnzFile(); }
};

BoundedZip::BoundedZip() = default;
BoundedZip::~BoundedZip() = default;

bool BoundedZip::fail(const QString& why) {
    m_error = why;
    return false;
}

bool BoundedZip::open(const QByteArray& bytes) {
    if (bytes.size() > kMaxFileBytes)
        return fail(QCoreApplication::translate("Interchange", "The file is larger than %1 MB.")
                        .arg(kMaxFileBytes >> 20));
    m_bytes = bytes;
    std::unique_ptr<Handle> handle = takeHandle();
    if (!handle)
        return fail(QCoreApplication::translate(
            "Interchange", "The file is not a zip archive, or its directory is damaged."));
    const auto damaged = [this] {
        return fail(
            QCoreApplication::translate("Interchange", "The archive's directory is damaged."));
    };
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(handle->file(), &global) != UNZ_OK)
        return damaged();
    // The directory is walked member by member, so a directory longer than
    // it says is stopped at the bound rather than listed whole.
    quint64 count = 0;
    QByteArray nameBytes(0xffff, Qt::Uninitialized); // the longest name a zip entry holds
    int step = unzGoToFirstFile(handle->file());
    for (; step == UNZ_OK; step = unzGoToNextFile(handle->file())) {
        if (++count > quint64(kMaxEntries))
            return fail(QCoreApplication::translate("Interchange",
                                                    "The archive holds more than %1 members.")
                            .arg(kMaxEntries));
        unz_file_info64 entry{};
        unz64_file_pos position{};
        if (unzGetCurrentFileInfo64(handle->file(), &entry, nameBytes.data(),
                                    uLong(nameBytes.size()), nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzGetFilePos64(handle->file(), &position) != UNZ_OK)
            return damaged();
        const QString name = QString::fromUtf8(
            nameBytes.constData(), qsizetype(qMin<quint64>(entry.size_filename, nameBytes.size())));
        if (!isSafeMemberName(name))
            return fail(QCoreApplication::translate("Interchange",
                                                    "The archive names a member outside itself: %1")
                            .arg(name.left(200)));
        if (m_members.contains(name))
            return fail(QCoreApplication::translate("Interchange",
                                                    "The archive holds two members named %1.")
                            .arg(name.left(200)));
        m_members.insert(name,
                         {qint64(qMin<quint64>(entry.compressed_size, quint64(kMaxFileBytes))),
                          position.pos_in_zip_directory, position.num_of_file});
    }
    if (step != UNZ_END_OF_LIST_OF_FILE || count != global.number_entry)
        return damaged();
    giveBack(std::move(handle));
    return true;
}

std::unique_ptr<BoundedZip::Handle> BoundedZip::takeHandle() {
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (!m_idle.empty()) {
            std::unique_ptr<Handle> handle = std::move(m_idle.back());
            m_idle.pop_back();
            return handle;
        }
    }
    auto handle = std::make_unique<Handle>(m_bytes);
    return handle->open() ? std::move(handle) : nullptr;
}

void BoundedZip::giveBack(std::unique_ptr<Handle> handle) {
    const std::lock_guard<std::mutex> guard(m_lock);
    m_idle.push_back(std::move(handle));
}

bool BoundedZip::read(const QString& name, QByteArray& out) {
    QString error;
    return read(name, out, error) || fail(error);
}

bool BoundedZip::read(const QString& name, QByteArray& out, QString& error) {
    out.clear();
    const auto found = m_members.constFind(name);
    if (found == m_members.constEnd()) {
        error = QCoreApplication::translate("Interchange", "The file lacks its part %1.").arg(name);
        return false;
    }
    std::unique_ptr<Handle> handle = takeHandle();
    if (!handle) {
        error =
            QCoreApplication::translate("Interchange", "The archive's member %1 cannot be read.")
                .arg(name);
        return false;
    }
    const bool ok = inflate(*handle, name, *found, out, error);
    giveBack(std::move(handle));
    return ok;
}

bool BoundedZip::inflate(Handle& handle, const QString& name, const Member& member, QByteArray& out,
                         QString& error) {
    const auto refuse = [&](const QString& why) {
        out.clear();
        error = why;
        return false;
    };
    // The bound for this member: its own, what is left of the whole, and
    // the ratio to the bytes it was stored in, past a floor for small ones.
    // The directory's compressed sizes can lie: the whole file bounds them all.
    qint64 bound;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        bound = qMin(kMaxEntryBytes, kMaxTotalBytes - m_inflated);
        bound = qMin(bound, qMax(kRatioFloor, qMax<qint64>(member.compressed, 0) * kMaxRatio));
        bound = qMin(bound, qMax(kRatioFloor, qint64(m_bytes.size()) * kMaxRatio) - m_inflated);
    }
    if (bound <= 0)
        return refuse(QCoreApplication::translate(
            "Interchange", "The archive inflates beyond what a presentation holds."));
    const unz64_file_pos position{member.directoryOffset, member.index};
    if (unzGoToFilePos64(handle.file(), &position) != UNZ_OK)
        return refuse(
            QCoreApplication::translate("Interchange", "The archive's member %1 cannot be found.")
                .arg(name));
    if (unzOpenCurrentFile(handle.file()) != UNZ_OK)
        return refuse(
            QCoreApplication::translate("Interchange", "The archive's member %1 cannot be read.")
                .arg(name));
    char chunk[64 * 1024];
    while (true) {
        const int n = unzReadCurrentFile(handle.file(), chunk, sizeof chunk);
        if (n < 0) {
            unzCloseCurrentFile(handle.file());
            return refuse(
                QCoreApplication::translate("Interchange", "The archive's member %1 is damaged.")
                    .arg(name));
        }
        if (n == 0)
            break;
        if (out.size() + n > bound) {
            unzCloseCurrentFile(handle.file());
            return refuse(QCoreApplication::translate(
                              "Interchange", "The archive's member %1 inflates beyond what a "
                                             "presentation holds (a zip bomb?).")
                              .arg(name));
        }
        out.append(chunk, qsizetype(n));
    }
    if (unzCloseCurrentFile(handle.file()) != UNZ_OK)
        return refuse(
            QCoreApplication::translate(
                "Interchange", "The archive's member %1 is damaged (its checksum is wrong).")
                .arg(name));
    // What was read counts against the whole file's bound once it is in.
    const std::lock_guard<std::mutex> guard(m_lock);
    if (m_inflated + out.size() >
        qMin(kMaxTotalBytes, qMax(kRatioFloor, qint64(m_bytes.size()) * kMaxRatio)))
        return refuse(QCoreApplication::translate(
            "Interchange", "The archive inflates beyond what a presentation holds."));
    m_inflated += out.size();
    return true;
}
