/*
 * Runs the server program on one database, both as a lasting "serve" process and as one-off
 * commands that finish before the call returns. The server picks its own port, and start() learns
 * it from the line the server writes to standard error. That stream is gathered in m_log over all
 * runs, and start() and stop() remember an offset into it to tell their own part from older
 * output.
 */
#include "support/serverprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <csignal>

ServerProcess::~ServerProcess() {
    if (isRunning()) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool ServerProcess::start(const QStringList& extraArgs) {
    m_process.setProgram(program());
    m_process.setArguments(QStringList{QStringLiteral("serve"), QStringLiteral("--listen"),
                                       QStringLiteral("127.0.0.1:0"), QStringLiteral("--database"),
                                       m_database} +
                           extraArgs);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start();
    if (!m_process.waitForStarted(10000))
        return false;
    static const QRegularExpression listening(
        QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
    // After a restart m_log still holds the earlier run's "listening on" line. Matching from this
    // offset keeps start() from returning that old port.
    const qsizetype from = m_log.size();
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && isRunning()) {
        // This waits on the current read channel, standard output, while the port is reported on
        // standard error. The 100 ms bound makes the loop look there regularly either way.
        m_process.waitForReadyRead(100);
        m_log += m_process.readAllStandardError();
        const QRegularExpressionMatch match = listening.match(QString::fromUtf8(m_log.mid(from)));
        if (match.hasMatch()) {
            m_port = match.captured(1).toInt();
            return true;
        }
    }
    m_log += m_process.readAllStandardError();
    qWarning("velmora-server did not start:\n%s", m_log.mid(from).constData());
    return false;
}

bool ServerProcess::stop(int signal) {
    // A server that has already ended by itself counts as a failure, so a crash before the stop
    // does not pass as a clean exit.
    if (!isRunning())
        return false;
    ::kill(pid_t(m_process.processId()), signal);
    const qsizetype from = m_log.size();
    const bool finished = m_process.waitForFinished(30000);
    m_log += m_process.readAllStandardError();
    // All three are needed: the process ended in time, was not killed by the signal, and returned
    // 0. A server that does not handle the signal dies from it and gives false.
    const bool clean =
        finished && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    if (!clean) {
        // What the server said while stopping tells why it did not stop cleanly.
        qWarning("velmora-server %s (exit code %d); it wrote while stopping:\n%s",
                 !finished ? "did not stop within 30 s"
                 : m_process.exitStatus() == QProcess::CrashExit ? "died on a signal"
                                                                 : "stopped with an error",
                 m_process.exitCode(), m_log.mid(from).right(8192).constData());
    }
    return clean;
}

QByteArray ServerProcess::log() {
    m_log += m_process.readAllStandardError();
    return m_log;
}

// The input is passed on unchanged, so the caller supplies the newline that ends the password.
int ServerProcess::addUser(const QString& email, const QString& name,
                           const QByteArray& passwordInput, const QStringList& extraArgs) {
    return userCommand(QStringList{QStringLiteral("add"), QStringLiteral("--email"), email,
                                   QStringLiteral("--name"), name} +
                           extraArgs,
                       passwordInput);
}

int ServerProcess::userCommand(const QStringList& args, const QByteArray& input) {
    return command(QStringList{QStringLiteral("user")} + args, input);
}

// Returns -1 when there is no exit code to give: the program did not start, ran longer than 60
// seconds or crashed. *output is written once the program has finished, even if it failed, and is
// left alone on the two early returns.
int ServerProcess::command(const QStringList& args, const QByteArray& input, QByteArray* output) {
    QProcess command;
    command.setProgram(program());
    // The database option is added here for every command, so they all work on the one that
    // "serve" uses.
    command.setArguments(args + QStringList{QStringLiteral("--database"), m_database});
    command.start();
    if (!command.waitForStarted(10000))
        return -1;
    command.write(input);
    command.closeWriteChannel();
    if (!command.waitForFinished(60000))
        return -1;
    if (output)
        *output = command.readAllStandardOutput();
    return command.exitStatus() == QProcess::NormalExit ? command.exitCode() : -1;
}

QString ServerProcess::program() {
    return QStringLiteral(VELMORA_SERVER_BINARY);
}

// For dir "/tmp/a" the result is "sqlite:/tmp/a/velmora.db". A PostgreSQL setting is returned as
// it is, and no directory is made.
QString ServerProcess::testDatabase(const QString& dir, QString* sqliteDir) {
    const QString postgresql = qEnvironmentVariable("VELMORA_TEST_DATABASE");
    if (!postgresql.isEmpty())
        return postgresql;
    QDir().mkpath(dir);
    if (sqliteDir)
        *sqliteDir = dir;
    return QStringLiteral("sqlite:") + dir + QStringLiteral("/velmora.db");
}
