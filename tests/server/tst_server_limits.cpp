// What one client may make the service store, from outside: the real
// velmora-server on 127.0.0.1 with small per-account limits (SQLite, or the
// PostgreSQL database the with-postgresql wrapper hands over). Oversized
// e-mails and titles are refused without writing, writes of one account are
// counted, bodies are stored as sent whatever their size, tokens end, and
// the account commands take effect on a running server.

#include "apiclient.h"
#include "jsonbodies.h"
#include "support/serverprocess.h"
#include "support/testenv.h"
#include "testdatabase.h"
#include "testjson.h"
#include "testpictures.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <memory>

namespace {

constexpr int kWriteLimit = 40;
constexpr qint64 kMaxStored = 100000;
constexpr int kCreationKeys = 3;

// The bytes of every file below dir.
qint64 bytesBelow(const QString& dir) {
    qint64 total = 0;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// A request of a batch sent at once.
struct Sent {
    QString base; // the server it goes to
    QByteArray method;
    QString path;
    QByteArray body;
};

// Sends every request at once (six connections per server) as token; the
// status of each, in order.
QList<int> sendAtOnce(const QString& token, const QList<Sent>& batch) {
    QNetworkAccessManager net;
    QList<QNetworkReply*> replies;
    for (const Sent& r : batch) {
        QNetworkRequest request(QUrl(r.base + r.path));
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        replies << net.sendCustomRequest(request, r.method, r.body);
    }
    QList<int> statuses;
    for (QNetworkReply* reply : std::as_const(replies)) {
        if (!reply->isFinished())
            QSignalSpy(reply, &QNetworkReply::finished).wait(60000);
        statuses << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        delete reply;
    }
    net.clearConnectionCache();
    return statuses;
}

// A presentation's content of about size bytes.
QByteArray deckOf(qint64 size) {
    return "{\"title\": \"D\", \"content\": {\"p\": \"" + QByteArray(size, 'p') + "\"}}";
}

} // namespace

class TestServerLimits : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServerProcess> server;
    ApiClient api;
    QString sqliteDir; // empty on PostgreSQL
    int accounts = 0;
    QString jsonToken; // the account the body cases store under

    // A new account of its own for each case, so that the write counts of
    // one case do not reach into another; answers its token.
    QString freshAccount(QString* email = nullptr) {
        const QString address = QStringLiteral("user%1@example.com").arg(++accounts);
        if (server->addUser(address, QStringLiteral("User"), "pass-word\n") != 0)
            return {};
        if (email)
            *email = address;
        return signIn(address, "pass-word");
    }

    ApiClient::Answer postSignIn(const QString& email, const QByteArray& password) {
        return api.send("POST", QStringLiteral("/api/auth/native-login"), {},
                        compactJson({{QStringLiteral("email"), email},
                                     {QStringLiteral("password"), QString::fromUtf8(password)}}));
    }

    QString signIn(const QString& email, const QByteArray& password) {
        return postSignIn(email, password).json.value(QStringLiteral("token")).toString();
    }

    ApiClient::Answer create(const QString& token, const QByteArray& title,
                             const QByteArray& content) {
        return api.send("POST", QStringLiteral("/api/documents"), token,
                        "{\"app\": \"zarovu\", \"title\": " + title + ", \"content\": " + content +
                            '}');
    }

    ApiClient::Answer createKeyed(const QString& token, const QByteArray& key,
                                  const QByteArray& content = "{}", ApiClient* client = nullptr) {
        return (client ? client : &api)
            ->send("POST", QStringLiteral("/api/documents"), token,
                   "{\"app\": \"zarovu\", \"title\": \"K\", \"content\": " + content + '}', {},
                   {{"Idempotency-Key", key}});
    }

    QStringList listedIds(const QString& token, ApiClient* client = nullptr) {
        const ApiClient::Answer list =
            (client ? client : &api)->get(QStringLiteral("/api/documents?app=zarovu"), token);
        QStringList ids;
        for (const QJsonValue& entry : list.json.value(QStringLiteral("documents")).toArray())
            ids << entry.toObject().value(QStringLiteral("id")).toString();
        return ids;
    }

private slots:
    void initTestCase() {
        server = std::make_unique<ServerProcess>(
            ServerProcess::testDatabase(TestEnv::root() + QStringLiteral("/limits"), &sqliteDir));
        QCOMPARE(server->addUser(QStringLiteral("first@example.com"), QStringLiteral("F"), "pw\n"),
                 0);
        QVERIFY(server->start({QStringLiteral("--write-limit"), QString::number(kWriteLimit),
                               QStringLiteral("--write-window"), QStringLiteral("3600"),
                               QStringLiteral("--max-stored-bytes"), QString::number(kMaxStored),
                               QStringLiteral("--creation-keys"), QString::number(kCreationKeys)}));
        api.setBase(server->baseUrl());
        jsonToken = freshAccount();
        QVERIFY(!jsonToken.isEmpty());
    }

