#include "account/updatecheck.h"

#include "document/account.h"
#include "document/serviceconnection.h"
#include "document/updates.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <functional>

namespace {

const QString kTitle = QStringLiteral("Velmora");

// Shows a message box modal to the user, without a loop of its own: the
// caller goes on at once, and answered runs with the button pressed once
// the box is closed. The box deletes itself then.
void ask(QWidget* parent, QMessageBox::Icon icon, const QString& text,
         QMessageBox::StandardButtons buttons,
         const std::function<void(QMessageBox::StandardButton)>& answered = {}) {
    auto* box = new QMessageBox(icon, kTitle, text, buttons, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(true);
    if (answered)
        QObject::connect(box, &QMessageBox::finished, parent,
                         [box, answered] { answered(box->standardButton(box->clickedButton())); });
    box->show();
}

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    ask(parent, icon, text, QMessageBox::Ok);
}

} // namespace

void UpdateCheck::start(QWidget* parent, Account& account, const QString& appId,
                        const QString& clientVersion) {
    ServiceCall* call = account.requestOfferedVersion(appId, parent);
    QObject::connect(
        call, &ServiceCall::finished, parent,
        [parent, &account, appId, clientVersion](const ServiceReply& reply) {
            // Whatever the status: only a "version" text tells anything.
            const QString offered = reply.body.value(QStringLiteral("version")).toString();
            switch (updateStatus(offered, clientVersion)) {
            case UpdateStatus::Unknown:
                tell(parent, QMessageBox::Warning, tr("Couldn't check for updates right now."));
                return;
            case UpdateStatus::Latest:
                tell(parent, QMessageBox::Information,
                     tr("You're on the latest version (v%1).").arg(clientVersion));
                return;
            case UpdateStatus::Available:
                break;
            }
            ask(parent, QMessageBox::Question,
                tr("Update available: v%1 (you have v%2).\n\nDownload now?")
                    .arg(offered, clientVersion),
                QMessageBox::Yes | QMessageBox::No,
                [parent, &account, appId](QMessageBox::StandardButton answer) {
                    if (answer == QMessageBox::Yes)
                        askForDownload(parent, account, appId);
                });
        });
}

void UpdateCheck::askForDownload(QWidget* parent, Account& account, const QString& appId) {
    ServiceCall* call = account.requestDownload(appId, parent);
    QObject::connect(
        call, &ServiceCall::finished, parent, [parent, &account](const ServiceReply& reply) {
            // Only an address on the service itself is opened: the reply's path
            // is appended to the base, and some paths would move it elsewhere.
            const std::optional<QUrl> address =
                reply.ok ? downloadAddress(account.base(),
                                           reply.body.value(QStringLiteral("url")).toString())
                         : std::nullopt;
            if (!address || !QDesktopServices::openUrl(*address))
                tell(parent, QMessageBox::Warning, tr("Couldn't start the download right now."));
        });
}
