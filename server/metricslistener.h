#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

struct MHD_Daemon;

// The operator's listener, apart from the service's: answers GET /metrics
// with what text() gives, in the Prometheus text format, and nothing else.
// It has no token check, so it belongs on a loopback or internal address,
// never on the public one.
class MetricsListener {
public:
    explicit MetricsListener(std::function<QByteArray()> text) : m_text(std::move(text)) {}
    ~MetricsListener();
    MetricsListener(const MetricsListener&) = delete;
    MetricsListener& operator=(const MetricsListener&) = delete;

    // Listens on host:port (0: any free port) and serves on a thread of its
    // own; returns the port, or -1.
    int start(const QString& host, int port);

private:
    std::function<QByteArray()> m_text;
    MHD_Daemon* m_daemon = nullptr;
    int m_fd = -1;
};
