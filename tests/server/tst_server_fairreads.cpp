// Large reads of one account on many connections against the real
// velmora-server on 127.0.0.1: the account's large replies go out a few at a
// time and the rest wait their turn, none refused or lost, while another
// account's reads are all answered meanwhile. The attacker's connections
// read nothing (a small receive buffer), so the replies on their way stay
// on their way for as long as the test needs.

#include "rawclient.h"
#include "support/serverprocess.h"
#include "support/testenv.h"
#include "testjson.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <algorithm>
#include <arpa/inet.h>
#include <csignal>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

const QByteArray kPassword = "Reader-pass-7d21";
constexpr int kMiB = 1024 * 1024;
// Larger than what the kernel's socket buffers hold on both ends (the
// sending side's grows up to tcp_wmem's largest), so that a reply to a
// connection that reads nothing never ends; within the largest body.
int largeDocBytes() {
    QFile wmem(QStringLiteral("/proc/sys/net/ipv4/tcp_wmem"));
    qint64 largest = 4 * kMiB;
    if (wmem.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = wmem.readAll().simplified().split(' ');
        largest = std::max(largest, fields.value(2).toLongLong());
    }
    return int(std::min<qint64>(largest + 2 * kMiB, 24 * kMiB));
}
const int kLargeDocBytes = largeDocBytes();
constexpr int kRequestsPerAccount = 2;
// The large replies of one account on their way at once.
constexpr int kTurns = 2;
// Replies on their way, replies waiting their turn (each holding one of
// the account's places among the workers) and requests waiting for a place;
// few enough that all are answered well within the queue's 30 s.
constexpr int kAttackConnections = kTurns + kRequestsPerAccount + 2;
// Room for the replies on their way and those waiting their turn, but far
// from all of the attacker's at once: without turns most would be refused.
const qint64 kMemoryPerAccount = qint64(kTurns + kRequestsPerAccount + 2) * kLargeDocBytes;

QByteArray authorized(const QByteArray& requestLine, const QByteArray& token,
                      const QByteArray& body = {}) {
    QByteArray r = requestLine + " HTTP/1.1\r\nHost: t\r\nAuthorization: Bearer " + token + "\r\n";
    if (!body.isNull())
        r += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return r + "\r\n" + body;
}

// A connection that sends one request and reads its answer only when told,
// through a small receive buffer.
class StalledReader {
public:
    ~StalledReader() {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool start(int port, const QByteArray& request) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int small = 16 * 1024;
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port));
        ::inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        if (m_fd < 0 || ::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
            return false;
        return ::send(m_fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) ==
               request.size();
    }

    // Whether any of the answer has arrived.
    bool answering() const {
        pollfd p{m_fd, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }

    // Reads the whole answer within the time; its status and body size
    // (status 0: it did not all come).
    std::pair<int, qint64> readAll(int timeoutMs) {
        QByteArray head;
        std::vector<char> buffer(256 * 1024);
        QElapsedTimer clock;
        clock.start();
        qint64 length = -1;
        qint64 body = 0;
        int status = 0;
        while (clock.elapsed() < timeoutMs) {
            if (length >= 0 && body >= length)
                return {status, body};
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const ssize_t n = ::recv(m_fd, buffer.data(), buffer.size(), 0);
            if (n <= 0)
                break;
            if (length >= 0) {
                body += n;
                continue;
            }
            head.append(buffer.data(), qsizetype(n));
            const qsizetype end = head.indexOf("\r\n\r\n");
            if (end < 0)
                continue;
            status = head.mid(9, 3).toInt();
            const qsizetype at = head.toLower().indexOf("content-length:");
            length =
                at >= 0 && at < end
                    ? head.mid(at + 15, end - at - 15).split('\r').first().trimmed().toLongLong()
                    : 0;
            body = head.size() - end - 4;
        }
        return {0, body};
    }

private:
    int m_fd = -1;
};

int answeringCount(const std::vector<std::unique_ptr<StalledReader>>& readers) {
    int n = 0;
    for (const auto& r : readers)
        n += r->answering() ? 1 : 0;
    return n;
}

} // namespace

