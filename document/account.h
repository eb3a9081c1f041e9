#pragma once

#include "document/credentialstore.h"

#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class ServiceCall;
class ServiceConnection;

// The signed-in account of this editor: the service base URL, the bearer
// token, the credential store that keeps the token between runs and the one
// connection every request goes through. Start-up builds one and hands it to
// everything that talks to the service; tests build their own. Destroying it
// ends the connection, its requests and its network threads then, so it must
// go before the application object.
class Account : public QObject {
    Q_OBJECT

public:
    // The base URL for a configured value (VELMORA_API at start-up): the
    // built-in origin when it is empty, and one trailing "/" removed.
    static QString serviceBase(const QString& configured);

    // base as serviceBase gives it.
    explicit Account(const QString& base, QObject* parent = nullptr);
    ~Account() override;

    const QString& base() const { return m_base; }

    // Bearer token of the signed-in user; empty when nobody is signed in.
    const QString& token() const { return m_token; }
    // Holds token for this process only.
    void setToken(const QString& token) { m_token = token; }
    // Holds token at once and keeps it in the credential store, when there
    // is one; stored runs once the store has answered (kept: it holds the
    // token), never after context is destroyed.
    void signIn(const QString& token, QObject* context, std::function<void(bool kept)> stored);

    // A request for url that carries "Authorization: Bearer <token>" when a
    // token is held, and no Authorization header at all otherwise.
    QNetworkRequest authReq(const QUrl& url) const;

    ServiceConnection& connection() const { return *m_connection; }

    // The account's own requests; each call belongs to owner (see
    // ServiceConnection::send). appId names the application in the paths.
    //
    // Exchanges a work e-mail and a password for a token; carries no token.
    ServiceCall* requestToken(const QString& email, const QString& password, QObject* owner);
    // Who is signed in and on which plan ("/api/me"), asked in the background.
    ServiceCall* requestAccountInfo(QObject* owner);
    // Which client version the service offers, and where to download it.
    ServiceCall* requestOfferedVersion(const QString& appId, QObject* owner);
    ServiceCall* requestDownload(const QString& appId, QObject* owner);
    CredentialStore& credentials() { return m_credentials; }

    // How long the service may take to revoke the token; its answer does not
    // matter, so sign-out never waits longer than this for it.
    static constexpr int kRevokeBoundMs = 3000;

    // "Sign out" as the user asks for it: signOutRequested goes to whoever
    // decides whether the open work may be left (the window, which asks
    // about unsaved edits and then calls signOut); with nobody listening,
    // sign-out goes on at once.
    void requestSignOut();
    // Revokes the token on the service and forgets it on this machine at
    // once (process, credential store, settings); signedOut follows when the
    // service and the store have answered or their bounds have passed. A
    // call while one runs does nothing.
    void signOut();

signals:
    void signOutRequested();
    // Sign-out is complete: the program starts afresh at its sign-in.
    void signedOut();

private:
    QString m_base;
    QString m_token;
    CredentialStore m_credentials;
    ServiceConnection* m_connection;
    bool m_signingOut = false;
};
