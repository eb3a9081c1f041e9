#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Our real velmora-server on 127.0.0.1, on a free port and a temporary SQLite
// database, for end-to-end tests. Stopped when destroyed.
class LocalService {
public:
    LocalService();
    ~LocalService();

    // Adds an account; the password goes in on standard input.
    bool addUser(const QString& email, const QString& name, const QString& password);
    // Starts serving and waits until the port accepts connections.
    bool start();
    void stop();

    QString baseUrl() const;
    // Everything the server has logged so far.
    QByteArray log();

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    quint16 m_port = 0;
    QByteArray m_log;
};
