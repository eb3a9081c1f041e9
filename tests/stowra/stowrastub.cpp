/*
 * Answers requests from a script and reads back the record of what arrived. A request is matched
 * by method and path, without its query: an override wins, then the fixed Drive routes, then the
 * documents handler, and what is left gets a 404. A delay is applied on top of the chosen reply,
 * so it also holds for overridden routes.
 */
#include "stowra/stowrastub.h"

StowraStub::StowraStub() {
    stub.setHandler([this](const HttpStub::Request& r) {
        HttpStub::Reply reply = answer(r);
        // Without an entry in delays the reply keeps its own delay.
        reply.delayMs = delays.value(r.method + ' ' + r.rawPath, reply.delayMs);
        return reply;
    });
    account.setToken(QStringLiteral("tok-1"));
}

HttpStub::Reply StowraStub::answer(const HttpStub::Request& r) const {
    const QByteArray key = r.method + ' ' + r.rawPath;
    if (overrides.contains(key))
        return overrides.value(key);
    if (key == "GET /api/drive/files")
        return HttpStub::json(200, R"({"files": [{"id": "f/1", "title": "Plan"},
                                                     {"id": "f2", "title": "Budget"}]})");
    if (key == "POST /api/drive/import")
        return HttpStub::json(201, R"({"id": "doc-9"})");
    if (key == "POST /api/drive/save")
        return HttpStub::json(201, R"({"id": "file-3"})");
    // A prefix match, so "/api/documents/a" reaches the handler as well as the bare listing path.
    if (documents && r.rawPath.startsWith("/api/documents"))
        return documents(r);
    return HttpStub::json(404, R"({"detail": "Not found."})");
}

QList<QByteArray> StowraStub::routes() const {
    QList<QByteArray> out;
    for (const HttpStub::Request& r : stub.requests())
        out.append(r.method + ' ' + r.rawPath);
    return out;
}

QList<HttpStub::Request> StowraStub::requestsTo(const QByteArray& route) const {
    QList<HttpStub::Request> out;
    for (const HttpStub::Request& r : stub.requests())
        if (r.method + ' ' + r.rawPath == route)
            out.append(r);
    return out;
}
