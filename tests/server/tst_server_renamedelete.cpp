// Renaming and deleting presentations over real HTTP: the velmora-server
// binary on 127.0.0.1 with a temporary database (SQLite, or the PostgreSQL
// database the with-postgresql wrapper hands over in VELMORA_TEST_DATABASE).

#include "apiclient.h"
#include "support/serverprocess.h"
#include "support/testenv.h"
#include "testjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrl>
#include <csignal>
#include <memory>

namespace {

// Runs one server process and checks renames and deletes by what later requests return.
// initTestCase adds two accounts, starts the server and fills the two tokens that the tests share
// through one ApiClient, so it has to succeed before any test means something. The tests create
// their own presentations and leave some behind, which is why they compare the owner's list before
// and after a step instead of expecting fixed contents. The second account exists to show that a
// foreign token gets 404.
const QString kOwnerEmail = QStringLiteral("owner@example.com");
// Kept as bytes because addUser is given the password with a newline appended, while signIn turns
// it into a QString.
const QByteArray kOwnerPassword = "Owner-pass-5b1c2";
const QString kOtherEmail = QStringLiteral("other@example.com");
const QByteArray kOtherPassword = "Other-pass-90df3";

// Percent-encoding keeps the id a single path segment: "../documents" becomes "..%2Fdocuments", so
// its slash cannot split the path.
QString documentPath(const QString& id) {
    return QStringLiteral("/api/documents/") + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

} // namespace

class TestServerRenameDelete : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServerProcess> server;
    ApiClient api;
    QString ownerToken;
    QString otherToken;

    QString signIn(const QString& email, const QByteArray& password) {
        return api.signIn(email, QString::fromUtf8(password));
    }

    QString create(const QString& token, const QString& title, const QString& marker) {
        const ApiClient::Answer a = api.post(QStringLiteral("/api/documents"), token,
                                             {{QStringLiteral("app"), QStringLiteral("zarovu")},
                                              {QStringLiteral("title"), title},
                                              {QStringLiteral("content"), markedDeck(marker)}});
        return a.status == 201 ? a.json.value(QStringLiteral("id")).toString() : QString();
    }

    // Takes raw bytes rather than an object so that renameRefusals can also send bodies such as
    // "[]".
    ApiClient::Answer rename(const QString& token, const QString& id, const QByteArray& body) {
        return api.send("PATCH", documentPath(id), token, body);
    }

    ApiClient::Answer remove(const QString& token, const QString& id) {
        return api.send("DELETE", documentPath(id), token);
    }

    // The account's list as "id title saved_at" lines, in its order.
    QStringList listed(const QString& token) {
        QStringList lines;
        const QJsonArray documents = api.get(QStringLiteral("/api/documents?app=slides"), token)
                                         .json.value(QStringLiteral("documents"))
                                         .toArray();
        for (const QJsonValue& v : documents) {
            const QJsonObject d = v.toObject();
            // The tests rely on this layout: the id comes first so that a line can be found by its
            // start, and the title stands between spaces so that it can be replaced alone. With
            // saved_at at the end, a rename that touched the time would show as a difference.
            lines << d.value(QStringLiteral("id")).toString() + QLatin1Char(' ') +
                         d.value(QStringLiteral("title")).toString() + QLatin1Char(' ') +
                         d.value(QStringLiteral("saved_at")).toString();
        }
        return lines;
    }

private slots:
    void initTestCase() {
        server = std::make_unique<ServerProcess>(
            ServerProcess::testDatabase(TestEnv::root() + QStringLiteral("/renames")));
        QCOMPARE(server->addUser(kOwnerEmail, QStringLiteral("Owner"), kOwnerPassword + '\n'), 0);
        QCOMPARE(server->addUser(kOtherEmail, QStringLiteral("Other"), kOtherPassword + '\n'), 0);
        QVERIFY(server->start());
        api.setBase(server->baseUrl());
        ownerToken = signIn(kOwnerEmail, kOwnerPassword);
        otherToken = signIn(kOtherEmail, kOtherPassword);
        QVERIFY(!ownerToken.isEmpty());
        QVERIFY(!otherToken.isEmpty());
    }

    void cleanupTestCase() {
        // The client lets go of its connections first, so none of them is still open while the
        // server shuts down.
        api.dropConnections();
        QVERIFY2(server->stop(SIGTERM), "the server did not exit with code 0");
    }

    // A rename changes the title alone: the list keeps its order and times,
    // the content and its version stay, so a save from an editor that opened
    // the presentation before goes through. A read kept before the rename
    // is not served with the old title.
    void renameChangesTheTitleAlone() {
        const QString older = create(ownerToken, QStringLiteral("Older"), QStringLiteral("o"));
        const QString id =
            create(ownerToken, QStringLiteral("Untitled presentation"), QStringLiteral("r"));
        QVERIFY(!older.isEmpty() && !id.isEmpty());
        const ApiClient::Answer opened = api.get(documentPath(id), ownerToken);
        QCOMPARE(opened.status, 200);
        const QStringList before = listed(ownerToken);

        const QString title = QStringLiteral("Quarterly review – “Nord” 📈");
        const ApiClient::Answer a =
            rename(ownerToken, id, compactJson({{QStringLiteral("title"), title}}));
        QCOMPARE(a.status, 200);
        QCOMPARE(a.json.value(QStringLiteral("title")).toString(), title);

        QStringList expected = before;
        expected.replaceInStrings(QStringLiteral(" Untitled presentation "),
                                  QLatin1Char(' ') + title + QLatin1Char(' '));
        QCOMPARE(listed(ownerToken), expected);
        const ApiClient::Answer read = api.get(documentPath(id), ownerToken);
        QCOMPARE(read.etag, opened.etag);
        QCOMPARE(read.json.value(QStringLiteral("title")).toString(), title);
        QCOMPARE(read.json.value(QStringLiteral("content")).toObject(),
                 markedDeck(QStringLiteral("r")));

        const ApiClient::Answer saved = api.send(
            "PUT", documentPath(id), ownerToken,
            compactJson({{QStringLiteral("title"), title},
                         {QStringLiteral("content"), markedDeck(QStringLiteral("edited"))}}),
            {}, {{"If-Match", opened.etag}});
        QCOMPARE(saved.status, 200);
    }

