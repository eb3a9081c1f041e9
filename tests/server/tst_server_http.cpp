// The service over real HTTP: the velmora-server binary on 127.0.0.1 with a
// temporary database (SQLite, or the PostgreSQL database the with-postgresql
// wrapper hands over in VELMORA_TEST_DATABASE).

#include "apiclient.h"
#include "rawclient.h"
#include "support/serverprocess.h"
#include "support/testenv.h"
#include "testjson.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <memory>
#include <vector>

namespace {

// Runs the server binary against a temporary database and checks its HTTP interface from outside,
// from sign-in and stored presentations to file copies, downloads, simultaneous writes and the
// log. One server process, one client and four accounts are set up once and shared by the suite.
// Qt Test calls the private slots in the order they are declared, so later tests see what earlier
// ones stored, and the last one depends on it. Tests of refused requests take a snapshot of
// Alice's data before and after and require the two to be equal.
const QString kAliceEmail = QStringLiteral("Alice.Wonder@example.com");
// The tests add the line end when they pass this to the account command, so a match at sign-in
// shows that the line end is stripped and the spaces are kept.
const QByteArray kAlicePassword = " Alice's pass: 7f3e9 "; // spaces are part of it
const QString kBobEmail = QStringLiteral("bob.builder@example.com");
const QByteArray kBobPassword = "Bob-pass-88c1d";
const QString kDaveEmail = QStringLiteral("dave@example.com");
const QByteArray kDavePassword = "Dave-pass-41aa0";
// Erin exists for the lockout test alone. Her account stays locked for a while after it, so a
// sign-in as Erin elsewhere in the suite could be answered with 429.
const QString kErinEmail = QStringLiteral("erin@example.com");
const QByteArray kErinPassword = "Erin-pass-c9e27";

// Isolation compares these two texts in full with the answers, so a change of wording in the
// service has to be made here too.
const QString kNoDocument = QStringLiteral("There is no presentation with this id.");
const QString kNoFile = QStringLiteral("There is no file with this id.");

// Content with members the service knows nothing about, numbers of every
// kind, and text that is not ASCII.
QJsonObject richContent() {
    // Holds a number, a boolean and a string side by side, so a store that turned values into text
    // would change the type and fail the comparison.
    const QJsonObject style{{QStringLiteral("size"), 28},
                            {QStringLiteral("bold"), true},
                            {QStringLiteral("color"), QStringLiteral("#c43e1c")}};
    const QJsonObject text{
        {QStringLiteral("type"), QStringLiteral("text")},
        {QStringLiteral("text"), QStringLiteral("Grüße 👋 日本語 עברית\n\"quoted\" \\ tab\t")},
        {QStringLiteral("x"), 10.25},
        {QStringLiteral("y"), -3},
        {QStringLiteral("style"), style},
        {QStringLiteral("customMember"),
         QJsonObject{{QStringLiteral("keep"), QStringLiteral("me")}}}};
    // The array in "nested" mixes an integer, a fraction, null, a boolean and a string. A default
    // QJsonValue is JSON null, which has to come back as null and not vanish from the array.
    const QJsonObject slide{
        {QStringLiteral("bg"), QStringLiteral("#ffffff")},
        {QStringLiteral("transition"), QStringLiteral("fade")},
        {QStringLiteral("future"),
         QJsonObject{{QStringLiteral("nested"),
                      QJsonArray{1, 2.5, QJsonValue(), true, QStringLiteral("x")}}}},
        {QStringLiteral("elements"), QJsonArray{text}}};
    // "big" is 2^53 + 1, which a double cannot hold: a trip through double would give back
    // 9007199254740992. The qint64 cast selects the integer constructor of QJsonValue. "nul" puts
    // U+0000 inside a string of the content, which is accepted there, while badInput expects 400
    // for the same character in a title.
    return {{QStringLiteral("theme"), QStringLiteral("office")},
            {QStringLiteral("zarovu"), QJsonArray{slide}},
            {QStringLiteral("unknownTop"),
             QJsonObject{{QStringLiteral("list"), QJsonArray()},
                         {QStringLiteral("empty"), QJsonObject()},
                         {QStringLiteral("zero"), 0},
                         {QStringLiteral("big"), qint64(9007199254740993)},
                         {QStringLiteral("tiny"), -1.25e-300}}},
            {QStringLiteral("ünïcode key"), QStringLiteral("välue")},
            {QStringLiteral("nul"), QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))}};
}

// A valid request body larger than the --max-body the suite serves with.
QByteArray overMaxBody() {
    // The padding alone is 300 * 1024 = 307200 bytes, above the limit of 262144 set in serveArgs.
    // Raising that limit past this size would make the 413 rows fail.
    const QJsonObject content{{QStringLiteral("pad"), QString(300 * 1024, QLatin1Char('x'))}};
    return QJsonDocument(QJsonObject{{QStringLiteral("app"), QStringLiteral("zarovu")},
                                     {QStringLiteral("title"), QStringLiteral("big")},
                                     {QStringLiteral("content"), content}})
        .toJson();
}

// Letters, digits and "-._~" stay as they are and the rest is escaped, slashes included, so
// "a/b/c" becomes "a%2Fb%2Fc" and remains one path segment. Dots are not escaped, so ".." is still
// a parent reference in the path.
QString segment(const QString& id) {
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// Keeps the order of the answer, which the tests on sorting rely on. An entry without an id gives
// an empty string instead of being skipped, so the length always matches the list.
QStringList ids(const QJsonArray& list) {
    QStringList out;
    for (const QJsonValue& v : list)
        out << v.toObject().value(QStringLiteral("id")).toString();
    return out;
}

} // namespace

class TestServerHttp : public QObject {
    Q_OBJECT

private:
    // Created in initTestCase, because the process object needs the database address, which is
    // known only there.
    std::unique_ptr<ServerProcess> server;
    ApiClient api;
    // The directory that the last test searches for passwords and tokens in clear: the SQLite
    // directory made here, or the one named by the wrapper.
    QString dataDir;
    QString downloadsDir;
    QString aliceToken;
    QString bobToken;
    // Tokens are added here when they are issued, so the last test can look for each of them in
    // the database files and in the log. A test that signs in without the helper has to add its
    // token itself.
    QStringList issuedTokens;
    QString aliceDoc; // a presentation of Alice's that the error tests must leave alone

    // Returns the whole answer, so a test can look at a refusal. It sends no token and does not
    // record the one it gets; signIn adds that.
    ApiClient::Answer postSignIn(const QString& email, const QByteArray& password) {
        return api.post(QStringLiteral("/api/auth/native-login"), {},
                        {{QStringLiteral("email"), email},
                         {QStringLiteral("password"), QString::fromUtf8(password)}});
    }

    // The token of a successful sign-in, remembered for the final check;
    // empty when refused.
    QString signIn(const QString& email, const QByteArray& password) {
        // A refusal has no "token" member, and the value of a missing member converts to an empty
        // string. Callers therefore check for an empty token and need no status.
        const ApiClient::Answer a = postSignIn(email, password);
        const QString token = a.json.value(QStringLiteral("token")).toString();
        if (!token.isEmpty())
            issuedTokens << token;
        return token;
    }

