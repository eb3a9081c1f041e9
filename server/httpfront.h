#pragma once

#include "server/openstreams.h"

#include <QString>
#include <QStringList>
#include <memory>

class Api;

struct FrontSettings {
    QString host = QStringLiteral("127.0.0.1");
    int port = 8750; // 0: any free port
    qint64 maxBody = 32 * 1024 * 1024;
    qint64 maxPicture = 32 * 1024 * 1024; // the largest picture's bytes
    int threads = 16;                     // database workers, each with its own connection
    int ioThreads = 2;                    // threads reading and writing the sockets
    int signInThreads = 2;                // workers for sign-ins, apart from everything else
    int maxConnections = 1024;
    int maxConnectionsPerAddress = 128;
    int idleTimeoutSeconds = 5;
    qint64 headTimeoutMs = 10 * 1000;
    qint64 bodyTimeoutMs = 60 * 1000;
    QStringList trustedProxies;
    // Bytes of bodies and replies held at once, in all and per client
    // address and account; 0: from the machine's memory.
    qint64 memoryBudget = 0;
    qint64 memoryPerAddress = 0;
    qint64 memoryPerAccount = 0;
    // Requests of one account in progress at once; more wait in its queue,
    // up to queuePerAccount of them and queueWaitMs each.
    int requestsPerAccount = 4;
    int queuePerAccount = 256;
    qint64 queueWaitMs = 30 * 1000;
    // Event streams of presentations: how many, and how they are kept.
    StreamLimits streams;
};

// The HTTP side of the service: checks each request's head, finds its route
// (router.h) and admits and dispatches the request as the route says: its
// body limit, its bearer token, its room in the memory budget, its pool of
// workers and its share of them. Writes the reply and logs one line per
// request. Sockets are served by a few event-driven threads; handlers run on
// worker pools while their connection waits suspended, so slow or idle
// clients hold no worker.
class HttpFront {
public:
    HttpFront(Api& api, FrontSettings settings);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // Opens the listening socket; returns the port, or -1.
    int bind();
    // Serves until stop() is called; false when it could not serve at all.
    bool serve();
    // Safe from any thread; also before serve() has started.
    void stop();
    // What the service counts, in the Prometheus text format: the process's
    // Metrics and this front's worker pools.
    QByteArray metricsText() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
