#pragma once

#include "document/servicecall.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <optional>

class Account;
class QNetworkAccessManager;
class QNetworkReply;

// The one connection to the service that every request goes through: it owns
// the network access manager, addresses requests by the account's base URL,
// signs them with the account's token, and bounds every wait. Its Account
// owns it.
class ServiceConnection : public QObject {
    Q_OBJECT

public:
    // How long a request may stay silent before it fails: the user's setting
    // for requests somebody waits on, a shorter bound for those nobody does.
    enum class Wait { User, Background };

    struct Request {
        QByteArray verb = "GET";
        QString pathAndQuery;            // after the base URL
        std::optional<QJsonObject> body; // sent as compact JSON when present
        std::optional<QByteArray> bytes; // otherwise sent as they are when present
        bool signedIn = true;            // carries the bearer header
        QList<QPair<QByteArray, QByteArray>> headers;
        Wait wait = Wait::User;
        // A bound on the whole request, for one that must end soon however
        // steadily its bytes move; it then fails with Failure::TimedOut.
        std::optional<int> deadlineMs;
        // Tries in all when a try ends with no answer at all: more than one
        // only for a request the service takes once however often it comes.
        int tries = 1;
    };

    // Tries of a creation before its failure is reported.
    static constexpr int kCreationTries = 3;
    // The creation of a presentation from body, under a key of its own
    // (Idempotency-Key): should its answer be lost, the same request is sent
    // again, and the service answers with what the first made.
    static Request creation(const QJsonObject& body);

    // Default of the "timeout" setting (seconds) of the settings store.
    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr int kBackgroundTimeoutMs = 10000;
    // The largest reply taken, decompressed; larger ones fail whole. The
    // service accepts presentations well below this.
    static constexpr qint64 kMaxReplyBytes = qint64(256) << 20;

    explicit ServiceConnection(const Account& account);
    // Ends every call it owns and every reply still open, now.
    ~ServiceConnection() override;

    // A call belongs to owner when given: destroying the owner ends it, so
    // nobody's request outlives them. Otherwise it belongs to the connection.
    ServiceCall* send(const Request& request, QObject* owner = nullptr);
    ServiceCall* get(const QString& pathAndQuery, Wait wait = Wait::User, QObject* owner = nullptr);

    // While held, requests that carry the token wait, unsent, until release
    // sends them with the token of that moment; the others go out at once.
    // Start-up builds the window, whose requests need the token, while the
    // credential store is still being read.
    void holdSignedRequests();
    void releaseSignedRequests();

    int timeoutMs(Wait wait) const;

signals:
    // The service answered 401 to a request that carried the token: the
    // token has ended (expired or revoked). Sent once per token, after the
    // call's own listeners have heard of the reply.
    void sessionEnded();

public:
    // Overrides the setting for this process.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    QNetworkAccessManager* manager() const { return m_net; }
    // Calls sent and not yet ended, whoever owns them.
    int callsInFlight() const { return m_inFlight; }

private:
    struct Held {
        Request request;
        QPointer<ServiceCall> call;
    };

    QNetworkReply* start(const Request& request);

    const Account& m_account;
    QNetworkAccessManager* m_net;
    int m_timeoutMs;
    int m_inFlight = 0;
    bool m_holding = false;
    QList<Held> m_held;
    QString m_endedToken; // the token sessionEnded was last sent for
};
