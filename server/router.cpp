#include "server/router.h"

#include "server/jsonscan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// The health check and the downloads need nothing and are answered at
// once; the sign-in has no account yet and workers of its own; every other
// route needs a token and shares the database workers between accounts.
// Every route that changes what an account stores counts as one of its
// writes, once its request has the right form.
const Route kRoutes[] = {
    {"GET", "/api/health", &Api::health, Route::IoThread, false, Route::NoBody, Route::AtOnce,
     Route::Unmetered, nullptr},
    {"GET", "/downloads/", &Api::fetchDownload, Route::IoThread, false, Route::NoBody,
     Route::AtOnce, Route::Unmetered, nullptr},
    {"POST", "/api/auth/native-login", &Api::beginSignIn, Route::SignInWorkers, false,
     Route::SignInBody, Route::Budgeted, Route::Unmetered, nullptr},
    {"POST", "/api/auth/logout", &Api::signOut, Route::DatabaseWorkers, true, Route::NoBody,
     Route::Shared, Route::Unmetered, nullptr},
    {"GET", "/api/documents", &Api::listDocuments, Route::DatabaseWorkers, true, Route::NoBody,
     Route::Shared, Route::Unmetered, nullptr},
    {"POST", "/api/documents", &Api::createDocument, Route::DatabaseWorkers, true, Route::Document,
     Route::Shared, Route::KeyedWrite, &Api::checkNewDocument},
    {"GET", "/api/documents/", &Api::getDocument, Route::DatabaseWorkers, true, Route::NoBody,
     Route::Shared, Route::Unmetered, nullptr},
    {"PUT", "/api/documents/", &Api::saveDocument, Route::DatabaseWorkers, true, Route::Document,
     Route::Shared, Route::Write, &Api::checkSave},
    {"PATCH", "/api/documents/", &Api::renameDocument, Route::DatabaseWorkers, true,
     Route::SmallBody, Route::Shared, Route::Write, &Api::checkRename},
    {"DELETE", "/api/documents/", &Api::deleteDocument, Route::DatabaseWorkers, true, Route::NoBody,
     Route::Shared, Route::Write, &Api::checkDelete},
    {"GET", "/api/documents/{}/shares", &Api::listShares, Route::DatabaseWorkers, true,
     Route::NoBody, Route::Shared, Route::Unmetered, nullptr},
    {"PUT", "/api/documents/{}/shares/", &Api::putShare, Route::DatabaseWorkers, true,
     Route::SmallBody, Route::Shared, Route::Write, &Api::checkPutShare},
    {"DELETE", "/api/documents/{}/shares/", &Api::deleteShare, Route::DatabaseWorkers, true,
     Route::NoBody, Route::Shared, Route::Write, &Api::checkDeleteShare},
    {"GET", "/api/documents/{}/events", &Api::openEvents, Route::DatabaseWorkers, true,
     Route::NoBody, Route::Shared, Route::Unmetered, nullptr},
    {"GET", "/api/me", &Api::me, Route::DatabaseWorkers, true, Route::NoBody, Route::Shared,
     Route::Unmetered, nullptr},
    {"GET", "/api/updates", &Api::updates, Route::DatabaseWorkers, true, Route::NoBody,
     Route::Shared, Route::Unmetered, nullptr},
    {"POST", "/api/download/qt/", &Api::download, Route::DatabaseWorkers, true, Route::NoBody,
     Route::Shared, Route::Unmetered, nullptr},
    {"GET", "/api/drive/files", &Api::driveFiles, Route::DatabaseWorkers, true, Route::NoBody,
     Route::Shared, Route::Unmetered, nullptr},
    {"POST", "/api/drive/save", &Api::driveSave, Route::DatabaseWorkers, true, Route::SmallBody,
     Route::Shared, Route::Write, &Api::checkDriveSave},
    {"POST", "/api/drive/import", &Api::driveImport, Route::DatabaseWorkers, true, Route::SmallBody,
     Route::Shared, Route::Write, &Api::checkDriveImport},
    {"GET", "/api/pictures/", &Api::getPicture, Route::DatabaseWorkers, true, Route::NoBody,
     Route::Shared, Route::Unmetered, nullptr},
    {"PUT", "/api/pictures/", &Api::putPicture, Route::DatabaseWorkers, true, Route::Picture,
     Route::Shared, Route::Write, &Api::checkPictureHash},
};