    void cleanupTestCase() {
        api.dropConnections();
        QVERIFY2(server->stop(SIGTERM), "the server did not exit with code 0");
    }

    // A sign-in with an e-mail over 254 bytes is refused at once and writes
    // nothing: the database stays the size it was, though stored they would
    // take more than the bound below. (A body over the sign-in's 4 KiB is
    // refused on its head; tst_server_hostile covers that.)
    void oversizedEmailWritesNothing() {
        const qint64 before = sqliteDir.isEmpty() ? 0 : bytesBelow(sqliteDir);
        for (int i = 0; i < 30; ++i) {
            const ApiClient::Answer a = postSignIn(QString(3000, QLatin1Char('a' + i % 26)) +
                                                       QString::number(i) + "@example.com",
                                                   "x");
            QCOMPARE(a.status, 400);
            QVERIFY(a.detail().contains(QLatin1String("254")));
        }
        if (!sqliteDir.isEmpty())
            QVERIFY2(bytesBelow(sqliteDir) - before < 64 * 1024,
                     qPrintable(QString::number(bytesBelow(sqliteDir) - before)));
        // Sign-ins of ordinary length work as before.
        QCOMPARE(postSignIn(QStringLiteral("first@example.com"), "pw").status, 200);
        QCOMPARE(postSignIn(QStringLiteral("first@example.com"), "wrong").status, 401);
    }

    // Titles over the bound are refused, also when they are tens of
    // megabytes, and the list stays as it was.
    void longTitlesAreRefused() {
        const QString token = freshAccount();
        QVERIFY(!token.isEmpty());
        QCOMPARE(create(token, '"' + QByteArray(1000, 't') + '"', "{}").status, 201);
        const QByteArray list = api.get(QStringLiteral("/api/documents?app=slides"), token).body;
        for (const int length : {1001, 30 << 20}) {
            const ApiClient::Answer a = create(token, '"' + QByteArray(length, 't') + '"', "{}");
            QCOMPARE(a.status, 400);
            QVERIFY(a.detail().contains(QLatin1String("1000 characters")));
        }
        QCOMPARE(api.get(QStringLiteral("/api/documents?app=slides"), token).body, list);
    }

    // Copies to Stowra, like every write, count against the account's
    // writes and stored bytes; another account is not held up.
    void copiesAreLimited() {
        const QString token = freshAccount();
        const QString bystander = freshAccount();
        const QByteArray content =
            compactJson({{QStringLiteral("pad"), QString(30000, QLatin1Char('p'))}});
        const ApiClient::Answer created = create(token, "\"Big\"", content);
        QCOMPARE(created.status, 201);
        const QByteArray copy = compactJson({{QStringLiteral("doc_id"), created.json.value("id")},
                                             {QStringLiteral("title"), QStringLiteral("copy")}});
        QList<int> statuses;
        ApiClient::Answer last;
        for (int i = 0; i < kWriteLimit + 5; ++i) {
            last = api.send("POST", QStringLiteral("/api/drive/save"), token, copy);
            statuses << last.status;
        }
        // Three copies would pass the 100 kB; the writes past the limit (the
        // create was one) are refused whatever they would store.
        QList<int> expected{201, 201};
        while (expected.size() < kWriteLimit - 1)
            expected << 507;
        while (expected.size() < statuses.size())
            expected << 429;
        QCOMPARE(statuses, expected);
        QVERIFY(last.retryAfter.toInt() > 0);
        QVERIFY(!last.detail().isEmpty());
        QCOMPARE(api.get(QStringLiteral("/api/drive/files?app=zarovu"), token)
                     .json.value(QStringLiteral("files"))
                     .toArray()
                     .size(),
                 2);
        QCOMPARE(create(bystander, "\"Mine\"", "{}").status, 201);
    }

    // Changes to shares count against the owner's writes, those naming an
    // e-mail without an account too, so e-mails cannot be tried without end.
    void shareChangesAreLimited() {
        const QString token = freshAccount();
        const ApiClient::Answer created = create(token, "\"Shared\"", "{}");
        QCOMPARE(created.status, 201);
        const QString path = QStringLiteral("/api/documents/") +
                             created.json.value(QStringLiteral("id")).toString() +
                             QStringLiteral("/shares/");
        QList<int> statuses;
        for (int i = 0; i < kWriteLimit + 5; ++i) {
            statuses << api.send(i % 2 ? "DELETE" : "PUT",
                                 path + QStringLiteral("guess%1@example.com").arg(i), token,
                                 i % 2 ? QByteArray() : QByteArray(R"({"role": "edit"})"))
                            .status;
        }
        QList<int> expected;
        while (expected.size() < kWriteLimit - 1)
            expected << 404;
        while (expected.size() < statuses.size())
            expected << 429;
        QCOMPARE(statuses, expected);
    }

