#include "support/signedinservice.h"

#include "document/account.h"
#include "document/picturenames.h"
#include "document/serviceconnection.h"

#include <QSignalSpy>

const QString SignedInService::kEmail = QStringLiteral("ana@firm.example");
const QString SignedInService::kName = QStringLiteral("Ana Example");
const QString SignedInService::kPassword = QStringLiteral("correct horse");

// The directory is declared before the server, so its path is ready here and it is removed only
// after the server process has ended.
SignedInService::SignedInService(const QString& name, const QStringList& userArgs)
    : m_server(QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("velmora.db"))),
      m_name(name), m_userArgs(userArgs) {}

// Defined here because Account is only forward-declared in the header, and deleting it needs the
// full type.
SignedInService::~SignedInService() = default;

bool SignedInService::addUser(const QString& email, const QString& name, const QString& password) {
    return m_server.addUser(email, name, password.toUtf8() + '\n') == 0;
}

bool SignedInService::start(const QStringList& serveArgs) {
    if (!m_dir.isValid() ||
        m_server.addUser(kEmail, m_name, kPassword.toUtf8() + '\n', m_userArgs) != 0 ||
        !m_server.start(serveArgs))
        return false;
    qputenv("VELMORA_API", baseUrl().toUtf8());
    m_account = std::make_unique<Account>(baseUrl());
    m_account->setToken(signIn(kEmail, kPassword));
    if (m_account->token().isEmpty()) {
        qWarning("the sign-in of %s failed", qPrintable(kEmail));
        return false;
    }
    return true;
}

namespace {

ServiceReply replyOf(ServiceCall* call) {
    QSignalSpy done(call, &ServiceCall::finished);
    if (!done.wait(60000))
        return {};
    return done.at(0).at(0).value<ServiceReply>();
}

} // namespace

ServiceReply SignedInService::send(const ServiceConnection::Request& request) {
    return replyOf(m_account->connection().send(request));
}

ServiceReply SignedInService::sendAs(Account& account, const ServiceConnection::Request& request) {
    return replyOf(account.connection().send(request));
}

bool SignedInService::putPicture(const QByteArray& bytes) {
    ServiceConnection::Request put;
    put.verb = "PUT";
    put.pathAndQuery = QStringLiteral("/api/pictures/") + pictureHashOfBytes(bytes);
    put.bytes = bytes;
    return send(put).accepted();
}

QString SignedInService::signIn(const QString& email, const QString& password) {
    return replyOf(m_account->requestToken(email, password, nullptr))
        .body.value(QStringLiteral("token"))
        .toString();
}
