// The picture store from outside: the real velmora-server on 127.0.0.1
// (SQLite, or the PostgreSQL database the with-postgresql wrapper hands
// over). Pictures are stored under the SHA-256 of their bytes per account,
// read back with their type and cache headers, refused when they are not
// what their address says, larger than the server takes or past a quota,
// kept by the collection while something names them, and carried by a
// backup.

#include "apiclient.h"
#include "rawclient.h"
#include "support/serverprocess.h"
#include "support/testenv.h"
#include "testdatabase.h"
#include "testjson.h"
#include "testpictures.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <csignal>
#include <memory>

namespace {

constexpr qint64 kMaxPicture = 200 * 1024;

QString hashOf(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString pathOf(const QByteArray& bytes) {
    return QStringLiteral("/api/pictures/") + hashOf(bytes);
}

constexpr qint64 kHourMs = 3600 * 1000;

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

class TestServerPictures : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServerProcess> server;
    ApiClient api;
    QString sqliteDir; // empty on PostgreSQL
    int accounts = 0;
    QString token;

    QString freshAccount(QString* email = nullptr) {
        const QString address = QStringLiteral("painter%1@example.com").arg(++accounts);
        if (server->addUser(address, QStringLiteral("Painter"), "pass-word\n") != 0)
            return {};
        if (email)
            *email = address;
        return api.signIn(address, QStringLiteral("pass-word"));
    }

    ApiClient::Answer put(ApiClient& client, const QString& as, const QByteArray& bytes,
                          const QString& path = {}) {
        return client.send("PUT", path.isEmpty() ? pathOf(bytes) : path, as, bytes);
    }

    // Sets when the picture was last touched, as if that long ago.
    bool age(const QByteArray& bytes, qint64 ageMs) {
        TestDatabase db(server->database());
        return db.exec(QStringLiteral("UPDATE pictures SET touched_at = ? WHERE hash = ?"),
                       {nowMs() - ageMs, hashOf(bytes)});
    }

    // Runs the collection with --older-than seconds; its exit code.
    int collect(int seconds) {
        return server->command({QStringLiteral("pictures"), QStringLiteral("gc"),
                                QStringLiteral("--older-than"), QString::number(seconds)});
    }

    // GETs every picture at once (the client opens six connections); the
    // number of answers per status.
    QMap<int, int> readAtOnce(const QString& as, const QList<QByteArray>& pictures) {
        QNetworkAccessManager net;
        QList<QNetworkReply*> replies;
        for (const QByteArray& bytes : pictures) {
            QNetworkRequest request(QUrl(server->baseUrl() + pathOf(bytes)));
            request.setRawHeader("Authorization", "Bearer " + as.toUtf8());
            replies << net.get(request);
        }
        QMap<int, int> statuses;
        for (QNetworkReply* reply : std::as_const(replies)) {
            if (!reply->isFinished())
                QSignalSpy(reply, &QNetworkReply::finished).wait(60000);
            ++statuses[reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()];
            delete reply;
        }
        net.clearConnectionCache();
        return statuses;
    }

    QByteArray authorized(const QByteArray& line, const QString& as) {
        return line + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + as.toUtf8() +
               "\r\n";
    }

private slots:
    void initTestCase() {
        server = std::make_unique<ServerProcess>(
            ServerProcess::testDatabase(TestEnv::root() + QStringLiteral("/pictures"), &sqliteDir));
        QVERIFY(server->start({QStringLiteral("--max-picture"), QString::number(kMaxPicture)}));
        api.setBase(server->baseUrl());
        token = freshAccount();
        QVERIFY(!token.isEmpty());
    }

    void cleanupTestCase() {
        api.dropConnections();
        QVERIFY2(server->stop(SIGTERM), "the server did not exit with code 0");
    }

    // Each format is stored once (201), taken again without a change (200),
    // and read back as it was with its type, its hash as ETag and the
    // headers that let a client keep it; HEAD tells the same without the
    // bytes, and a client that holds it gets 304.
    void storesAndReadsBack_data() {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<int>("size");
        QTest::newRow("png") << QByteArray("png") << QByteArray("image/png") << 300;
        QTest::newRow("jpeg, large")
            << QByteArray("jpeg") << QByteArray("image/jpeg") << int(kMaxPicture);
        QTest::newRow("gif") << QByteArray("gif") << QByteArray("image/gif") << 40;
        QTest::newRow("bmp") << QByteArray("bmp") << QByteArray("image/bmp") << 300;
        QTest::newRow("webp") << QByteArray("webp") << QByteArray("image/webp") << 300;
    }
    void storesAndReadsBack() {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, contentType);
        QFETCH(int, size);
        const QByteArray bytes = pictureBytes(format, 1, size);
        const QString hash = hashOf(bytes);
        QCOMPARE(put(api, token, bytes).status, 201);
        QCOMPARE(put(api, token, bytes).status, 200);

        const ApiClient::Answer got = api.get(pathOf(bytes), token);
        QCOMPARE(got.status, 200);
        QCOMPARE(got.body, bytes);
        QCOMPARE(got.contentType, contentType);
        QCOMPARE(got.etag, '"' + hash.toLatin1() + '"');

        QCOMPARE(got.cacheControl, QByteArray("private, max-age=31536000, immutable"));
        QCOMPARE(got.contentTypeOptions, QByteArray("nosniff"));

        const ApiClient::Answer head = api.send("HEAD", pathOf(bytes), token);
        QCOMPARE(head.status, 200);
        QCOMPARE(head.contentLength, QByteArray::number(bytes.size()));
        QCOMPARE(head.contentType, contentType);
        QCOMPARE(head.cacheControl, got.cacheControl);
        QCOMPARE(head.etag, got.etag);
        QVERIFY(head.body.isEmpty());

        const ApiClient::Answer held = api.send("GET", pathOf(bytes), token, {}, {},
                                                {{"If-None-Match", '"' + hash.toLatin1() + '"'}});
        QCOMPARE(held.status, 304);
        QVERIFY(held.body.isEmpty());
    }