    // A server with small quotas refuses, from outside, the write that would
    // pass each of them with 507 naming it, keeps what is stored as it was,
    // and "user show" reports the usage against the same quotas.
    void quotas() {
        const QStringList quotaArgs{QStringLiteral("--quota-documents"),    QStringLiteral("2"),
                                    QStringLiteral("--quota-stowra-files"), QStringLiteral("1"),
                                    QStringLiteral("--quota-bytes"),        QStringLiteral("5000")};
        ServerProcess small(server->database());
        QVERIFY(small.start(quotaArgs));
        ApiClient client;
        client.setBase(small.baseUrl());
        QString email;
        const QString token = freshAccount(&email);
        QVERIFY(!token.isEmpty());
        const auto post = [&](const QString& path, const QByteArray& body) {
            return client.send("POST", path, token, body);
        };
        const auto quotaOf = [](const ApiClient::Answer& a) {
            return a.status == 507 ? a.json.value(QStringLiteral("quota")).toString()
                                   : QString::number(a.status);
        };
        const QByteArray doc = "{\"app\": \"zarovu\", \"title\": \"T\", \"content\": {\"n\": 1}}";
        const ApiClient::Answer first = post(QStringLiteral("/api/documents"), doc);
        QCOMPARE(first.status, 201);
        // Over the bytes first: the write that would pass 5000 bytes.
        const QByteArray big = "{\"app\": \"zarovu\", \"title\": \"T\", \"content\": {\"p\": \"" +
                               QByteArray(5000, 'p') + "\"}}";
        QCOMPARE(quotaOf(post(QStringLiteral("/api/documents"), big)), QStringLiteral("bytes"));
        QCOMPARE(post(QStringLiteral("/api/documents"), doc).status, 201);
        QCOMPARE(quotaOf(post(QStringLiteral("/api/documents"), doc)), QStringLiteral("documents"));
        const QByteArray copy = compactJson({{QStringLiteral("doc_id"), first.json.value("id")},
                                             {QStringLiteral("title"), QStringLiteral("c")}});
        const ApiClient::Answer file = post(QStringLiteral("/api/drive/save"), copy);
        QCOMPARE(file.status, 201);
        const ApiClient::Answer refused = post(QStringLiteral("/api/drive/save"), copy);
        QCOMPARE(quotaOf(refused), QStringLiteral("stowra_files"));
        QVERIFY(refused.detail().contains(QLatin1String("1 Stowra files")));
        QCOMPARE(quotaOf(post(QStringLiteral("/api/drive/import"),
                              compactJson({{QStringLiteral("file_id"), file.json.value("id")}}))),
                 QStringLiteral("documents"));
        // A save of a stored presentation counts no presentation.
        QCOMPARE(client
                     .send("PUT",
                           QStringLiteral("/api/documents/") + first.json.value("id").toString(),
                           token, "{\"title\": \"T2\", \"content\": {\"n\": 2}}")
                     .status,
                 200);
        QCOMPARE(client.get(QStringLiteral("/api/documents?app=zarovu"), token)
                     .json.value(QStringLiteral("documents"))
                     .toArray()
                     .size(),
                 2);

        QByteArray shown;
        QCOMPARE(small.command(QStringList{QStringLiteral("user"), QStringLiteral("show"),
                                           QStringLiteral("--email"), email} +
                                   quotaArgs,
                               {}, &shown),
                 0);
        QVERIFY2(shown.contains("presentations  2 of 2\n"), shown.constData());
        QVERIFY2(shown.contains("stowra files   1 of 1\n"), shown.constData());
        QVERIFY2(shown.contains("stored         21 bytes of 4.9 KiB (5000 bytes)\n"),
                 shown.constData());
        QCOMPARE(small.command({QStringLiteral("user"), QStringLiteral("show"),
                                QStringLiteral("--email"), QStringLiteral("nobody@example.com")}),
                 1);
        QVERIFY(small.command({QStringLiteral("user"), QStringLiteral("show"),
                               QStringLiteral("--email"), email, QStringLiteral("--quota-bytes"),
                               QStringLiteral("-1")}) != 0);
        client.dropConnections();
        QVERIFY(small.stop(SIGTERM));
    }

    // Writes of one account sent at once are checked one after the other:
    // no more presentations than the quota go in, however they interleave.
    void quotaHoldsForParallelWrites() {
        constexpr int kQuota = 3;
        constexpr int kSent = 12;
        ServerProcess small(server->database());
        QVERIFY(small.start({QStringLiteral("--quota-documents"), QString::number(kQuota)}));
        const QString token = freshAccount();
        QVERIFY(!token.isEmpty());
        QNetworkAccessManager net;
        QList<QNetworkReply*> replies;
        for (int i = 0; i < kSent; ++i) {
            QNetworkRequest request(QUrl(small.baseUrl() + QStringLiteral("/api/documents")));
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
            replies << net.post(request, QByteArray("{\"app\": \"zarovu\", \"title\": \"P\", "
                                                    "\"content\": {}}"));
        }
        QMap<int, int> statuses;
        for (QNetworkReply* reply : std::as_const(replies)) {
            if (!reply->isFinished())
                QVERIFY(QSignalSpy(reply, &QNetworkReply::finished).wait(60000));
            ++statuses[reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()];
            reply->deleteLater();
        }
        QCOMPARE(statuses, (QMap<int, int>{{201, kQuota}, {507, kSent - kQuota}}));
        ApiClient client;
        client.setBase(small.baseUrl());
        QCOMPARE(client.get(QStringLiteral("/api/documents?app=zarovu"), token)
                     .json.value(QStringLiteral("documents"))
                     .toArray()
                     .size(),
                 kQuota);
        client.dropConnections();
        net.clearConnectionCache();
        QVERIFY(small.stop(SIGTERM));
    }

