/*
 * Builds the requests sent to the drive endpoints and reads what their replies hold; nothing here
 * sends anything or keeps state. A listing goes page by page: the caller sends listRequest, takes
 * the entries with filesOf, and hands nextPage back as after until that is empty. Import and save
 * are POSTs with a JSON body, while a listing carries its arguments in the query.
 */
#include "document/drive.h"

#include "document/serviceurl.h"

#include <QJsonArray>

namespace Drive {

namespace {

ServiceConnection::Request post(const QString& path, const QJsonObject& body) {
    ServiceConnection::Request request;
    request.verb = "POST";
    request.pathAndQuery = path;
    request.body = body;
    return request;
}

} // namespace

ServiceConnection::Request listRequest(const QString& appId, const QString& after) {
    ServiceConnection::Request request;
    request.pathAndQuery = QStringLiteral("/api/drive/files?app=") + pathSegment(appId);
    if (!after.isEmpty())
        request.pathAndQuery += QStringLiteral("&after=") + pathSegment(after);
    return request;
}

ServiceConnection::Request importRequest(const QString& fileId) {
    return post(QStringLiteral("/api/drive/import"), {{QStringLiteral("file_id"), fileId}});
}

ServiceConnection::Request saveRequest(const QString& docId, const QString& title) {
    return post(QStringLiteral("/api/drive/save"),
                {{QStringLiteral("doc_id"), docId},
                 {QStringLiteral("title"), title.isEmpty() ? kUntitled : title}});
}

// An ok reply without a "files" array gives an empty list rather than nothing.
std::optional<QList<DriveFile>> filesOf(const ServiceReply& listing) {
    if (!listing.ok)
        return std::nullopt;
    QList<DriveFile> files;
    for (const QJsonValue& value : listing.body.value(QStringLiteral("files")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QJsonValue title = entry.value(QStringLiteral("title"));
        files.append({entry.value(QStringLiteral("id")).toString(),
                      title.isString() ? title.toString() : kUntitled});
    }
    return files;
}

// A failed listing gives an empty string just as the last page does, so a caller needs filesOf to
// tell a finished listing from a broken one.
QString nextPage(const ServiceReply& listing) {
    return listing.ok ? listing.body.value(QStringLiteral("next")).toString() : QString();
}

QString importedId(const ServiceReply& reply) {
    return reply.ok ? reply.body.value(QStringLiteral("id")).toString() : QString();
}

} // namespace Drive
