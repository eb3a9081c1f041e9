#include "server/httpfront.h"

#include "server/api.h"
#include "server/log.h"
#include "server/requestlog.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonParseError>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <httplib.h>
#include <string_view>
#include <thread>

namespace {

struct Route {
    const char* method;
    const char* path; // with a trailing "/": the rest of the path is the id
    bool needsToken;
    bool takesBody;
    Api::Handler handler;
};

// The sign-in has no account and is handled apart, but it is listed so that
// its path is known when answering 405.
const Route kRoutes[] = {
    {"POST", "/api/auth/native-login", false, true, nullptr},
    {"GET", "/api/documents", true, false, &Api::listDocuments},
    {"POST", "/api/documents", true, true, &Api::createDocument},
    {"GET", "/api/documents/", true, false, &Api::getDocument},
    {"PUT", "/api/documents/", true, true, &Api::saveDocument},
    {"GET", "/api/me", true, false, &Api::me},
    {"GET", "/api/updates", true, false, &Api::updates},
    {"POST", "/api/download/qt/", true, false, &Api::download},
    {"GET", "/api/drive/files", true, false, &Api::driveFiles},
    {"POST", "/api/drive/save", true, true, &Api::driveSave},
    {"POST", "/api/drive/import", true, true, &Api::driveImport},
};

const std::string kDownloads = "/downloads/";

bool pathMatches(const Route& route, std::string_view path, std::string_view* id) {
    const std::string_view pattern = route.path;
    if (pattern.back() != '/')
        return path == pattern;
    if (path.size() <= pattern.size() || path.substr(0, pattern.size()) != pattern)
        return false;
    *id = path.substr(pattern.size());
    return true;
}

void sendJson(httplib::Response& res, const Reply& reply) {
    res.status = reply.status;
    res.set_header("Cache-Control", "no-store");
    if (reply.status == 401)
        res.set_header("WWW-Authenticate", "Bearer");
    res.body = reply.serialized();
    res.set_header("Content-Type", "application/json");
}

QString genericDetail(int status, qint64 maxBody) {
    switch (status) {
    case 400:
        return QStringLiteral("The request could not be read.");
    case 404:
        return QStringLiteral("There is nothing at this address.");
    case 405:
        return QStringLiteral("This address does not take this method.");
    case 413:
        return QStringLiteral(
                   "The request body is larger than this server accepts (%1 bytes at most).")
            .arg(maxBody);
    case 414:
        return QStringLiteral("The address of the request is too long.");
    case 416:
        return QStringLiteral("The requested range is not in the file.");
    default:
        break;
    }
    if (status >= 500)
        return QStringLiteral("Something went wrong on the server.");
    return QStringLiteral("The request failed.");
}

// The start of the request this worker thread is answering, for the log.
thread_local std::chrono::steady_clock::time_point requestStart;

} // namespace

struct HttpFront::Impl {
    Api& api;
    FrontSettings settings;
    httplib::Server server;
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> serving{false};

    Impl(Api& a, FrontSettings s) : api(a), settings(std::move(s)) {}

    void handle(const httplib::Request& req, httplib::Response& res);
    void serveDownload(const httplib::Request& req, httplib::Response& res);
    bool authenticate(const httplib::Request& req, httplib::Response& res, Account* account);
};

void HttpFront::Impl::handle(const httplib::Request& req, httplib::Response& res) {
    const std::string& path = req.path;
    if (path.compare(0, kDownloads.size(), kDownloads) == 0 &&
        (req.method == "GET" || req.method == "HEAD")) {
        serveDownload(req, res);
        return;
    }
    if (path == "/api/health" && req.method == "GET") {
        sendJson(res, Reply::ok({{QStringLiteral("status"), QStringLiteral("ok")}}));
        return;
    }

    const Route* route = nullptr;
    std::string_view id;
    std::string allowed;
    for (const Route& r : kRoutes) {
        std::string_view rid;
        if (!pathMatches(r, path, &rid))
            continue;
        allowed += (allowed.empty() ? "" : ", ") + std::string(r.method);
        const std::string_view method = r.method;
        if (req.method == method || (req.method == "HEAD" && method == "GET")) {
            route = &r;
            id = rid;
        }
    }
    if (!route) {
        if (!allowed.empty()) {
            res.set_header("Allow", allowed);
            sendJson(res, Reply::error(405, genericDetail(405, 0)));
        } else {
            sendJson(res, Reply::error(404, genericDetail(404, 0)));
        }
        return;
    }

    Account account;
    if (route->needsToken && !authenticate(req, res, &account))
        return;

    Call call;
    call.id = QString::fromUtf8(id.data(), qsizetype(id.size()));
    for (const auto& [key, value] : req.params) {
        const QString name = QString::fromStdString(key);
        if (!call.query.contains(name))
            call.query.insert(name, QString::fromStdString(value));
    }
    if (route->takesBody) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(
            QByteArray::fromRawData(req.body.data(), qsizetype(req.body.size())), &error);
        if (error.error != QJsonParseError::NoError) {
            sendJson(res,
                     Reply::error(
                         400, QStringLiteral("The request body is not valid JSON: %1 at byte %2.")
                                  .arg(error.errorString())
                                  .arg(error.offset)));
            return;
        }
        if (!doc.isObject()) {
            sendJson(res,
                     Reply::error(400, QStringLiteral("The request body must be a JSON object.")));
            return;
        }
        call.body = doc.object();
    }

    sendJson(res, route->handler ? (api.*route->handler)(account, call) : api.signIn(call.body));
}

