/*
 * Asks the service which version it offers, compares that with the running one and, if the user
 * agrees, requests a download and opens its address through the desktop. The two requests form a
 * chain: the second is sent from the handler of the first, and start itself does not wait for an
 * answer. The parent widget carries the message boxes and is the context of both handlers, so
 * neither runs once it is destroyed. The account is captured by reference and must outlive them.
 */
#include "account/updatecheck.h"

#include "document/account.h"
#include "document/serviceconnection.h"
#include "document/serviceurl.h"
#include "document/updates.h"

#include <QDesktopServices>
#include <QMessageBox>

namespace {

const QString kTitle = QStringLiteral("Velmora");

} // namespace

void UpdateCheck::start(QWidget* parent, Account& account, const QString& appId,
                        const QString& clientVersion) {
    ServiceCall* call =
        account.connection().get(QStringLiteral("/api/updates?client=qt&app=") + pathSegment(appId),
                                 ServiceConnection::Wait::User, parent);
    QObject::connect(
        call, &ServiceCall::finished, parent,
        [parent, &account, appId, clientVersion](const ServiceReply& reply) {
            // Whatever the status: only a "version" text tells anything.
            const QString offered = reply.body.value(QStringLiteral("version")).toString();
            // Unknown and Latest each end with a message; only Available goes on to the question.
            // There is no default, so a status added to the enum without a case here would also
            // reach the question.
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
            // Both values are filled in by one arg() call, so a "%2" inside the offered text is
            // not replaced in turn. An offer of 1.3 to a 1.2 client reads "Update available: v1.3
            // (you have v1.2)."
            const auto answer = QMessageBox::question(
                parent, kTitle,
                QStringLiteral("Update available: v%1 (you have v%2).\n\nDownload now?")
                    .arg(offered, clientVersion));
            if (answer == QMessageBox::Yes)
                askForDownload(parent, account, appId);
        });
}

void UpdateCheck::askForDownload(QWidget* parent, Account& account, const QString& appId) {
    ServiceConnection::Request request;
    request.verb = "POST";
    request.pathAndQuery = QStringLiteral("/api/download/qt/") + pathSegment(appId);
    ServiceCall* call = account.connection().send(request, parent);
    // Unlike the version check, this handler reads the reply's body only when reply.ok is set.
    QObject::connect(
        call, &ServiceCall::finished, parent, [parent, &account](const ServiceReply& reply) {
            // Only an address on the service itself is opened: the reply's path
            // is appended to the base, and some paths would move it elsewhere.
            const std::optional<QUrl> address =
                reply.ok ? downloadAddress(account.base(),
                                           reply.body.value(QStringLiteral("url")).toString())
                         : std::nullopt;
            // The address is tested first, so an empty optional is never dereferenced. A missing
            // address and a desktop that fails to open it give the same warning; success shows no
            // message.
            if (!address || !QDesktopServices::openUrl(*address))
                QMessageBox::warning(parent, kTitle,
                                     QStringLiteral("Couldn't start the download right now."));
        });
}