// A pattern ends in "/" when the rest of the path is the id, which is one
// segment; or it holds "{}" for that segment, then a fixed part, and when
// that too ends in "/" a last part that may be anything (an e-mail). The id
// is then all of the path after the first "{}", for the handler to take apart.
bool pathMatches(const Route& route, std::string_view path, std::string_view* id) {
    const std::string_view pattern = route.path;
    const size_t hole = pattern.find("{}");
    if (hole == std::string_view::npos) {
        if (pattern.back() != '/')
            return path == pattern;
        if (path.size() <= pattern.size() || path.substr(0, pattern.size()) != pattern)
            return false;
        *id = path.substr(pattern.size());
        return id->find('/') == std::string_view::npos;
    }
    const std::string_view prefix = pattern.substr(0, hole);
    const std::string_view suffix = pattern.substr(hole + 2);
    if (path.size() <= prefix.size() || path.substr(0, prefix.size()) != prefix)
        return false;
    const std::string_view rest = path.substr(prefix.size());
    const size_t slash = rest.find('/');
    if (slash == 0 || slash == std::string_view::npos)
        return false;
    const std::string_view after = rest.substr(slash);
    const bool matches = suffix.back() == '/' ? after.size() > suffix.size() &&
                                                    after.substr(0, suffix.size()) == suffix
                                              : after == suffix;
    if (matches)
        *id = rest;
    return matches;
}

// A body is checked and taken apart without a parsed tree of its object
// members, which go to the handler as compact text, exactly as sent but for
// the white space between tokens: whatever the size of the body, what is
// stored is what the client wrote, numbers with all their digits. Only the
// other members (strings, numbers of the request itself) are parsed.
bool scanBody(const QByteArray& text, Call* call) {
    QList<JsonScan::Member> members;
    if (!JsonScan::objectMembers(text, &members))
        return false;
    QByteArray small = "{";
    // When a name is listed twice the later member wins, whatever the kinds. An object followed by
    // a number is removed from objectTexts; a number followed by an object still gets into small,
    // and the last loop takes it out of the body again.
    for (const JsonScan::Member& m : std::as_const(members)) {
        const char* value = text.constData() + m.begin;
        if (m.isObject) {
            call->objectTexts.insert(m.key, JsonScan::compact(value, text.constData() + m.end));
            continue;
        }
        call->objectTexts.remove(m.key);
        if (small.size() > 1)
            small += ',';
        // QJsonDocument writes only arrays and objects, so the key is wrapped in an array to have
        // it quoted and escaped, and the brackets are cut off: title becomes ["title"], then
        // "title" with its quotes.
        small += QJsonDocument(QJsonArray{m.key}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
        small += ':';
        // The value has no terminator of its own inside text, so its length must be given.
        small.append(value, m.end - m.begin);
    }
    small += '}';
    call->body = QJsonDocument::fromJson(small).object();
    for (auto it = call->objectTexts.cbegin(); it != call->objectTexts.cend(); ++it)
        call->body.remove(it.key());
    return true;
}

} // namespace

// NoBody gets the small limit and not zero, so a short body sent to such a route is still within
// bounds. Without a default label a compiler can warn of a Body value that has no case.
qint64 Route::bodyLimit(qint64 documentLimit, qint64 pictureLimit) const {
    switch (body) {
    case Document:
        return documentLimit;
    case Picture:
        return pictureLimit;
    case SignInBody:
        return kSignInBodyLimit;
    case NoBody:
    case SmallBody:
        break;
    }
    return kSmallBodyLimit;
}

std::span<const Route> allRoutes() {
    return kRoutes;
}

std::string routePattern(const Route& route) {
    std::string path = route.path;
    const size_t hole = path.find("{}");
    if (hole == std::string::npos)
        return path.back() == '/' ? path + "{id}" : path;
    path.replace(hole, 2, "{id}");
    return path.back() == '/' ? path + "{email}" : path;
}

QByteArray requestPath(const QByteArray& target) {
    // The query is cut off before decoding, so an encoded question mark stays in the path:
    // "/api/documents/a%3Fb?x=1" gives "/api/documents/a?b".
    const qsizetype queryAt = target.indexOf('?');
    return QByteArray::fromPercentEncoding(target.left(queryAt < 0 ? target.size() : queryAt));
}

