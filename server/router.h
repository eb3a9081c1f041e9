#pragma once

#include "server/api.h"

#include <QByteArray>
#include <string>
#include <string_view>

// A path the service answers, the method it takes there and what the
// request needs before its handler runs.
struct Route {
    const char* method;
    const char* path; // with a trailing "/": the rest of the path is the id
    bool needsToken;
    bool takesBody;
    Api::Handler handler; // none for the sign-in, which runs in two steps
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

// Runs a request on a route that has a handler: checks the bearer token in
// authorization, reads the body when the route takes one, and calls the
// handler.
Reply runRoute(Api& api, const Route& route, const QByteArray& authorization, QByteArray* body,
               Call* call);
