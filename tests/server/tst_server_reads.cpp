// Reads of presentations from outside, with what the server keeps of them:
// two real velmora-server processes on one database, one keeping replies
// (the default) and one keeping none. Replies are the same bytes with the
// same headers either way, for every Accept-Encoding; If-None-Match with the
// current tag answers 304; and a save through one server is never hidden
// by what the other keeps.

#include "rawclient.h"
#include "support/serverprocess.h"
#include "support/testenv.h"
#include "testjson.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <csignal>
#include <memory>

namespace {

const QString kEmail = QStringLiteral("reader@example.com");
const QByteArray kPassword = "Reader-pass-5e3a";
const QByteArray kEditorEncodings = "zstd, br, gzip, deflate";

// The head of an answer without what differs on every request.
QByteArray steadyHead(const QByteArray& head) {
    QByteArray kept;
    for (const QByteArray& line : head.split('\n')) {
        const QByteArray l = line.trimmed().toLower();
        if (!l.startsWith("date:") && !l.startsWith("x-request-id:"))
            kept += line.trimmed() + '\n';
    }
    return kept;
}

} // namespace

class TestServerReads : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServerProcess> keeping; // keeps replies
    std::unique_ptr<ServerProcess> plain;   // --document-cache 0
    QByteArray token;
    QByteArray largeDoc; // compressed when the client accepts gzip
    QByteArray smallDoc; // never compressed

    RawClient::Answer ask(ServerProcess& server, const QByteArray& requestLine,
                          const QByteArray& headers = {}, const QByteArray& body = {}) {
        // Closed after the answer: a 304 has no length to frame it by.
        QByteArray r = requestLine +
                       " HTTP/1.1\r\nHost: t\r\nConnection: close\r\n"
                       "Authorization: Bearer " +
                       token + "\r\n" + headers;
        if (!body.isNull())
            r += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        return RawClient::request(server.port(), r + "\r\n" + body, 30000);
    }

    QByteArray create(const QJsonObject& content) {
        const RawClient::Answer a =
            ask(*keeping, "POST /api/documents", {},
                compactJson({{QStringLiteral("app"), QStringLiteral("zarovu")},
                             {QStringLiteral("title"), QStringLiteral("Deck")},
                             {QStringLiteral("content"), content}}));
        return QJsonDocument::fromJson(a.body)
            .object()
            .value(QStringLiteral("id"))
            .toString()
            .toUtf8();
    }

    RawClient::Answer save(ServerProcess& server, const QByteArray& id, const QString& text) {
        return ask(server, "PUT /api/documents/" + id, {},
                   compactJson(
                       {{QStringLiteral("title"), QStringLiteral("Deck")},
                        {QStringLiteral("content"), QJsonObject{{QStringLiteral("text"), text}}}}));
    }

    static QString textOf(const RawClient::Answer& a) {
        return QJsonDocument::fromJson(a.body)
            .object()
            .value(QStringLiteral("content"))
            .toObject()
            .value(QStringLiteral("text"))
            .toString();
    }

