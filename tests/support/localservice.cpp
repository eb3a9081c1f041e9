/*
 * Runs the server program as child processes that share one SQLite file in a temporary directory:
 * a short-lived one for each added user and a lasting one between start() and stop(). The port is
 * chosen here before the launch, and readiness is found by connecting to it, not by reading the
 * log.
 */
#include "support/localservice.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

QString databaseArg(const QTemporaryDir& dir) {
    return QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("velmora.sqlite"));
}

quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

LocalService::LocalService() {
    m_server.setProgram(QStringLiteral(VELMORA_SERVER_PATH));
}

LocalService::~LocalService() {
    // Ends the server before the members are destroyed, so its database directory is removed only
    // afterwards.
    stop();
}

bool LocalService::addUser(const QString& email, const QString& name, const QString& password) {
    QProcess add;
    add.start(QStringLiteral(VELMORA_SERVER_PATH),
              {QStringLiteral("user"), QStringLiteral("add"), QStringLiteral("--email"), email,
               QStringLiteral("--name"), name, QStringLiteral("--database"), databaseArg(m_dir)});
    add.write(password.toUtf8() + '\n');
    // Closing the channel gives the program end of input after the one password line, so it cannot
    // wait for more.
    add.closeWriteChannel();
    return add.waitForFinished(30000) && add.exitStatus() == QProcess::NormalExit &&
           add.exitCode() == 0;
}

bool LocalService::start() {
    m_port = freePort();
    m_server.setArguments({QStringLiteral("serve"), QStringLiteral("--listen"),
                           QStringLiteral("127.0.0.1:%1").arg(m_port), QStringLiteral("--database"),
                           databaseArg(m_dir)});
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.start();
    if (!m_server.waitForStarted(10000))
        return false;
    const QDeadlineTimer deadline(20000);
    // A server that exits early ends the loop at once instead of using up the 20 seconds.
    while (!deadline.hasExpired() && m_server.state() == QProcess::Running) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_port);
        if (probe.waitForConnected(500))
            return true;
        QThread::msleep(50);
    }
    return false;
}

void LocalService::stop() {
    if (m_server.state() == QProcess::NotRunning)
        return;
    // Asks the process to end first and kills it only after 10 seconds without an exit.
    m_server.terminate();
    if (!m_server.waitForFinished(10000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

QString LocalService::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QByteArray LocalService::log() {
    // Reading drains the process's buffer, so the text is added to m_log and later calls still
    // return the earlier output.
    m_log += m_server.readAllStandardError();
    return m_log;
}
