#include "server/metricslistener.h"

#include "server/connectionwatch.h"
#include "server/listensocket.h"

#include <cstring>
#include <microhttpd.h>
#include <string>
#include <unistd.h>

namespace {

// A scraper or two, and a person with curl: few connections, short waits.
constexpr unsigned kConnections = 16;
constexpr unsigned kTimeoutSeconds = 10;
constexpr qint64 kHeadTimeoutMs = 5000;
// Past this many connections waiting for their head, a new one ends the one
// that waited longest: the library's own limit is then never reached.
constexpr int kMaxWaiting = int(kConnections) - 4;

using Callbacks = MetricsListener::Callbacks;

MHD_Result reply(MHD_Connection* c, unsigned status, std::string text, const char* type) {
    // On the heap because the response outlives this call; the callback deletes it once the
    // library is done with the response.
    auto* bytes = new std::string(std::move(text));
    MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
        bytes->size(), bytes->data(), [](void* cls) { delete static_cast<std::string*>(cls); },
        bytes);
    if (!response) {
        // Without a response the callback never runs, so the text is deleted here.
        delete bytes;
        return MHD_NO;
    }
    MHD_add_response_header(response, "Content-Type", type);
    MHD_add_response_header(response, "Cache-Control", "no-store");
    if (status == MHD_HTTP_METHOD_NOT_ALLOWED)
        MHD_add_response_header(response, "Allow", "GET");
    const MHD_Result queued = MHD_queue_response(c, status, response);
    // Drops this function's reference only; a queued response is kept by the library until it is
    // sent.
    MHD_destroy_response(response);
    return queued;
}

MHD_Result answer(void* cls, MHD_Connection* c, const char* url, const char* method,
                  const char* /*version*/, const char* /*uploadData*/, size_t* uploadSize,
                  void** context) {
    // Bodies are not taken: the first call, on the head, answers.
    if (!*context) {
        static int seen;
        *context = &seen;
    }
    *uploadSize = 0;
    const auto* self = static_cast<const Callbacks*>(cls)->text;
    const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    if (info && info->socket_context)
        static_cast<ConnectionState*>(info->socket_context)->enter(ConnectionState::Busy);
    if (std::strcmp(url, "/metrics") != 0)
        return reply(c, MHD_HTTP_NOT_FOUND, "Only /metrics is served here.\n", "text/plain");
    if (std::strcmp(method, "GET") != 0 && std::strcmp(method, "HEAD") != 0)
        return reply(c, MHD_HTTP_METHOD_NOT_ALLOWED, "GET only.\n", "text/plain");
    return reply(c, MHD_HTTP_OK, (*self)().toStdString(),
                 "text/plain; version=0.0.4; charset=utf-8");
}

void completed(void* /*cls*/, MHD_Connection* c, void** /*context*/,
               MHD_RequestTerminationCode /*code*/) {
    // Kept alive, the connection waits for its next head.
    const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    auto* state = info ? static_cast<ConnectionState*>(info->socket_context) : nullptr;
    if (state && !state->timedOut)
        state->enter(ConnectionState::Head);
}

void connectionEvent(void* cls, MHD_Connection* c, void** socketContext,
                     MHD_ConnectionNotificationCode code) {
    ConnectionWatch* watch = static_cast<Callbacks*>(cls)->watch;
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        watch->makeRoom(kMaxWaiting);
        const MHD_ConnectionInfo* info =
            MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
        auto* state = new ConnectionState(info ? info->connect_fd : -1);
        watch->add(state);
        *socketContext = state;
    } else if (auto* state = static_cast<ConnectionState*>(*socketContext)) {
        watch->remove(state);
        delete state;
        *socketContext = nullptr;
    }
}

} // namespace

MetricsListener::MetricsListener(std::function<QByteArray()> text)
    : m_text(std::move(text)), m_watch(std::make_unique<ConnectionWatch>(
                                   kHeadTimeoutMs, kHeadTimeoutMs, [](ConnectionState&) {})),
      m_callbacks(std::make_unique<Callbacks>(Callbacks{&m_text, m_watch.get()})) {}

MetricsListener::~MetricsListener() {
    if (m_daemon)
        MHD_stop_daemon(m_daemon);
    if (m_fd >= 0)
        ::close(m_fd);
    m_watch->stop();
}

int MetricsListener::start(const QString& host, int port) {
    int bound = -1;
    m_fd = listenOn(host, port, &bound);
    if (m_fd < 0)
        return -1;
    m_daemon = MHD_start_daemon(
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_POLL, 0, nullptr, nullptr, &answer,
        m_callbacks.get(), MHD_OPTION_LISTEN_SOCKET, m_fd, MHD_OPTION_CONNECTION_LIMIT,
        kConnections, MHD_OPTION_CONNECTION_TIMEOUT, kTimeoutSeconds, MHD_OPTION_NOTIFY_COMPLETED,
        &completed, nullptr, MHD_OPTION_NOTIFY_CONNECTION, &connectionEvent, m_callbacks.get(),
        MHD_OPTION_SIGPIPE_HANDLED_BY_APP, 1, MHD_OPTION_END);
    if (!m_daemon)
        return -1;
    m_fd = -1; // the library closes it when it stops
    return bound;
}
