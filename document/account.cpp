#include "document/account.h"

#include "document/editorsettings.h"
#include "document/serviceconnection.h"
#include "document/serviceurl.h"

#include <QMetaMethod>
#include <memory>
#include <utility>

QString Account::serviceBase(const QString& configured) {
    QString base = configured.isEmpty() ? QStringLiteral(ZAROVU_DEFAULT_API) : configured;
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

Account::Account(const QString& base, QObject* parent)
    : QObject(parent), m_base(serviceBase(base)), m_connection(new ServiceConnection(*this)) {}

Account::~Account() {
    // The connection, its network manager and every reply still open end
    // here, while the application object and its event dispatcher still
    // exist for the manager's network thread to finish against.
    delete m_connection;
}

void Account::signIn(const QString& token, QObject* context, std::function<void(bool)> stored) {
    m_token = token;
    m_credentials.writeToken(token, context, std::move(stored));
}

QNetworkRequest Account::authReq(const QUrl& url) const {
    QNetworkRequest req(url);
    if (!m_token.isEmpty())
        req.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
    return req;
}

ServiceCall* Account::requestToken(const QString& email, const QString& password, QObject* owner) {
    ServiceConnection::Request request;
    request.verb = "POST";
    request.pathAndQuery = QStringLiteral("/api/auth/native-login");
    request.signedIn = false;
    request.body =
        QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
    return m_connection->send(request, owner);
}

ServiceCall* Account::requestAccountInfo(QObject* owner) {
    return m_connection->get(QStringLiteral("/api/me"), ServiceConnection::Wait::Background, owner);
}

ServiceCall* Account::requestOfferedVersion(const QString& appId, QObject* owner) {
    return m_connection->get(QStringLiteral("/api/updates?client=qt&app=") + pathSegment(appId),
                             ServiceConnection::Wait::User, owner);
}

ServiceCall* Account::requestDownload(const QString& appId, QObject* owner) {
    ServiceConnection::Request request;
    request.verb = "POST";
    request.pathAndQuery = QStringLiteral("/api/download/qt/") + pathSegment(appId);
    return m_connection->send(request, owner);
}

void Account::requestSignOut() {
    if (isSignalConnected(QMetaMethod::fromSignal(&Account::signOutRequested)))
        emit signOutRequested();
    else
        signOut();
}

void Account::signOut() {
    // A second click while the first sign-out waits would start a second copy.
    if (m_signingOut)
        return;
    m_signingOut = true;

    // Two answers are awaited: the revoke's and the credential store's.
    const auto waiting = std::make_shared<int>(1);
    const auto settle = [this, waiting] {
        if (--*waiting > 0)
            return;
        m_signingOut = false;
        emit signedOut();
    };

    // The revoke goes out while the token is still at hand.
    if (!m_token.isEmpty()) {
        ServiceConnection::Request request;
        request.verb = "POST";
        request.pathAndQuery = QStringLiteral("/api/auth/logout");
        request.wait = ServiceConnection::Wait::Background;
        request.deadlineMs = kRevokeBoundMs;
        ++*waiting;
        connect(m_connection->send(request), &ServiceCall::finished, this, settle);
    }

    m_token.clear();
    // A clear-text token an earlier installation may have left.
    removeEditorSetting(kLegacyTokenKey);
    m_credentials.deleteToken(this, [settle](bool) { settle(); });
}
