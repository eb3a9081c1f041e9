#pragma once

#include <QSet>
#include <QString>
#include <memory>
#include <mutex>

class Database;
class LiveEvents;
class QObject;
class QThread;

// The events of presentations between servers on one PostgreSQL database:
// each event of this server goes out as a NOTIFY on the worker's own
// connection once its write is committed, and one connection of this
// server's, on a thread of its own, LISTENs for the others' and tells them
// who has which presentation open here. On SQLite
// there is one server and nothing to relay.
class LiveRelay {
public:
    LiveRelay(Database& database, LiveEvents& live);
    ~LiveRelay();
    LiveRelay(const LiveRelay&) = delete;
    LiveRelay& operator=(const LiveRelay&) = delete;

    // Starts listening and relaying; false, with why in *error, when the
    // listening connection could not be opened.
    bool start(QString* error);
    void stop();

    // The channel every server of a database listens on.
    static const char* channel();

private:
    Database& m_database;
    LiveEvents& m_live;
    std::unique_ptr<QThread> m_thread;
    // The listening thread's, while it runs: where presence is told from.
    std::mutex m_presenceMutex;
    QObject* m_context = nullptr;
    QSet<QString> m_presenceDue;
};