bool HttpFront::Impl::authenticate(const httplib::Request& req, httplib::Response& res,
                                   Account* account) {
    const QByteArray header =
        QByteArray::fromStdString(req.get_header_value("Authorization")).trimmed();
    const qsizetype space = header.indexOf(' ');
    const QByteArray token = space < 0 ? QByteArray() : header.mid(space + 1).trimmed();
    if (space < 0 || header.left(space).toLower() != "bearer" || token.isEmpty()) {
        sendJson(res, Reply::error(401, QStringLiteral(
                                            "This request needs a bearer token: sign in first.")));
        return false;
    }
    Reply refusal;
    if (api.authenticate(QString::fromUtf8(token), account, &refusal))
        return true;
    sendJson(res, refusal);
    return false;
}

void HttpFront::Impl::serveDownload(const httplib::Request& req, httplib::Response& res) {
    const QString file =
        api.downloadFile(QString::fromStdString(req.path.substr(kDownloads.size())));
    std::FILE* f = file.isEmpty() ? nullptr : std::fopen(file.toLocal8Bit().constData(), "rb");
    if (!f) {
        sendJson(res, Reply::error(404, QStringLiteral("There is no such download.")));
        return;
    }
    std::shared_ptr<std::FILE> handle(f, &std::fclose);
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    if (size < 0) {
        sendJson(res, Reply::error(404, QStringLiteral("There is no such download.")));
        return;
    }
    std::string name = file.section(QLatin1Char('/'), -1).toStdString();
    for (char& c : name) {
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    }
    res.set_header("Content-Disposition", "attachment; filename=\"" + name + '"');
    res.set_content_provider(size_t(size), "application/octet-stream",
                             [handle](size_t offset, size_t length, httplib::DataSink& sink) {
                                 char buffer[64 * 1024];
                                 const size_t want = std::min(length, sizeof buffer);
                                 if (std::fseek(handle.get(), long(offset), SEEK_SET) != 0)
                                     return false;
                                 const size_t got = std::fread(buffer, 1, want, handle.get());
                                 return got > 0 && sink.write(buffer, got);
                             });
}

HttpFront::HttpFront(Api& api, FrontSettings settings)
    : d(std::make_unique<Impl>(api, std::move(settings))) {
    httplib::Server& s = d->server;
    const int threads = std::max(1, d->settings.threads);
    s.new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };
    s.set_payload_max_length(size_t(d->settings.maxBody));
    s.set_tcp_nodelay(true);
    s.set_read_timeout(30);
    s.set_write_timeout(30);
    s.set_keep_alive_timeout(5);
    s.set_keep_alive_max_count(100);

    s.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        requestStart = std::chrono::steady_clock::now();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    const auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        d->handle(req, res);
    };
    s.Get(".*", handler);
    s.Post(".*", handler);
    s.Put(".*", handler);
    s.Delete(".*", handler);
    s.Patch(".*", handler);
    s.Options(".*", handler);

    const qint64 maxBody = d->settings.maxBody;
    // Fills the body of the errors the library answers by itself (a request
    // that cannot be parsed, a body over the limit); handler replies already
    // have theirs.
    s.set_error_handler(httplib::Server::HandlerWithResponse([maxBody](const httplib::Request& req,
                                                                       httplib::Response& res) {
        if (!res.body.empty())
            return httplib::Server::HandlerResponse::Unhandled;
        // The library caps form-encoded bodies far below --max-body.
        if (res.status == 413 &&
            req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) ==
                0) {
            sendJson(res, Reply::error(
                              413, QStringLiteral("Form-encoded request bodies are limited to "
                                                  "8192 bytes; send JSON as application/json.")));
            return httplib::Server::HandlerResponse::Handled;
        }
        sendJson(res, Reply::error(res.status, genericDetail(res.status, maxBody)));
        return httplib::Server::HandlerResponse::Handled;
    }));
    s.set_exception_handler(
        [maxBody](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
            sendJson(res, Reply::error(500, genericDetail(500, maxBody)));
        });
    s.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        const auto now = std::chrono::steady_clock::now();
        double ms = 0;
        if (requestStart.time_since_epoch().count() != 0)
            ms = std::chrono::duration<double, std::milli>(now - requestStart).count();
        requestStart = {};
        QByteArray line = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toLatin1();
        line.append(' ').append(requestLogLine(QByteArray::fromStdString(req.method),
                                               QByteArray::fromStdString(req.target), res.status,
                                               ms));
        writeLogLine(line);
    });
}

HttpFront::~HttpFront() = default;

int HttpFront::bind() {
    const std::string host = d->settings.host.toStdString();
    if (d->settings.port == 0)
        return d->server.bind_to_any_port(host);
    return d->server.bind_to_port(host, d->settings.port) ? d->settings.port : -1;
}

bool HttpFront::serve() {
    d->serving = true;
    if (d->stopRequested) {
        d->serving = false;
        return true;
    }
    const bool ok = d->server.listen_after_bind();
    d->serving = false;
    return ok || d->stopRequested;
}

void HttpFront::stop() {
    d->stopRequested = true;
    // serve() may be just about to start listening; wait for it, or the stop
    // would be lost.
    for (int i = 0; i < 500 && d->serving && !d->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    d->server.stop();
}
