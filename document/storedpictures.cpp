#include "document/storedpictures.h"

#include "document/editorsettings.h"
#include "document/picturenames.h"
#include "document/serviceconnection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

bool isHash(const QString& hash) {
    return pictureHashOf(pictureNameOf(hash)) == hash && !hash.isEmpty();
}

} // namespace

StoredPictures::StoredPictures(ServiceConnection& connection, const QString& dir, QObject* parent)
    : QObject(parent), m_connection(connection), m_dir(dir.isEmpty() ? defaultDirectory() : dir) {
    m_worker.setMaxThreadCount(1);
    bool ok = false;
    const qint64 mib = editorSetting(QStringLiteral("pictureCacheMiB")).toLongLong(&ok);
    if (ok && mib >= 0)
        m_maxBytes = mib << 20;
}

StoredPictures::~StoredPictures() {
    m_worker.clear();
    m_worker.waitForDone();
}

QString StoredPictures::defaultDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Velmora Zarovu/pictures");
}

QString StoredPictures::pathOf(const QString& hash) const {
    return m_dir + QLatin1Char('/') + hash;
}

QString StoredPictures::cached(const QString& hash) {
    if (!isHash(hash))
        return {};
    const QString path = pathOf(hash);
    QFile file(path);
    if (!file.exists())
        return {};
    // The time of last use orders what goes first when the folder is full.
    if (!m_used.contains(hash) && file.open(QIODevice::ReadWrite)) {
        file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
        m_used.insert(hash);
    }
    return path;
}

QString StoredPictures::problem(const QString& hash) const {
    const auto found = m_problems.constFind(hash);
    if (found == m_problems.cend() || (!found->lasting && found->since.hasExpired(kRetryAfterMs)))
        return {};
    return found->why;
}

void StoredPictures::fetch(const QString& hash) {
    // Anything but a hash would be a path of its own, here and on the service.
    if (!isHash(hash) || m_inFlight.contains(hash) || !problem(hash).isEmpty() ||
        !cached(hash).isEmpty())
        return;
    m_inFlight.insert(hash);
    ServiceCall* call = m_connection.get(QStringLiteral("/api/pictures/") + hash,
                                         ServiceConnection::Wait::User, this);
    connect(call, &ServiceCall::finished, this, [this, hash](const ServiceReply& reply) {
        if (reply.status == 404) {
            failed(hash, QStringLiteral("the service does not have it"), true);
            return;
        }
        if (!reply.accepted()) {
            failed(hash, QStringLiteral("the service could not be reached"), false);
            return;
        }
        // Checked against its hash and written whole, off the window's thread.
        const QByteArray bytes = reply.data;
        const QString path = pathOf(hash);
        const QString dir = m_dir;
        const QPointer<StoredPictures> self(this);
        m_worker.start([self, hash, bytes, path, dir] {
            bool stored = false;
            if (pictureHashOfBytes(bytes) == hash && QDir().mkpath(dir)) {
                QSaveFile file(path);
                stored = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                         file.commit();
            }
            QMetaObject::invokeMethod(
                self,
                [self, hash, stored] {
                    if (self)
                        self->received(hash, stored);
                },
                Qt::QueuedConnection);
        });
    });
}

void StoredPictures::received(const QString& hash, bool stored) {
    if (!stored) {
        failed(hash, QStringLiteral("what the service sent is not the picture"), false);
        return;
    }
    m_inFlight.remove(hash);
    m_used.insert(hash);
    trim();
    emit arrived(hash);
}

void StoredPictures::failed(const QString& hash, const QString& why, bool lasting) {
    m_inFlight.remove(hash);
    Problem& problem = m_problems[hash];
    problem.why = why;
    problem.lasting = lasting;
    problem.since.start();
    emit unavailable(hash, why);
}

void StoredPictures::trim() {
    const QFileInfoList files =
        QDir(m_dir).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Time);
    qint64 kept = 0;
    for (const QFileInfo& file : files) {
        kept += file.size();
        if (kept > m_maxBytes) {
            QFile::remove(file.absoluteFilePath());
            m_used.remove(file.fileName());
        }
    }
}
