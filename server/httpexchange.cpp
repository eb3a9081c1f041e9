#include "server/httpexchange.h"

#include "server/compression.h"
#include "server/openstreams.h"

#include <fcntl.h>
#include <microhttpd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// When a client told the server is busy (503) may ask again.
constexpr const char* kRetryAfterSeconds = "2";
// What never changes at its address, such as a picture named by its hash.
constexpr const char* kImmutable = "private, max-age=31536000, immutable";

// Only the status line written by hand in sendErrorAndClose() uses this; a status not listed still
// gets a valid line with a general word.
const char* reasonPhrase(int status) {
    switch (status) {
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 408:
        return "Request Timeout";
    case 413:
        return "Content Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    default:
        return "Error";
    }
}

} // namespace

Exchange::~Exchange() {
    if (fileFd >= 0)
        ::close(fileFd);
    if (stream)
        OpenStreams::released(stream);
}

void Exchange::answerStream(EventStream* openStream) {
    answered = true;
    status = 200;
    stream = openStream;
    headers.emplace_back("Cache-Control", "no-store");
    headers.emplace_back("Content-Type", "text/event-stream");
    // A proxy in front passes each event on as it comes rather than
    // collecting the reply (nginx reads this header).
    headers.emplace_back("X-Accel-Buffering", "no");
}

void Exchange::answer(const Reply& reply) {
    // A file goes before a content type, and a reply with neither is sent as JSON.
    if (!reply.file.isEmpty()) {
        answerFile(reply.file);
        return;
    }
    if (!reply.contentType.isEmpty()) {
        answerBytes(reply);
        return;
    }
    answered = true;
    status = reply.status;
    // Headers are added to those already there, so an Allow set beforehand is kept. Whoever
    // replaces an answer with another must clear them first, or both sets are sent.
    headers.emplace_back("Cache-Control", reply.immutable ? kImmutable : "no-store");
    if (status == 401)
        headers.emplace_back("WWW-Authenticate", "Bearer");
    // The reply's own waiting time wins; the fixed one is for a 503 that names none.
    if (reply.retryAfter > 0)
        headers.emplace_back("Retry-After", std::to_string(reply.retryAfter));
    else if (status == 503)
        headers.emplace_back("Retry-After", kRetryAfterSeconds);
    if (!reply.version.isEmpty())
        headers.emplace_back("ETag", '"' + reply.version.toStdString() + '"');
    // These statuses carry no body, so payload stays empty and queue() sends a response of length
    // 0.
    if (status == 204 || status == 304)
        return;
    headers.emplace_back("Content-Type", "application/json");
    if (reply.prepared) {
        // Both forms were made once; the one the client takes is sent
        // without a copy, with the same headers as one made now.
        const PreparedBody& p = *reply.prepared;
        const bool gzip = acceptsGzip && !p.gzip.empty();
        // This goes by the plain size and not by the form chosen: a cache must learn that the
        // answer varies even when this client gets the uncompressed one.
        if (p.identity.size() >= kCompressFrom)
            headers.emplace_back("Vary", "Accept-Encoding");
        if (gzip)
            headers.emplace_back("Content-Encoding", "gzip");
        // The pointer leads to one string but shares ownership of the whole PreparedBody, which so
        // lives as long as the answer needs it.
        sharedPayload =
            std::shared_ptr<const std::string>(reply.prepared, gzip ? &p.gzip : &p.identity);
        return;
    }
    payload = reply.serialized();
    if (payload.size() < kCompressFrom)
        return;
    headers.emplace_back("Vary", "Accept-Encoding");
    if (!acceptsGzip)
        return;
    std::string compressed = gzipFast(payload);
    // An empty result means there is no compressed form to send; payload is still the plain text
    // and goes out without Content-Encoding.
    if (compressed.empty())
        return;
    payload = std::move(compressed);
    headers.emplace_back("Content-Encoding", "gzip");
}

void Exchange::answerBytes(const Reply& reply) {
    answered = true;
    status = reply.status;
    headers.emplace_back("Cache-Control", reply.immutable ? kImmutable : "no-store");
    if (!reply.version.isEmpty())
        headers.emplace_back("ETag", '"' + reply.version.toStdString() + '"');
    headers.emplace_back("Content-Type", reply.contentType.toStdString());
    // A browser shown the bytes takes them as the type said, never as HTML
    // or script that an upload may have put behind a picture's first bytes.
    headers.emplace_back("X-Content-Type-Options", "nosniff");
    // Already compressed, as pictures are: sent as they are.
    bytes = reply.bytes;
    if (bytes.isEmpty() && reply.bytesSize > 0)
        headSize = reply.bytesSize;
}

void Exchange::answerFile(const QString& file) {
    // O_NOFOLLOW: a link put in place after the file was found is not followed either.
    const int fd = ::open(file.toLocal8Bit().constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    // The check is made on the open descriptor and not on the path, so the file examined is the
    // very one that is sent.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        answer(Reply::noSuchDownload());
        return;
    }
    std::string shown = file.section(QLatin1Char('/'), -1).toStdString();
    // The name stands inside a quoted string in the header, where a quote or backslash would
    // change how it is read: a"b.txt is sent as a_b.txt.
    for (char& ch : shown) {
        if (ch == '"' || ch == '\\' || static_cast<unsigned char>(ch) < 0x20)
            ch = '_';
    }
    answered = true;
    status = 200;
    headers.emplace_back("Content-Disposition", "attachment; filename=\"" + shown + '"');
    headers.emplace_back("Content-Type", "application/octet-stream");
    fileFd = fd;
    fileSize = st.st_size;
}

