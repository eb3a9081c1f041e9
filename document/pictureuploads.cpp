#include "document/pictureuploads.h"

#include "document/picturenames.h"
#include "document/serviceconnection.h"
#include "document/storedpictures.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

namespace {

// The header in which the service names the largest picture it takes.
const QByteArray kMaxPictureHeader = QByteArrayLiteral("Velmora-Max-Picture-Bytes");

// The service takes no larger picture by default; a larger file is not
// read into memory to be refused.
constexpr qint64 kMaxUploadBytes = 256 * 1024 * 1024;

// Empty for a source that is not a file URL, such as a web address; start leaves those out.
QString localPath(const QString& src) {
    return QUrl(src, QUrl::TolerantMode).toLocalFile();
}

// The SHA-256 of the file at path as lower-case hex; empty when it cannot be read.
QString hashFile(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

// A picture's address, through the presentation of another account it is
// for when there is one.
QString servicePath(const QString& hash, const QString& documentId) {
    const QString path = QStringLiteral("/api/pictures/") + hash;
    return documentId.isEmpty() ? path : path + QStringLiteral("?document=") + documentId;
}

QString nameOfFile(const QString& path) {
    return QFileInfo(path).fileName();
}

// "70 MB", "1.5 MB", "200 KB": whole units unless a fraction tells.
QString sizeText(qint64 bytes) {
    double value = double(bytes);
    while (value >= 1024)
        value /= 1024;
    const bool whole = value >= 10 || value == double(qint64(value));
    return QLocale::system().formattedDataSize(bytes, whole ? 0 : 1,
                                               QLocale::DataSizeTraditionalFormat);
}

// The bound the service names in the detail of a 413 ("… (N bytes at
// most)"); -1 when it names none.
qint64 largestTaken(const QString& detail) {
    static const QRegularExpression bound(QStringLiteral("\\((\\d+) bytes at most\\)"));
    const QRegularExpressionMatch match = bound.match(detail);
    bool ok = false;
    const qint64 bytes = match.hasMatch() ? match.captured(1).toLongLong(&ok) : -1;
    return ok ? bytes : -1;
}

// largest -1: the service did not say.
QString tooLarge(const QString& name, qint64 size, qint64 largest) {
    QString why =
        QCoreApplication::translate("PictureUploads", "%1 is too large for the service: %2")
            .arg(name, sizeText(size));
    if (largest >= 0)
        why += QCoreApplication::translate("PictureUploads", ", at most ") + sizeText(largest);
    return why;
}

// Why the service will never take these bytes, for a refusal that trying
// again does not change; empty for a failure that may pass.
QString lastingRefusal(const ServiceReply& reply, const QString& name, qint64 size) {
    const QString detail = reply.body.value(QStringLiteral("detail")).toString();
    switch (reply.status) {
    case 413: {
        const qint64 bound = largestTaken(detail);
        QString why =
            QCoreApplication::translate("PictureUploads", "%1 is too large for the service: %2")
                .arg(name, sizeText(size));
        if (bound >= 0)
            why += QCoreApplication::translate("PictureUploads", ", at most ") + sizeText(bound);
        return why;
    }
    case 415:
        return QCoreApplication::translate(
                   "PictureUploads",
                   "%1 is not a picture the service keeps (PNG, JPEG, GIF, BMP or "
                   "WebP)")
            .arg(name);
    case 507:
        return QCoreApplication::translate("PictureUploads",
                                           "%1 does not fit in the account on the service%2")
            .arg(name, detail.isEmpty() ? QString() : QStringLiteral(": ") + detail);
    default:
        return {};
    }
}

} // namespace

PictureUploads::PictureUploads(ServiceConnection& connection, QObject* parent)
    : QObject(parent), m_connection(connection) {
    // A single thread runs the jobs in order, so a new round's file is not read while a job of the
    // old round is still reading.
    m_worker.setMaxThreadCount(1);
}

PictureUploads::~PictureUploads() {
    // Jobs that have not begun are discarded; only the one running is waited for.
    m_worker.clear();
    m_worker.waitForDone();
}

template <typename Result>
void PictureUploads::offThread(std::function<Result()> work,
                               std::function<void(const Result&)> then) {
    const quint64 round = m_round;
    const QPointer<PictureUploads> self(this);
    m_worker.start([self, round, work, then] {
        const Result result = work();
        // The queued call runs then on the thread this object lives in, so it may use the members
        // without a lock.
        QMetaObject::invokeMethod(
            self,
            [self, round, then, result] {
                if (self && self->m_round == round)
                    then(result);
            },
            Qt::QueuedConnection);
    });
}

qint64 PictureUploads::Item::size() const {
    if (!held.isEmpty())
        return held.size();
    return path.isEmpty() ? 0 : QFileInfo(path).size();
}

QString PictureUploads::Item::shownName() const {
    return fromService() ? name : nameOfFile(path);
}

void PictureUploads::start(const QJsonObject& deck, const QString& documentId) {
    begin();
    m_documentId = documentId;
    queueFiles(deck);
    run();
}

void PictureUploads::startAsNew(const QJsonObject& deck) {
    begin();
    m_documentId.clear(); // the account's own store
    queueFiles(deck);
    for (const ServicePicture& picture : servicePicturesOf(deck)) {
        const QString copy = m_stored ? m_stored->cached(picture.hash) : QString();
        QString name = QFileInfo(QUrl(picture.src, QUrl::TolerantMode).path()).fileName();
        if (name.isEmpty())
            name = QCoreApplication::translate("PictureUploads", "a picture");
        m_queue.append({picture.src, copy, picture.hash, {}, name});
    }
    run();
}

void PictureUploads::queueFiles(const QJsonObject& deck) {
    for (const QString& src : pictureSources(deck)) {
        const QString path = localPath(src);
        if (!path.isEmpty() && QFileInfo(path).isFile())
            m_queue.append({src, path, {}, {}, {}});
    }
}

void PictureUploads::run() {
    m_total = int(m_queue.size());
    m_running = true;
    emit progress(0, m_total);
    next();
}

void PictureUploads::startHeld(const QList<Held>& pictures) {
    begin();
    m_documentId.clear(); // one's own presentation's pictures
    for (const Held& picture : pictures) {
        if (picture.bytes.isEmpty())
            continue;
        const QString hash = pictureHashOfBytes(picture.bytes);
        m_queue.append({pictureNameOf(hash), picture.name, hash, picture.bytes, {}});
    }
    run();
}

void PictureUploads::begin() {
    ++m_round;
    m_queue.clear();
    m_names.clear();
    m_failures.clear();
    m_refusals.clear();
}

void PictureUploads::next() {
    if (m_queue.isEmpty()) {
        m_running = false;
        emit finished(m_names, m_failures, m_refusals);
        return;
    }
    Item item = m_queue.takeFirst();
    // Held bytes and a picture from the service are known by their hash.
    if (!item.held.isEmpty() || item.fromService()) {
        ask(item);
        return;
    }
    const QFileInfo info(item.path);
    const Stamp stamp{info.size(), info.lastModified().toMSecsSinceEpoch()};
    const auto known = m_hashes.constFind(item.path);
    if (known != m_hashes.cend() && known->stamp == stamp) {
        item.hash = known->hash;
        ask(item);
        return;
    }
    const QString path = item.path;
    offThread<QString>(
        [path] { return hashFile(path); },
        [this, item, stamp](const QString& hash) mutable {
            if (hash.isEmpty()) {
                fail(QCoreApplication::translate("PictureUploads", "%1 could not be read")
                         .arg(item.shownName()));
                return;
            }
            m_hashes.insert(item.path, {stamp, hash});
            item.hash = hash;
            ask(item);
        });
}

void PictureUploads::ask(const Item& item) {
    m_current = item;
    // The same bytes are refused again: the service is not asked.
    if (const auto refused = m_refused.constFind(item.hash); refused != m_refused.cend()) {
        refuse(item, *refused);
        return;
    }
    if (item.size() > kMaxUploadBytes) {
        refuse(item, QCoreApplication::translate("PictureUploads",
                                                 "%1 is too large to upload: %2, at most %3")
                         .arg(item.shownName(), sizeText(item.size()), sizeText(kMaxUploadBytes)));
        return;
    }
    ServiceConnection::Request head;
    head.verb = "HEAD";
    head.pathAndQuery = servicePath(item.hash, m_documentId);
    whenAnswered(head, [this, item](const ServiceReply& reply) {
        if (reply.status != 404) {
            fail(QCoreApplication::translate("PictureUploads",
                                             "the service could not be asked for %1")
                     .arg(item.shownName()));
            return;
        }
        // A service that names its largest picture is not sent a larger
        // one: it would close the connection on the request's head, before a
        // client still sending the body reads why.
        bool named = false;
        const qint64 largest = reply.header(kMaxPictureHeader).toLongLong(&named);
        const qint64 size = item.size();
        if (named && size > largest) {
            refuse(item, tooLarge(item.shownName(), size, largest));
            return;
        }
        if (item.fromService() && item.path.isEmpty()) {
            // Neither the account nor this editor has it: no save can send it.
            m_refusals.insert(item.src, QCoreApplication::translate("PictureUploads",
                                                                    "%1 is not on this computer")
                                            .arg(item.shownName()));
            emit progress(m_total - int(m_queue.size()), m_total);
            next();
            return;
        }
        if (!item.held.isEmpty()) {
            send(item, item.held);
            return;
        }
        // The file is read again, and checked, off the window's thread.
        const QString path = item.path;
        const QString expected = item.hash;
        offThread<QByteArray>(
            [path, expected] {
                QFile file(path);
                if (file.size() > kMaxUploadBytes || !file.open(QIODevice::ReadOnly))
                    return QByteArray();
                const QByteArray bytes = file.readAll();
                return pictureHashOfBytes(bytes) == expected ? bytes : QByteArray();
            },
            [this, item](const QByteArray& bytes) {
                if (bytes.isEmpty()) {
                    m_hashes.remove(item.path);
                    fail(QCoreApplication::translate("PictureUploads",
                                                     "%1 changed or could not be read while it was "
                                                     "saved")
                             .arg(item.shownName()));
                    return;
                }
                send(item, bytes);
            });
    });
}

void PictureUploads::send(const Item& item, const QByteArray& bytes) {
    ServiceConnection::Request put;
    put.verb = "PUT";
    put.pathAndQuery = servicePath(item.hash, m_documentId);
    put.bytes = bytes;
    const qint64 size = bytes.size();
    whenAnswered(put, [this, item, size](const ServiceReply& reply) {
        const QString refusal = lastingRefusal(reply, item.shownName(), size);
        if (!refusal.isEmpty()) {
            refuse(item, refusal);
            return;
        }
        const QString detail = reply.body.value(QStringLiteral("detail")).toString();
        fail(QCoreApplication::translate("PictureUploads", "%1 was not uploaded%2")
                 .arg(item.shownName(),
                      detail.isEmpty() ? QString() : QStringLiteral(": ") + detail));
    });
}

void PictureUploads::whenAnswered(const ServiceConnection::Request& request,
                                  const std::function<void(const ServiceReply&)>& refused) {
    ServiceCall* call = m_connection.send(request, this);
    const quint64 round = m_round;
    connect(call, &ServiceCall::finished, this, [this, round, refused](const ServiceReply& reply) {
        // A late reply would otherwise finish whichever item of the new round is current.
        if (round != m_round)
            return;
        if (reply.accepted())
            done(m_current, true);
        else
            refused(reply);
    });
}

void PictureUploads::done(const Item& item, bool onService) {
    // A picture from the service is named by its hash already.
    if (onService && !item.fromService())
        m_names.insert(item.src, pictureNameOf(item.hash));
    emit progress(m_total - int(m_queue.size()), m_total);
    next();
}

void PictureUploads::refuse(const Item& item, const QString& why) {
    m_refused.insert(item.hash, why);
    m_refusals.insert(item.src, why);
    emit progress(m_total - int(m_queue.size()), m_total);
    next();
}

// One failure does not stop the round; it counts as progress and the remaining pictures are still
// tried.
void PictureUploads::fail(const QString& why) {
    m_failures << why;
    emit progress(m_total - int(m_queue.size()), m_total);
    next();
}

QString picturesNotUploadedNote(const QStringList& refused, const QStringList& failed) {
    const qsizetype count = refused.size() + failed.size();
    if (count == 0)
        return {};
    QString note = QCoreApplication::translate("PictureUploads", ", but %1 not uploaded (%2)")
                       .arg(count == 1 ? QCoreApplication::translate("PictureUploads", "1 picture")
                                       : QCoreApplication::translate(
                                             "PictureUploads", "%n pictures", nullptr, int(count)),
                            (refused + failed).join(QStringLiteral("; ")));
    if (failed.isEmpty())
        return note;
    if (refused.isEmpty())
        return note + (count == 1 ? QCoreApplication::translate("PictureUploads",
                                                                "; it goes up with the next save")
                                  : QCoreApplication::translate("PictureUploads",
                                                                "; they go up with the next save"));
    return note + (failed.size() == 1
                       ? QCoreApplication::translate("PictureUploads",
                                                     "; 1 of them goes up with the next save")
                       : QCoreApplication::translate("PictureUploads",
                                                     "; %n of them go up with the next save",
                                                     nullptr, int(failed.size())));
}