    // What is not the picture its address names is refused, and nothing of
    // it is stored.
    void refusesWhatIsNotThePicture_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        const QByteArray png = pictureBytes("png", 2);
        QTest::newRow("hash of other bytes") << png << pathOf(pictureBytes("png", 3)) << 400;
        QTest::newRow("hash in capitals")
            << png
            << pathOf(png).toUpper().replace(QStringLiteral("/API/PICTURES/"),
                                             QStringLiteral("/api/pictures/"))
            << 400;
        QTest::newRow("hash cut short") << png << pathOf(png).chopped(1) << 400;
        QTest::newRow("text") << QByteArray("just some text") << QString() << 415;
        QTest::newRow("a bare BM")
            << QByteArray("BM and then text, not a bitmap") << QString() << 415;
        QTest::newRow("a RIFF that is no WebP")
            << QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16) << QString() << 415;
        QTest::newRow("nothing") << QByteArray() << pathOf("x") << 415;
        // First bytes of a format, then something else.
        QTest::newRow("a PNG signature, then HTML")
            << QByteArray("\x89PNG\r\n\x1a\n<html><script>alert(1)</script></html>") << QString()
            << 415;
        QTest::newRow("a 3-byte JPEG") << QByteArray("\xff\xd8\xff") << QString() << 415;
        QTest::newRow("a JPEG without a frame") << QByteArray("\xff\xd8\xff\xe0\0\x04"
                                                              "ab\xff\xda\0\x04"
                                                              "cd",
                                                              14)
                                                << QString() << 415;
        QTest::newRow("a GIF header alone") << QByteArray("GIF89a") << QString() << 415;
        QTest::newRow("a GIF of no width")
            << QByteArray("GIF89a\0\0\x09\0\0\0\0", 13) << QString() << 415;
        QByteArray longRiff = pictureBytes("webp", 12);
        qToLittleEndian<quint32>(quint32(longRiff.size()), longRiff.data() + 4);
        QTest::newRow("a WebP longer than its bytes") << longRiff << QString() << 415;
        QByteArray noChunk = pictureBytes("webp", 13);
        noChunk.replace(12, 4, "ABCD");
        QTest::newRow("a WebP without its chunk") << noChunk << QString() << 415;
    }
    void refusesWhatIsNotThePicture() {
        QFETCH(QByteArray, body);
        QFETCH(QString, path);
        QFETCH(int, status);
        const ApiClient::Answer a = put(api, token, body, path);
        QCOMPARE(a.status, status);
        QVERIFY(!a.detail().isEmpty());
        QCOMPARE(api.get(path.isEmpty() ? pathOf(body) : path, token).status, 404);
    }

    // A picture another account stored is not there for this one: the same
    // 404 as for one nobody stored, for GET and HEAD alike. Storing it
    // anew is the only way to have it.
    void anotherAccountsPictureIsNotThere() {
        const QString other = freshAccount();
        const QByteArray bytes = pictureBytes("png", 4);
        QCOMPARE(put(api, token, bytes).status, 201);
        const ApiClient::Answer theirs = api.get(pathOf(bytes), other);
        const ApiClient::Answer nobodys = api.get(pathOf(pictureBytes("png", 5)), other);
        QCOMPARE(theirs.status, 404);
        QCOMPARE(theirs.body, nobodys.body);
        QCOMPARE(api.send("HEAD", pathOf(bytes), other).status, 404);
        QCOMPARE(api.get(pathOf(bytes), QString()).status, 401);
        QCOMPARE(put(api, other, bytes).status, 201);
        QCOMPARE(api.get(pathOf(bytes), other).body, bytes);
    }

    // A picture over --max-picture is refused on its head when it says its
    // length, and as it arrives when it does not; a body without a token is
    // refused before any of it is read. Asking whether a picture is there
    // tells the bound, so a client need not send a body to learn it.
    void largestPicture() {
        const QByteArray big = pictureBytes("png", 6, kMaxPicture + 1);
        const ApiClient::Answer asked = api.send("HEAD", pathOf(big), token);
        QCOMPARE(asked.status, 404);
        QCOMPARE(asked.maxPicture, QByteArray::number(kMaxPicture));
        const ApiClient::Answer a = put(api, token, big);
        QCOMPARE(a.status, 413);
        QVERIFY(a.detail().contains(QString::number(kMaxPicture)));

        // Sent in chunks with no length: counted as it comes.
        RawClient chunked;
        QVERIFY(chunked.connectTo(server->port()));
        QVERIFY(chunked.send(authorized("PUT " + pathOf(big).toLatin1(), token) +
                             "Transfer-Encoding: chunked\r\n\r\n"));
        for (qsizetype at = 0; at < big.size(); at += 64 * 1024) {
            const QByteArray piece = big.mid(at, 64 * 1024);
            if (!chunked.send(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n"))
                break;
        }
        chunked.send("0\r\n\r\n");
        QCOMPARE(chunked.read(10000).status, 413);

        // Claimed lengths are answered on the head, before any of the body:
        // a gigabyte is too large, and a picture without a token is refused.
        const auto claiming = [&](qint64 length) {
            return RawClient::request(server->port(),
                                      "PUT " + pathOf(big).toLatin1() +
                                          " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                                          QByteArray::number(length) + "\r\n\r\n")
                .status;
        };
        QCOMPARE(claiming(qint64(1) << 30), 413);
        QCOMPARE(claiming(kMaxPicture), 401);
        QCOMPARE(api.get(pathOf(big), token).status, 404);
    }

    // Pictures count against the account's bytes with its presentations
    // and files, and against a count of their own; the write that would pass
    // either is refused with 507 naming it, and "user show" reports them.
    void quotas() {
        ServerProcess small(server->database());
        QVERIFY(small.start({QStringLiteral("--quota-bytes"), QStringLiteral("5000"),
                             QStringLiteral("--quota-pictures"), QStringLiteral("3")}));
        ApiClient client;
        client.setBase(small.baseUrl());
        QString email;
        const QString owner = freshAccount(&email);
        const auto quotaOf = [](const ApiClient::Answer& a) {
            return a.status == 507 ? a.json.value(QStringLiteral("quota")).toString()
                                   : QString::number(a.status);
        };
        QCOMPARE(quotaOf(put(client, owner, pictureBytes("gif", 7, 2000))), QStringLiteral("201"));
        QCOMPARE(quotaOf(put(client, owner, pictureBytes("gif", 8, 2000))), QStringLiteral("201"));
        QCOMPARE(quotaOf(put(client, owner, pictureBytes("gif", 9, 2000))),
                 QStringLiteral("bytes"));
        // A presentation has no more room than the pictures left it.
        QCOMPARE(
            quotaOf(client.send("POST", QStringLiteral("/api/documents"), owner,
                                compactJson({{QStringLiteral("app"), QStringLiteral("zarovu")},
                                             {QStringLiteral("title"), QStringLiteral("T")},
                                             {QStringLiteral("content"),
                                              QJsonObject{{QStringLiteral("pad"),
                                                           QString(1500, QLatin1Char('p'))}}}}))),
            QStringLiteral("bytes"));
        QCOMPARE(quotaOf(put(client, owner, pictureBytes("gif", 10, 100))), QStringLiteral("201"));
        QCOMPARE(quotaOf(put(client, owner, pictureBytes("gif", 11, 100))),
                 QStringLiteral("pictures"));
        // One the account has is taken again whatever the quotas.
        QCOMPARE(quotaOf(put(client, owner, pictureBytes("gif", 7, 2000))), QStringLiteral("200"));
        QCOMPARE(client.get(pathOf(pictureBytes("gif", 9, 2000)), owner).status, 404);

        QByteArray shown;
        QCOMPARE(small.command({QStringLiteral("user"), QStringLiteral("show"),
                                QStringLiteral("--email"), email, QStringLiteral("--quota-bytes"),
                                QStringLiteral("5000"), QStringLiteral("--quota-pictures"),
                                QStringLiteral("3")},
                               {}, &shown),
                 0);
        QVERIFY2(shown.contains("pictures       3, 4.0 KiB (4100 bytes) of 3\n"),
                 shown.constData());
        QVERIFY2(shown.contains("stored         4.0 KiB (4100 bytes) of 4.9 KiB (5000 bytes)\n"),
                 shown.constData());
        client.dropConnections();
        QVERIFY(small.stop(SIGTERM));
    }

    // The collection removes only pictures nothing of their account names
    // and nobody touched within --older-than: one named by a presentation or
    // a Stowra file stays, as does one named only by another account's
    // presentation for that account, and a recent one.
    void collectionKeepsWhatIsNamed() {
        const QString owner = freshAccount();
        const QString other = freshAccount();
        const QByteArray inDeck = pictureBytes("png", 20);
        const QByteArray inFile = pictureBytes("jpeg", 21);
        const QByteArray unnamed = pictureBytes("gif", 22);
        const QByteArray namedElsewhere = pictureBytes("webp", 23);
        for (const QByteArray& bytes : {inDeck, inFile, unnamed, namedElsewhere})
            QCOMPARE(put(api, owner, bytes).status, 201);
        const auto deckNaming = [](const QByteArray& bytes) {
            const QJsonObject picture{
                {QStringLiteral("type"), QStringLiteral("image")},
                {QStringLiteral("src"), QStringLiteral("file:///tmp/p.png")},
                {QStringLiteral("picture"), QString(QStringLiteral("sha256:") + hashOf(bytes))}};
            const QJsonObject slide{{QStringLiteral("elements"), QJsonArray{picture}}};
            return QJsonObject{{QStringLiteral("zarovu"), QJsonArray{slide}}};
        };
        const auto create = [&](const QString& as, const QJsonObject& content) {
            return api
                .post(QStringLiteral("/api/documents"), as,
                      {{QStringLiteral("app"), QStringLiteral("zarovu")},
                       {QStringLiteral("title"), QStringLiteral("Deck")},
                       {QStringLiteral("content"), content}})
                .json.value(QStringLiteral("id"))
                .toString();
        };
        QVERIFY(!create(owner, deckNaming(inDeck)).isEmpty());
        const QString toFile = create(owner, deckNaming(inFile));
        QCOMPARE(api.post(QStringLiteral("/api/drive/save"), owner,
                          {{QStringLiteral("doc_id"), toFile},
                           {QStringLiteral("title"), QStringLiteral("Copy")}})
                     .status,
                 201);
        // The presentation goes; its copy in Stowra still names the picture.
        const QString gone = create(owner, deckNaming(unnamed));
        QCOMPARE(api.put(QStringLiteral("/api/documents/") + gone, owner,
                         {{QStringLiteral("title"), QStringLiteral("Deck")},
                          {QStringLiteral("content"), QJsonObject()}})
                     .status,
                 200);
        QCOMPARE(api.put(QStringLiteral("/api/documents/") + toFile, owner,
                         {{QStringLiteral("title"), QStringLiteral("Deck")},
                          {QStringLiteral("content"), QJsonObject()}})
                     .status,
                 200);
        QVERIFY(!create(other, deckNaming(namedElsewhere)).isEmpty());

        // Touched just now: a day's wait spares everything.
        QCOMPARE(server->command({QStringLiteral("pictures"), QStringLiteral("gc")}), 0);
        for (const QByteArray& bytes : {inDeck, inFile, unnamed, namedElsewhere})
            QCOMPARE(api.get(pathOf(bytes), owner).status, 200);

        // A day and an hour later, nobody having read them.
        for (const QByteArray& bytes : {inDeck, inFile, unnamed, namedElsewhere})
            QVERIFY(age(bytes, 25 * kHourMs));
        QCOMPARE(collect(0), 0);
        QCOMPARE(api.get(pathOf(inDeck), owner).status, 200);
        QCOMPARE(api.get(pathOf(inFile), owner).status, 200);
        QCOMPARE(api.get(pathOf(unnamed), owner).status, 404);
        QCOMPARE(api.get(pathOf(namedElsewhere), owner).status, 404);
        // Stored again, it is there again.
        QCOMPARE(put(api, owner, unnamed).status, 201);
    }

    // Pictures nobody read for hours, read again many at once on several
    // connections: every read answers, none waits for or fails on the write
    // of its touch, and the touches are all written soon after.
    void oldPicturesReadWithoutFailure() {
        const QString as = freshAccount();
        QList<QByteArray> pictures;
        for (int i = 0; i < 60; ++i) {
            pictures << pictureBytes(i % 2 ? "png" : "jpeg", 1000 + i, 2000);
            QCOMPARE(put(api, as, pictures.last()).status, 201);
            QVERIFY(age(pictures.last(), 2 * kHourMs));
        }
        const qint64 before = nowMs();
        QCOMPARE(readAtOnce(as, pictures), (QMap<int, int>{{200, 60}}));
        QCOMPARE(readAtOnce(as, pictures), (QMap<int, int>{{200, 60}}));
        TestDatabase db(server->database());
        const QString touched =
            QStringLiteral("SELECT COUNT(*) FROM pictures WHERE touched_at >= ?");
        QTRY_COMPARE_WITH_TIMEOUT(db.value(touched, {before}).toInt(), 60, 30000);
    }

    // A picture read a moment before a collection stays, whatever
    // --older-than says: one touched 50 s before its read (a look that soon
    // after the last writes no touch) and one touched a day before it; one
    // nobody read goes.
    void collectionKeepsWhatWasJustRead() {
        const QString as = freshAccount();
        const QByteArray recent = pictureBytes("png", 40);
        const QByteArray old = pictureBytes("gif", 41);
        const QByteArray unread = pictureBytes("webp", 42);
        for (const QByteArray& bytes : {recent, old, unread})
            QCOMPARE(put(api, as, bytes).status, 201);
        QVERIFY(age(recent, 50 * 1000));
        QVERIFY(age(old, 24 * kHourMs));
        QVERIFY(age(unread, 24 * kHourMs));
        const qint64 readAt = nowMs();
        QCOMPARE(api.get(pathOf(recent), as).status, 200);
        QCOMPARE(api.get(pathOf(old), as).status, 200);
        // The look's touch is in the database a moment later.
        TestDatabase db(server->database());
        QTRY_VERIFY_WITH_TIMEOUT(
            db.value(QStringLiteral("SELECT touched_at FROM pictures WHERE hash = ?"),
                     {hashOf(old)})
                    .toLongLong() >= readAt,
            30000);
        QCOMPARE(collect(1), 0);
        QCOMPARE(api.get(pathOf(recent), as).status, 200);
        QCOMPARE(api.get(pathOf(old), as).status, 200);
        QCOMPARE(api.get(pathOf(unread), as).status, 404);
    }

    // A collection of thousands of pictures goes in small transactions: the
    // saves of another account sent one after the other meanwhile all go
    // in, and the usage counts still match the rows afterwards.
    void collectionLetsOthersWrite() {
        constexpr int kPictures = 4000;
        QString email;
        const QString collected = freshAccount(&email);
        const QString bystander = freshAccount();
        TestDatabase db(server->database());
        const QString id =
            db.value(QStringLiteral("SELECT id FROM accounts WHERE email = ?"), {email}).toString();
        const qint64 old = nowMs() - 48 * kHourMs;
        QVERIFY(db.addPictures(id, kPictures, 4096, old));
        QCOMPARE(server->command({QStringLiteral("usage"), QStringLiteral("verify"),
                                  QStringLiteral("--repair")}),
                 0);
        const QString deck = api.post(QStringLiteral("/api/documents"), bystander,
                                      {{QStringLiteral("app"), QStringLiteral("zarovu")},
                                       {QStringLiteral("title"), QStringLiteral("Deck")},
                                       {QStringLiteral("content"), QJsonObject()}})
                                 .json.value(QStringLiteral("id"))
                                 .toString();
        QVERIFY(!deck.isEmpty());

        QProcess gc;
        gc.start(ServerProcess::program(),
                 {QStringLiteral("pictures"), QStringLiteral("gc"), QStringLiteral("--older-than"),
                  QStringLiteral("0"), QStringLiteral("--database"), server->database()});
        QVERIFY(gc.waitForStarted(10000));
        QMap<int, int> saves;
        for (int i = 0; i < 200 && gc.state() != QProcess::NotRunning; ++i) {
            const QJsonObject content{{QStringLiteral("n"), i}};
            ++saves[api.put(QStringLiteral("/api/documents/") + deck, bystander,
                            {{QStringLiteral("title"), QStringLiteral("Deck")},
                             {QStringLiteral("content"), content}})
                        .status];
        }
        QVERIFY(gc.state() == QProcess::NotRunning || gc.waitForFinished(120000));
        QCOMPARE(gc.exitCode(), 0);
        const QByteArray said = gc.readAllStandardError();
        QVERIFY2(
            said.contains(QByteArray("removed " + QByteArray::number(kPictures) + " pictures")),
            said.constData());
        // (Fewer saves than the account's write limit.)
        QCOMPARE(saves, (QMap<int, int>{{200, saves.value(200)}}));
        QVERIFY(saves.value(200) > 0);
        QCOMPARE(
            db.value(QStringLiteral("SELECT COUNT(*) FROM pictures WHERE account_id = ?"), {id})
                .toInt(),
            0);
        QCOMPARE(server->command({QStringLiteral("usage"), QStringLiteral("verify")}), 0);
    }

    // A backup carries the pictures, and a server on the restored database
    // hands out the same bytes.
    void backupCarriesPictures() {
        const QByteArray bytes = pictureBytes("bmp", 30, 5000);
        QCOMPARE(put(api, token, bytes).status, 201);
        const QString file = TestEnv::root() + QStringLiteral("/pictures-backup.db");
        QFile::remove(file);
        QCOMPARE(server->command({QStringLiteral("backup"), QStringLiteral("--to"), file}), 0);
        const QString target =
            QStringLiteral("sqlite:") + TestEnv::root() + QStringLiteral("/pictures-restored.db");
        ServerProcess restored(target);
        QCOMPARE(restored.command({QStringLiteral("restore"), QStringLiteral("--from"), file}), 0);
        QVERIFY(restored.start());
        ApiClient client;
        client.setBase(restored.baseUrl());
        const QString again =
            client
                .send(
                    "POST", QStringLiteral("/api/auth/native-login"), {},
                    compactJson({{QStringLiteral("email"), QStringLiteral("painter1@example.com")},
                                 {QStringLiteral("password"), QStringLiteral("pass-word")}}))
                .json.value(QStringLiteral("token"))
                .toString();
        const ApiClient::Answer got = client.get(pathOf(bytes), again);
        QCOMPARE(got.status, 200);
        QCOMPARE(got.body, bytes);
        QCOMPARE(got.contentType, QByteArray("image/bmp"));
        client.dropConnections();
        QVERIFY(restored.stop(SIGTERM));
    }
};

QTEST_GUILESS_MAIN(TestServerPictures)
#include "tst_server_pictures.moc"
