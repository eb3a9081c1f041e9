#pragma once

#include <QString>
#include <memory>

class Api;

struct FrontSettings {
    QString host = QStringLiteral("127.0.0.1");
    int port = 8750; // 0: any free port
    qint64 maxBody = 32 * 1024 * 1024;
    int threads = 64;
};

// The HTTP side of the service: routes each request to its handler, checks
// the bearer token, parses the JSON body, writes the JSON reply, serves the
// download files and logs one line per request.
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

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
