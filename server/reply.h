#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <utility>

// A reply's body made once and kept: its JSON text and, when it is worth
// compressing, its gzip form (empty otherwise).
struct PreparedBody {
    std::string identity;
    std::string gzip;

    static std::shared_ptr<const PreparedBody> make(std::string identity);
};

// An event stream of a presentation, which the HTTP side opens in place of
// a JSON body: for whom, and what it starts from.
struct StreamOpening {
    QString document;
    QString account;
    QString name;
    // The latest event before the stored state below was read.
    quint64 afterSequence = 0;
    // The stored state as events, for a stream resumed from an event no
    // longer kept.
    QList<std::pair<QByteArray, QJsonObject>> catchUp;
};

// What a request handler answers: a status and a JSON object.
struct Reply {
    int status = 200;
    QJsonObject body;
    // When not empty: the compact JSON text of the body's "content" member.
    // A stored document is handed on as stored, without being parsed and
    // written again on every fetch.
    QByteArray content;
    // The stored version the reply is about, for the ETag; empty for none.
    QString version;
    // Seconds after which a refused request may be tried again, for
    // Retry-After; 0 for none.
    qint64 retryAfter = 0;
    // When not empty: a download, the file to send as it is in place of JSON.
    QString file;
    // When set: the whole body, made before, in place of body and content.
    std::shared_ptr<const PreparedBody> prepared;
    // When not empty: stored bytes sent as they are in place of JSON (a
    // picture), of this content type. For a HEAD, bytes may be left out and
    // bytesSize tells their size.
    QByteArray contentType;
    QByteArray bytes;
    qint64 bytesSize = -1;
    // What is at this address never changes: a client may keep it for a year.
    bool immutable = false;
    // When set: an event stream to open, in place of any body.
    std::shared_ptr<const StreamOpening> stream;

    static Reply ok(const QJsonObject& body, int status = 200) {
        Reply reply;
        reply.status = status;
        reply.body = body;
        return reply;
    }
    // A reply without a body (204).
    static Reply empty(int status) { return ok({}, status); }
    // The 404 of a download that is not there, or cannot be read.
    static Reply noSuchDownload() {
        return error(404, QStringLiteral("There is no such download."));
    }
    // Every error is {"detail": "<a sentence for a person>"}.
    static Reply error(int status, const QString& detail);

    // The whole object, "content" included.
    QJsonObject json() const;
    // The whole object as compact JSON text, built in one buffer that the
    // HTTP side can send without copying it again.
    std::string serialized() const;
};

// What a handler is given besides the caller's account.
struct Call {
    QString id;                    // the id at the end of the path, for routes that have one
    QHash<QString, QString> query; // query parameters, decoded
    QJsonObject body;              // the request body, for routes that take one
    // The versions a save may replace (If-Match); absent: any.
    bool hasExpectedVersions = false;
    QStringList expectedVersions; // "*" stands for any existing version
    // Members of the body that are JSON objects, as compact text rather than
    // in body: stored as sent, and a parsed tree of a large presentation
    // takes several times its text.
    QHash<QString, QByteArray> objectTexts;
    // The versions a client has already (If-None-Match), for a read.
    QStringList versionsHeld;
    // The client's name for a creation (Idempotency-Key), as sent: a repeat
    // of it answers what the first did.
    bool hasIdempotencyKey = false;
    QByteArray idempotencyKey;
    // A picture's bytes, for the route that stores them.
    QByteArray bytes;
    // The request is a HEAD: what the answer's body would be is not sent.
    bool headOnly = false;
};
