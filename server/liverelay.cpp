#include "server/liverelay.h"

#include "server/api.h"
#include "server/database.h"
#include "server/liveevents.h"
#include "server/log.h"

#include <QEventLoop>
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
            if (event.value(QStringLiteral("i")).toString().toLatin1() == own ||
                !kRelayedTypes.contains(type) || !wellFormedId(document))
                return;
            live.publish(document, type.toLatin1(), event.value(QStringLiteral("e")).toObject(),
                         true);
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
    m_live.setRelay([&database, own = m_live.instance()](
                        const QString& document, const QByteArray& type, const QJsonObject& data) {
        const QByteArray payload =
            QJsonDocument(QJsonObject{{QStringLiteral("i"), QString::fromLatin1(own)},
                                      {QStringLiteral("d"), document},
                                      {QStringLiteral("t"), QString::fromLatin1(type)},
                                      {QStringLiteral("e"), data}})
                .toJson(QJsonDocument::Compact);
        if (payload.size() > kMaxPayload) {
            writeLogLine("velmora-server: an event too large to relay to the other servers");
            return;
        }
        QSqlDatabase db = database.connection();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT pg_notify(?, ?)"));
        q.addBindValue(QString::fromLatin1(channel()));
        q.addBindValue(QString::fromUtf8(payload));
        if (!q.exec())
            writeLogLine("velmora-server: an event was not relayed to the other servers: " +
                         q.lastError().text().toUtf8());
    });
    std::promise<bool> listening;
    std::future<bool> started = listening.get_future();
    m_thread.reset(QThread::create([&database, &live, &listening] {
        QObject context;
        const bool ok = listen(database, &context, live);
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
        database.releaseConnection();
    }));
    m_thread->start();
    if (started.get())
        return true;
    m_thread->wait();
    m_thread.reset();
    m_live.setRelay({});
    *error = QStringLiteral("cannot listen for the other servers' events");
    return false;
}

void LiveRelay::stop() {
    if (!m_thread)
        return;
    m_live.setRelay({});
    m_thread->quit();
    m_thread->wait();
    m_thread.reset();
}
