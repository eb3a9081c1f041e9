#pragma once

#include "document/serviceconnection.h"

#include <QList>
#include <QString>
#include <optional>

// One file of the user's cloud file store, Stowra.
struct DriveFile {
    QString id;
    QString title;
};

// Stowra's three requests and how their replies are read, free of widgets.
namespace Drive {

// The title a file without a string title is listed under, and the one a
// presentation without a title is stored under.
inline const QString kUntitled = QStringLiteral("Untitled");

// A page of the listing: the first, or the one after the "next" of the page
// before.
ServiceConnection::Request listRequest(const QString& appId, const QString& after = {});
ServiceConnection::Request importRequest(const QString& fileId);
ServiceConnection::Request saveRequest(const QString& docId, const QString& title);

// The files of a listing in reply order, or nothing when the listing failed
// (no answer, an error status, a body that is not a JSON object): a failure
// is not an empty store.
std::optional<QList<DriveFile>> filesOf(const ServiceReply& listing);
// Where the next page of a listing starts; empty after the last page.
QString nextPage(const ServiceReply& listing);

// The id of the presentation an import made; empty when the import failed.
QString importedId(const ServiceReply& reply);

} // namespace Drive