class TestServerFairReads : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServerProcess> server;
    QByteArray attacker;
    QByteArray bystander;
    QString attackerDoc;
    QString bystanderDoc;
    QString bystanderSmallDoc;

    QByteArray signIn(const QString& email) {
        const QByteArray body =
            compactJson(QJsonObject{{QStringLiteral("email"), email},
                                    {QStringLiteral("password"), QString::fromUtf8(kPassword)}});
        const RawClient::Answer a = RawClient::request(
            server->port(),
            "POST /api/auth/native-login HTTP/1.1\r\nHost: t\r\nContent-Type: application/json\r\n"
            "Content-Length: " +
                QByteArray::number(body.size()) + "\r\n\r\n" + body,
            30000);
        return QJsonDocument::fromJson(a.body)
            .object()
            .value(QStringLiteral("token"))
            .toString()
            .toUtf8();
    }

    QString createDocument(const QByteArray& token, int padding) {
        const QByteArray body = compactJson(QJsonObject{
            {QStringLiteral("app"), QStringLiteral("zarovu")},
            {QStringLiteral("title"), QStringLiteral("Large")},
            {QStringLiteral("content"),
             QJsonObject{{QStringLiteral("pad"), QString(padding, QLatin1Char('p'))}}}});
        const RawClient::Answer a = RawClient::request(
            server->port(), authorized("POST /api/documents", token, body), 60000);
        return QJsonDocument::fromJson(a.body).object().value(QStringLiteral("id")).toString();
    }

    QByteArray read(const QString& id, const QByteArray& token) const {
        return authorized("GET /api/documents/" + id.toUtf8(), token);
    }

    // The attacker's large reads, each on its own connection, none read.
    std::vector<std::unique_ptr<StalledReader>> stalledReads(int count) {
        std::vector<std::unique_ptr<StalledReader>> readers;
        for (int i = 0; i < count; ++i) {
            readers.push_back(std::make_unique<StalledReader>());
            if (!readers.back()->start(server->port(), read(attackerDoc, attacker)))
                return {};
        }
        return readers;
    }

private slots:
    void initTestCase() {
        server = std::make_unique<ServerProcess>(QStringLiteral("sqlite:") + TestEnv::root() +
                                                 QStringLiteral("/fairreads.db"));
        for (const char* who : {"attacker", "bystander"})
            QCOMPARE(server->addUser(QString::fromLatin1(who) + QStringLiteral("@example.com"),
                                     QStringLiteral("R"), kPassword + '\n'),
                     0);
        QVERIFY(server->start({QStringLiteral("--requests-per-account"),
                               QString::number(kRequestsPerAccount), QStringLiteral("--threads"),
                               QStringLiteral("4"), QStringLiteral("--memory-budget"),
                               QString::number(256 * kMiB), QStringLiteral("--memory-per-account"),
                               QString::number(kMemoryPerAccount),
                               QStringLiteral("--memory-per-address"), QString::number(256 * kMiB),
                               // Connections that read nothing are not closed for it
                               // while the test runs.
                               QStringLiteral("--idle-timeout"), QStringLiteral("120")}));
        attacker = signIn(QStringLiteral("attacker@example.com"));
        bystander = signIn(QStringLiteral("bystander@example.com"));
        QVERIFY(!attacker.isEmpty() && !bystander.isEmpty());
        attackerDoc = createDocument(attacker, kLargeDocBytes);
        bystanderDoc = createDocument(bystander, kLargeDocBytes);
        bystanderSmallDoc = createDocument(bystander, 100);
        QVERIFY(!attackerDoc.isEmpty() && !bystanderDoc.isEmpty() && !bystanderSmallDoc.isEmpty());
    }

    void cleanupTestCase() {
        if (server && server->isRunning())
            QVERIFY(server->stop(SIGTERM));
    }

    // The attacker's replies go out kTurns at a time while the bystander's
    // large and small reads are all answered; then every one of the
    // attacker's is answered in full, none refused.
    void largeRepliesTakeTurns() {
        auto readers = stalledReads(kAttackConnections);
        QCOMPARE(int(readers.size()), kAttackConnections);
        QTRY_COMPARE_WITH_TIMEOUT(answeringCount(readers), kTurns, 30000);

        for (int i = 0; i < 3; ++i) {
            const RawClient::Answer large =
                RawClient::request(server->port(), read(bystanderDoc, bystander), 60000);
            QCOMPARE(large.status, 200);
            QVERIFY(large.body.size() > kLargeDocBytes);
            QCOMPARE(RawClient::request(server->port(), read(bystanderSmallDoc, bystander), 30000)
                         .status,
                     200);
        }
        // The bystander was served while the attacker's others still queue.
        QCOMPARE(answeringCount(readers), kTurns);

        // Each reply read in full passes its turn on to one that waits.
        while (!readers.empty()) {
            QTRY_VERIFY_WITH_TIMEOUT(answeringCount(readers) > 0, 30000);
            const auto next = std::find_if(readers.begin(), readers.end(),
                                           [](const auto& r) { return r->answering(); });
            const auto [status, bytes] = (*next)->readAll(60000);
            QCOMPARE(status, 200);
            QVERIFY(bytes > kLargeDocBytes);
            readers.erase(next);
            QVERIFY(answeringCount(readers) <= kTurns);
        }
    }

    // A server stopped while replies wait their turn sends or drops them and
    // exits cleanly.
    void stopsWithRepliesWaiting() {
        auto readers = stalledReads(kAttackConnections);
        QCOMPARE(int(readers.size()), kAttackConnections);
        QTRY_COMPARE_WITH_TIMEOUT(answeringCount(readers), kTurns, 30000);
        QVERIFY(server->stop(SIGTERM));
    }
};

QTEST_GUILESS_MAIN(TestServerFairReads)
#include "tst_server_fairreads.moc"
