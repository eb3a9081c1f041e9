#include "server/httpfront.h"

#include "server/api.h"
#include "server/clientaddress.h"
#include "server/compression.h"
#include "server/connectionwatch.h"
#include "server/fairshare.h"
#include "server/headcheck.h"
#include "server/httpexchange.h"
#include "server/listensocket.h"
#include "server/log.h"
#include "server/memorybudget.h"
#include "server/metrics.h"
#include "server/requestlog.h"
#include "server/router.h"
#include "server/sharedworkers.h"
#include "server/workerpool.h"

#include <QDateTime>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <microhttpd.h>
#include <mutex>
#include <string_view>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A request head holds at most this many header lines and bytes; the
// library's own buffer (kConnectionMemory) caps what it reads at all.
constexpr int kMaxHeaderLines = 100;
constexpr size_t kMaxHeadBytes = 24 * 1024;
constexpr size_t kConnectionMemory = 64 * 1024;
// Requests or answers past this size have their memory handed back afterwards.
constexpr qint64 kLargeRequest = 1024 * 1024;
// What a client refused before its body is all in may still send, read and
// dropped so that it gets to read the answer: enough for what is under way
// in the network, and little work for the server.
constexpr qint64 kDrainBytes = 1024 * 1024;
// Replies from this size on wait for room in the memory budget; smaller ones
// are counted but always sent.
constexpr qint64 kCountedReply = 64 * 1024;
// Replies to an account from this size on go out kLargeRepliesPerAccount at
// a time; the account's others wait their turn, so that an account reading
// large presentations on many connections takes no more of the sending (and
// of the memory budget) than a few of them.
constexpr qint64 kLargeReply = 1024 * 1024;
constexpr int kLargeRepliesPerAccount = 2;
// Bearer tokens are looked up by workers of their own, so that a request's
// lookup never waits behind other accounts' heavy requests.
constexpr int kTokenThreads = 2;

// What the header lines of a request say about its framing and the rest.
struct HeadFacts {
    int lines = 0;
    int contentLengths = 0;
    int transferEncodings = 0;
    bool chunked = false;
    bool hasBody = false;
    qint64 declaredLength = -1;
    std::vector<HeadField> fields;
    QByteArray authorization;
    QByteArray acceptEncoding;
    QByteArray forwardedFor;
    QByteArray ifMatch;
    bool hasIfMatch = false;
    QByteArray ifNoneMatch;
    QByteArray requestId;
    QByteArray lastEventId;
    QByteArray idempotencyKey;
    bool hasIdempotencyKey = false;
};

// An event id is short; a longer Last-Event-ID names none of them.
constexpr qsizetype kMaxEventIdBytes = 64;

bool namedAs(const char* key, std::string_view name) {
    return key && std::string_view(key).size() == name.size() &&
           strncasecmp(key, name.data(), name.size()) == 0;
}

MHD_Result collectHeader(void* cls, MHD_ValueKind, const char* key, size_t keySize,
                         const char* value, size_t valueSize) {
    auto* facts = static_cast<HeadFacts*>(cls);
    ++facts->lines;
    facts->fields.push_back({std::string_view(key ? key : "", key ? keySize : 0),
                             std::string_view(value ? value : "", value ? valueSize : 0)});
    const QByteArray v(value ? value : "", value ? qsizetype(valueSize) : 0);
    if (namedAs(key, "Content-Length")) {
        ++facts->contentLengths;
    } else if (namedAs(key, "Transfer-Encoding")) {
        ++facts->transferEncodings;
        facts->chunked = v.trimmed().compare("chunked", Qt::CaseInsensitive) == 0;
    } else if (namedAs(key, "Authorization") && facts->authorization.isNull()) {
        facts->authorization = v;
    } else if (namedAs(key, "Accept-Encoding")) {
        facts->acceptEncoding += (facts->acceptEncoding.isEmpty() ? "" : ",") + v;
    } else if (namedAs(key, "X-Forwarded-For")) {
        facts->forwardedFor += (facts->forwardedFor.isEmpty() ? "" : ",") + v;
    } else if (namedAs(key, "X-Request-Id")) {
        facts->requestId += (facts->requestId.isEmpty() ? "" : ",") + v;
    } else if (namedAs(key, "If-None-Match")) {
        facts->ifNoneMatch += (facts->ifNoneMatch.isEmpty() ? "" : ",") + v;
    } else if (namedAs(key, "Last-Event-ID")) {
        facts->lastEventId = v.size() <= kMaxEventIdBytes ? v.trimmed() : QByteArray("unknown");
    } else if (namedAs(key, "Idempotency-Key")) {
        // Lines of it joined with "," name no key of the allowed form.
        facts->idempotencyKey += (facts->hasIdempotencyKey ? "," : "") + v;
        facts->hasIdempotencyKey = true;
    } else if (namedAs(key, "If-Match")) {
        facts->ifMatch += (facts->ifMatch.isEmpty() ? "" : ",") + v;
        facts->hasIfMatch = true;
    }
    return MHD_YES;
}

