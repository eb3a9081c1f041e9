#pragma once

#include "server/api.h"

#include <QByteArray>
#include <string>
#include <string_view>

// The largest body of a sign-in, and of the routes whose bodies hold a few
// short members (or none: what such a route is sent is read and dropped).
constexpr qint64 kSignInBodyLimit = 4 * 1024;
constexpr qint64 kSmallBodyLimit = 16 * 1024;

// A path the service answers, the method it takes there and what the
// request needs before its handler runs.
struct Route {
    enum Body { NoBody, SmallBody, Document };

    const char* method;
    const char* path; // with a trailing "/": the rest of the path is the id
    bool needsToken;
    Body body;
    Api::Handler handler; // none for the sign-in, which runs in two steps

    bool takesBody() const { return body != NoBody; }
    // The largest body this route accepts, given the one for documents.
    qint64 bodyLimit(qint64 documentLimit) const;
};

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

// Runs a request on a route that has a handler, for an authenticated
// caller (any account for routes that need no token): reads the body when
// the route takes one, and calls the handler.
Reply runHandler(Api& api, const Route& route, const Account& caller, QByteArray* body, Call* call);

// Both: checks the bearer token when the route needs one, then runs the handler.
Reply runRoute(Api& api, const Route& route, const QByteArray& authorization, QByteArray* body,
               Call* call);