    // Returns an empty id for any status but 201, so callers can test isEmpty() instead of the
    // status. The title and content go out unchecked.
    QString createDoc(const QString& token, const QString& title, const QJsonObject& content,
                      const QString& app = QStringLiteral("zarovu")) {
        const ApiClient::Answer a = api.post(QStringLiteral("/api/documents"), token,
                                             {{QStringLiteral("app"), app},
                                              {QStringLiteral("title"), title},
                                              {QStringLiteral("content"), content}});
        return a.status == 201 ? a.json.value(QStringLiteral("id")).toString() : QString();
    }

    // Asks under the name "slides" while createDoc stores under "zarovu" by default; the service
    // treats both as one application. The last test also uses this default: it requires that
    // "app=slides" never shows up in the log. An error answer gives an empty array, like an
    // account with no presentations.
    QJsonArray listDocs(const QString& token, const QString& app = QStringLiteral("slides")) {
        return api.get(QStringLiteral("/api/documents?app=") + app, token)
            .json.value(QStringLiteral("documents"))
            .toArray();
    }

    QJsonArray listFiles(const QString& token, const QString& app = QStringLiteral("zarovu")) {
        return api.get(QStringLiteral("/api/drive/files?app=") + app, token)
            .json.value(QStringLiteral("files"))
            .toArray();
    }

    // The id is escaped first, so an odd id cannot change the shape of the path.
    ApiClient::Answer fetch(const QString& token, const QString& id) {
        return api.get(QStringLiteral("/api/documents/") + segment(id), token);
    }

    // Sends no If-Match header, so it overwrites whatever version is stored. The versions test has
    // its own helper for conditional saves.
    ApiClient::Answer save(const QString& token, const QString& id, const QString& title,
                           const QJsonObject& content) {
        return api.put(QStringLiteral("/api/documents/") + segment(id), token,
                       {{QStringLiteral("title"), title}, {QStringLiteral("content"), content}});
    }

    // What the error tests compare before and after: Alice's list and the
    // content of her guarded presentation.
    QByteArray aliceState() {
        QJsonObject state{{QStringLiteral("list"), listDocs(aliceToken)},
                          {QStringLiteral("doc"), fetch(aliceToken, aliceDoc).json}};
        return compactJson(state);
    }

    // Connections kept alive belong to the old process, so they are dropped before it stops, and
    // the base address is read again once the new one is up. QVERIFY returns from the function it
    // stands in, so a failure here ends this helper but not the test that called it; the test is
    // still marked as failed.
    void restart(int signal) {
        api.dropConnections();
        QVERIFY2(server->stop(signal), "the server did not exit with code 0");
        QVERIFY(server->start(serveArgs()));
        api.setBase(server->baseUrl());
    }

    // Used for the first start and for restarts, so the server behaves the same throughout. The
    // updates test expects this version number, the downloads test writes into this directory, and
    // the 413 rows need the limit of 262144 bytes.
    QStringList serveArgs() const {
        return {QStringLiteral("--latest-version"), QStringLiteral("9.8.7"),
                QStringLiteral("--downloads"),      downloadsDir,
                QStringLiteral("--max-body"),       QStringLiteral("262144")};
    }

private slots:
    // If a check fails here, Qt Test skips the test slots, so they can rely on a running server,
    // two valid tokens and the guarded presentation.
    void initTestCase() {
        QString database = qEnvironmentVariable("VELMORA_TEST_DATABASE");
        dataDir = qEnvironmentVariable("VELMORA_TEST_DATA_DIR");
        // Without a database from the wrapper, both values are replaced, so a data directory set
        // in the environment by itself has no effect. With one, the wrapper has to name the data
        // directory as well, since the last test refuses an empty one.
        if (database.isEmpty()) {
            dataDir = TestEnv::root() + QStringLiteral("/db");
            database = QStringLiteral("sqlite:") + dataDir + QStringLiteral("/velmora.db");
        }
        // Placed beside the SQLite directory under the same root. The downloads test uses this
        // when it tries to reach "../db/velmora.db" from here.
        downloadsDir = TestEnv::root() + QStringLiteral("/downloads");
        // The directory starts out empty, and the downloads test first checks the answer for that
        // state before it writes a file.
        QVERIFY(QDir().mkpath(downloadsDir));
        server = std::make_unique<ServerProcess>(database);

        // The result is the exit code of the command, 0 for success. These first accounts are
        // added before a server has been started on the database, so the command has to work on a
        // new one.
        QCOMPARE(server->addUser(kAliceEmail, QStringLiteral("Alice Wonder"), kAlicePassword + '\n',
                                 {QStringLiteral("--plan"), QStringLiteral("Business"),
                                  QStringLiteral("--velmora-included")}),
                 0);
        // Bob's password goes in without a line end and Alice's with one, so both forms of input
        // are covered. He gets no plan options either, and the test of /api/me checks the defaults
        // this leaves him with.
        QCOMPARE(server->addUser(kBobEmail, QStringLiteral("Bob"), kBobPassword), 0);
        QVERIFY(server->start(serveArgs()));
        api.setBase(server->baseUrl());
        // Accounts can be added while the server runs.
        QCOMPARE(server->addUser(kDaveEmail, QStringLiteral("Dave"), kDavePassword + '\n'), 0);
        QCOMPARE(server->addUser(kErinEmail, QStringLiteral("Erin"), kErinPassword + '\n'), 0);

        // These two tokens stay in use until the end of the run. A test that signs out needs a
        // token of its own, or later tests would get 401.
        aliceToken = signIn(kAliceEmail, kAlicePassword);
        bobToken = signIn(kBobEmail, kBobPassword);
        QVERIFY(!aliceToken.isEmpty());
        QVERIFY(!bobToken.isEmpty());
        // The guarded presentation holds the full mixture of values, so damage to a number or a
        // special character in it would show up in a snapshot too.
        aliceDoc = createDoc(aliceToken, QStringLiteral("Guarded"), richContent());
        QVERIFY(!aliceDoc.isEmpty());
    }

    // Stopping is a test in itself: after SIGTERM the server has to exit with code 0. Connections
    // are dropped first so that no idle one is left open during the shutdown.
    void cleanupTestCase() {
        api.dropConnections();
        QVERIFY2(server->stop(SIGTERM), "the server did not exit with code 0");
    }

    // The command has to fail in each of these cases while the server is running on the same
    // database. The first address differs from Alice's in case and outer spaces only, so it counts
    // as a duplicate; the others have an empty password and an address without "@".
    void userAddRefusesDuplicatesAndEmptyPasswords() {
        QVERIFY(server->addUser(QStringLiteral("  ALICE.wonder@EXAMPLE.com "),
                                QStringLiteral("Other"), "another-password\n") != 0);
        QVERIFY(server->addUser(QStringLiteral("nopassword@example.com"), QStringLiteral("N"),
                                "") != 0);
        QVERIFY(server->addUser(QStringLiteral("not-an-address"), QStringLiteral("N"), "pw\n") !=
                0);
        // The refused duplicate changed nothing: Alice's password still works.
        QVERIFY(!signIn(kAliceEmail, kAlicePassword).isEmpty());
    }