MHD_Result collectQuery(void* cls, MHD_ValueKind, const char* key, const char* value) {
    auto* query = static_cast<QHash<QString, QString>*>(cls);
    const QString name = QString::fromUtf8(key ? key : "");
    if (!query->contains(name))
        query->insert(name, QString::fromUtf8(value ? value : ""));
    return MHD_YES;
}

// The peer address of a socket, for the log of a request cut off before
// its head was read.
QString peerOf(int fd) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (fd < 0 || ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0)
        return ClientAddress::peerText(nullptr);
    return ClientAddress::peerText(reinterpret_cast<const sockaddr*>(&peer));
}

// The budget's bounds: those given, the others from the machine's memory.
MemoryBudget::Limits budgetLimits(const FrontSettings& s) {
    MemoryBudget::Limits l = MemoryBudget::defaults(std::max(s.maxBody, s.maxPicture));
    if (s.memoryBudget > 0) {
        l.total = s.memoryBudget;
        l.perAddress = std::min(l.perAddress, l.total);
        l.perAccount = std::min(l.perAccount, l.total);
    }
    if (s.memoryPerAddress > 0)
        l.perAddress = s.memoryPerAddress;
    if (s.memoryPerAccount > 0)
        l.perAccount = s.memoryPerAccount;
    return l;
}

} // namespace

// A request with what its handler needs, taken from the head while the
// connection belongs to the I/O thread.
struct Request : Exchange {
    MHD_Connection* mhd = nullptr;
    // The library's copy of the request line, valid during a call of the
    // access handler only.
    const char* rawMethod = nullptr;
    const char* rawVersion = nullptr;
    const Route* route = nullptr;
    Call call;
    QByteArray authorization;
    QString address;
    Account account;
    bool hasBody = false;
    qint64 declaredLength = -1;
    qint64 bodyLimit = kSmallBodyLimit;
    // Suspended on its head while the token is looked up; the library calls
    // the handler with the head once more when it is resumed.
    bool headAgain = false;
    // Found while the connection was suspended, answered when it resumes.
    int refusal = 0;
    QString refusalDetail;
    bool draining = false;
    qint64 drained = 0;
    bool logged = false;
    Reservation memory;
    // The account's turn among its large replies, given back once this one
    // is sent (or its connection is gone); empty when it holds none.
    QString replyTurn;
    // Of an event stream: the id of the last event the client had.
    QByteArray lastEventId;
};

struct HttpFront::Impl {
    Api& api;
    FrontSettings settings;
    ClientAddress clients;
    int listenFd = -1;
    MHD_Daemon* daemon = nullptr;
    WorkerPool databaseWork;
    WorkerPool signInWork;
    WorkerPool tokenWork;
    ConnectionWatch watch;
    MemoryBudget budget;
    SharedWorkers shared;
    FairShare replyTurns;
    OpenStreams streams;

    // Connections admitted and not yet closed, at most --max-connections.
    std::atomic<int> admitted{0};
    bool admitConnection();

    std::mutex stopMutex;
    std::condition_variable stopSignal;
    bool stopRequested = false;
    std::atomic<bool> stopping{false};

    Impl(Api& a, FrontSettings s)
        : api(a), settings(std::move(s)), databaseWork(std::max(1, settings.threads)),
          signInWork(std::max(1, settings.signInThreads)), tokenWork(kTokenThreads),
          watch(settings.headTimeoutMs, settings.bodyTimeoutMs,
                [](ConnectionState& c) { timedOut(c); }),
          budget(budgetLimits(settings)),
          shared({std::max(1, settings.requestsPerAccount), settings.queuePerAccount,
                  std::chrono::milliseconds(settings.queueWaitMs)}),
          // A reply that waits its turn is never turned away: every one
          // waiting holds a place in its account's share of the workers, so
          // an account has at most requestsPerAccount of them.
          replyTurns({kLargeRepliesPerAccount, std::numeric_limits<int>::max(),
                      std::chrono::hours(24 * 365)}),
          streams(a.live(), budget, settings.streams) {}

    static void timedOut(ConnectionState& c);
    // Logs and counts a finished request; route is null for one without.
    static void log(const Exchange& exchange, int status, const Route* route);

