#include "document/storedpictures.h"

#include "document/editorsettings.h"
#include "document/picturenames.h"
#include "document/serviceconnection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <utility>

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
    // Jobs not yet begun are dropped and a running one is waited for, so no job outlives the
    // object it reports to.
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
    if (found != m_problems.cend() && (found->lasting || !found->since.hasExpired(kRetryAfterMs)))
        return found->why;
    if (m_lostSince.isValid() && !m_lostSince.hasExpired(kRetryAfterMs))
        return m_lostWhy;
    return {};
}

bool StoredPictures::wanted(const QString& hash) {
    // Anything but a hash would be a path of its own, here and on the service.
    return isHash(hash) && !m_inFlight.contains(hash) && problem(hash).isEmpty() &&
           cached(hash).isEmpty();
}

void StoredPictures::fetch(const QString& hash) {
    if (m_waiting.removeOne(hash)) {
        m_waiting.prepend(hash);
        startWaiting();
        return;
    }
    if (!wanted(hash))
        return;
    m_waiting.prepend(hash);
    startWaiting();
}

void StoredPictures::prefetch(const QStringList& hashes) {
    for (const QString& hash : hashes) {
        if (!m_waiting.contains(hash) && wanted(hash))
            m_waiting.append(hash);
    }
    startWaiting();
}

void StoredPictures::startWaiting() {
    while (m_inFlight.size() < kMaxFetches && !m_waiting.isEmpty())
        start(m_waiting.takeFirst());
}

void StoredPictures::start(const QString& hash) {
    // Nobody waits on a single picture: the placeholder stands in for it
    // meanwhile. A service gone silent shows as such after the shorter bound.
    const QString through =
        m_documentId.isEmpty() ? QString() : QStringLiteral("?document=") + m_documentId;
    ServiceCall* call = m_connection.get(QStringLiteral("/api/pictures/") + hash + through,
                                         ServiceConnection::Wait::Background, this);
    m_inFlight.insert(hash, call);
    connect(call, &ServiceCall::finished, this, [this, hash](const ServiceReply& reply) {
        if (reply.status == 404) {
            failed(hash,
                   QCoreApplication::translate("StoredPictures", "the service does not have it"),
                   true);
            return;
        }
        if (reply.status == 0 && !reply.accepted()) {
            lost(hash, reply.failure == ServiceReply::Failure::TimedOut
                           ? QCoreApplication::translate("StoredPictures",
                                                         "the service did not answer in time")
                           : QCoreApplication::translate("StoredPictures",
                                                         "the service could not be reached"));
            return;
        }
        if (!reply.accepted()) {
            failed(hash,
                   QCoreApplication::translate("StoredPictures",
                                               "the service could not send it (status %1)")
                       .arg(reply.status),
                   false);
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
        failed(hash,
               QCoreApplication::translate("StoredPictures",
                                           "what the service sent is not the picture"),
               false);
        return;
    }
    m_inFlight.remove(hash);
    m_problems.remove(hash);
    m_used.insert(hash);
    trim();
    // The service answers again: what failed while it did not goes again.
    m_lostSince.invalidate();
    const QStringList again = std::exchange(m_afterReturn, {});
    for (const QString& other : again)
        m_problems.remove(other);
    prefetch(again);
    emit arrived(hash);
}

void StoredPictures::failed(const QString& hash, const QString& why, bool lasting) {
    m_inFlight.remove(hash);
    Problem& problem = m_problems[hash];
    problem.why = why;
    problem.lasting = lasting;
    problem.since.start();
    startWaiting();
    emit unavailable(hash, why);
}

void StoredPictures::lost(const QString& hash, const QString& why) {
    const bool first = !m_lostSince.isValid() || m_lostSince.hasExpired(kRetryAfterMs);
    if (first) {
        m_lostSince.start();
        m_lostWhy = why;
    }
    m_afterReturn.append(hash);
    if (first) {
        // The others would only wait out the same silence, one after another.
        const QStringList waiting = std::exchange(m_waiting, {});
        const QList<QPointer<ServiceCall>> running = m_inFlight.values();
        m_inFlight.remove(hash);
        for (const QString& other : waiting) {
            m_afterReturn.append(other);
            failed(other, m_lostWhy, false);
        }
        for (const QPointer<ServiceCall>& call : running)
            if (call)
                call->cancel(); // each ends through this function
    }
    failed(hash, m_lostWhy, false);
}

void StoredPictures::trim() {
    const QFileInfoList files =
        QDir(m_dir).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Time);
    qint64 kept = 0;
    for (const QFileInfo& file : files) {
        // The list runs from the newest file to the oldest, and removed files stay in the sum.
        // With a bound of 100 and sizes 60, 30, 20 and 5 the sums are 60, 90, 110 and 115, so the
        // last two go, although the 5 alone would still fit.
        kept += file.size();
        if (kept > m_maxBytes) {
            QFile::remove(file.absoluteFilePath());
            m_used.remove(file.fileName());
        }
    }
}
