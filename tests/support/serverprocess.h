#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// A real velmora-server process serving on 127.0.0.1 with an ephemeral port.
class ServerProcess {
public:
    explicit ServerProcess(QString database) : m_database(std::move(database)) {}
    ~ServerProcess();

    // Starts "serve" and waits until the server reports its port.
    bool start(const QStringList& extraArgs = {});
    // Sends the signal and waits; true when the server exited with code 0.
    bool stop(int signal);
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 pid() const { return m_process.processId(); }
    int port() const { return m_port; }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    const QString& database() const { return m_database; }
    // Everything the server wrote to standard error, over all its runs.
    QByteArray log();

    // Runs "user add" with the password on standard input; returns the exit code.
    int addUser(const QString& email, const QString& name, const QByteArray& passwordInput,
                const QStringList& extraArgs = {});
    // Runs "user ARGS... --database ..." with input on standard input;
    // returns the exit code.
    int userCommand(const QStringList& args, const QByteArray& input = {});
    // Runs "ARGS... --database ..." likewise; what it wrote to standard
    // output goes to *output.
    int command(const QStringList& args, const QByteArray& input = {},
                QByteArray* output = nullptr);

    // The velmora-server executable.
    static QString program();
    // The database a server test runs on: VELMORA_TEST_DATABASE when the
    // PostgreSQL runner set it, otherwise a SQLite database in dir, which is
    // made and, when sqliteDir is given, named there (left empty otherwise).
    static QString testDatabase(const QString& dir, QString* sqliteDir = nullptr);

private:
    QString m_database;
    QProcess m_process;
    QByteArray m_log;
    int m_port = 0;
};