    // Two servers on one database, with a 1 MB quota, given writes of one
    // account that race: a small and a too-large save of one presentation
    // (the large one is always refused), and a growth with a copy to Stowra
    // (each fits alone, the growth fits after the copy too). The account
    // never ends up over its quota, and nothing is refused that fits in any
    // order. Then saves that keep the total under the quota however they
    // interleave are never refused; and the counts always match the rows.
    void racingWritesHoldTheQuota() {
        constexpr qint64 kQuota = 1000000;
        const QStringList args{QStringLiteral("--quota-bytes"), QString::number(kQuota)};
        ServerProcess one(server->database());
        ServerProcess two(server->database());
        QVERIFY(one.start(args));
        QVERIFY(two.start(args));
        ApiClient client;
        client.setBase(one.baseUrl());
        TestDatabase db(server->database());
        const auto storedBytes = [&](const QString& email) {
            return db
                .value(QStringLiteral(
                           "SELECT (SELECT COALESCE(SUM(size), 0) FROM documents d WHERE"
                           " d.account_id = a.id) + (SELECT COALESCE(SUM(size), 0) FROM files f"
                           " WHERE f.account_id = a.id) FROM accounts a WHERE a.email = ?"),
                       {email})
                .toLongLong();
        };
        const auto newDeck = [&](const QString& token, qint64 size) {
            return client
                .send("POST", QStringLiteral("/api/documents"), token,
                      "{\"app\": \"zarovu\", " + deckOf(size).mid(1))
                .json.value(QStringLiteral("id"))
                .toString();
        };
        for (int round = 0; round < 4; ++round) {
            QString email;
            const QString token = freshAccount(&email);
            QVERIFY(!token.isEmpty());
            const QString deck = newDeck(token, 1000);
            QVERIFY(!deck.isEmpty());
            const QString path = QStringLiteral("/api/documents/") + deck;
            // A small save and one of 1.8 MB, through either server.
            const QList<int> pair = sendAtOnce(
                token, {{round % 2 ? one.baseUrl() : two.baseUrl(), "PUT", path, deckOf(10)},
                        {round % 2 ? two.baseUrl() : one.baseUrl(), "PUT", path, deckOf(1800000)}});
            QCOMPARE(pair, (QList<int>{200, 507}));
            QVERIFY(storedBytes(email) <= kQuota);

            // At 350 kB: growing to 600 kB and a copy, together.
            QCOMPARE(client.send("PUT", path, token, deckOf(350000)).status, 200);
            const QByteArray copy = "{\"doc_id\": \"" + deck.toLatin1() + "\", \"title\": \"c\"}";
            const QList<int> growAndCopy = sendAtOnce(
                token, {{one.baseUrl(), "PUT", path, deckOf(600000)},
                        {two.baseUrl(), "POST", QStringLiteral("/api/drive/save"), copy}});
            QCOMPARE(growAndCopy.at(0), 200);
            QVERIFY2(growAndCopy.at(1) == 201 || growAndCopy.at(1) == 507,
                     qPrintable(QString::number(growAndCopy.at(1))));
            QVERIFY2(storedBytes(email) <= kQuota, qPrintable(QString::number(storedBytes(email))));
        }

        // Four presentations of 200 kB; forty saves, each to 200 or 240 kB,
        // through both servers at once: at most 960 kB in any order.
        const QString token = freshAccount();
        QStringList decks;
        for (int i = 0; i < 4; ++i)
            decks << newDeck(token, 200000);
        QList<Sent> saves;
        for (int i = 0; i < 40; ++i)
            saves.append({i % 2 ? one.baseUrl() : two.baseUrl(), "PUT",
                          QStringLiteral("/api/documents/") + decks.at(i % 4),
                          deckOf(i % 3 ? 240000 : 200000)});
        const QList<int> statuses = sendAtOnce(token, saves);
        QCOMPARE(statuses.count(200), 40);

        QByteArray verified;
        QCOMPARE(one.command({QStringLiteral("usage"), QStringLiteral("verify")}, {}, &verified),
                 0);
        client.dropConnections();
        QVERIFY(one.stop(SIGTERM));
        QVERIFY(two.stop(SIGTERM));
    }

