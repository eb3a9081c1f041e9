#include "account/signout.h"

#include "account/credentialstore.h"
#include "document/serviceconnection.h"
#include "document/session.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <memory>

namespace {

bool signingOut = false;

// Asks the service to revoke the token this request carries.
ServiceCall* revokeToken() {
    ServiceConnection::Request request;
    request.verb = "POST";
    request.pathAndQuery = QStringLiteral("/api/auth/logout");
    request.wait = ServiceConnection::Wait::Background;
    request.deadlineMs = SignOut::kRevokeBoundMs;
    return ServiceConnection::shared().send(request);
}

void forgetToken() {
    Session::token.clear();
    CredentialStore::deleteToken();
    QSettings settings(QStringLiteral("Velmora"), QStringLiteral("Zarovu"));
    settings.remove(QStringLiteral("token"));
    settings.sync();
}

} // namespace

std::function<void()> SignOut::restart = [] {
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    QCoreApplication::quit();
};

std::function<void(QWidget*, std::function<void()>)> SignOut::confirm;

void SignOut::request(QWidget* window) {
    if (confirm && window)
        confirm(window, [] { run(); });
    else
        run();
}

void SignOut::run() {
    // A second click while the first sign-out waits would start a second copy.
    if (signingOut)
        return;
    signingOut = true;

    // The revoke goes out while the token is still at hand and runs while the
    // stores forget it, which may wait on the credential store in place.
    ServiceCall* revoke = Session::token.isEmpty() ? nullptr : revokeToken();
    const QPointer<ServiceCall> pending(revoke);
    const auto revoked = std::make_shared<bool>(revoke == nullptr);
    if (revoke)
        QObject::connect(revoke, &ServiceCall::finished, qApp, [revoked] { *revoked = true; });

    forgetToken();

    const auto finish = [] {
        signingOut = false;
        restart();
    };
    if (*revoked || !pending)
        finish();
    else
        QObject::connect(pending, &ServiceCall::finished, qApp, finish);
}