    // The empty row expects 401 and not 400: two empty strings are a well-formed request with
    // wrong credentials, whereas a missing member is a malformed one and is covered in
    // signInBadBodies.
    void signIn_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("status");
        // Failures are counted per e-mail: Dave's rows stay under the limit.
        QTest::newRow("wrong password") << kDaveEmail << QByteArray("Dave-pass-41aa1") << 401;
        // Without its outer spaces the password is a different one. This row counts as one failure
        // for Alice, well below the five that are allowed.
        QTest::newRow("password trimmed") << kAliceEmail << kAlicePassword.trimmed() << 401;
        QTest::newRow("unknown e-mail")
            << QStringLiteral("nobody@example.com") << kDavePassword << 401;
        QTest::newRow("empty") << QString() << QByteArray() << 401;
        QTest::newRow("exact") << kDaveEmail << kDavePassword << 200;
        QTest::newRow("e-mail case and spaces")
            << QStringLiteral("  DAVE@Example.COM\t") << kDavePassword << 200;
        QTest::newRow("password with its spaces") << kAliceEmail << kAlicePassword << 200;
    }

    // Shares its name with the helper that takes two arguments. Qt Test runs slots without
    // parameters, so only this one is a test, and it gets its rows from signIn_data.
    void signIn() {
        QFETCH(QString, email);
        QFETCH(QByteArray, password);
        QFETCH(int, status);
        const ApiClient::Answer a = postSignIn(email, password);
        QCOMPARE(a.status, status);
        QVERIFY(a.contentType.startsWith("application/json"));
        if (status == 401) {
            // The only member is "detail", so a refusal carries no token. The text is the same for
            // a wrong password and an unknown address, so the answer does not tell which addresses
            // have an account.
            QCOMPARE(a.json.keys(), QStringList{QStringLiteral("detail")});
            QCOMPARE(a.detail(), QStringLiteral("Incorrect email or password."));
            return;
        }
        const QString token = a.json.value(QStringLiteral("token")).toString();
        // Recorded by hand because postSignIn does not do it, and before the checks that may end
        // the function early.
        issuedTokens << token;
        // A character of base64 carries 6 bits, and 256 / 6 = 42.67, so 43 characters are needed.
        // With "=" padding it would be 44.
        QCOMPARE(token.size(), 43); // 256 bits, URL-safe base64
        QCOMPARE(api.get(QStringLiteral("/api/me"), token).status, 200);
    }

    // Five wrong guesses are answered with 401 and the sixth with 429. The loop relies on a count
    // of zero at the start, so no other test may fail a sign-in as Erin before this one.
    void signInIsRefusedAfterRepeatedFailures() {
        for (int i = 0; i < 5; ++i)
            QCOMPARE(postSignIn(kErinEmail, "guess").status, 401);
        ApiClient::Answer a = postSignIn(kErinEmail, "guess");
        QCOMPARE(a.status, 429);
        QVERIFY(a.detail().startsWith(QLatin1String("Too many failed sign-ins")));
        // The right password does not get through either while the lock holds,
        // whatever the case of the e-mail.
        a = postSignIn(kErinEmail.toUpper(), kErinPassword);
        QCOMPARE(a.status, 429);
        QVERIFY(!a.json.contains(QStringLiteral("token")));
        // Other accounts are not affected.
        QVERIFY(!signIn(kDaveEmail, kDavePassword).isEmpty());
    }

    // A body has to be a JSON object in which both members are strings; anything else is malformed
    // and gets 400 before the credentials matter. These requests need no token, as a sign-in
    // carries none.
    void signInBadBodies_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not JSON") << QByteArray("email=a&password=b");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("array") << QByteArray("[\"a\", \"b\"]");
        QTest::newRow("no password") << QByteArray(R"({"email": "dave@example.com"})");
        QTest::newRow("no email") << QByteArray(R"({"password": "x"})");
        QTest::newRow("password a number")
            << QByteArray(R"({"email": "dave@example.com", "password": 5})");
        QTest::newRow("email null") << QByteArray(R"({"email": null, "password": "x"})");
    }

    void signInBadBodies() {
        // The body goes through the general send call, which takes raw bytes, because post builds
        // valid JSON from members and could not send these.
        QFETCH(QByteArray, body);
        const ApiClient::Answer a =
            api.send("POST", QStringLiteral("/api/auth/native-login"), {}, body);
        QCOMPARE(a.status, 400);
        QCOMPARE(a.json.keys(), QStringList{QStringLiteral("detail")});
        QVERIFY(!a.detail().isEmpty());
    }

    // Makes 12 requests times 6 headers = 72 rows. DOC and TOKEN are placeholders filled in by
    // tokenRequired, so the row names stay the same from run to run although ids and tokens
    // differ.
    void tokenRequired_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("authorization");
        // A valid token is required before the method or the query matters: PATCH and DELETE on a
        // presentation expect 401 like the other rows, while a POST to the same path with a valid
        // token gets 405 in badInput.
        const QList<QPair<QByteArray, QString>> requests = {
            {"GET", QStringLiteral("/api/documents?app=slides")},
            {"GET", QStringLiteral("/api/documents/DOC")},
            {"POST", QStringLiteral("/api/documents")},
            {"PUT", QStringLiteral("/api/documents/DOC")},
            {"PATCH", QStringLiteral("/api/documents/DOC")},
            {"DELETE", QStringLiteral("/api/documents/DOC")},
            {"GET", QStringLiteral("/api/me")},
            {"GET", QStringLiteral("/api/updates?client=qt&app=zarovu")},
            {"POST", QStringLiteral("/api/download/qt/zarovu")},
            {"GET", QStringLiteral("/api/drive/files?app=zarovu")},
            {"POST", QStringLiteral("/api/drive/save")},
            {"POST", QStringLiteral("/api/drive/import")},
        };
        // The last three rows contain Alice's real token in a wrong form: under another scheme,
        // without a scheme, or with a letter added. The token has to follow the Bearer scheme and
        // match as a whole, so a prefix match would fail here.
        const QList<QPair<const char*, QByteArray>> headers = {
            {"none", QByteArray()},
            {"empty bearer", QByteArray("Bearer ")},
            {"unknown token", QByteArray("Bearer AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")},
            {"other scheme", QByteArray("Basic TOKEN")},
            {"no scheme", QByteArray("TOKEN")},
            {"token with more", QByteArray("Bearer TOKENx")},
        };
        for (const auto& [method, path] : requests) {
            for (const auto& [name, header] : headers) {
                QTest::addRow("%s %s, %s", method.constData(), qPrintable(path), name)
                    << method << path << header;
            }
        }
    }

    void tokenRequired() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, authorization);
        const QByteArray before = aliceState();
        QByteArray header = authorization;
        // The replacement is case-sensitive and does nothing in rows without the placeholder.
        header.replace("TOKEN", aliceToken.toUtf8());
        // The body has the members that creating, saving and copying to a file ask for, and names
        // Alice's real presentation. Were the token check left out, such a request could succeed
        // and change data, which the comparison at the end would notice.
        const QByteArray body =
            method == "GET" ? QByteArray()
                            : QJsonDocument(QJsonObject{
                                                {QStringLiteral("app"), QStringLiteral("zarovu")},
                                                {QStringLiteral("title"), QStringLiteral("x")},
                                                {QStringLiteral("content"), QJsonObject()},
                                                {QStringLiteral("doc_id"), aliceDoc},
                                            })
                                  .toJson();
        // An Authorization header that is present but empty is never sent by
        // QNetworkAccessManager; "none" really sends none.
        const ApiClient::Answer a =
            api.send(method, QString(path).replace(QLatin1String("DOC"), aliceDoc), {}, body,
                     header.isEmpty() ? QByteArray() : header);
        QCOMPARE(a.status, 401);
        QCOMPARE(a.json.keys(), QStringList{QStringLiteral("detail")});
        QVERIFY(!a.detail().isEmpty());
        QCOMPARE(aliceState(), before);
    }

    // HTTP defines the names of authentication schemes as case-insensitive, so a client that
    // writes "bearer" in lower case has to get in as well.
    void bearerSchemeIsCaseInsensitive() {
        const ApiClient::Answer a =
            api.send("GET", QStringLiteral("/api/me"), {}, {}, "bearer " + aliceToken.toUtf8());
        QCOMPARE(a.status, 200);
    }

    void me() {
        ApiClient::Answer a = api.get(QStringLiteral("/api/me"), aliceToken);
        QCOMPARE(a.status, 200);
        // Compares the whole object, so an extra member in "user" would fail too. The address
        // comes back in the case it was registered with, although sign-in ignores case. The
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(a.json.value(QStringLiteral("user")).toObject(),
                 (QJsonObject{{QStringLiteral("name"), QStringLiteral("Alice Wonder")},
                              {QStringLiteral("email"), kAliceEmail}}));
        QCOMPARE(a.json.value(QStringLiteral("plan_label")).toString(), QStringLiteral("Business"));
        QCOMPARE(
            a.json.value(QStringLiteral("velmora")).toObject().value(QStringLiteral("included")),
            QJsonValue(true));

        // Bob was added without options, which gives the plan "Personal" and leaves the other flag
        // false.
        a = api.get(QStringLiteral("/api/me"), bobToken);
        QCOMPARE(a.json.value(QStringLiteral("user"))
                     .toObject()
                     .value(QStringLiteral("email"))
                     .toString(),
                 kBobEmail);
        QCOMPARE(a.json.value(QStringLiteral("plan_label")).toString(), QStringLiteral("Personal"));
        QCOMPARE(
            a.json.value(QStringLiteral("velmora")).toObject().value(QStringLiteral("included")),
            QJsonValue(false));
    }

    void documentsAreListedNewestSavedFirst() {
        const QString token = signIn(kDaveEmail, kDavePassword);
        const QString a = createDoc(token, QStringLiteral("A"), markedDeck(QStringLiteral("a")));
        const QString b = createDoc(token, QStringLiteral("B"), markedDeck(QStringLiteral("b")),
                                    QStringLiteral("slides"));
        const QString c = createDoc(token, QStringLiteral("C"), markedDeck(QStringLiteral("c")));
        QVERIFY(!a.isEmpty() && !b.isEmpty() && !c.isEmpty());
        QCOMPARE(ids(listDocs(token)), (QStringList{c, b, a}));

        const ApiClient::Answer saved =
            save(token, a, QStringLiteral("A2"), markedDeck(QStringLiteral("a2")));
        QVERIFY(saved.status >= 200 && saved.status < 300);
        // Both names of the application give the same list.
        const QJsonArray list = listDocs(token);
        QCOMPARE(ids(list), (QStringList{a, c, b}));
        QCOMPARE(listDocs(token, QStringLiteral("zarovu")), list);
        QCOMPARE(list.first().toObject().value(QStringLiteral("title")).toString(),
                 QStringLiteral("A2"));

        const ApiClient::Answer got = fetch(token, a);
        QCOMPARE(got.status, 200);
        QCOMPARE(got.json.value(QStringLiteral("id")).toString(), a);
        QCOMPARE(got.json.value(QStringLiteral("title")).toString(), QStringLiteral("A2"));
        QCOMPARE(got.json.value(QStringLiteral("content")).toObject(),
                 markedDeck(QStringLiteral("a2")));
    }

    // QJsonObject compares by keys and values, so the server may change spacing or the order of
    // members but not a value or its type.
    void contentRoundTrips() {
        const QString id = createDoc(aliceToken, QStringLiteral("Round trip ✓"), richContent());
        ApiClient::Answer got = fetch(aliceToken, id);
        QCOMPARE(got.status, 200);
        QCOMPARE(got.json.value(QStringLiteral("content")).toObject(), richContent());
        QCOMPARE(got.json.value(QStringLiteral("title")).toString(),
                 QStringLiteral("Round trip ✓"));

        // A save replaces the content whole: members left out are gone.
        QJsonObject changed = richContent();
        // One member is removed and another added, so a server that merged the new content into
        // the old would still return "unknownTop" and fail the last comparison.
        changed.remove(QStringLiteral("unknownTop"));
        changed.insert(QStringLiteral("added"), QStringLiteral("ß"));
        QCOMPARE(save(aliceToken, id, QStringLiteral("t"), changed).status, 200);
        got = fetch(aliceToken, id);
        QCOMPARE(got.json.value(QStringLiteral("content")).toObject(), changed);
    }

    // Each row is a request that Bob makes with an id of Alice's. "fileId" tells whether the id is
    // that of a file or of a presentation, as the two kinds are looked up separately and have
    // different messages.
    void isolation_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body"); // ID stands for the id
        QTest::addColumn<bool>("fileId");
        QTest::addColumn<QString>("detail");
        QTest::newRow("fetch") << QByteArray("GET") << QStringLiteral("/api/documents/ID")
                               << QByteArray() << false << kNoDocument;
        QTest::newRow("save") << QByteArray("PUT") << QStringLiteral("/api/documents/ID")
                              << QByteArray(R"({"title": "mine now", "content": {"zarovu": []}})")
                              << false << kNoDocument;
        QTest::newRow("drive save")
            << QByteArray("POST") << QStringLiteral("/api/drive/save")
            << QByteArray(R"({"doc_id": "ID", "title": "copy"})") << false << kNoDocument;
        QTest::newRow("drive import") << QByteArray("POST") << QStringLiteral("/api/drive/import")
                                      << QByteArray(R"({"file_id": "ID"})") << true << kNoFile;
    }

    void isolation() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(bool, fileId);
        QFETCH(QString, detail);
        // Each row makes its own file before the snapshots are taken. It belongs to Alice, so it
        // must be missing from Bob's list at the end.
        const ApiClient::Answer file =
            api.post(QStringLiteral("/api/drive/save"), aliceToken,
                     {{QStringLiteral("doc_id"), aliceDoc},
                      {QStringLiteral("title"), QStringLiteral("Alice's file")}});
        QCOMPARE(file.status, 201);
        const QString target = fileId ? file.json.value(QStringLiteral("id")).toString() : aliceDoc;
        const QByteArray before = aliceState();
        const QJsonArray bobDocs = listDocs(bobToken);

        // The replacement is case-sensitive, so ID is filled in while the member names "doc_id"
        // and "file_id" stay as they are. The same request is then repeated with an id that does
        // not exist, for comparison.
        const ApiClient::Answer foreign =
            api.send(method, QString(path).replace(QLatin1String("ID"), target), bobToken,
                     QByteArray(body).replace("ID", target.toUtf8()));
        const QString unknownId = QStringLiteral("0123456789abcdef0123456789abcdef");
        const ApiClient::Answer unknown =
            api.send(method, QString(path).replace(QLatin1String("ID"), unknownId), bobToken,
                     QByteArray(body).replace("ID", unknownId.toUtf8()));
        QCOMPARE(foreign.status, 404);
        QCOMPARE(foreign.detail(), detail);
        // A foreign id answers exactly as an unknown one.
        QCOMPARE(foreign.body, unknown.body);
        QCOMPARE(unknown.status, 404);

        QCOMPARE(aliceState(), before);
        // Neither the copy nor the import may leave anything in Bob's list, even though both were
        // refused with 404.
        QCOMPARE(listDocs(bobToken), bobDocs);
        const QJsonArray bobFiles = listFiles(bobToken);
        QVERIFY(!ids(bobFiles).contains(file.json.value(QStringLiteral("id")).toString()));
        QVERIFY(!ids(listDocs(bobToken)).contains(aliceDoc));
    }

    void drive() {
        const QString token = signIn(kBobEmail, kBobPassword);
        const QString doc = createDoc(token, QStringLiteral("Quarterly review"), richContent());
        ApiClient::Answer a = api.post(QStringLiteral("/api/drive/save"), token,
                                       {{QStringLiteral("doc_id"), doc},
                                        {QStringLiteral("title"), QStringLiteral("Review v1")}});
        QCOMPARE(a.status, 201);
        const QString file1 = a.json.value(QStringLiteral("id")).toString();
        // The file is a copy: later saves of the presentation do not change it.
        QCOMPARE(save(token, doc, QStringLiteral("Quarterly review"),
                      markedDeck(QStringLiteral("later")))
                     .status,
                 200);
        a = api.post(QStringLiteral("/api/drive/save"), token,
                     {{QStringLiteral("doc_id"), doc}, {QStringLiteral("title"), QString()}});
        QCOMPARE(a.status, 201);
        const QString file2 = a.json.value(QStringLiteral("id")).toString();

        const QJsonArray files = listFiles(token);
        QCOMPARE(ids(files).mid(0, 2), (QStringList{file2, file1}));
        QCOMPARE(files.at(1).toObject().value(QStringLiteral("title")).toString(),
                 QStringLiteral("Review v1"));
        QCOMPARE(files, listFiles(token, QStringLiteral("slides")));

        a = api.post(QStringLiteral("/api/drive/import"), token,
                     {{QStringLiteral("file_id"), file1}});
        QCOMPARE(a.status, 201);
        const QString imported = a.json.value(QStringLiteral("id")).toString();
        QVERIFY(!imported.isEmpty() && imported != doc);
        const ApiClient::Answer got = fetch(token, imported);
        QCOMPARE(got.json.value(QStringLiteral("title")).toString(), QStringLiteral("Review v1"));
        QCOMPARE(got.json.value(QStringLiteral("content")).toObject(), richContent());
        QCOMPARE(ids(listDocs(token)).first(), imported);
    }

    void updatesAndDownloads() {
        ApiClient::Answer a =
            api.get(QStringLiteral("/api/updates?client=qt&app=zarovu"), aliceToken);
        QCOMPARE(a.status, 200);
        // The version comes from the --latest-version option in serveArgs. The answer has to be
        // the same for both names of the application, and a client kind without updates gets 404.
        QCOMPARE(a.json.value(QStringLiteral("version")).toString(), QStringLiteral("9.8.7"));
        QCOMPARE(api.get(QStringLiteral("/api/updates?client=qt&app=slides"), aliceToken).json,
                 a.json);
        a = api.get(QStringLiteral("/api/updates?client=web&app=zarovu"), aliceToken);
        QCOMPARE(a.status, 404);
        QVERIFY(!a.detail().isEmpty());

        // Nothing to download yet.
        a = api.send("POST", QStringLiteral("/api/download/qt/zarovu"), aliceToken);
        QCOMPARE(a.status, 404);
        QVERIFY(!a.detail().isEmpty());

        // Written while the server is running, so the directory has to be read per request and not
        // once at the start. The space in the name makes the returned address need an escape,
        // "%20".
        QFile file(downloadsDir + QStringLiteral("/zarovu-9.8.7 x86_64.AppImage"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The literal is split after \x7f because E is a hexadecimal digit and would be read as
        // part of the escape. The length is given because of the zero byte: 1 + 11 + 3 = 15 bytes,
        // repeated 5000 times to 75000.
        const QByteArray bytes = QByteArray("\x7f"
                                            "ELF binary \x00\x01\x02",
                                            15)
                                     .repeated(5000);
        file.write(bytes);
        file.close();
        // A second file that is no package, to see that the service picks by name and does not
        // just take whatever it finds.
        QFile other(downloadsDir + QStringLiteral("/unrelated.txt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("not offered");
        other.close();

        a = api.send("POST", QStringLiteral("/api/download/qt/zarovu"), aliceToken);
        QCOMPARE(a.status, 200);
        const QString url = a.json.value(QStringLiteral("url")).toString();
        QCOMPARE(url, QStringLiteral("/downloads/zarovu-9.8.7%20x86_64.AppImage"));
        // The browser fetches it without a token.
        a = api.get(url, {});
        QCOMPARE(a.status, 200);
        QCOMPARE(a.body, bytes);

        a = api.send("POST", QStringLiteral("/api/download/qt/calc"), aliceToken);
        QCOMPARE(a.status, 404);
        // The slashes are escaped, so the client does not resolve the dots and the server gets
        // them unchanged. With SQLite the second path, once decoded, names the live database next
        // to the downloads directory: a file that exists and still has to give 404. The last path
        // is the directory itself.
        for (const QString& path : {QStringLiteral("/downloads/nothing"),
                                    QStringLiteral("/downloads/..%2Fdb%2Fvelmora.db"),
                                    QStringLiteral("/downloads/%2E%2E%2F%2E%2E%2Fetc%2Fpasswd"),
                                    QStringLiteral("/downloads/.")}) {
            a = api.get(path, {});
            QCOMPARE(a.status, 404);
            QVERIFY(!a.detail().isEmpty());
        }
    }

    void badInput_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path"); // DOC stands for a presentation of Alice's
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        // Built once and shared by the create and save rows.
        const QByteArray big = overMaxBody();
        const QString docs = QStringLiteral("/api/documents");
        const QString doc = QStringLiteral("/api/documents/DOC");
        const QString driveSave = QStringLiteral("/api/drive/save");
        const QString driveImport = QStringLiteral("/api/drive/import");

        QTest::newRow("create: not JSON")
            << QByteArray("POST") << docs << QByteArray("{app: zarovu}") << 400;
        QTest::newRow("create: empty body") << QByteArray("POST") << docs << QByteArray() << 400;
        QTest::newRow("create: array") << QByteArray("POST") << docs << QByteArray("[]") << 400;
        QTest::newRow("create: no app")
            << QByteArray("POST") << docs << QByteArray(R"({"title": "t", "content": {}})") << 400;
        QTest::newRow("create: no title")
            << QByteArray("POST") << docs << QByteArray(R"({"app": "zarovu", "content": {}})")
            << 400;
        QTest::newRow("create: no content")
            << QByteArray("POST") << docs << QByteArray(R"({"app": "zarovu", "title": "t"})")
            << 400;
        QTest::newRow("create: app a number")
            << QByteArray("POST") << docs
            << QByteArray(R"({"app": 1, "title": "t", "content": {}})") << 400;
        QTest::newRow("create: title a number")
            << QByteArray("POST") << docs
            << QByteArray(R"({"app": "zarovu", "title": 7, "content": {}})") << 400;
        QTest::newRow("create: content a string")
            << QByteArray("POST") << docs
            << QByteArray(R"({"app": "zarovu", "title": "t", "content": "{}"})") << 400;
        QTest::newRow("create: content an array")
            << QByteArray("POST") << docs
            << QByteArray(R"({"app": "zarovu", "title": "t", "content": []})") << 400;
        // In a raw string the escape stays as six characters, so the body is valid JSON and the
        // NUL appears only after parsing. The refusal is therefore about the title and not about
        // the syntax.
        QTest::newRow("create: title with U+0000")
            << QByteArray("POST") << docs
            << QByteArray(R"({"app": "zarovu", "title": "a\u0000b", "content": {}})") << 400;
        QTest::newRow("create: unknown app")
            << QByteArray("POST") << docs
            << QByteArray(R"({"app": "calc", "title": "t", "content": {}})") << 400;
        QTest::newRow("create: over max-body") << QByteArray("POST") << docs << big << 413;
        QTest::newRow("save: truncated JSON")
            << QByteArray("PUT") << doc << QByteArray("{\"title\": \"t\", \"content\": {") << 400;
        QTest::newRow("save: no content")
            << QByteArray("PUT") << doc << QByteArray(R"({"title": "t"})") << 400;
        QTest::newRow("save: no title")
            << QByteArray("PUT") << doc << QByteArray(R"({"content": {}})") << 400;
        QTest::newRow("save: title null")
            << QByteArray("PUT") << doc << QByteArray(R"({"title": null, "content": {}})") << 400;
        QTest::newRow("save: content null")
            << QByteArray("PUT") << doc << QByteArray(R"({"title": "t", "content": null})") << 400;
        QTest::newRow("save: over max-body") << QByteArray("PUT") << doc << big << 413;
        // The body is valid, so the id is the one thing that can be refused, and the answer is 404
        // instead of 400.
        QTest::newRow("save: unknown id")
            << QByteArray("PUT") << QStringLiteral("/api/documents/nope")
            << QByteArray(R"({"title": "t", "content": {}})") << 404;
        QTest::newRow("fetch: unknown id")
            << QByteArray("GET") << QStringLiteral("/api/documents/nope") << QByteArray() << 404;
        QTest::newRow("list: no app") << QByteArray("GET") << docs << QByteArray() << 400;
        QTest::newRow("list: unknown app")
            << QByteArray("GET") << QStringLiteral("/api/documents?app=calc") << QByteArray()
            << 400;
        // The path exists but not with this method, which is 405 and not 404.
        QTest::newRow("post to a presentation: not offered")
            << QByteArray("POST") << doc << QByteArray("{}") << 405;
        QTest::newRow("drive save: empty object")
            << QByteArray("POST") << driveSave << QByteArray("{}") << 400;
        QTest::newRow("drive save: doc_id a number")
            << QByteArray("POST") << driveSave << QByteArray(R"({"doc_id": 5, "title": "t"})")
            << 400;
        // Names a real presentation through the placeholder, so the missing title is the one
        // mistake in the request.
        QTest::newRow("drive save: no title")
            << QByteArray("POST") << driveSave << QByteArray(R"({"doc_id": "DOC"})") << 400;
        QTest::newRow("drive save: unknown doc")
            << QByteArray("POST") << driveSave << QByteArray(R"({"doc_id": "nope", "title": "t"})")
            << 404;
        QTest::newRow("drive import: file_id an array")
            << QByteArray("POST") << driveImport << QByteArray(R"({"file_id": ["x"]})") << 400;
        QTest::newRow("drive import: unknown file")
            << QByteArray("POST") << driveImport << QByteArray(R"({"file_id": "nope"})") << 404;
        QTest::newRow("drive list: no app")
            << QByteArray("GET") << QStringLiteral("/api/drive/files") << QByteArray() << 400;
        QTest::newRow("unknown path")
            << QByteArray("GET") << QStringLiteral("/api/nothing") << QByteArray() << 404;
        QTest::newRow("root") << QByteArray("GET") << QStringLiteral("/") << QByteArray() << 404;
        // With the slash the path has an empty id where one is expected, and it does not fall back
        // to the list.
        QTest::newRow("documents with trailing slash")
            << QByteArray("GET") << QStringLiteral("/api/documents/") << QByteArray() << 404;
    }

    // Sends each request with Alice's valid token, so a refusal comes from the input and not from
    // missing rights. As the ids in it may be her real ones, the snapshots show that a refused
    // request stored nothing.
    void badInput() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        const QByteArray before = aliceState();
        const ApiClient::Answer a =
            api.send(method, QString(path).replace(QLatin1String("DOC"), aliceDoc), aliceToken,
                     QByteArray(body).replace("DOC", aliceDoc.toUtf8()));
        QCOMPARE(a.status, status);
        QVERIFY(a.contentType.startsWith("application/json"));
        // Every error has the same form: JSON with one member, a sentence that ends in a full
        // stop. A default error page from the HTTP layer, say for 404, 405 or 413, would fail
        // here.
        QCOMPARE(a.json.keys(), QStringList{QStringLiteral("detail")});
        QVERIFY(a.detail().endsWith(QLatin1Char('.')));
        QCOMPARE(aliceState(), before);
    }

    // Ids that would do harm if they were pasted into SQL, used as a pattern or as a file path, or
    // cut off early. GUARDED is replaced by the id of a real presentation, so a match on the start
    // of that row's id would find it.
    void hostileIds_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("SQL quote") << QStringLiteral("' OR '1'='1");
        QTest::newRow("SQL statement") << QStringLiteral("x'; DROP TABLE documents; --");
        QTest::newRow("LIKE wildcards") << QStringLiteral("%_%");
        QTest::newRow("parent path") << QStringLiteral("../../../etc/passwd");
        QTest::newRow("dot dot") << QStringLiteral("..");
        QTest::newRow("slashes") << QStringLiteral("a/b/c");
        QTest::newRow("query") << QStringLiteral("?app=slides");
        // Escaped as %00 in the path. An id cut off at the NUL would be looked up as "abc".
        QTest::newRow("NUL") << QStringLiteral("abc") + QChar(0) + QStringLiteral("def");
        QTest::newRow("non-ASCII") << QStringLiteral("dökümän✓");
        QTest::newRow("long") << QString(4000, QLatin1Char('f'));
        QTest::newRow("guarded id with suffix") << QStringLiteral("GUARDED/x");
    }

    void hostileIds() {
        QFETCH(QString, id);
        id.replace(QLatin1String("GUARDED"), aliceDoc);
        const QByteArray before = aliceState();
        // ("/api/documents/.." reaches the server as "/api/", an unknown path.)
        const QString path = QStringLiteral("/api/documents/") + segment(id);
        // The id is tried by four routes: in the path of a GET and a PUT, and in the JSON bodies
        // of a copy and an import, where it is sent without percent escapes. The other members are
        // valid, so each 404 is about the id.
        ApiClient::Answer a = api.get(path, aliceToken);
        QCOMPARE(a.status, 404);
        QVERIFY(!a.detail().isEmpty());
        a = api.put(path, aliceToken,
                    {{QStringLiteral("title"), QStringLiteral("t")},
                     {QStringLiteral("content"), QJsonObject()}});
        QCOMPARE(a.status, 404);
        QVERIFY(!a.detail().isEmpty());
        a = api.post(
            QStringLiteral("/api/drive/save"), aliceToken,
            {{QStringLiteral("doc_id"), id}, {QStringLiteral("title"), QStringLiteral("t")}});
        QCOMPARE(a.status, 404);
        a = api.post(QStringLiteral("/api/drive/import"), aliceToken,
                     {{QStringLiteral("file_id"), id}});
        QCOMPARE(a.status, 404);
        // Also shows that no statement hidden in an id was executed: a dropped table would empty
        // Alice's list.
        QCOMPARE(aliceState(), before);
    }

    void concurrentWrites() {
        // Many writes at once, over several connections: none fails, none is lost.
        QNetworkAccessManager net;
        QList<QNetworkReply*> replies;
        for (int i = 0; i < 24; ++i) {
            QNetworkRequest req(QUrl(server->baseUrl() + QStringLiteral("/api/documents")));
            req.setRawHeader("Authorization", "Bearer " + bobToken.toUtf8());
            req.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/json"));
            const QJsonObject body{{QStringLiteral("app"), QStringLiteral("zarovu")},
                                   {QStringLiteral("title"), QStringLiteral("parallel %1").arg(i)},
                                   {QStringLiteral("content"), markedDeck(QString::number(i))}};
            replies << net.post(req, QJsonDocument(body).toJson());
        }
        QStringList created;
        for (QNetworkReply* reply : std::as_const(replies)) {
            if (!reply->isFinished())
                QSignalSpy(reply, &QNetworkReply::finished).wait(60000);
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
            created << QJsonDocument::fromJson(reply->readAll())
                           .object()
                           .value(QStringLiteral("id"))
                           .toString();
            reply->deleteLater();
        }
        created.removeDuplicates();
        QCOMPARE(created.size(), 24);
        const QStringList listed = ids(listDocs(bobToken));
        for (const QString& id : std::as_const(created))
            QVERIFY(listed.contains(id));
    }

    // Every stored version has an ETag; a save with If-Match replaces only
    // that version, a stale one is refused with 412 and stores nothing, and
    // a save without If-Match works as it always has.
    void versions() {
        const QString id =
            createDoc(aliceToken, QStringLiteral("Versioned"), markedDeck(QStringLiteral("v1")));
        const auto saveIf = [&](const QString& title, const QString& marker,
                                const QByteArray& ifMatch) {
            return api.send(
                "PUT", QStringLiteral("/api/documents/") + id, aliceToken,
                QJsonDocument(QJsonObject{{QStringLiteral("title"), title},
                                          {QStringLiteral("content"), markedDeck(marker)}})
                    .toJson(),
                {}, {{"If-Match", ifMatch}});
        };
        ApiClient::Answer got = fetch(aliceToken, id);
        const QByteArray v1 = got.etag;
        QVERIFY(v1.size() > 2 && v1.startsWith('"') && v1.endsWith('"'));

        ApiClient::Answer saved = saveIf(QStringLiteral("Versioned"), QStringLiteral("v2"), v1);
        QCOMPARE(saved.status, 200);
        const QByteArray v2 = saved.etag;
        QVERIFY(!v2.isEmpty() && v2 != v1);
        QCOMPARE(fetch(aliceToken, id).etag, v2);

        for (const QByteArray& stale : QList<QByteArray>{v1, "W/" + v2, "\"nonsense\""}) {
            saved = saveIf(QStringLiteral("Lost"), QStringLiteral("lost"), stale);
            QCOMPARE(saved.status, 412);
            QCOMPARE(saved.json.keys(), QStringList{QStringLiteral("detail")});
            QCOMPARE(saved.etag, v2);
            got = fetch(aliceToken, id);
            QCOMPARE(got.json.value(QStringLiteral("content")).toObject(),
                     markedDeck(QStringLiteral("v2")));
            QCOMPARE(got.json.value(QStringLiteral("title")).toString(),
                     QStringLiteral("Versioned"));
            QCOMPARE(got.etag, v2);
        }
        // One of several tags, or any version at all.
        saved = saveIf(QStringLiteral("Versioned"), QStringLiteral("v3"), "\"12345\", " + v2);
        QCOMPARE(saved.status, 200);
        QCOMPARE(saveIf(QStringLiteral("Versioned"), QStringLiteral("v4"), "*").status, 200);
        QCOMPARE(api.send("PUT", QStringLiteral("/api/documents/0123456789abcdef0123456789abcdef"),
                          aliceToken, R"({"title": "t", "content": {}})", {}, {{"If-Match", "*"}})
                     .status,
                 404);

        saved = save(aliceToken, id, QStringLiteral("Versioned"), markedDeck(QStringLiteral("v5")));
        QCOMPARE(saved.status, 200);
        QVERIFY(!saved.etag.isEmpty() && saved.etag != v2);
        got = fetch(aliceToken, id);
        QCOMPARE(got.json.value(QStringLiteral("content")).toObject(),
                 markedDeck(QStringLiteral("v5")));
        QCOMPARE(got.etag, saved.etag);
    }

    // Sign-out revokes the token it carries, and only that one.
    void signOutRevokesTheToken() {
        const QString token = signIn(kDaveEmail, kDavePassword);
        // Two tokens for the same account, since a sign-out that removed all sessions of the user
        // would otherwise go unnoticed.
        const QString other = signIn(kDaveEmail, kDavePassword);
        ApiClient::Answer a = api.send("POST", QStringLiteral("/api/auth/logout"), token);
        QCOMPARE(a.status, 204);
        QVERIFY(a.body.isEmpty());
        for (const QString& path :
             {QStringLiteral("/api/me"), QStringLiteral("/api/documents?app=slides")})
            QCOMPARE(api.get(path, token).status, 401);
        // The token is already revoked, so a second sign-out fails like any request with an
        // unknown token, and so does one without a token.
        QCOMPARE(api.send("POST", QStringLiteral("/api/auth/logout"), token).status, 401);
        QCOMPARE(api.send("POST", QStringLiteral("/api/auth/logout")).status, 401);
        QCOMPARE(api.get(QStringLiteral("/api/me"), other).status, 200);
    }

    // Two servers with default options on one database: simultaneous saves
    // spread over both all succeed.
    void twoServersShareOneDatabase() {
        ServerProcess second(server->database());
        QVERIFY(second.start());
        QStringList docs;
        for (int i = 0; i < 10; ++i)
            docs << createDoc(bobToken, QStringLiteral("shared %1").arg(i), markedDeck(QString()));
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int i = 0; i < 200; ++i) {
            const QByteArray body =
                compactJson({{QStringLiteral("title"), QStringLiteral("save %1").arg(i)},
                             {QStringLiteral("content"), markedDeck(QString::number(i))}});
            clients.push_back(std::make_unique<RawClient>());
            QVERIFY(clients.back()->connectTo(i % 2 ? server->port() : second.port()));
            clients.back()->send(
                "PUT /api/documents/" + docs.at(i % 10).toUtf8() +
                " HTTP/1.1\r\nHost: t\r\nAuthorization: Bearer " + bobToken.toUtf8() +
                "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        }
        int saved = 0;
        for (auto& c : clients)
            saved += c->read(60000).status == 200 ? 1 : 0;
        QCOMPARE(saved, 200);
        QVERIFY2(second.stop(SIGTERM), "the second server did not exit with code 0");
    }

    // Compares the answers before and after with the same token, so accounts, tokens and content
    // all have to come from the database and not from memory. SIGTERM and SIGINT are both tried,
    // and each has to end in an orderly exit.
    void restartKeepsAccountsTokensAndDocuments() {
        const QByteArray before = aliceState();
        const QJsonObject me = api.get(QStringLiteral("/api/me"), aliceToken).json;
        restart(SIGTERM);
        QCOMPARE(api.get(QStringLiteral("/api/me"), aliceToken).json, me);
        QCOMPARE(aliceState(), before);
        QVERIFY(!signIn(kBobEmail, kBobPassword).isEmpty());
        restart(SIGINT);
        QCOMPARE(aliceState(), before);
    }

    // Last: it looks at everything the earlier tests left behind.
    void noSecretInDatabaseOrLog() {
        // Without a directory the searches below would have nothing to look at and would find no
        // secret for the wrong reason.
        QVERIFY(!dataDir.isEmpty());
        // A guard against checking too little. Run by itself this test fails here, because
        // initTestCase issues only two tokens.
        QVERIFY(issuedTokens.size() >= 8);
        // The search does see the stored data.
        QVERIFY(TestEnv::anyFileContains(dataDir, kAliceEmail.toUtf8()));
        const QByteArray log = server->log();
        // Tokens are searched for byte by byte, in the form the client received them.
        for (const QString& token : std::as_const(issuedTokens)) {
            QVERIFY2(!TestEnv::anyFileContains(dataDir, token.toUtf8()),
                     "a token is stored in clear");
            QVERIFY2(!log.contains(token.toUtf8()), "a token is in the log");
        }
        for (const QByteArray& password :
             {kAlicePassword, kBobPassword, kDavePassword, kErinPassword}) {
            QVERIFY2(!TestEnv::anyFileContains(dataDir, password), "a password is stored in clear");
            QVERIFY2(!log.contains(password), "a password is in the log");
        }
        // Query values and bodies stay out of the log: one JSON object a
        // line, naming the route's pattern.
        QVERIFY(!log.contains("app=slides"));
        QVERIFY(!log.contains("Quarterly"));
        QSet<QString> seen;
        int requests = 0;
        for (const QByteArray& line : log.split('\n')) {
            // Skips the empty piece after the last line end and the server's own plain messages.
            // Whatever else is in the log has to be a JSON entry.
            if (line.isEmpty() || line.startsWith("velmora-server: "))
                continue;
            QJsonParseError error;
            const QJsonObject entry = QJsonDocument::fromJson(line, &error).object();
            QVERIFY2(error.error == QJsonParseError::NoError, line.constData());
            const QStringList keys{QStringLiteral("bytes_in"), QStringLiteral("bytes_out"),
                                   QStringLiteral("client"),   QStringLiteral("method"),
                                   QStringLiteral("ms"),       QStringLiteral("request_id"),
                                   QStringLiteral("route"),    QStringLiteral("status"),
                                   QStringLiteral("time")};
            // QJsonObject::keys() returns the names in sorted order, so the expected list is
            // sorted too. A new log field has to be added here at its place in the alphabet, and a
            // missing one fails as well.
            QCOMPARE(entry.keys(), keys);
            // Joins method, route and status, as in "GET /api/documents/{id} 200". The pattern
            // stands in place of the id, so fetches of different presentations give the same text.
            seen << entry.value(QStringLiteral("method")).toString() + QLatin1Char(' ') +
                        entry.value(QStringLiteral("route")).toString() + QLatin1Char(' ') +
                        QString::number(entry.value(QStringLiteral("status")).toInt());
            ++requests;
        }
        QVERIFY(seen.contains(QStringLiteral("GET /api/documents 200")));
        QVERIFY(seen.contains(QStringLiteral("GET /api/documents/{id} 200")));
        // Updates are requested in a test that runs before the restarts, so the log has to cover
        // the earlier runs of the server too.
        QVERIFY(seen.contains(QStringLiteral("GET /api/updates 200")));
        // The rows of tokenRequired alone make 72 * 5 = 360 requests, two for each snapshot and
        // one for the test itself, so a smaller number would mean that requests are missing from
        // the log.
        QVERIFY(requests > 100);
    }
};

// Runs the tests under QCoreApplication, which gives the network classes an event loop without
// needing a display. The class is declared in a source file, so the moc output has to be included
// after it.
QTEST_GUILESS_MAIN(TestServerHttp)
#include "tst_server_http.moc"
