#include "server/liverelay.h"

#include "server/api.h"
#include "server/database.h"
#include "server/liveevents.h"
#include "server/log.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <future>

namespace {

// A NOTIFY payload holds at most 8000 bytes.
constexpr qsizetype kMaxPayload = 7900;
// How often the listening connection is checked, and opened again when it
// was lost.
constexpr int kCheckEveryMs = 5000;

const QStringList kRelayedTypes = {QStringLiteral("saved"), QStringLiteral("renamed"),
                                   QStringLiteral("deleted"), QStringLiteral("shares-changed")};

// The editors another server told of, as presenceData gave them.
QList<Viewer> editorsOf(const QJsonObject& data) {
    QList<Viewer> editors;
    for (const QJsonValue& e : data.value(QStringLiteral("editors")).toArray()) {
        const QJsonObject o = e.toObject();
        editors.append({o.value(QStringLiteral("a")).toString(),
                        o.value(QStringLiteral("n")).toString(),
                        o.value(QStringLiteral("s")).toInteger()});
    }
    return editors;
}

QJsonObject presenceData(const QList<Viewer>& editors, qint64 everyMs, qsizetype maxEditors) {
    QJsonArray list;
    for (const Viewer& v : editors) {
        if (list.size() >= maxEditors)
            break;
        list.append(QJsonObject{{QStringLiteral("a"), v.account},
                                {QStringLiteral("n"), v.name},
                                {QStringLiteral("s"), v.since}});
    }
    return {{QStringLiteral("editors"), list}, {QStringLiteral("every"), everyMs}};
}

QByteArray payloadOf(const QByteArray& instance, const QString& document, const QByteArray& type,
                     const QJsonObject& data) {
    return QJsonDocument(QJsonObject{{QStringLiteral("i"), QString::fromLatin1(instance)},
                                     {QStringLiteral("d"), document},
                                     {QStringLiteral("t"), QString::fromLatin1(type)},
                                     {QStringLiteral("e"), data}})
        .toJson(QJsonDocument::Compact);
}

// Sends payload to every server listening on the calling thread's connection.
void notify(Database& database, const QByteArray& payload) {
    QSqlDatabase db = database.connection();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT pg_notify(?, ?)"));
    q.addBindValue(QString::fromLatin1(LiveRelay::channel()));
    q.addBindValue(QString::fromUtf8(payload));
    if (!q.exec())
        writeLogLine("velmora-server: an event was not relayed to the other servers: " +
                     q.lastError().text().toUtf8());
}

// Tells the other servers who has document open here: as many editors as
// fit in a payload.
void tellPresence(Database& database, LiveEvents& live, const QString& document) {
    qint64 everyMs = 0;
    const QList<Viewer> editors = live.editorsHere(document, &everyMs);
    for (qsizetype most = editors.size();; most /= 2) {
        const QByteArray payload =
            payloadOf(live.instance(), document, "presence", presenceData(editors, everyMs, most));
        if (payload.size() <= kMaxPayload || most == 0) {
            notify(database, payload);
            return;
        }
    }
}

// The connection of the calling thread, listening; false when it is not.
bool listen(Database& database, QObject* context, LiveEvents& live) {
    QSqlDatabase db = database.connection();
    if (!db.isOpen())
        return false;
    QSqlDriver* driver = db.driver();
    if (driver->subscribedToNotifications().contains(QLatin1String(LiveRelay::channel())))
        return true;
    if (!driver->subscribeToNotification(QLatin1String(LiveRelay::channel())))
        return false;
    const QByteArray own = live.instance();
    QObject::connect(
        driver, &QSqlDriver::notification, context,
        [&live, own](const QString&, QSqlDriver::NotificationSource, const QVariant& payload) {
            const QJsonObject event = QJsonDocument::fromJson(payload.toString().toUtf8()).object();
            const QString type = event.value(QStringLiteral("t")).toString();
            const QString document = event.value(QStringLiteral("d")).toString();
            const QByteArray instance = event.value(QStringLiteral("i")).toString().toLatin1();
            const QJsonObject data = event.value(QStringLiteral("e")).toObject();
            if (instance == own || !wellFormedId(document))
                return;
            if (type == QLatin1String(LiveEvents::kLostAccess))
                live.closeStreamsOf(document, data.value(QStringLiteral("account")).toString(),
                                    true);
            else if (type == QLatin1String("presence"))
                live.peerPresence(instance, document, editorsOf(data),
                                  data.value(QStringLiteral("every")).toInteger());
            else if (kRelayedTypes.contains(type))
                live.publish(document, type.toLatin1(), data, true);
        });
    return true;
}

// Whether the listening connection still answers.
bool alive(Database& database) {
    QSqlDatabase db = database.connection();
    QSqlQuery q(db);
    return db.isOpen() && q.exec(QStringLiteral("SELECT 1"));
}

} // namespace