    // An account with 20,000 pictures (made in the database, as many uploads
    // would) at its picture quota sends a burst of new pictures while
    // another account saves: every picture is refused for the quota, and
    // every save of the other goes in. The counts made in the database are
    // found to differ from the rows until usage verify --repair sets them.
    void manyPicturesDoNotStallOthers() {
        constexpr int kPictures = 20000;
        ServerProcess small(server->database());
        QVERIFY(small.start({QStringLiteral("--quota-pictures"), QString::number(kPictures)}));
        QString email;
        const QString crowded = freshAccount(&email);
        const QString bystander = freshAccount();
        QVERIFY(!crowded.isEmpty() && !bystander.isEmpty());
        ApiClient client;
        client.setBase(small.baseUrl());
        TestDatabase db(server->database());
        const QString id =
            db.value(QStringLiteral("SELECT id FROM accounts WHERE email = ?"), {email}).toString();
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(db.addPictures(id, kPictures, 64, now));
        QCOMPARE(small.command({QStringLiteral("usage"), QStringLiteral("verify")}), 3);
        QCOMPARE(small.command({QStringLiteral("usage"), QStringLiteral("verify"),
                                QStringLiteral("--repair")}),
                 0);
        QCOMPARE(small.command({QStringLiteral("usage"), QStringLiteral("verify")}), 0);

        const QString deck = client
                                 .send("POST", QStringLiteral("/api/documents"), bystander,
                                       "{\"app\": \"zarovu\", " + deckOf(100).mid(1))
                                 .json.value(QStringLiteral("id"))
                                 .toString();
        QVERIFY(!deck.isEmpty());
        QList<Sent> burst;
        for (int i = 0; i < 120; ++i) {
            const QByteArray png = pictureBytes("png", i);
            burst.append(
                {small.baseUrl(), "PUT",
                 QStringLiteral("/api/pictures/") +
                     QString::fromLatin1(
                         QCryptographicHash::hash(png, QCryptographicHash::Sha256).toHex()),
                 png});
        }
        // The bystander's saves go through a client of their own, sent with
        // the burst.
        QList<Sent> saves;
        for (int i = 0; i < 20; ++i)
            saves.append({small.baseUrl(), "PUT", QStringLiteral("/api/documents/") + deck,
                          deckOf(100 + i)});
        QList<int> refused;
        QList<int> saved;
        {
            QNetworkAccessManager net;
            // Both batches in flight together.
            QList<QNetworkReply*> replies;
            const auto sendAll = [&](const QString& token, const QList<Sent>& batch) {
                for (const Sent& r : batch) {
                    QNetworkRequest request(QUrl(r.base + r.path));
                    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
                    request.setHeader(QNetworkRequest::ContentTypeHeader,
                                      QByteArray("application/json"));
                    replies << net.sendCustomRequest(request, r.method, r.body);
                }
            };
            sendAll(crowded, burst);
            sendAll(bystander, saves);
            for (int i = 0; i < replies.size(); ++i) {
                QNetworkReply* reply = replies.at(i);
                if (!reply->isFinished())
                    QSignalSpy(reply, &QNetworkReply::finished).wait(60000);
                (i < burst.size() ? refused : saved)
                    << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                delete reply;
            }
            net.clearConnectionCache();
        }
        QCOMPARE(refused.count(507), burst.size());
        QCOMPARE(saved.count(200), saves.size());
        client.dropConnections();
        QVERIFY(small.stop(SIGTERM));
    }

    // An account removed while its writes are on their way: each of them is
    // stored or answered 401, never 503, and afterwards its token is
    // refused. On SQLite no file of the database holds its content then.
    void removedAccountLeavesNothing() {
        constexpr int kWrites = 30;
        QString email;
        const QString token = freshAccount(&email);
        QVERIFY(!token.isEmpty());
        const QByteArray marker =
            "left-behind-" + QByteArray::number(QDateTime::currentMSecsSinceEpoch());
        QCOMPARE(create(token, "\"Kept\"", "{\"m\": \"" + marker + "\"}").status, 201);
        const auto filesHold = [&](const QByteArray& text) {
            QDirIterator it(sqliteDir, QDir::Files | QDir::Hidden);
            while (it.hasNext()) {
                QFile f(it.next());
                if (f.open(QIODevice::ReadOnly) && f.readAll().contains(text))
                    return true;
            }
            return false;
        };
        if (!sqliteDir.isEmpty())
            QVERIFY(filesHold(marker));

        QList<Sent> writes;
        for (int i = 0; i < kWrites; ++i)
            writes.append({server->baseUrl(), "POST", QStringLiteral("/api/documents"),
                           "{\"app\": \"zarovu\", \"title\": \"W\", \"content\": {}}"});
        QProcess remove;
        remove.start(ServerProcess::program(),
                     {QStringLiteral("user"), QStringLiteral("remove"), QStringLiteral("--email"),
                      email, QStringLiteral("--database"), server->database()});
        QVERIFY(remove.waitForStarted(10000));
        const QList<int> statuses = sendAtOnce(token, writes);
        QVERIFY(remove.state() == QProcess::NotRunning || remove.waitForFinished(60000));
        QCOMPARE(remove.exitCode(), 0);
        QCOMPARE(statuses.count(201) + statuses.count(401), kWrites);
        QCOMPARE(api.get(QStringLiteral("/api/documents?app=zarovu"), token).status, 401);
        if (!sqliteDir.isEmpty())
            QVERIFY2(!filesHold(marker), "the removed account's content is still in a file");
    }

