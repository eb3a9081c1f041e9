// Backup and restore from outside: the real velmora-server keeps taking
// saves while "backup" copies its database (SQLite, or the PostgreSQL
// database the with-postgresql wrapper hands over); "restore" brings the copy
// into new databases, and a server on each serves the same accounts and
// presentations, while every user signs in again.

#include "apiclient.h"
#include "support/serverprocess.h"
#include "support/testenv.h"
#include "testdatabase.h"
#include "testpictures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>
#include <QUrl>
#include <csignal>
#include <memory>

namespace {

QByteArray fileDigest(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// What one account holds, as the service answers it.
struct Holdings {
    QString email;
    QByteArray password;
    QString token;
    QHash<QString, ApiClient::Answer> documents; // by id: the GET answer
    QByteArray files;                            // the Stowra list
};

} // namespace

class TestServerBackup : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServerProcess> server;
    ApiClient api;
    QList<Holdings> accounts;
    QString counterId; // saved over and over while the backup runs
    qint64 lastCount = 0;
    QString backupFile;

    QString signIn(ApiClient& client, const Holdings& account) {
        return client.signIn(account.email, QString::fromUtf8(account.password));
    }

    QString create(const QString& token, const QString& title, const QJsonObject& content) {
        return api
            .post(QStringLiteral("/api/documents"), token,
                  {{QStringLiteral("app"), QStringLiteral("zarovu")},
                   {QStringLiteral("title"), title},
                   {QStringLiteral("content"), content}})
            .json.value(QStringLiteral("id"))
            .toString();
    }

    ApiClient::Answer saveCounter(qint64 n) {
        return api.put(QStringLiteral("/api/documents/") + counterId, accounts.first().token,
                       {{QStringLiteral("title"), QStringLiteral("Counter")},
                        {QStringLiteral("content"), QJsonObject{{QStringLiteral("n"), n}}}});
    }

    // A new, empty database for a restore: a SQLite file, or a database
    // next to the source on its PostgreSQL server.
    QString newDatabase(const QString& kind) {
        static int made = 0;
        ++made;
        if (kind == QLatin1String("sqlite"))
            return QStringLiteral("sqlite:%1/restored-%2.db").arg(TestEnv::root()).arg(made);
        QUrl url(server->database());
        const QString name = QStringLiteral("velmora_restored_%1").arg(made);
        QProcess createdb;
        createdb.start(QStringLiteral("/usr/lib/postgresql/15/bin/createdb"),
                       {QStringLiteral("-h"), url.host(), QStringLiteral("-p"),
                        QString::number(url.port()), QStringLiteral("-U"), url.userName(), name});
        if (!createdb.waitForFinished(30000) || createdb.exitCode() != 0)
            return {};
        url.setPath(QLatin1Char('/') + name);
        return url.toString();
    }

private slots:
    void initTestCase() {
        QString database = qEnvironmentVariable("VELMORA_TEST_DATABASE");
        if (database.isEmpty())
            database = QStringLiteral("sqlite:") + TestEnv::root() + QStringLiteral("/source.db");
        backupFile = TestEnv::root() + QStringLiteral("/backup.velmora");
        server = std::make_unique<ServerProcess>(database);
        for (const char* email : {"ada@example.com", "grace@example.com"}) {
            Holdings account;
            account.email = QString::fromLatin1(email);
            account.password = QByteArray("pass-") + email;
            QCOMPARE(
                server->addUser(account.email, QStringLiteral("Someone"), account.password + '\n'),
                0);
            accounts << account;
        }
        QVERIFY(server->start());
        api.setBase(server->baseUrl());
        for (Holdings& account : accounts) {
            account.token = signIn(api, account);
            QVERIFY(!account.token.isEmpty());
        }

        // Presentations saved more than once (their versions must come back),
        // with content the service keeps exactly as sent, a few large enough
        // that the copy takes a moment; and a Stowra copy of one.
        const QList<QJsonObject> contents = {
            {{QStringLiteral("slides"),
              QJsonArray{QJsonObject{{QStringLiteral("text"), QStringLiteral("Grüße ✓ 𝄞")}}}}},
            {{QStringLiteral("pad"), QString(400000, QLatin1Char('p'))}},
            {{QStringLiteral("nested"),
              QJsonObject{{QStringLiteral("a"), QJsonArray{1, 2.5, true}}}}},
        };
        for (Holdings& account : accounts) {
            for (int i = 0; i < contents.size(); ++i) {
                const QString id = create(account.token, QStringLiteral("Deck %1").arg(i), {});
                QVERIFY(!id.isEmpty());
                QCOMPARE(api.put(QStringLiteral("/api/documents/") + id, account.token,
                                 {{QStringLiteral("title"), QStringLiteral("Deck %1 ✎").arg(i)},
                                  {QStringLiteral("content"), contents.at(i)}})
                             .status,
                         200);
                account.documents.insert(id, {});
            }
            const QString first = account.documents.keys().first();
            QCOMPARE(api.post(QStringLiteral("/api/drive/save"), account.token,
                              {{QStringLiteral("doc_id"), first},
                               {QStringLiteral("title"), QStringLiteral("Copy")}})
                         .status,
                     201);
            for (auto it = account.documents.begin(); it != account.documents.end(); ++it)
                it.value() = api.get(QStringLiteral("/api/documents/") + it.key(), account.token);
            account.files =
                api.get(QStringLiteral("/api/drive/files?app=zarovu"), account.token).body;
        }
        counterId =
            create(accounts.first().token, QStringLiteral("Counter"), {{QStringLiteral("n"), 0}});
        QVERIFY(!counterId.isEmpty());
    }