LiveRelay::LiveRelay(Database& database, LiveEvents& live) : m_database(database), m_live(live) {}

LiveRelay::~LiveRelay() {
    stop();
}

const char* LiveRelay::channel() {
    return "velmora_events";
}

bool LiveRelay::start(QString* error) {
    Database& database = m_database;
    LiveEvents& live = m_live;
    // Events go out on the connection of the worker that made them, once
    // their write is committed.
    m_live.setRelay([&database, own = m_live.instance()](
                        const QString& document, const QByteArray& type, const QJsonObject& data) {
        const QByteArray payload = payloadOf(own, document, type, data);
        if (payload.size() > kMaxPayload) {
            writeLogLine("velmora-server: an event too large to relay to the other servers");
            return;
        }
        notify(database, payload);
    });
    // Presence changes where no database work may wait (a stream's end on an
    // I/O thread): the listening thread tells it, each presentation once
    // however often it changed meanwhile.
    m_live.setPresenceRelay([this](const QString& document) {
        const std::lock_guard<std::mutex> lock(m_presenceMutex);
        if (!m_context || m_presenceDue.contains(document))
            return;
        m_presenceDue.insert(document);
        QMetaObject::invokeMethod(
            m_context,
            [this, document] {
                {
                    const std::lock_guard<std::mutex> lock(m_presenceMutex);
                    m_presenceDue.remove(document);
                }
                ::tellPresence(m_database, m_live, document);
            },
            Qt::QueuedConnection);
    });
    std::promise<bool> listening;
    std::future<bool> started = listening.get_future();
    m_thread.reset(QThread::create([this, &database, &live, &listening] {
        QObject context;
        const bool ok = listen(database, &context, live);
        if (ok) {
            const std::lock_guard<std::mutex> lock(m_presenceMutex);
            m_context = &context;
        }
        listening.set_value(ok);
        if (!ok) {
            database.releaseConnection();
            return;
        }
        QTimer check;
        bool lost = false;
        QObject::connect(&check, &QTimer::timeout, &context, [&] {
            if (alive(database) && !lost)
                return;
            // Events may have been missed meanwhile: every stream starts
            // again from what is stored.
            if (!lost)
                writeLogLine("velmora-server: the connection listening for other servers' "
                             "events was lost; opening it again");
            lost = true;
            database.releaseConnection();
            if (listen(database, &context, live)) {
                lost = false;
                live.forgetAll();
            }
        });
        check.start(kCheckEveryMs);
        QEventLoop loop;
        loop.exec();
        // Presence told at the stop (every stream ended) still goes out.
        QCoreApplication::sendPostedEvents(&context, QEvent::MetaCall);
        {
            const std::lock_guard<std::mutex> lock(m_presenceMutex);
            m_context = nullptr;
        }
        database.releaseConnection();
    }));
    m_thread->start();
    if (started.get())
        return true;
    m_thread->wait();
    m_thread.reset();
    m_live.setRelay({});
    m_live.setPresenceRelay({});
    *error = QStringLiteral("cannot listen for the other servers' events");
    return false;
}

void LiveRelay::stop() {
    if (!m_thread)
        return;
    m_live.setRelay({});
    m_live.setPresenceRelay({});
    m_thread->quit();
    m_thread->wait();
    m_thread.reset();
}