    // A creation repeated under its Idempotency-Key answers what the first
    // made, renamed or removed since, and makes nothing: no second copy, no
    // second charge to the account's room, no write counted.
    void repeatedCreationMakesOne() {
        const QString token = freshAccount();
        QVERIFY(!token.isEmpty());
        const QByteArray big = "{\"p\": \"" + QByteArray(kMaxStored * 6 / 10, 'p') + "\"}";
        const ApiClient::Answer first = createKeyed(token, "import-7f3e-A_1", big);
        QCOMPARE(first.status, 201);
        const QString id = first.json.value(QStringLiteral("id")).toString();
        QCOMPARE(api.send("PATCH", QStringLiteral("/api/documents/") + id, token,
                          "{\"title\": \"Renamed\"}")
                     .status,
                 200);
        // More repeats than the account has writes: none of them counts.
        for (int i = 0; i < kWriteLimit + 2; ++i) {
            const ApiClient::Answer again = createKeyed(token, "import-7f3e-A_1", big);
            QCOMPARE(again.status, 201);
            QCOMPARE(again.json.value(QStringLiteral("id")).toString(), id);
        }
        QCOMPARE(listedIds(token), QStringList{id});
        // Charged once: the room left takes another of a third the size.
        const QByteArray third = "{\"p\": \"" + QByteArray(kMaxStored / 3, 'p') + "\"}";
        QCOMPARE(create(token, "\"Other\"", third).status, 201);
        QCOMPARE(api.send("DELETE", QStringLiteral("/api/documents/") + id, token).status, 204);
        const ApiClient::Answer afterRemoval = createKeyed(token, "import-7f3e-A_1", big);
        QCOMPARE(afterRemoval.status, 201);
        QCOMPARE(afterRemoval.json.value(QStringLiteral("id")).toString(), id);
        QCOMPARE(api.get(QStringLiteral("/api/documents/") + id, token).status, 404);
        QCOMPARE(listedIds(token).size(), 1);
    }

    // Repeats sent at once, before the first is made, wait for it and
    // answer what it made.
    void racingRepeatsMakeOne() {
        constexpr int kAtOnce = 6;
        const QString token = freshAccount();
        QVERIFY(!token.isEmpty());
        QNetworkAccessManager net;
        QList<QNetworkReply*> replies;
        for (int i = 0; i < kAtOnce; ++i) {
            QNetworkRequest request(QUrl(server->baseUrl() + QStringLiteral("/api/documents")));
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
            request.setRawHeader("Idempotency-Key", "raced");
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
            replies << net.post(request, QByteArray("{\"app\": \"zarovu\", \"title\": \"R\", "
                                                    "\"content\": {}}"));
        }
        QSet<QString> ids;
        for (QNetworkReply* reply : std::as_const(replies)) {
            if (!reply->isFinished())
                QSignalSpy(reply, &QNetworkReply::finished).wait(60000);
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
            ids << QJsonDocument::fromJson(reply->readAll()).object().value("id").toString();
            delete reply;
        }
        net.clearConnectionCache();
        QCOMPARE(ids.size(), 1);
        QCOMPARE(listedIds(token), ids.values());
    }

    // Each account's keys are its own.
    void creationKeysArePerAccount() {
        const QString one = freshAccount();
        const QString two = freshAccount();
        QVERIFY(!one.isEmpty() && !two.isEmpty());
        const ApiClient::Answer mine = createKeyed(one, "same-key");
        const ApiClient::Answer theirs = createKeyed(two, "same-key");
        QCOMPARE(mine.status, 201);
        QCOMPARE(theirs.status, 201);
        const QString mineId = mine.json.value(QStringLiteral("id")).toString();
        const QString theirsId = theirs.json.value(QStringLiteral("id")).toString();
        QVERIFY(mineId != theirsId);
        QCOMPARE(listedIds(one), QStringList{mineId});
        QCOMPARE(listedIds(two), QStringList{theirsId});
    }

