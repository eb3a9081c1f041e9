#pragma once

#include "server/reply.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class EventStream;
struct ConnectionState;
struct MHD_Connection;

// One request on its way through the front, and the answer to it once known.
struct Exchange {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    QByteArray method;
    QByteArray target; // as sent: path and query
    ConnectionState* connection = nullptr;
    bool headChecked = false;
    qint64 bodyBytes = 0;
    QByteArray body;
    bool acceptsGzip = false;
    QByteArray requestId; // sent back as X-Request-Id with every answer
    QString client;       // the client address as resolved, for the log

    // The answer.
    bool answered = false;
    int status = 0;
    std::string payload;
    std::shared_ptr<const std::string> sharedPayload; // in place of payload: a kept reply
    std::vector<std::pair<std::string, std::string>> headers;
    int fileFd = -1; // a download: the file to send, owned until handed to the library
    qint64 fileSize = 0;
    QByteArray bytes;     // stored bytes sent as they are (a picture)
    qint64 headSize = -1; // the answer to a HEAD: the size of the bytes not sent
    qint64 sentBytes = 0; // the reply body's bytes, once queued or sent
    // An event stream sent in place of a body; owned until handed to the library.
    EventStream* stream = nullptr;

    ~Exchange();

    qint64 payloadSize() const {
        return qint64(sharedPayload ? sharedPayload->size() : payload.size()) + bytes.size();
    }

    // The JSON reply, compressed when it is worth it and the client accepts
    // gzip; or the file of a download, as it is.
    void answer(const Reply& reply);
    void answerError(int status, const QString& detail) { answer(Reply::error(status, detail)); }
    // A download: the file, or 404 when it cannot be opened as a regular file.
    void answerFile(const QString& file);
    // Stored bytes of the reply's content type, as they are.
    void answerBytes(const Reply& reply);
    // An event stream, open from now on.
    void answerStream(EventStream* openStream);
    // Queues the answer on the connection; false when the library refused it.
    bool queue(MHD_Connection* connection);
};

// The detail of errors that say nothing more than their status.
QString genericDetail(int status, qint64 maxBody);

// Writes a whole error answer straight to a socket whose request has not been
// answered and will not be, and ends the sending side: for a client that is
// cut off while the library is still reading from it. Returns the body's size.
qint64 sendErrorAndClose(int fd, int status, const QString& detail, const QByteArray& requestId);

// The entity tags of If-Match, without their quotes; "*" for any. Weak or
// malformed tags are kept in a form that matches no version.
QStringList parseEntityTags(const QByteArray& value);
