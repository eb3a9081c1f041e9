#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

class QNetworkReply;

// A finished request to the service, read whole. ok is false for a network
// error, a time-out, an HTTP error status, a body that is not a JSON object or
// one larger than the bound, so a failure is never mistaken for an empty
// answer. body holds the parsed object whatever the outcome, so an error
// reply's "detail" can still be read.
struct ServiceReply {
    enum class Failure { None, Network, TimedOut, Status, NotJson, TooLarge, Cancelled };

    bool ok = false;
    Failure failure = Failure::Network;
    int status = 0; // HTTP status; 0 when no reply came
    QJsonObject body;
    QByteArray etag;                              // the "ETag" header, when the service sent one
    QList<QPair<QByteArray, QByteArray>> headers; // every header, as sent
    // The body as it came, for replies that are not JSON (a picture).
    QByteArray data;

    // The service took the request (a 2xx status), whatever the body: for
    // requests whose answer carries nothing the client reads.
    bool accepted() const { return ok || failure == Failure::NotJson; }
    // The value of the header name (in any case); empty when not sent.
    QByteArray header(const QByteArray& name) const;
};

Q_DECLARE_METATYPE(ServiceReply)

// One request in flight: it ends with finished() exactly once, after a reply,
// a failure, a time-out or cancel(), and then deletes itself. The time-out
// counts from the last bytes that moved, so a large reply that keeps arriving
// is not cut off while a service that goes silent is.
class ServiceCall : public QObject {
    Q_OBJECT

public:
    ServiceCall(QNetworkReply* reply, int timeoutMs, qint64 maxReplyBytes, QObject* parent);
    // A call whose request is not sent yet: attach() gives it its reply.
    ServiceCall(int timeoutMs, qint64 maxReplyBytes, QObject* parent);
    ~ServiceCall() override;

    void attach(QNetworkReply* reply);
    // True once finished() was emitted.
    bool isDone() const { return m_done; }

    // Ends the request now; finished() reports Failure::Cancelled.
    void cancel();
    // Ends the request with Failure::TimedOut once ms have passed in all.
    void setDeadline(int ms);
    // A try that ends with no answer at all (silent past the time-out, or
    // the connection lost) sends the request again through resend, up to
    // more times; any HTTP status, a cancel or the deadline ends the call.
    // Only for a request the service takes once however often it comes;
    // resend answers nullptr when it can send nothing any more.
    void resendUnanswered(std::function<QNetworkReply*()> resend, int more);

signals:
    void finished(const ServiceReply& reply);

private:
    void abortWith(ServiceReply::Failure why);
    void finishUnsent(ServiceReply::Failure why);
    void onReadyRead();
    void onFinished();

    QPointer<QNetworkReply> m_reply;
    QTimer m_idle;
    qint64 m_maxReplyBytes;
    ServiceReply::Failure m_abortReason = ServiceReply::Failure::None;
    std::function<QNetworkReply*()> m_resend;
    int m_resendsLeft = 0;
    bool m_pastDeadline = false;
    bool m_attached = false;
    bool m_done = false;
};