bool Exchange::queue(MHD_Connection* c) {
    MHD_Response* response = nullptr;
    if (stream) {
        response = EventStream::response(stream, &OpenStreams::released);
        if (response)
            stream = nullptr; // the library ends it when it lets go of the reply
    } else if (fileFd >= 0) {
        response = MHD_create_response_from_fd64(uint64_t(fileSize), fileFd);
        if (response)
            fileFd = -1; // the library closes it
        sentBytes = fileSize;
    } else if (headSize > 0) {
        // The answer to a HEAD gives the length of a body it does not send;
        // the library never asks a HEAD's answer for its body.
        response = MHD_create_response_from_callback(
            uint64_t(headSize), 4096,
            [](void*, uint64_t, char*, size_t) -> ssize_t {
                return MHD_CONTENT_READER_END_WITH_ERROR;
            },
            nullptr, nullptr);
    } else if (!bytes.isEmpty()) {
        sentBytes = bytes.size();
        auto* held = new QByteArray(std::move(bytes));
        response = MHD_create_response_from_buffer_with_free_callback_cls(
            size_t(held->size()), held->data(),
            [](void* cls) { delete static_cast<QByteArray*>(cls); }, held);
        if (!response)
            delete held;
    } else if (sharedPayload) {
        sentBytes = qint64(sharedPayload->size());
        auto* held = new std::shared_ptr<const std::string>(sharedPayload);
        response = MHD_create_response_from_buffer_with_free_callback_cls(
            (*held)->size(), const_cast<char*>((*held)->data()),
            [](void* cls) { delete static_cast<std::shared_ptr<const std::string>*>(cls); }, held);
        if (!response)
            delete held;
    } else {
        sentBytes = qint64(payload.size());
        auto* bytes = new std::string(std::move(payload));
        response = MHD_create_response_from_buffer_with_free_callback_cls(
            bytes->size(), bytes->data(), [](void* cls) { delete static_cast<std::string*>(cls); },
            bytes);
        if (!response)
            delete bytes;
    }
    if (!response)
        return false;
    for (const auto& [name, value] : headers)
        MHD_add_response_header(response, name.c_str(), value.c_str());
    if (!requestId.isEmpty())
        MHD_add_response_header(response, "X-Request-Id", requestId.constData());
    const bool queued = MHD_queue_response(c, unsigned(status), response) == MHD_YES;
    MHD_destroy_response(response);
    return queued;
}

QString genericDetail(int status, qint64 maxBody) {
    switch (status) {
    case 400:
        return QStringLiteral("The request could not be read.");
    case 404:
        return QStringLiteral("There is nothing at this address.");
    case 405:
        return QStringLiteral("This address does not take this method.");
    case 408:
        return QStringLiteral("The request did not arrive in time.");
    case 413:
        return QStringLiteral(
                   "The request body is larger than this server accepts (%1 bytes at most).")
            .arg(maxBody);
    case 431:
        return QStringLiteral("The request's header is larger than this server accepts.");
    case 503:
        return QStringLiteral("The server is busy right now. Try again in a moment.");
    default:
        break;
    }
    // Statuses without a text of their own end here: 502 is put down to the server, while 409 gets
    // the general sentence below.
    if (status >= 500)
        return QStringLiteral("Something went wrong on the server.");
    return QStringLiteral("The request failed.");
}

qint64 sendErrorAndClose(int fd, int status, const QString& detail, const QByteArray& requestId) {
    const std::string body = Reply::error(status, detail).serialized();
    // The head is put together by hand, so Content-Length must count exactly the bytes of body,
    // and requestId must hold no line break. The flags on the send keep the calling thread from
    // blocking and a closed connection from raising SIGPIPE.
    std::string text =
        "HTTP/1.1 " + std::to_string(status) + ' ' + reasonPhrase(status) +
        "\r\nContent-Type: application/json\r\nCache-Control: no-store" +
        (status == 401 ? "\r\nWWW-Authenticate: Bearer" : "") +
        (status == 503 ? std::string("\r\nRetry-After: ") + kRetryAfterSeconds : "") +
        "\r\nX-Request-Id: " + requestId.toStdString() +
        "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
        body;
    // Small enough for any socket buffer; a client that does not read gets less.
    (void)::send(fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(fd, SHUT_WR);
    return qint64(body.size());
}

QStringList parseEntityTags(const QByteArray& value) {
    QStringList tags;
    for (const QByteArray& item : value.split(',')) {
        const QByteArray tag = item.trimmed();
        if (tag.isEmpty())
            continue;
        // The value "a", W/"b" gives a and unusable:W/"b", since the second item does not start
        // with a quote. A lone quote both starts and ends with one, so the length test is what
        // sends it to the unusable form.
        if (tag == "*")
            tags << QStringLiteral("*");
        else if (tag.size() >= 2 && tag.startsWith('"') && tag.endsWith('"'))
            tags << QString::fromLatin1(tag.mid(1, tag.size() - 2));
        else
            tags << QStringLiteral("unusable:") + QString::fromLatin1(tag);
    }
    return tags;
}