    MHD_Result access(Request* request, const char* uploadData, size_t* uploadSize);
    void takeHead(Request* request);
    bool checkHead(Request* request, HeadFacts* facts);
    void identify(Request* request, const HeadFacts& facts);
    void answerUnrouted(Request* request, const RouteMatch& match);
    void refuse(Request* request, int status, const QString& detail);
    void refuseBeforeBody(Request* request, int status, const QString& detail);
    void expireWaitingEverySecond();
    void keepStreamsAlive();
    void openStream(Request* request, const StreamOpening& opening);
    void prepare(Request* request, const Route& route, std::string_view id, const HeadFacts& facts);
    void admitHead(Request* request);
    void startAuthentication(Request* request);
    void admitBody(Request* request);
    bool takeBody(Request* request, const char* data, size_t size);
    void dispatch(Request* request);
    bool runRequest(Request* request, const QString& account);
    void runSignIn(Request* request);
    void finishSignIn(Request* request, const SignInAttempt& attempt);
    bool parseBody(Request* request, QJsonObject* body);
    void hold(Request* request, const Reply& reply);
    void deliver(Request* request, const Reply& reply);
    bool deliverInTurn(Request* request, const Reply& reply, const QString& account);
};

namespace {

// A connection admitted on this thread whose start the library has not
// announced: it failed to set it up, and its place goes to the next one.
thread_local bool admissionUnclaimed = false;

} // namespace

// Each admitted connection is started by the library on the thread that
// admitted it, before that thread admits another.
bool HttpFront::Impl::admitConnection() {
    if (admissionUnclaimed)
        return true;
    int open = admitted.load();
    do {
        if (open >= settings.maxConnections) {
            Metrics::instance().connectionRefused();
            return false;
        }
    } while (!admitted.compare_exchange_weak(open, open + 1));
    admissionUnclaimed = true;
    return true;
}

void HttpFront::Impl::log(const Exchange& exchange, int status, const Route* route) {
    RequestLogEntry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - exchange.start)
            .count();
    entry.requestId = exchange.requestId;
    entry.method = exchange.method;
    entry.route = route ? QByteArray::fromStdString(routePattern(*route)) : "unmatched";
    entry.status = status;
    entry.bytesIn = exchange.bodyBytes;
    entry.bytesOut = exchange.sentBytes;
    entry.client = exchange.client;
    Metrics::instance().countRequest(route, status, entry.milliseconds / 1000, entry.bytesIn,
                                     entry.bytesOut);
    writeLogLine(requestLogLine(entry));
}

void HttpFront::Impl::timedOut(ConnectionState& c) {
    if (c.phase == ConnectionState::Draining)
        return; // answered already
    const bool body = c.phase == ConnectionState::Body;
    Exchange shown;
    shown.method = c.method;
    shown.target = c.target;
    shown.requestId = newRequestId();
    shown.client = peerOf(c.fd);
    shown.sentBytes =
        sendErrorAndClose(c.fd, 408,
                          body ? QStringLiteral("The request body did not arrive in time.")
                               : QStringLiteral("The request did not arrive in time."),
                          shown.requestId);
    log(shown, 408, nullptr);
}

// The part of the library's copy of the head after the request line; empty
// when it cannot be told.
std::string_view rawFields(const Request& request, const MHD_ConnectionInfo* size) {
    if (!request.rawMethod || !request.rawVersion || !size)
        return {};
    const char* begin = request.rawVersion + std::strlen(request.rawVersion);
    const char* end = request.rawMethod + size->header_size;
    if (begin < request.rawMethod || end < begin || size->header_size > kConnectionMemory)
        return {};
    return std::string_view(begin, size_t(end - begin));
}

