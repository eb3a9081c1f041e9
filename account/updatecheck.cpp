#include "account/updatecheck.h"

#include "document/serviceconnection.h"
#include "document/session.h"
#include "document/updates.h"

#include <QDesktopServices>
#include <QMessageBox>

namespace {

const QString kTitle = QStringLiteral("Velmora");

} // namespace

void UpdateCheck::start(QWidget* parent, const QString& appId, const QString& clientVersion) {
    ServiceCall* call = ServiceConnection::shared().get(
        QStringLiteral("/api/updates?client=qt&app=") + pathSegment(appId),
        ServiceConnection::Wait::User, parent);
    QObject::connect(
        call, &ServiceCall::finished, parent,
        [parent, appId, clientVersion](const ServiceReply& reply) {
            // Whatever the status: only a "version" text tells anything.
            const QString offered = reply.body.value(QStringLiteral("version")).toString();
            switch (updateStatus(offered, clientVersion)) {
            case UpdateStatus::Unknown:
                QMessageBox::warning(parent, kTitle,
                                     QStringLiteral("Couldn't check for updates right now."));
                return;
            case UpdateStatus::Latest:
                QMessageBox::information(
                    parent, kTitle,
                    QStringLiteral("You're on the latest version (v%1).").arg(clientVersion));
                return;
            case UpdateStatus::Available:
                break;
            }
            const auto answer = QMessageBox::question(
                parent, kTitle,
                QStringLiteral("Update available: v%1 (you have v%2).\n\nDownload now?")
                    .arg(offered, clientVersion));
            if (answer == QMessageBox::Yes)
                askForDownload(parent, appId);
        });
}

void UpdateCheck::askForDownload(QWidget* parent, const QString& appId) {
    ServiceConnection::Request request;
    request.verb = "POST";
    request.pathAndQuery = QStringLiteral("/api/download/qt/") + pathSegment(appId);
    ServiceCall* call = ServiceConnection::shared().send(request, parent);
    QObject::connect(call, &ServiceCall::finished, parent, [parent](const ServiceReply& reply) {
        // Only an address on the service itself is opened: the reply's path
        // is appended to the base, and some paths would move it elsewhere.
        const std::optional<QUrl> address =
            reply.ok ? downloadAddress(Session::apiBase(),
                                       reply.body.value(QStringLiteral("url")).toString())
                     : std::nullopt;
        if (!address || !QDesktopServices::openUrl(*address))
            QMessageBox::warning(parent, kTitle,
                                 QStringLiteral("Couldn't start the download right now."));
    });
}
