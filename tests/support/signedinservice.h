#pragma once

#include "document/serviceconnection.h"
#include "support/serverprocess.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class Account;

// Our real velmora-server on 127.0.0.1 with a database of its own, one
// account added and signed in, and an Account of the client signed in as it:
// the set-up of every end-to-end suite. Build it inside the application
// object's life and start() it in initTestCase.
class SignedInService {
public:
    static const QString kEmail;
    static const QString kName;
    static const QString kPassword;

    // The account is added as name, with userArgs for "user add" (a plan).
    explicit SignedInService(const QString& name = kName, const QStringList& userArgs = {});
    ~SignedInService();

    // Adds another account (before start() or after); true when the service
    // took it.
    bool addUser(const QString& email, const QString& name, const QString& password);

    // Adds kEmail, starts the service with serveArgs and signs kEmail in.
    // The service is also named in VELMORA_API, for the editors a test
    // starts as processes of their own. False, with a warning, when any step
    // failed.
    bool start(const QStringList& serveArgs = {});

    ServerProcess& server() { return m_server; }
    QString baseUrl() const { return m_server.baseUrl(); }
    // The client's account, signed in as kEmail once start() succeeded.
    Account& account() { return *m_account; }

    // Sends request through the account's connection and returns the reply
    // once it has come (a failure when none came within the bound).
    ServiceReply send(const ServiceConnection::Request& request);
    // The same through another account's connection.
    static ServiceReply sendAs(Account& account, const ServiceConnection::Request& request);

    // Stores bytes with the service as the picture named by their hash;
    // true when the service took them.
    bool putPicture(const QByteArray& bytes);

    // Signs email in through the account's connection and returns the token,
    // empty when the service refused it; the account keeps its own token.
    QString signIn(const QString& email, const QString& password);

private:
    QTemporaryDir m_dir;
    ServerProcess m_server;
    QString m_name;
    QStringList m_userArgs;
    std::unique_ptr<Account> m_account;
};