private slots:
    void initTestCase() {
        QString database = qEnvironmentVariable("VELMORA_TEST_DATABASE");
        if (database.isEmpty())
            database = QStringLiteral("sqlite:") + TestEnv::root() + QStringLiteral("/reads.db");
        keeping = std::make_unique<ServerProcess>(database);
        plain = std::make_unique<ServerProcess>(database);
        QCOMPARE(keeping->addUser(kEmail, QStringLiteral("Reader"), kPassword + '\n'), 0);
        QVERIFY(keeping->start());
        QVERIFY(plain->start({QStringLiteral("--document-cache"), QStringLiteral("0")}));
        const QByteArray signIn =
            compactJson({{QStringLiteral("email"), kEmail},
                         {QStringLiteral("password"), QString::fromUtf8(kPassword)}});
        const RawClient::Answer a = RawClient::request(
            keeping->port(),
            "POST /api/auth/native-login HTTP/1.1\r\nHost: t\r\nContent-Length: " +
                QByteArray::number(signIn.size()) + "\r\n\r\n" + signIn,
            30000);
        token = QJsonDocument::fromJson(a.body)
                    .object()
                    .value(QStringLiteral("token"))
                    .toString()
                    .toUtf8();
        QVERIFY(!token.isEmpty());
        QJsonObject large;
        for (int i = 0; i < 2000; ++i)
            large.insert(QStringLiteral("slide%1").arg(i),
                         QStringLiteral("Text of slide %1, 1.0").arg(i));
        largeDoc = create(large);
        smallDoc = create({{QStringLiteral("text"), QStringLiteral("short")}});
        QVERIFY(!largeDoc.isEmpty() && !smallDoc.isEmpty());
    }

    void cleanupTestCase() {
        QVERIFY(plain->stop(SIGTERM));
        QVERIFY(keeping->stop(SIGTERM));
    }

    // A kept reply is the very answer made afresh: status, headers and
    // bytes, compressed or not, the first time and the next.
    void sameAnswerKeptOrNot_data() {
        QTest::addColumn<bool>("large");
        QTest::addColumn<QByteArray>("encodings");
        QTest::newRow("large, identity") << true << QByteArray();
        QTest::newRow("large, gzip") << true << QByteArray("gzip");
        QTest::newRow("large, as the editor asks") << true << kEditorEncodings;
        QTest::newRow("large, gzip refused") << true << QByteArray("gzip;q=0");
        QTest::newRow("small, as the editor asks") << false << kEditorEncodings;
    }

    void sameAnswerKeptOrNot() {
        QFETCH(bool, large);
        QFETCH(QByteArray, encodings);
        const QByteArray line = "GET /api/documents/" + (large ? largeDoc : smallDoc);
        const QByteArray headers =
            encodings.isEmpty() ? QByteArray() : "Accept-Encoding: " + encodings + "\r\n";
        const RawClient::Answer fresh = ask(*plain, line, headers);
        QCOMPARE(fresh.status, 200);
        QCOMPARE(fresh.header("Content-Encoding").isEmpty(),
                 !large || !encodings.contains("gzip") || encodings.contains("q=0"));
        for (int i = 0; i < 2; ++i) {
            const RawClient::Answer kept = ask(*keeping, line, headers);
            QCOMPARE(kept.status, fresh.status);
            QCOMPARE(steadyHead(kept.head), steadyHead(fresh.head));
            QVERIFY(kept.body == fresh.body);
        }
    }

    // The current tag answers 304 without a body; any other, or an old one
    // after a save, the whole reply.
    void notModified() {
        const QByteArray line = "GET /api/documents/" + smallDoc;
        const RawClient::Answer first = ask(*keeping, line);
        const QByteArray tag = first.header("ETag");
        QVERIFY(!tag.isEmpty());
        for (ServerProcess* server : {keeping.get(), plain.get()}) {
            const RawClient::Answer same = ask(*server, line, "If-None-Match: " + tag + "\r\n");
            QCOMPARE(same.status, 304);
            QVERIFY(same.body.isEmpty());
            QCOMPARE(same.header("ETag"), tag);
            QCOMPARE(ask(*server, line, "If-None-Match: \"0\", W/" + tag + "\r\n").status, 200);
        }
        QCOMPARE(save(*plain, smallDoc, QStringLiteral("changed")).status, 200);
        const RawClient::Answer after = ask(*keeping, line, "If-None-Match: " + tag + "\r\n");
        QCOMPARE(after.status, 200);
        QCOMPARE(textOf(after), QStringLiteral("changed"));
        QVERIFY(after.header("ETag") != tag);
    }

    // Saves through either server, each read through both: every read
    // shows the last save, whatever the other server keeps.
    void neverStaleAcrossServers() {
        const QByteArray line = "GET /api/documents/" + smallDoc;
        ServerProcess* servers[] = {keeping.get(), plain.get()};
        for (int round = 0; round < 4; ++round) {
            const QString text = QStringLiteral("round %1").arg(round);
            const RawClient::Answer saved = save(*servers[round % 2], smallDoc, text);
            QCOMPARE(saved.status, 200);
            for (ServerProcess* reader : servers) {
                for (int i = 0; i < 2; ++i) {
                    const RawClient::Answer read = ask(*reader, line);
                    QCOMPARE(textOf(read), text);
                    QCOMPARE(read.header("ETag"), saved.header("ETag"));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestServerReads)
#include "tst_server_reads.moc"
