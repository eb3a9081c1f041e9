/*
 * Keeps each entry in its own JSON file, named by a digest of its base and docId, and finds
 * entries again by scanning the directory. write() and remove() work out the path on the calling
 * thread, then queue the disk work with copies of what it needs. entries() reads on the calling
 * thread and does not wait for that queue, so call flush() first when queued work must show in the
 * result.
 */
#include "document/recoverystore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString kBase = QStringLiteral("base");
const QString kDocId = QStringLiteral("docId");
const QString kTitle = QStringLiteral("title");
const QString kDeck = QStringLiteral("deck");

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

RecoveryStore::RecoveryStore(QString dir) : m_dir(std::move(dir)) {
    if (m_dir.isEmpty())
        m_dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                QStringLiteral("/recovery");
    // With a single thread, tasks run in the order they were queued; with more, a removal could
    // run before an earlier write of the same path and the file would come back.
    m_worker.setMaxThreadCount(1);
}

RecoveryStore::~RecoveryStore() {
    m_worker.waitForDone();
}

// The same pair gives the same path, so a new write replaces the old file and remove() needs no
// search. The newline separates the parts: "a" with "bc" and "ab" with "c" hash differently.
QString RecoveryStore::pathFor(const QString& base, const QString& docId) const {
    // The name is a digest, so no id can reach outside the directory.
    const QByteArray key =
        QCryptographicHash::hash((base + QChar(u'\n') + docId).toUtf8(), QCryptographicHash::Sha256)
            .toHex();
    return m_dir + QLatin1Char('/') + QString::fromLatin1(key) + QStringLiteral(".json");
}

void RecoveryStore::write(const Entry& entry) {
    const QString dir = m_dir;
    const QString path = pathFor(entry.base, entry.docId);
    m_worker.start([dir, path, entry] {
        if (!QDir().mkpath(dir))
            return;
        // A directory needs the execute bit as well, or its owner could not open the files in it.
        QFile::setPermissions(dir, kOwnerOnly | QFileDevice::ExeOwner);
        const QJsonObject body{
            {kBase, entry.base}, {kDocId, entry.docId}, {kTitle, entry.title}, {kDeck, entry.deck}};
        // The content goes to a temporary file that commit() renames over path, so an interrupted
        // write leaves the previous file whole.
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

void RecoveryStore::flush() {
    m_worker.waitForDone();
}

QList<RecoveryStore::Entry> RecoveryStore::entries(const QString& base) const {
    QList<Entry> out;
    const QDir dir(m_dir);
    const QStringList names = dir.entryList({QStringLiteral("*.json")}, QDir::Files);
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject body = QJsonDocument::fromJson(file.readAll()).object();
        Entry entry{body.value(kBase).toString(), body.value(kDocId).toString(),
                    body.value(kTitle).toString(), body.value(kDeck).toObject()};
        // Malformed JSON parses to an empty object, so its empty docId and deck drop it here.
        if (entry.base == base && !entry.docId.isEmpty() && !entry.deck.isEmpty())
            out.append(entry);
    }
    return out;
}