    void cleanupTestCase() {
        api.dropConnections();
        QVERIFY2(server->stop(SIGTERM), "the server did not exit with code 0");
    }

    // The backup runs while the server keeps saving; each save goes in.
    void backupWhileSaving() {
        QProcess backup;
        backup.start(ServerProcess::program(),
                     {QStringLiteral("backup"), QStringLiteral("--to"), backupFile,
                      QStringLiteral("--database"), server->database()});
        QVERIFY(backup.waitForStarted(10000));
        // Saves go on until the backup has finished (each one runs the event
        // loop, which notices), and a few after it.
        int after = 0;
        while (after < 5 && lastCount < 5000) {
            if (backup.state() == QProcess::NotRunning)
                ++after;
            const ApiClient::Answer saved = saveCounter(++lastCount);
            QCOMPARE(saved.status, 200);
            QCOMPARE(saved.etag, '"' + QByteArray::number(lastCount + 1) + '"');
        }
        QVERIFY(backup.state() == QProcess::NotRunning || backup.waitForFinished(60000));
        QCOMPARE(backup.exitStatus(), QProcess::NormalExit);
        QVERIFY2(backup.exitCode() == 0, backup.readAllStandardError().constData());
        QVERIFY(QFile::permissions(backupFile) ==
                (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser));

        // A second backup to the same file is refused and leaves it alone.
        const QByteArray digest = fileDigest(backupFile);
        QCOMPARE(server->command({QStringLiteral("backup"), QStringLiteral("--to"), backupFile}),
                 1);
        QCOMPARE(fileDigest(backupFile), digest);
        // No partial file is left beside it.
        QCOMPARE(QDir(TestEnv::root()).entryList({QStringLiteral("backup.velmora*")}),
                 QStringList{QStringLiteral("backup.velmora")});
    }

