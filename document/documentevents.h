#pragma once

#include "document/eventstream.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class Account;
class QNetworkAccessManager;
class QNetworkReply;

// Listens to the events the service sends about the open presentation while
// it is open: saves, renames and deletions made elsewhere, and who else has
// it open. A stream that breaks is opened again after a growing pause and
// resumes after the last event it had; a service without the route (404) is
// left alone, without a word, until another presentation is watched.
class DocumentEvents : public QObject {
    Q_OBJECT

public:
    struct Editor {
        QString name;
        QDateTime since;
    };

    static constexpr int kFirstRetryMs = 1000;
    static constexpr int kMaxRetryMs = 30000;
    // The service speaks at least every 25 s; a stream silent for longer
    // than this is taken for broken.
    static constexpr int kSilenceMs = 60000;

    DocumentEvents(const Account& account, QNetworkAccessManager& net, QObject* parent = nullptr);
    ~DocumentEvents() override;

    // Listens to presentation id from now on; empty listens to none.
    void watch(const QString& id);
    const QString& watched() const { return m_id; }
    // True while a stream is open.
    bool isListening() const { return m_open; }
    // The pause before the first attempt again, and the longest one.
    void setRetryMs(int first, int max);

signals:
    // version is the service's version of the presentation after the save.
    void saved(const QString& id, const QString& version, const QString& byName);
    void renamed(const QString& id, const QString& title);
    void deleted(const QString& id);
    void sharesChanged(const QString& id);
    // Everyone who has the presentation open, this editor too.
    void presenceChanged(const QString& id, const QList<DocumentEvents::Editor>& editors);
    // A stream of id opened (again).
    void listening(const QString& id);

private:
    void connectStream();
    void onReadyRead();
    void onFinished();
    void dispatch(const EventStreamParser::Event& event);
    void retryLater();
    void drop();

    const Account& m_account;
    QNetworkAccessManager& m_net;
    QString m_id;
    QPointer<QNetworkReply> m_reply;
    EventStreamParser m_parser;
    QString m_lastId; // kept across streams of one presentation
    QTimer m_retry;
    QTimer m_silence;
    int m_firstRetryMs = kFirstRetryMs;
    int m_maxRetryMs = kMaxRetryMs;
    int m_nextRetryMs = kFirstRetryMs;
    bool m_open = false;
};