bool HttpFront::Impl::checkHead(Request* request, HeadFacts* facts) {
    MHD_Connection* c = request->mhd;
    MHD_get_connection_values_n(c, MHD_HEADER_KIND, &collectHeader, facts);
    identify(request, *facts);
    const MHD_ConnectionInfo* size =
        MHD_get_connection_info(c, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    int refusal = 0;
    QString detail;
    const QString framing = headProblem(
        rawFields(*request, size), facts->fields,
        request->rawVersion && std::strcmp(request->rawVersion, MHD_HTTP_VERSION_1_1) == 0);
    if (facts->lines > kMaxHeaderLines || (size && size->header_size > kMaxHeadBytes)) {
        refusal = 431;
        detail = QStringLiteral("The request has more header lines or bytes than this server "
                                "accepts (%1 lines, %2 bytes at most).")
                     .arg(kMaxHeaderLines)
                     .arg(kMaxHeadBytes);
    } else if (facts->contentLengths > 1 || facts->transferEncodings > 1 ||
               (facts->transferEncodings == 1 && (facts->contentLengths > 0 || !facts->chunked))) {
        // Framing that two parsers could read differently is refused outright.
        refusal = 400;
        detail = QStringLiteral("The request's length is given more than once or in an "
                                "unsupported way.");
    } else if (!framing.isEmpty()) {
        refusal = 400;
        detail = framing;
    } else if (facts->contentLengths == 1) {
        const char* value = MHD_lookup_connection_value(c, MHD_HEADER_KIND, "Content-Length");
        bool ok = false;
        const qint64 length = QByteArray(value ? value : "").trimmed().toLongLong(&ok);
        if (ok && length > 0) {
            facts->declaredLength = length;
            facts->hasBody = true;
        }
    }
    facts->hasBody = facts->hasBody || facts->chunked;
    if (refusal == 0)
        return true;
    refuse(request, refusal, detail);
    return false;
}

// The library takes no answer once it reads a body, and closes at once after
// an answer given before it: the client, still sending, would often see the
// connection reset rather than the answer. So the answer is written here, and
// what the client still sends is read and dropped for a short while.
void HttpFront::Impl::refuse(Request* request, int status, const QString& detail) {
    // Nothing of the body is kept from here on, and the answer is this one.
    request->body = QByteArray();
    request->memory.release();
    request->answered = false;
    if (request->connection) {
        request->sentBytes =
            sendErrorAndClose(request->connection->fd, status, detail, request->requestId);
        request->connection->enter(ConnectionState::Draining);
    }
    log(*request, status, request->route);
    request->draining = true;
}

// Requests waiting in a queue that does not move are turned away in time too.
void HttpFront::Impl::expireWaitingEverySecond() {
    if (stopping)
        return;
    shared.expire();
    watch.runAt(ConnectionWatch::Clock::now() + std::chrono::seconds(1),
                [this] { expireWaitingEverySecond(); });
}

void HttpFront::Impl::keepStreamsAlive() {
    if (stopping)
        return;
    streams.keepAlive();
    watch.runAt(ConnectionWatch::Clock::now() +
                    std::chrono::milliseconds(settings.streams.keepAliveMs),
                [this] { keepStreamsAlive(); });
}

// The stream's answer goes out at once and stays open; from then on the
// connection is woken for each event and waits suspended in between.
void HttpFront::Impl::openStream(Request* request, const StreamOpening& opening) {
    Reply refusal;
    EventStream* stream =
        streams.open(request->mhd, opening, request->address, request->lastEventId, &refusal);
    if (!stream) {
        deliver(request, refusal);
        return;
    }
    // The system's buffer for the socket is bounded too, rather than grown
    // for a client that does not read.
    if (request->connection) {
        const int bytes = int(settings.streams.buffer);
        ::setsockopt(request->connection->fd, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
    }
    request->memory.release();
    request->answerStream(stream);
    MHD_resume_connection(request->mhd);
}

// A request without a body is answered as usual and its connection stays
// open; one with a body that was not read is refused as above.
void HttpFront::Impl::refuseBeforeBody(Request* request, int status, const QString& detail) {
    if (request->hasBody) {
        refuse(request, status, detail);
        return;
    }
    request->answerError(status, detail); // logged when sent
}

// A path without a route: 405 with the methods the path takes, or 404.
void HttpFront::Impl::answerUnrouted(Request* request, const RouteMatch& match) {
    if (match.allowed.empty()) {
        request->answerError(404, genericDetail(404, 0));
        return;
    }
    request->headers.emplace_back("Allow", match.allowed);
    request->answerError(405, genericDetail(405, 0));
}

// Who asks: the client address as resolved, and the request's id, its own
// only when it comes through a trusted proxy and is short and plain.
void HttpFront::Impl::identify(Request* request, const HeadFacts& facts) {
    const MHD_ConnectionInfo* info =
        MHD_get_connection_info(request->mhd, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    const QString peer = ClientAddress::peerText(info ? info->client_addr : nullptr);
    request->address = clients.resolve(peer, facts.forwardedFor);
    request->client = request->address;
    request->requestId =
        clients.trusts(peer) && usableRequestId(facts.requestId) ? facts.requestId : newRequestId();
}

void HttpFront::Impl::prepare(Request* request, const Route& route, std::string_view id,
                              const HeadFacts& facts) {
    MHD_Connection* c = request->mhd;
    request->route = &route;
    request->bodyLimit = route.bodyLimit(settings.maxBody, settings.maxPicture);
    // Every answer about a picture names the largest one taken, so that a
    // client asking whether a picture is here learns it before it sends a
    // body only to have it refused on its head.
    if (std::string_view(route.path) == kPictureRoutePath)
        request->headers.emplace_back(kMaxPictureHeader, std::to_string(settings.maxPicture));
    request->call.headOnly = request->method == "HEAD";
    request->authorization = facts.authorization;
    request->call.id = QString::fromUtf8(id.data(), qsizetype(id.size()));
    MHD_get_connection_values(c, MHD_GET_ARGUMENT_KIND, &collectQuery, &request->call.query);
    request->call.hasExpectedVersions = facts.hasIfMatch;
    if (facts.hasIfMatch)
        request->call.expectedVersions = parseEntityTags(facts.ifMatch);
    request->call.versionsHeld = parseEntityTags(facts.ifNoneMatch);
    request->call.hasIdempotencyKey = facts.hasIdempotencyKey;
    request->call.idempotencyKey = facts.idempotencyKey;
    request->lastEventId = facts.lastEventId;
    request->acceptsGzip = acceptsGzip(
        std::string_view(facts.acceptEncoding.constData(), size_t(facts.acceptEncoding.size())));
    if (route.admission != Route::AtOnce)
        request->memory.start(&budget, request->address);
}

MHD_Result HttpFront::Impl::access(Request* request, const char* uploadData, size_t* uploadSize) {
    if (!request->headChecked) {
        request->headChecked = true;
        takeHead(request);
        return MHD_YES;
    }
    if (request->headAgain) {
        request->headAgain = false;
        admitBody(request);
        if (*uploadSize == 0 || request->draining)
            return MHD_YES;
    }
    if (request->draining) {
        // Up to kDrainBytes more within the drain deadline, then the
        // connection is dropped; also once the request is all in.
        const bool more = *uploadSize > 0;
        request->drained += qint64(*uploadSize);
        *uploadSize = 0;
        return more && request->drained <= kDrainBytes ? MHD_YES : MHD_NO;
    }
    if (*uploadSize > 0) {
        takeBody(request, uploadData, *uploadSize);
        *uploadSize = 0;
        return MHD_YES;
    }
    if (request->connection)
        request->connection->enter(ConnectionState::Busy);
    if (request->answered) {
        const bool queued = request->queue(request->mhd);
        // Logged and counted before the answer goes out (after this call
        // returns), so that whoever has read it finds it in both.
        log(*request, request->status, request->route);
        request->logged = true;
        return queued ? MHD_YES : MHD_NO;
    }
    // The request goes to a worker; the connection waits without a thread.
    MHD_suspend_connection(request->mhd);
    dispatch(request);
    return MHD_YES;
}

// The head is in: it is checked, its route found, and the request admitted
// as the route says, all before any of the body is read.
void HttpFront::Impl::takeHead(Request* request) {
    HeadFacts facts;
    if (request->connection) {
        watch.setRequest(request->connection, request->method, request->target);
        request->connection->enter(ConnectionState::Busy);
    }
    if (!checkHead(request, &facts))
        return;
    request->hasBody = facts.hasBody;
    request->declaredLength = facts.declaredLength;
    const QByteArray path = requestPath(request->target);
    const RouteMatch match =
        findRoute(request->method, std::string_view(path.constData(), size_t(path.size())));
    if (match.route)
        prepare(request, *match.route, match.id, facts);
    if (request->declaredLength > request->bodyLimit) {
        refuse(request, 413, genericDetail(413, request->bodyLimit));
        return;
    }
    if (!match.route) {
        answerUnrouted(request, match);
        // What body there is, is read and dropped.
        if (request->connection && request->hasBody)
            request->connection->enter(ConnectionState::Body);
        return;
    }
    admitHead(request);
}

// What the route asks of a request on its head: nothing for one answered at
// once, the bearer token for one that needs it, and room for its body.
void HttpFront::Impl::admitHead(Request* request) {
    const Route& route = *request->route;
    if (route.pool == Route::IoThread) {
        // Cheap answers, given at once; nothing of a body is kept.
        request->answer(runHandler(api, route, request->account, &request->body, &request->call));
        if (request->connection && request->hasBody)
            request->connection->enter(ConnectionState::Body);
        return;
    }
    if (route.needsToken) {
        // Checked before any of the body is read: a request without a
        // valid token costs nothing more than its head.
        if (!hasBearerToken(request->authorization)) {
            refuseBeforeBody(request, 401,
                             QStringLiteral("This request needs a bearer token: sign in first."));
            return;
        }
        startAuthentication(request);
        return;
    }
    admitBody(request);
}

// The token is looked up on a token worker, in the client address's share
// of them, while the connection waits suspended without reading the body.
void HttpFront::Impl::startAuthentication(Request* request) {
    request->headAgain = true;
    MHD_suspend_connection(request->mhd);
    const auto resume = [request] { MHD_resume_connection(request->mhd); };
    shared.run(
        QStringLiteral("address ") + request->address, 0, tokenWork,
        [this, request, resume] {
            Reply refusal;
            if (!authenticate(api, request->authorization, &request->account, &refusal)) {
                request->refusal = refusal.status;
                request->refusalDetail = refusal.body.value(QStringLiteral("detail")).toString();
            }
            resume();
            return true;
        },
        [request, resume] {
            request->refusal = 503;
            resume();
        });
}

// After the head and the token: the body's declared length must fit in the
// memory budget before any of it is read.
void HttpFront::Impl::admitBody(Request* request) {
    if (request->refusal != 0) {
        refuseBeforeBody(request, request->refusal,
                         request->refusalDetail.isEmpty() ? genericDetail(request->refusal, 0)
                                                          : request->refusalDetail);
        return;
    }
    if (!request->account.id.isEmpty())
        request->memory.setAccount(request->account.id);
    if (request->declaredLength > 0) {
        if (!request->memory.growTo(request->declaredLength)) {
            refuse(request, 503, genericDetail(503, 0));
            return;
        }
        if (request->route && request->route->takesBody())
            request->body.reserve(qsizetype(request->declaredLength));
    }
    if (request->connection && request->hasBody)
        request->connection->enter(ConnectionState::Body);
}

// A piece of the body: counted against the route's limit and the memory
// budget (a chunked body as it grows), kept when the route reads it.
bool HttpFront::Impl::takeBody(Request* request, const char* data, size_t size) {
    request->bodyBytes += qint64(size);
    if (request->bodyBytes > request->bodyLimit) {
        refuse(request, 413, genericDetail(413, request->bodyLimit));
        return false;
    }
    if (!request->memory.growTo(request->bodyBytes)) {
        refuse(request, 503, genericDetail(503, 0));
        return false;
    }
    if (request->route && request->route->takesBody())
        request->body.append(data, qsizetype(size));
    return true;
}

// The body is in: the request goes to its route's workers, within its
// account's share of them when the route's admission says so.
void HttpFront::Impl::dispatch(Request* request) {
    const Route& route = *request->route;
    const bool signIn = route.pool == Route::SignInWorkers;
    WorkerPool& workers = signIn ? signInWork : databaseWork;
    if (route.admission != Route::Shared) {
        workers.post([this, request, signIn] {
            if (signIn)
                runSignIn(request);
            else
                runRequest(request, {});
        });
        return;
    }
    const QString account = QStringLiteral("account ") + request->account.id;
    shared.run(
        account, request->bodyBytes, workers,
        [this, request, signIn, account] {
            if (!signIn)
                return runRequest(request, account);
            runSignIn(request);
            return true;
        },
        [this, request] { deliver(request, Reply::error(503, genericDetail(503, 0))); });
}

bool HttpFront::Impl::parseBody(Request* request, QJsonObject* body) {
    Reply refusal;
    if (::parseBody(&request->body, &request->call, body, &refusal))
        return true;
    deliver(request, refusal);
    return false;
}

// False when the reply waits its turn, holding the account's place among the
// workers until it goes out.
bool HttpFront::Impl::runRequest(Request* request, const QString& account) {
    const Reply reply =
        runHandler(api, *request->route, request->account, &request->body, &request->call);
    if (reply.stream) {
        openStream(request, *reply.stream);
        return true;
    }
    if (account.isEmpty()) {
        deliver(request, reply);
        return true;
    }
    return deliverInTurn(request, reply, account);
}

void HttpFront::Impl::runSignIn(Request* request) {
    QJsonObject body;
    if (!parseBody(request, &body))
        return;
    const auto start = std::get<Api::SignInStart>(request->route->handler);
    const SignInAttempt attempt = (api.*start)(body, request->address);
    const qint64 wait = attempt.checkAt - QDateTime::currentMSecsSinceEpoch();
    if (attempt.decided || wait <= 0) {
        finishSignIn(request, attempt);
        return;
    }
    // Checks for an e-mail under attack are spaced out; the attempt waits
    // its turn without holding a worker.
    watch.runAt(ConnectionWatch::Clock::now() + std::chrono::milliseconds(wait),
                [this, request, attempt] {
                    signInWork.post([this, request, attempt] { finishSignIn(request, attempt); });
                });
}

void HttpFront::Impl::finishSignIn(Request* request, const SignInAttempt& attempt) {
    deliver(request, api.finishSignIn(attempt));
}

// The answer, with its room in the memory budget.
void HttpFront::Impl::hold(Request* request, const Reply& reply) {
    request->answer(reply);
    // The body is gone by now; the reply is held until the client has read
    // it. A large reply to a read that does not fit is not sent: the
    // client may ask again. A write's answer always goes out, since what it
    // did is done.
    const qint64 size = request->payloadSize();
    request->memory.release();
    const bool read = request->method == "GET" || request->method == "HEAD";
    if (read && size >= kCountedReply && !request->memory.growTo(size)) {
        request->payload.clear();
        request->sharedPayload.reset();
        request->headers.clear();
        request->answer(Reply::error(503, genericDetail(503, 0)));
    } else {
        request->memory.force(size);
    }
}

void HttpFront::Impl::deliver(Request* request, const Reply& reply) {
    hold(request, reply);
    MHD_resume_connection(request->mhd);
}

// A large reply goes out once its account has fewer than
// kLargeRepliesPerAccount on their way. Until then its connection waits
// suspended, holding no thread or database connection but its place in the
// account's share of the workers, so that the account runs no more requests
// to pile up replies meanwhile; the turns pass on in order. False when the
// reply waits (or went out in its turn and gave the place back).
bool HttpFront::Impl::deliverInTurn(Request* request, const Reply& reply, const QString& account) {
    hold(request, reply);
    if (request->payloadSize() < kLargeReply) {
        MHD_resume_connection(request->mhd);
        return true;
    }
    // Set before the turn can start: once resumed, the request belongs to
    // its I/O thread, which gives the turn back when the request ends.
    request->replyTurn = account;
    const auto send = [this, request, account] {
        shared.release(account);
        MHD_resume_connection(request->mhd);
    };
    replyTurns.post(account, send, send);
    return false;
}

namespace {

void* startRequest(void* cls, const char* uri, MHD_Connection* c) {
    auto* request = new Request;
    request->target = QByteArray(uri ? uri : "");
    request->mhd = c;
    const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    if (info && info->socket_context)
        request->connection = static_cast<ConnectionState*>(info->socket_context);
    (void)cls;
    return request;
}

} // namespace

HttpFront::HttpFront(Api& api, FrontSettings settings)
    : d(std::make_unique<Impl>(api, std::move(settings))) {
    QString bad;
    d->clients.setTrustedProxies(d->settings.trustedProxies, &bad);
}

HttpFront::~HttpFront() {
    if (d->listenFd >= 0)
        ::close(d->listenFd);
}

int HttpFront::bind() {
    int port = -1;
    d->listenFd = listenOn(d->settings.host, d->settings.port, &port);
    return d->listenFd < 0 ? -1 : port;
}

QByteArray HttpFront::metricsText() const {
    QByteArray text = Metrics::instance().render();
    text += "# HELP velmora_worker_queue_depth Requests waiting for a worker thread now, by pool.\n"
            "# TYPE velmora_worker_queue_depth gauge\n";
    text += "velmora_worker_queue_depth{pool=\"database\"} " +
            QByteArray::number(d->databaseWork.queued()) + '\n';
    text += "velmora_worker_queue_depth{pool=\"sign_in\"} " +
            QByteArray::number(d->signInWork.queued()) + '\n';
    text += "velmora_worker_queue_depth{pool=\"token\"} " +
            QByteArray::number(d->tokenWork.queued()) + '\n';
    text += "# HELP velmora_database_pool_waits_total Requests that found every worker, and so "
            "every database connection, of their pool busy.\n"
            "# TYPE velmora_database_pool_waits_total counter\n";
    text += "velmora_database_pool_waits_total{pool=\"database\"} " +
            QByteArray::number(d->databaseWork.waits()) + '\n';
    text += "velmora_database_pool_waits_total{pool=\"sign_in\"} " +
            QByteArray::number(d->signInWork.waits()) + '\n';
    text += "velmora_database_pool_waits_total{pool=\"token\"} " +
            QByteArray::number(d->tokenWork.waits()) + '\n';
    return text;
}

bool HttpFront::serve() {
    if (d->listenFd < 0)
        return false;
    const auto access = [](void* cls, MHD_Connection* c, const char* /*url*/, const char* method,
                           const char* version, const char* uploadData, size_t* uploadSize,
                           void** context) -> MHD_Result {
        auto* request = static_cast<Request*>(*context);
        if (!request) // not possible with the URI callback set, but cheap to guard
            return MHD_NO;
        if (request->method.isEmpty())
            request->method = QByteArray(method ? method : "");
        request->mhd = c;
        request->rawMethod = method;
        request->rawVersion = version;
        const MHD_Result result = static_cast<Impl*>(cls)->access(request, uploadData, uploadSize);
        request->rawMethod = nullptr;
        request->rawVersion = nullptr;
        return result;
    };
    const auto completed = [](void* cls, MHD_Connection* c, void** context,
                              MHD_RequestTerminationCode) {
        auto* request = static_cast<Request*>(*context);
        *context = nullptr;
        if (!request)
            return;
        Impl* impl = static_cast<Impl*>(cls);
        int status = request->answered ? request->status : 0;
        if (status == 0) { // an error the library answered itself
            const MHD_ConnectionInfo* info =
                MHD_get_connection_info(c, MHD_CONNECTION_INFO_HTTP_STATUS);
            status = info ? int(info->http_status) : 0;
        }
        const bool cutOff = request->connection && request->connection->timedOut;
        if (status > 0 && !cutOff && !request->logged) {
            if (request->requestId.isEmpty()) { // refused by the library before its head was read
                request->requestId = newRequestId();
                request->client = peerOf(request->connection ? request->connection->fd : -1);
            }
            impl->log(*request, status, request->route);
        }
        if (request->bodyBytes > kLargeRequest || qint64(request->payload.size()) > kLargeRequest ||
            request->body.capacity() > kLargeRequest)
            impl->watch.releaseMemorySoon();
        if (request->connection && !cutOff)
            request->connection->enter(ConnectionState::Head);
        if (!request->replyTurn.isEmpty())
            impl->replyTurns.done(request->replyTurn);
        delete request;
    };
    const auto connectionEvent = [](void* cls, MHD_Connection* c, void** socketContext,
                                    MHD_ConnectionNotificationCode code) {
        Impl* impl = static_cast<Impl*>(cls);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            const MHD_ConnectionInfo* info =
                MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
            auto* state = new ConnectionState(info ? info->connect_fd : -1);
            impl->watch.add(state);
            *socketContext = state;
            admissionUnclaimed = false;
            Metrics::instance().connectionOpened();
        } else if (auto* state = static_cast<ConnectionState*>(*socketContext)) {
            --impl->admitted;
            Metrics::instance().connectionClosed();
            impl->watch.remove(state);
            delete state;
            *socketContext = nullptr;
        }
    };
    const MHD_AccessHandlerCallback accessHandler = access;
    const MHD_RequestCompletedCallback completedHandler = completed;
    const MHD_NotifyConnectionCallback connectionHandler = connectionEvent;
    void* (*uriHandler)(void*, const char*, MHD_Connection*) = &startRequest;
    // The library's messages are not shown; the one it gives for a connection
    // it closes at once for a connection limit is counted (it has no other
    // way to tell).
    const auto libraryMessage = [](void*, const char* format, va_list) {
        if (format && std::strstr(format, "reached connection limit"))
            Metrics::instance().connectionRefused();
    };
    const MHD_LogCallback messageHandler = libraryMessage;
    // --max-connections is kept here rather than by the library: a pool
    // thread of the library that reaches its share of the limit takes the
    // listening socket out of its epoll set, which races the same step of
    // MHD_quiesce_daemon at a stop and aborts the process. The library's own
    // limit is set where no thread reaches its share.
    const auto admitConnection = [](void* cls, const sockaddr*, socklen_t) -> MHD_Result {
        return static_cast<Impl*>(cls)->admitConnection() ? MHD_YES : MHD_NO;
    };
    const MHD_AcceptPolicyCallback acceptPolicy = admitConnection;
    const unsigned ioThreads = unsigned(std::max(1, d->settings.ioThreads));
    const unsigned libraryLimit = (unsigned(d->settings.maxConnections) + 64) * ioThreads;
    const unsigned flags =
        MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG;
    d->daemon = MHD_start_daemon(
        flags, 0, acceptPolicy, d.get(), accessHandler, d.get(), MHD_OPTION_LISTEN_SOCKET,
        d->listenFd, MHD_OPTION_THREAD_POOL_SIZE, ioThreads, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
        size_t(kConnectionMemory), MHD_OPTION_CONNECTION_LIMIT, libraryLimit,
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, unsigned(d->settings.maxConnectionsPerAddress),
        MHD_OPTION_CONNECTION_TIMEOUT, unsigned(d->settings.idleTimeoutSeconds),
        MHD_OPTION_URI_LOG_CALLBACK, uriHandler, d.get(), MHD_OPTION_NOTIFY_COMPLETED,
        completedHandler, d.get(), MHD_OPTION_NOTIFY_CONNECTION, connectionHandler, d.get(),
        MHD_OPTION_EXTERNAL_LOGGER, messageHandler, nullptr, MHD_OPTION_SIGPIPE_HANDLED_BY_APP, 1,
        MHD_OPTION_END);
    if (!d->daemon)
        return false;
    d->expireWaitingEverySecond();
    d->keepStreamsAlive();
    {
        std::unique_lock<std::mutex> lock(d->stopMutex);
        d->stopSignal.wait(lock, [this] { return d->stopRequested; });
    }
    // No new connections; finish the work under way, so that every waiting
    // connection is resumed before the library lets go of it.
    const int listening = MHD_quiesce_daemon(d->daemon);
    d->stopping = true;
    // Replies waiting their turn go out now, so that every connection is
    // resumed; so do those made from here on.
    d->replyTurns.stopQueueing();
    d->watch.runPendingNow();
    d->signInWork.finish();
    d->tokenWork.finish();
    d->databaseWork.finish();
    // Every stream ends, and is resumed for it; one opened from here on
    // is refused.
    d->streams.closeAll();
    d->watch.stop();
    MHD_stop_daemon(d->daemon);
    d->daemon = nullptr;
    if (listening >= 0)
        ::close(listening);
    d->listenFd = -1;
    return true;
}

void HttpFront::stop() {
    {
        const std::lock_guard<std::mutex> lock(d->stopMutex);
        d->stopRequested = true;
    }
    d->stopSignal.notify_all();
}