// Goes on after a hit, because allowed collects the methods of every row whose path matches:
// DELETE on "/api/me" leaves route null and allowed "GET". Were two rows to match both path and
// method, the later would win. The id points into path, which must outlive the result.
RouteMatch findRoute(const QByteArray& method, std::string_view path) {
    RouteMatch match;
    for (const Route& r : kRoutes) {
        std::string_view id;
        if (!pathMatches(r, path, &id))
            continue;
        match.allowed += (match.allowed.empty() ? "" : ", ") + std::string(r.method);
        // Methods are compared with their case. HEAD borrows the GET row but is not itself added
        // to allowed.
        if (method == r.method || (method == "HEAD" && std::string_view(r.method) == "GET")) {
            match.route = &r;
            match.id = id;
        }
    }
    return match;
}

// The scanner alone decides whether a body is taken; a refused one leaves call as it was.
bool parseBody(QByteArray* text, Call* call, QJsonObject* body, Reply* refusal) {
    if (scanBody(*text, call)) {
        *text = QByteArray();
        *body = call->body;
        return true;
    }
    // The scanner refused the body; the usual parser tells where and why.
    QJsonParseError error;
    // This second parse only words the answer: even when it succeeds, the request is refused.
    const QJsonDocument doc = QJsonDocument::fromJson(*text, &error);
    *text = QByteArray();
    if (error.error != QJsonParseError::NoError) {
        *refusal = Reply::error(400, QStringLiteral("The request body is not valid JSON: %1 at "
                                                    "byte %2.")
                                         .arg(error.errorString())
                                         .arg(error.offset));
    } else if (!doc.isObject()) {
        *refusal = Reply::error(400, QStringLiteral("The request body must be a JSON object."));
    } else {
        // What the usual parser lets through and would change on the way:
        // half of a surrogate pair on its own.
        *refusal = Reply::error(
            400, QStringLiteral("The request body is not valid JSON: a \\u escape gives half of "
                                "a surrogate pair (U+D800 to U+DFFF) without the other half."));
    }
    return false;
}

namespace {

// The scheme may be in any case, and spaces around the token are dropped: "bearer  abc " gives
// "abc". "Bearer" alone has no space left after trimming and gives an empty token, the same as no
// header.
QByteArray bearerToken(const QByteArray& authorization) {
    const QByteArray header = authorization.trimmed();
    const qsizetype space = header.indexOf(' ');
    if (space < 0 || header.left(space).toLower() != "bearer")
        return {};
    return header.mid(space + 1).trimmed();
}

} // namespace

bool hasBearerToken(const QByteArray& authorization) {
    return !bearerToken(authorization).isEmpty();
}

bool authenticate(Api& api, const QByteArray& authorization, Account* account, Reply* refusal) {
    const QByteArray token = bearerToken(authorization);
    if (token.isEmpty()) {
        *refusal =
            Reply::error(401, QStringLiteral("This request needs a bearer token: sign in first."));
        return false;
    }
    return api.authenticate(QString::fromUtf8(token), account, refusal);
}

Reply runHandler(Api& api, const Route& route, const Account& caller, QByteArray* body,
                 Call* call) {
    Reply refusal;
    if (route.body == Route::Picture)
        call->bytes = std::exchange(*body, QByteArray());
    else if (route.takesBody() && !parseBody(body, call, &call->body, &refusal))
        return refusal;
    if (route.check && !route.check(*call, &refusal))
        return refusal;
    if (route.rate == Route::KeyedWrite && api.answerRepeat(caller, *call, &refusal))
        return refusal;
    if (route.rate != Route::Unmetered && !api.countWrite(caller, &refusal))
        return refusal;
    return (api.*std::get<Api::Handler>(route.handler))(caller, *call);
}

// On a route that needs no token the handler gets a default-constructed Account. A request refused
// for its token costs no parsing, and its body is left in *body.
Reply runRoute(Api& api, const Route& route, const QByteArray& authorization, QByteArray* body,
               Call* call) {
    Account account;
    Reply refusal;
    if (route.needsToken && !authenticate(api, authorization, &account, &refusal))
        return refusal;
    return runHandler(api, route, account, body, call);
}
