#pragma once

#include "document/servicecall.h"

#include <QList>
#include <QObject>
#include <QString>

class ServiceConnection;

// One person a presentation is shared with, as the service lists them.
struct SharePerson {
    QString email;
    QString name;
    QString role; // "edit" or "view"
};

// The client of a presentation's shares: who it is shared with and in which
// role, and the owner's changes to them. Each request answers with the list
// as it now stands, or with the service's reason in plain words.
class ShareClient : public QObject {
    Q_OBJECT

public:
    ShareClient(ServiceConnection& connection, QString documentId, QObject* parent = nullptr);

    void refresh();
    // Shares with the account of email as "edit" or "view", or changes its role.
    void setRole(const QString& email, const QString& role);
    void remove(const QString& email);

    // The reason a reply gives, or a sentence for a reply that gave none.
    static QString problemOf(const ServiceReply& reply);

signals:
    void listed(const QString& ownerName, const QString& ownerEmail,
                const QList<SharePerson>& people);
    void failed(const QString& problem);

private:
    void send(const QByteArray& verb, const QString& email, const QString& role);
    void onReply(const ServiceReply& reply);

    ServiceConnection& m_connection;
    QString m_documentId;
};