    void renameRefusals_data() {
        QTest::addColumn<QString>("who"); // whose token: "owner", "other"
        QTest::addColumn<QString>("id");  // "DOC" for the owner's presentation
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        const QByteArray ok = R"({"title": "New"})";
        QTest::newRow("no title") << "owner"
                                  << "DOC" << QByteArray("{}") << 400;
        QTest::newRow("title not a string") << "owner"
                                            << "DOC" << QByteArray(R"({"title": 5})") << 400;
        QTest::newRow("title with U+0000")
            << "owner"
            << "DOC" << QByteArray(R"({"title": "a\u0000b"})") << 400;
        QTest::newRow("title too long")
            << "owner"
            << "DOC" << compactJson({{QStringLiteral("title"), QString(1001, QLatin1Char('t'))}})
            << 400;
        QTest::newRow("content along")
            << "owner"
            << "DOC" << QByteArray(R"({"title": "New", "content": {}})") << 400;
        QTest::newRow("another member along")
            << "owner"
            << "DOC" << QByteArray(R"({"title": "New", "app": "zarovu"})") << 400;
        QTest::newRow("not an object") << "owner"
                                       << "DOC" << QByteArray("[]") << 400;
        QTest::newRow("another account's") << "other"
                                           << "DOC" << ok << 404;
        QTest::newRow("unknown id") << "owner" << QString(32, QLatin1Char('a')) << ok << 404;
        QTest::newRow("malformed id") << "owner"
                                      << "../documents" << ok << 404;
    }

    // Refused renames change nothing.
    void renameRefusals() {
        QFETCH(QString, who);
        QFETCH(QString, id);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        // Each row gets its own presentation, which "DOC" is resolved to below; the data function
        // runs before this one and cannot know the id.
        const QString doc = create(ownerToken, QStringLiteral("Kept"), QStringLiteral("k"));
        QVERIFY(!doc.isEmpty());
        const QStringList before = listed(ownerToken);
        const ApiClient::Answer a = rename(who == QLatin1String("owner") ? ownerToken : otherToken,
                                           id == QLatin1String("DOC") ? doc : id, body);
        QCOMPARE(a.status, status);
        QVERIFY(!a.detail().isEmpty());
        // The owner's list is compared even when the other account asked, because the presentation
        // is in that list.
        QCOMPARE(listed(ownerToken), before);
    }

    // A delete takes the presentation out of the list and every read; only
    // its owner can, and the Stowra file saved from it stays.
    void deleteRemovesThePresentationAlone() {
        const QString id = create(ownerToken, QStringLiteral("To go"), QStringLiteral("g"));
        QVERIFY(!id.isEmpty());
        const ApiClient::Answer copied = api.post(
            QStringLiteral("/api/drive/save"), ownerToken,
            {{QStringLiteral("doc_id"), id}, {QStringLiteral("title"), QStringLiteral("Copy")}});
        QCOMPARE(copied.status, 201);
        const QString file = copied.json.value(QStringLiteral("id")).toString();

        QCOMPARE(remove(otherToken, id).status, 404);
        QCOMPARE(api.get(documentPath(id), ownerToken).status, 200);
        QCOMPARE(remove(ownerToken, QString(32, QLatin1Char('b'))).status, 404);

        const QStringList before = listed(ownerToken);
        const ApiClient::Answer a = remove(ownerToken, id);
        QCOMPARE(a.status, 204);
        QVERIFY(a.body.isEmpty());
        QStringList expected = before;
        expected.erase(std::remove_if(expected.begin(), expected.end(),
                                      [&](const QString& line) { return line.startsWith(id); }),
                       expected.end());
        QCOMPARE(listed(ownerToken), expected);
        QCOMPARE(api.get(documentPath(id), ownerToken).status, 404);
        QCOMPARE(remove(ownerToken, id).status, 404);
        QCOMPARE(rename(ownerToken, id, R"({"title": "Back"})").status, 404);
        QCOMPARE(api.put(documentPath(id), ownerToken,
                         {{QStringLiteral("title"), QStringLiteral("Back")},
                          {QStringLiteral("content"), markedDeck(QStringLiteral("b"))}})
                     .status,
                 404);

        const ApiClient::Answer imported = api.post(QStringLiteral("/api/drive/import"), ownerToken,
                                                    {{QStringLiteral("file_id"), file}});
        QCOMPARE(imported.status, 201);
        const QString back = imported.json.value(QStringLiteral("id")).toString();
        QCOMPARE(api.get(documentPath(back), ownerToken).json.value(QStringLiteral("content")),
                 QJsonValue(markedDeck(QStringLiteral("g"))));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include has to follow
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestServerRenameDelete)
#include "tst_server_renamedelete.moc"