    void restoreServesTheSame_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        if (server->database().startsWith(QLatin1String("postgres")))
            QTest::newRow("postgresql") << QStringLiteral("postgresql");
    }

    // A restored database serves the same accounts (the old passwords sign
    // in, the old tokens do not) and presentations (same content, same
    // ETag), and the counter as of one of its saves.
    void restoreServesTheSame() {
        QFETCH(QString, kind);
        QVERIFY(QFile::exists(backupFile));
        const QString target = newDatabase(kind);
        QVERIFY(!target.isEmpty());
        ServerProcess restored(target);
        QCOMPARE(
            restored.command({QStringLiteral("restore"), QStringLiteral("--from"), backupFile}), 0);
        // Only into an empty database.
        QCOMPARE(
            restored.command({QStringLiteral("restore"), QStringLiteral("--from"), backupFile}), 1);
        QVERIFY(restored.start());
        ApiClient client;
        client.setBase(restored.baseUrl());
        for (const Holdings& account : accounts) {
            QCOMPARE(client.get(QStringLiteral("/api/me"), account.token).status, 401);
            const QString token = signIn(client, account);
            QVERIFY(!token.isEmpty());
            for (auto it = account.documents.cbegin(); it != account.documents.cend(); ++it) {
                const ApiClient::Answer got =
                    client.get(QStringLiteral("/api/documents/") + it.key(), token);
                QCOMPARE(got.status, 200);
                QCOMPARE(got.body, it.value().body);
                QCOMPARE(got.etag, it.value().etag);
            }
            QCOMPARE(client.get(QStringLiteral("/api/drive/files?app=zarovu"), token).body,
                     account.files);
            if (&account != &accounts.first())
                continue;
            // The counter as one of its saves left it: content and version
            // from the same moment.
            const ApiClient::Answer counter =
                client.get(QStringLiteral("/api/documents/") + counterId, token);
            QCOMPARE(counter.status, 200);
            const qint64 n =
                counter.json.value(QStringLiteral("content")).toObject().value("n").toInteger(-1);
            QVERIFY(n >= 0 && n <= lastCount);
            QCOMPARE(counter.etag, '"' + QByteArray::number(n + 1) + '"');
            QCOMPARE(client.get(QStringLiteral("/api/documents?app=zarovu"), token)
                         .json.value(QStringLiteral("documents"))
                         .toArray()
                         .size(),
                     account.documents.size() + 1);
        }
        client.dropConnections();
        QVERIFY(restored.stop(SIGTERM));
    }

    // A restore checks every row of the backup: a picture whose bytes do
    // not have its hash or are not of its type, or content that is not a
    // JSON object, is refused with a reason and nothing is restored; sizes
    // set to 0 are counted again from what they measure.
    void restoreChecksWhatItRestores_data() {
        QTest::addColumn<QString>("tamper");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("as made") << QString() << 0 << QByteArray("restored");
        QTest::newRow("picture bytes changed")
            << QStringLiteral("UPDATE pictures SET bytes = CAST('<html>' AS BLOB) || bytes") << 1
            << QByteArray("do not have that hash");
        QTest::newRow("picture of another type")
            << QStringLiteral("UPDATE pictures SET content_type = 'text/html'") << 1
            << QByteArray("is not of the type text/html");
        QTest::newRow("content not JSON")
            << QStringLiteral("UPDATE documents SET content = '<script>' WHERE title = 'Counter'")
            << 1 << QByteArray("is not a JSON object");
        QTest::newRow("sizes zeroed")
            << QStringLiteral("UPDATE documents SET size = 0; UPDATE files SET size = 0;"
                              " UPDATE pictures SET size = 0")
            << 0 << QByteArray("restored");
    }
    void restoreChecksWhatItRestores() {
        QFETCH(QString, tamper);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, said);
        const QString base = TestEnv::root() + QStringLiteral("/with-picture.velmora");
        if (!QFile::exists(base)) {
            const QByteArray picture = pictureBytes("png", 1, 3000);
            QCOMPARE(api.send("PUT",
                              QStringLiteral("/api/pictures/") +
                                  QString::fromLatin1(
                                      QCryptographicHash::hash(picture, QCryptographicHash::Sha256)
                                          .toHex()),
                              accounts.first().token, picture)
                         .status,
                     201);
            QCOMPARE(server->command({QStringLiteral("backup"), QStringLiteral("--to"), base}), 0);
        }
        static int copies = 0;
        const QString copy = TestEnv::root() + QStringLiteral("/tampered-%1.velmora").arg(++copies);
        QVERIFY(QFile::copy(base, copy));
        {
            TestDatabase backup(QStringLiteral("sqlite:") + copy);
            for (const QString& sql : tamper.split(u';', Qt::SkipEmptyParts))
                QVERIFY(backup.exec(sql.trimmed()));
        }
        const QString target = newDatabase(QStringLiteral("sqlite"));
        QProcess restore;
        restore.start(ServerProcess::program(),
                      {QStringLiteral("restore"), QStringLiteral("--from"), copy,
                       QStringLiteral("--database"), target});
        QVERIFY(restore.waitForFinished(60000));
        const QByteArray message = restore.readAllStandardError();
        QCOMPARE(restore.exitCode(), exitCode);
        QVERIFY2(message.contains(said), message.constData());
        TestDatabase restored(target);
        QCOMPARE(restored.value(QStringLiteral("SELECT COUNT(*) FROM accounts")).toInt(),
                 exitCode == 0 ? accounts.size() : 0);
        if (exitCode != 0)
            return;
        // Every size as measured, and the usage counts from them.
        QCOMPARE(restored
                     .value(QStringLiteral("SELECT COUNT(*) FROM documents"
                                           " WHERE size <> length(CAST(content AS BLOB))"))
                     .toInt(),
                 0);
        QCOMPARE(restored
                     .value(QStringLiteral("SELECT COUNT(*) FROM pictures"
                                           " WHERE size <> length(bytes)"))
                     .toInt(),
                 0);
        QCOMPARE(
            restored.value(QStringLiteral("SELECT SUM(picture_bytes) FROM account_usage")).toInt(),
            3000);
        ServerProcess verify(target);
        QCOMPARE(verify.command({QStringLiteral("usage"), QStringLiteral("verify")}), 0);
    }

    // What is not a backup is refused, and the target stays empty; a
    // database that is not there is not backed up (nor made).
    void refusals() {
        const QString notBackup = TestEnv::root() + QStringLiteral("/not-a-backup");
        QFile f(notBackup);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 3? no.");
        f.close();
        ServerProcess target(newDatabase(QStringLiteral("sqlite")));
        for (const QString& from : QStringList{notBackup, TestEnv::root() + "/missing"})
            QCOMPARE(target.command({QStringLiteral("restore"), QStringLiteral("--from"), from}),
                     1);
        QCOMPARE(target.command({QStringLiteral("restore"), QStringLiteral("--from"), backupFile}),
                 0);

        const QString missing = TestEnv::root() + QStringLiteral("/missing.db");
        const QString copy = TestEnv::root() + QStringLiteral("/copy-of-missing");
        ServerProcess absent(QStringLiteral("sqlite:") + missing);
        QCOMPARE(absent.command({QStringLiteral("backup"), QStringLiteral("--to"), copy}), 1);
        QVERIFY(!QFile::exists(missing));
        QVERIFY(!QFile::exists(copy));
    }
};

QTEST_GUILESS_MAIN(TestServerBackup)
#include "tst_server_backup.moc"
