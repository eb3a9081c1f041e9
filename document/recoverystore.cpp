#include "document/recoverystore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

namespace {

const QString kBase = QStringLiteral("base");
const QString kDocId = QStringLiteral("docId");
const QString kTitle = QStringLiteral("title");
const QString kDeck = QStringLiteral("deck");
const QString kDeleted = QStringLiteral("deleted");
const QString kAccount = QStringLiteral("account");
const QString kSuffix = QStringLiteral(".json");

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The owner named in a file's name: "<digest>-<owner>.json". Files written
// before files had owners have none, and belong to no running editor.
QString ownerOf(const QString& fileName) {
    const qsizetype dash = fileName.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return {};
    return fileName.mid(dash + 1, fileName.size() - dash - 1 - kSuffix.size());
}

// A lock found held is never taken for stale by its age: an editor holds its
// lock for as long as it runs. Only an owner no longer running frees it.
std::unique_ptr<QLockFile> lockFile(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

RecoveryStore::RecoveryStore(QString dir)
    : m_dir(std::move(dir)), m_owner(QUuid::createUuid().toString(QUuid::Id128)) {
    if (m_dir.isEmpty())
        m_dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                QStringLiteral("/recovery");
    m_lock = lockFile(lockPathFor(m_owner));
    m_worker.setMaxThreadCount(1);
}

RecoveryStore::~RecoveryStore() {
    m_worker.waitForDone();
}

QString RecoveryStore::pathFor(const QString& base, const QString& docId) const {
    // The name is a digest, so no id can reach outside the directory.
    const QByteArray key =
        QCryptographicHash::hash((base + QChar(u'\n') + docId).toUtf8(), QCryptographicHash::Sha256)
            .toHex();
    return m_dir + QLatin1Char('/') + QString::fromLatin1(key) + QLatin1Char('-') + m_owner +
           kSuffix;
}

QString RecoveryStore::lockPathFor(const QString& owner) const {
    return m_dir + QLatin1Char('/') + owner + QStringLiteral(".lock");
}

void RecoveryStore::write(const Entry& entry) {
    const QString dir = m_dir;
    const QString path = pathFor(entry.base, entry.docId);
    QLockFile* lock = m_lock.get();
    m_worker.start([dir, path, entry, lock] {
        if (!QDir().mkpath(dir))
            return;
        QFile::setPermissions(dir, kOwnerOnly | QFileDevice::ExeOwner);
        // Taken before the first file is written, so that no file of this
        // editor is ever seen without its owner's lock held.
        if (!lock->isLocked())
            lock->tryLock(0);
        QJsonObject body{
            {kBase, entry.base}, {kDocId, entry.docId}, {kTitle, entry.title}, {kDeck, entry.deck}};
        if (entry.deleted) {
            body.insert(kDeleted, true);
            body.insert(kAccount, entry.account);
        }
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.setPermissions(kOwnerOnly);
        file.write(QJsonDocument(body).toJson(QJsonDocument::Compact));
        file.commit();
    });
}

void RecoveryStore::remove(const QString& base, const QString& docId) {
    const QString path = pathFor(base, docId);
    m_worker.start([path] { QFile::remove(path); });
}

void RecoveryStore::adopt(const Entry& entry) {
    if (entry.file.isEmpty())
        return;
    const QString from = entry.file;
    const QString to = pathFor(entry.base, entry.docId);
    QLockFile* lock = m_lock.get();
    m_worker.start([from, to, lock] {
        if (!lock->isLocked())
            lock->tryLock(0);
        QFile::remove(to);
        QFile::rename(from, to);
    });
}

void RecoveryStore::discard(const Entry& entry) {
    if (entry.file.isEmpty())
        return;
    const QString path = entry.file;
    m_worker.start([path] { QFile::remove(path); });
}

void RecoveryStore::release() {
    QLockFile* lock = m_lock.get();
    m_worker.start([lock] { lock->unlock(); });
    m_worker.waitForDone();
}

void RecoveryStore::flush() {
    m_worker.waitForDone();
}

std::unique_ptr<QLockFile> RecoveryStore::takeOrphanedLock(const QString& owner) const {
    std::unique_ptr<QLockFile> lock = lockFile(lockPathFor(owner));
    // A lock whose process is gone is removed and taken here; a lock this
    // process holds counts as held.
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

QList<RecoveryStore::Entry> RecoveryStore::entries(const QString& base) {
    QList<Entry> out;
    const QDir dir(m_dir);
    const QStringList names = dir.entryList({QLatin1Char('*') + kSuffix}, QDir::Files);
    QList<QString> live;
    QList<QString> offered;
    for (const QString& name : names) {
        const QString owner = ownerOf(name);
        if (owner == m_owner || live.contains(owner))
            continue;
        if (!owner.isEmpty() && !m_taken.contains(owner)) {
            std::unique_ptr<QLockFile> lock = takeOrphanedLock(owner);
            if (!lock) {
                live.append(owner);
                continue;
            }
            m_taken.emplace(owner, std::move(lock));
        }
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject body = QJsonDocument::fromJson(file.readAll()).object();
        Entry entry{body.value(kBase).toString(),
                    body.value(kDocId).toString(),
                    body.value(kTitle).toString(),
                    body.value(kDeck).toObject(),
                    file.fileName(),
                    body.value(kDeleted).toBool(),
                    body.value(kAccount).toString()};
        if (entry.base == base && !entry.docId.isEmpty() && !entry.deck.isEmpty()) {
            out.append(entry);
            offered.append(owner);
        }
    }
    // Owners with nothing for this service are left for other editors.
    for (auto it = m_taken.begin(); it != m_taken.end();) {
        if (offered.contains(it->first))
            ++it;
        else
            it = m_taken.erase(it);
    }
    return out;
}
