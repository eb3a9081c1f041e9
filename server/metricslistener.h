#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class ConnectionWatch;
struct MHD_Daemon;

// The operator's listener, apart from the service's: answers GET /metrics
// with what text() gives, in the Prometheus text format, and nothing else.
// It has no token check, so it belongs on a loopback or internal address,
// never on the public one. A request's head must come within a few seconds,
// and a new connection takes the place of the one that has waited longest
// for its head when few places are left, so slow clients cannot keep a
// scraper out.
class MetricsListener {
public:
    // What the library's callbacks are handed.
    struct Callbacks {
        const std::function<QByteArray()>* text;
        ConnectionWatch* watch;
    };

    explicit MetricsListener(std::function<QByteArray()> text);
    ~MetricsListener();
    MetricsListener(const MetricsListener&) = delete;
    MetricsListener& operator=(const MetricsListener&) = delete;

    // Listens on host:port (0: any free port) and serves on a thread of its
    // own; returns the port, or -1.
    int start(const QString& host, int port);

private:
    std::function<QByteArray()> m_text;
    std::unique_ptr<ConnectionWatch> m_watch;
    // What the library's callbacks are handed.
    std::unique_ptr<Callbacks> m_callbacks;
    MHD_Daemon* m_daemon = nullptr;
    int m_fd = -1;
};
