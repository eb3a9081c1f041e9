#pragma once

#include "server/api.h"

#include <QByteArray>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The largest body of a sign-in, and of the routes whose bodies hold a few
// short members (or none: what such a route is sent is read and dropped).
constexpr qint64 kSignInBodyLimit = 4 * 1024;
constexpr qint64 kSmallBodyLimit = 16 * 1024;
// The largest picture taken when the operator names no other (--max-picture).
constexpr qint64 kDefaultPictureLimit = 32 * 1024 * 1024;
// The pictures' routes, whose every answer names that limit in this header.
constexpr std::string_view kPictureRoutePath = "/api/pictures/";
constexpr const char* kMaxPictureHeader = "Velmora-Max-Picture-Bytes";

// A path the service answers, the method it takes there, what answers it,
// where that runs and what a request must pass before it does.
struct Route {
    // Where the handler runs.
    enum Pool {
        IoThread,        // at once, on the I/O thread that read the head: cheap answers only
        SignInWorkers,   // the sign-in's own workers, apart from everything else
        DatabaseWorkers, // the database workers
    };
    // The body the route takes: its limit, and whether the handler gets it.
    enum Body {
        NoBody,     // up to kSmallBodyLimit, read and dropped
        SignInBody, // up to kSignInBodyLimit
        SmallBody,  // up to kSmallBodyLimit
        Document,   // up to the limit for presentations (--max-body)
        Picture,    // up to the limit for pictures (--max-picture), handed over as it is
    };
    // What a request gets before its handler runs, past its body limit.
    enum Admission {
        AtOnce,   // nothing: it is answered as soon as its head is in
        Budgeted, // room for its body in the memory budget of its client address
        Shared,   // that, in its account's part too, and a place in its account's
                  // share of the workers; a body over kLargeBody also waits for one
                  // of the few places for such bodies
    };
    // How the route counts against its caller's rates, once the request's
    // form has passed the route's check.
    enum Rate {
        Unmetered,  // no count
        Write,      // one of the account's writes (WriteRules), refused with 429 past them
        KeyedWrite, // a write, but a repeat under an earlier Idempotency-Key of the
                    // account is answered as the first was, as a read, uncounted
    };
    // A handler of the caller and the call, or the sign-in, which has no
    // caller yet and runs in two steps so that its wait holds no worker.
    using Handler = std::variant<Api::Handler, Api::SignInStart>;

    const char* method;
    // With a trailing "/": the rest of the path is the id. With "{}": the
    // id's segment there (see pathMatches in router.cpp).
    const char* path;
    Handler handler;
    Pool pool;
    bool needsToken; // the bearer token is checked on the head, before any of the body
    Body body;
    Admission admission;
    Rate rate;
    Api::RequestCheck check; // the request's form, before its rate counts; or none

    bool takesBody() const { return body != NoBody; }
    // The largest body this route accepts, given those for documents and pictures.
    qint64 bodyLimit(qint64 documentLimit, qint64 pictureLimit = kDefaultPictureLimit) const;
};

// A body over this size takes several times its size while it is parsed and
// stored; only kLargeBodiesAtOnce such are handled at once.
constexpr qint64 kLargeBody = 4 * 1024 * 1024;
constexpr int kLargeBodiesAtOnce = 2;

// Every route, in the order they are listed in an Allow header.
std::span<const Route> allRoutes();

// The route's path as a pattern, "/api/documents/{id}" for one that takes an id.
std::string routePattern(const Route& route);

// Where a request goes. Without a route, allowed lists the methods its path
// takes ("GET, PUT"), and is empty for a path the service does not know.
struct RouteMatch {
    const Route* route = nullptr;
    std::string_view id; // within the path given to findRoute
    std::string allowed;
};

// The path of a request target as sent: before the query, percent-decoded.
QByteArray requestPath(const QByteArray& target);

// The route for method at path (decoded); HEAD goes where GET does.
RouteMatch findRoute(const QByteArray& method, std::string_view path);

// Reads a request body into *body, its object members into
// call->objectTexts as compact text. *text is released either way. False,
// with the 400 answer in *refusal, when the body is not a JSON object, not
// UTF-8, or holds half a surrogate pair.
bool parseBody(QByteArray* text, Call* call, QJsonObject* body, Reply* refusal);

// Whether authorization has the form "Bearer <token>"; the token is not looked up.
bool hasBearerToken(const QByteArray& authorization);

// The account whose bearer token authorization carries. Otherwise false,
// with the answer (401, or 503 when the database failed) in *refusal.
bool authenticate(Api& api, const QByteArray& authorization, Account* account, Reply* refusal);

// Runs a request on a route whose handler takes the caller and the call,
// for an authenticated caller (any account for routes that need no token):
// reads the body when the route takes one (a picture's bytes go to
// call->bytes as they are), checks the request's form and counts it
// against the route's rate, and calls the handler.
Reply runHandler(Api& api, const Route& route, const Account& caller, QByteArray* body, Call* call);

// Both: checks the bearer token when the route needs one, then runs the handler.
Reply runRoute(Api& api, const Route& route, const QByteArray& authorization, QByteArray* body,
               Call* call);