    void creationKeyForm_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("status");
        QTest::newRow("longest") << QByteArray(128, 'k') << 201;
        QTest::newRow("every kind") << QByteArray("AZaz09_-") << 201;
        QTest::newRow("empty") << QByteArray("") << 400;
        QTest::newRow("too long") << QByteArray(129, 'k') << 400;
        QTest::newRow("space") << QByteArray("a b") << 400;
        QTest::newRow("two keys") << QByteArray("a,b") << 400;
        QTest::newRow("dot") << QByteArray("a.b") << 400;
        QTest::newRow("slash") << QByteArray("../a") << 400;
        QTest::newRow("quote") << QByteArray("a'--") << 400;
        QTest::newRow("not ASCII") << QByteArray("k\xc3\xa9y") << 400;
    }

    // A key of another form is refused before anything is made or counted.
    void creationKeyForm() {
        QFETCH(QByteArray, key);
        QFETCH(int, status);
        const QString token = freshAccount();
        QVERIFY(!token.isEmpty());
        const ApiClient::Answer answer = createKeyed(token, key);
        QCOMPARE(answer.status, status);
        QCOMPARE(listedIds(token).size(), status == 201 ? 1 : 0);
        if (status == 400)
            QVERIFY2(answer.detail().contains(QStringLiteral("Idempotency-Key")),
                     qPrintable(answer.detail()));
    }

    // An account keeps its newest keys only, for a day: an older key, sent
    // again, makes a new presentation.
    void creationKeysAreBounded() {
        const QString token = freshAccount();
        QVERIFY(!token.isEmpty());
        QStringList made;
        for (int i = 0; i <= kCreationKeys; ++i)
            made << createKeyed(token, "key-" + QByteArray::number(i))
                        .json.value(QStringLiteral("id"))
                        .toString();
        for (int i = kCreationKeys; i >= 1; --i)
            QCOMPARE(createKeyed(token, "key-" + QByteArray::number(i))
                         .json.value(QStringLiteral("id"))
                         .toString(),
                     made[i]);
        QCOMPARE(listedIds(token).size(), kCreationKeys + 1);
        const ApiClient::Answer forgotten = createKeyed(token, "key-0");
        QCOMPARE(forgotten.status, 201);
        QVERIFY(!made.contains(forgotten.json.value(QStringLiteral("id")).toString()));
        QCOMPARE(listedIds(token).size(), kCreationKeys + 2);

        // A day on, a key is forgotten too.
        TestDatabase db(server->database());
        QVERIFY(db.exec(QStringLiteral("UPDATE creation_keys SET created_at = created_at - ? "
                                       "WHERE name = ?"),
                        {qint64(25) * 3600 * 1000, QStringLiteral("key-3")}));
        const ApiClient::Answer aged = createKeyed(token, "key-3");
        QCOMPARE(aged.status, 201);
        QVERIFY(aged.json.value(QStringLiteral("id")).toString() != made[3]);
        QCOMPARE(listedIds(token).size(), kCreationKeys + 3);
    }

    // A database of the schema before creation keys is upgraded, and keys
    // work on it.
    void upgradeToCreationKeys() {
        QString dir;
        QString database =
            ServerProcess::testDatabase(TestEnv::root() + QStringLiteral("/keys-upgrade"), &dir);
        if (dir.isEmpty()) {
            TestDatabase suite(server->database());
            QVERIFY(suite.execStatement(QStringLiteral("CREATE DATABASE velmora_keys_upgrade")));
            QUrl url(database);
            url.setPath(QStringLiteral("/velmora_keys_upgrade"));
            database = url.toString();
        }
        ServerProcess old(database);
        QCOMPARE(old.addUser(QStringLiteral("up@example.com"), QStringLiteral("U"), "pw\n"), 0);
        QVERIFY(old.start());
        ApiClient client;
        client.setBase(old.baseUrl());
        QString token = client.signIn(QStringLiteral("up@example.com"), QStringLiteral("pw"));
        QCOMPARE(client
                     .send("POST", QStringLiteral("/api/documents"), token,
                           "{\"app\": \"zarovu\", \"title\": \"Kept\", \"content\": {}}")
                     .status,
                 201);
        client.dropConnections();
        QVERIFY(old.stop(SIGTERM));
        QVERIFY(TestDatabase(database).backToSchema(6, {QStringLiteral("creation_keys")}));
        QVERIFY(old.start());
        client.setBase(old.baseUrl());
        token = client.signIn(QStringLiteral("up@example.com"), QStringLiteral("pw"));
        const ApiClient::Answer first = createKeyed(token, "after-upgrade", "{}", &client);
        QCOMPARE(first.status, 201);
        QCOMPARE(createKeyed(token, "after-upgrade", "{}", &client).json, first.json);
        QCOMPARE(listedIds(token, &client).size(), 2);
        client.dropConnections();
        QVERIFY(old.stop(SIGTERM));
        TestDatabase after(database);
        QCOMPARE(after.value(QStringLiteral("SELECT version FROM schema_version")).toInt(), 7);
    }

    // One way from body to storage for every size: what is stored reads back
    // as sent, and what could not be kept as sent is refused alike.
    void bodiesReadBackAsSent_data() { JsonBodies::addRows(); }

    void bodiesReadBackAsSent() {
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, stored);
        QFETCH(int, padding);
        const QByteArray list =
            api.get(QStringLiteral("/api/documents?app=slides"), jsonToken).body;
        const ApiClient::Answer a = api.send("POST", QStringLiteral("/api/documents"), jsonToken,
                                             JsonBodies::requestBody(title, content, padding));
        if (stored.isEmpty()) {
            QCOMPARE(a.status, 400);
            QVERIFY(!a.detail().isEmpty());
            QCOMPARE(api.get(QStringLiteral("/api/documents?app=slides"), jsonToken).body, list);
            return;
        }
        QCOMPARE(a.status, 201);
        const ApiClient::Answer got =
            api.get(QStringLiteral("/api/documents/") + a.json.value("id").toString(), jsonToken);
        QVERIFY2(got.body.contains(QByteArray("\"content\":" + stored)), got.body.constData());
    }

    // A token ends after its lifetime; signing in again gives a new one.
    void tokensExpire() {
        ServerProcess shortLived(server->database());
        QVERIFY(shortLived.start({QStringLiteral("--token-lifetime"), QStringLiteral("2")}));
        ApiClient client;
        client.setBase(shortLived.baseUrl());
        const QString token = client
                                  .send("POST", QStringLiteral("/api/auth/native-login"), {},
                                        "{\"email\": \"first@example.com\", \"password\": \"pw\"}")
                                  .json.value(QStringLiteral("token"))
                                  .toString();
        QVERIFY(!token.isEmpty());
        QCOMPARE(client.get(QStringLiteral("/api/me"), token).status, 200);
        // Used all the while, it still ends.
        QTRY_COMPARE_WITH_TIMEOUT(client.get(QStringLiteral("/api/me"), token).status, 401, 20000);
        const ApiClient::Answer refused = client.get(QStringLiteral("/api/me"), token);
        QCOMPARE(refused.status, 401);
        QVERIFY(refused.detail().contains(QLatin1String("Sign in again")));
        client.dropConnections();
        QVERIFY(shortLived.stop(SIGTERM));
    }

    // The account commands act on a running server at once.
    void accountCommands() {
        QString email;
        const QString token = freshAccount(&email);
        const QString second = signIn(email, "pass-word");
        const QString other = freshAccount();
        QVERIFY(!token.isEmpty() && !second.isEmpty() && !other.isEmpty());
        QCOMPARE(create(token, "\"Mine\"", "{}").status, 201);
        QCOMPARE(create(other, "\"Theirs\"", "{}").status, 201);

        QCOMPARE(server->userCommand(
                     {QStringLiteral("passwd"), QStringLiteral("--email"), email.toUpper()},
                     "new-pass\n"),
                 0);
        QCOMPARE(api.get(QStringLiteral("/api/me"), token).status, 401);
        QCOMPARE(api.get(QStringLiteral("/api/me"), second).status, 401);
        QCOMPARE(postSignIn(email, "pass-word").status, 401);
        const QString renewed = signIn(email, "new-pass");
        QCOMPARE(api.get(QStringLiteral("/api/me"), renewed).status, 200);

        QCOMPARE(server->userCommand(
                     {QStringLiteral("revoke-tokens"), QStringLiteral("--email"), email}),
                 0);
        QCOMPARE(api.get(QStringLiteral("/api/me"), renewed).status, 401);

        const QString last = signIn(email, "new-pass");
        QCOMPARE(server->userCommand({QStringLiteral("remove"), QStringLiteral("--email"), email}),
                 0);
        QCOMPARE(api.get(QStringLiteral("/api/me"), last).status, 401);
        QCOMPARE(postSignIn(email, "new-pass").status, 401);
        // Nothing of another account went with it.
        QCOMPARE(api.get(QStringLiteral("/api/me"), other).status, 200);
        QCOMPARE(api.get(QStringLiteral("/api/documents?app=slides"), other)
                     .json.value(QStringLiteral("documents"))
                     .toArray()
                     .size(),
                 1);

        // An unknown e-mail, or none, changes nothing and says so.
        for (const QStringList& args :
             {QStringList{QStringLiteral("remove"), QStringLiteral("--email"), email},
              QStringList{QStringLiteral("revoke-tokens"), QStringLiteral("--email"),
                          QStringLiteral("nobody@example.com")},
              QStringList{QStringLiteral("passwd"), QStringLiteral("--email"), email},
              QStringList{QStringLiteral("remove")}})
            QVERIFY(server->userCommand(args, "pw\n") != 0);
        QCOMPARE(server->userCommand({QStringLiteral("passwd"), QStringLiteral("--email"),
                                      QStringLiteral("first@example.com")},
                                     ""),
                 1);
        QCOMPARE(postSignIn(QStringLiteral("first@example.com"), "pw").status, 200);
    }
};

QTEST_GUILESS_MAIN(TestServerLimits)
#include "tst_server_limits.moc"
