// Reading the command line of "serve": every option lands where it is meant
// to, and a bad value is refused with a sentence that names the option.

#include "server/router.h"
#include "server/servesettings.h"

#include <QTemporaryDir>
#include <QTest>

class TestServerSettings : public QObject {
    Q_OBJECT

private slots:
    void defaults() {
        ServeSettings s;
        QString problem;
        QVERIFY2(readServeSettings({}, &s, &problem), qPrintable(problem));
        QVERIFY(!s.help);
        QCOMPARE(s.listen, QStringLiteral("127.0.0.1:8750"));
        const FrontSettings front;
        QCOMPARE(s.front.host, front.host);
        QCOMPARE(s.front.port, front.port);
        QCOMPARE(s.front.maxBody, front.maxBody);
        QCOMPARE(s.front.maxPicture, kDefaultPictureLimit);
        QCOMPARE(s.front.threads, front.threads);
        QCOMPARE(s.front.headTimeoutMs, front.headTimeoutMs);
        QCOMPARE(s.front.memoryBudget, 0);
        QVERIFY(s.front.trustedProxies.isEmpty());
        QCOMPARE(s.api.pageSize, kDefaultPageSize);
        QCOMPARE(s.front.streams.keepAliveMs, 25000);
        QCOMPARE(s.front.streams.perAccount, front.streams.perAccount);
        QCOMPARE(s.metricsPort, -1); // no metrics listener unless asked for
        QCOMPARE(s.api.documentCacheBytes, kDefaultDocumentCacheBytes);
        QCOMPARE(s.api.tokens.idleMs, qint64(30) * 86400 * 1000);
        QCOMPARE(s.api.latestVersion, QStringLiteral(VELMORA_VERSION));
        QVERIFY(s.api.downloadsDir.isEmpty());
        QCOMPARE(s.quotas.bytes, Quotas().bytes);
        QCOMPARE(s.database.kind, DatabaseConfig::defaultConfig().kind);
        QCOMPARE(s.database.path, DatabaseConfig::defaultConfig().path);
    }

    void everyOption() {
        const QTemporaryDir downloads;
        QVERIFY(downloads.isValid());
        const QStringList args = {"--listen",
                                  "[::1]:0",
                                  "--database",
                                  "sqlite:/tmp/x.db",
                                  "--latest-version",
                                  "9.8.7",
                                  "--downloads",
                                  downloads.path(),
                                  "--max-body",
                                  "2000",
                                  "--max-picture",
                                  "1500",
                                  "--threads",
                                  "3",
                                  "--io-threads",
                                  "4",
                                  "--sign-in-threads",
                                  "5",
                                  "--max-connections",
                                  "6",
                                  "--max-connections-per-address",
                                  "7",
                                  "--idle-timeout",
                                  "8",
                                  "--head-timeout",
                                  "0.5",
                                  "--body-timeout",
                                  "9",
                                  "--memory-budget",
                                  "5000",
                                  "--memory-per-address",
                                  "3000",
                                  "--memory-per-account",
                                  "2000",
                                  "--requests-per-account",
                                  "10",
                                  "--trusted-proxy",
                                  "10.0.0.1",
                                  "--trusted-proxy",
                                  "::1",
                                  "--token-idle",
                                  "11",
                                  "--token-lifetime",
                                  "12",
                                  "--write-limit",
                                  "13",
                                  "--write-window",
                                  "14",
                                  "--page-size",
                                  "15",
                                  "--quota-documents",
                                  "16",
                                  "--max-stored-bytes",
                                  "17",
                                  "--quota-stowra-files",
                                  "0",
                                  "--quota-pictures",
                                  "18",
                                  "--streams-per-account",
                                  "19",
                                  "--streams-per-address",
                                  "20",
                                  "--stream-keep-alive",
                                  "0.25",
                                  "--stream-lifetime",
                                  "21",
                                  "--stream-buffer",
                                  "22000"};
        ServeSettings s;
        QString problem;
        QVERIFY2(readServeSettings(args, &s, &problem), qPrintable(problem));
        QCOMPARE(s.front.host, QStringLiteral("::1"));
        QCOMPARE(s.front.port, 0);
        QCOMPARE(s.database.kind, DatabaseConfig::Kind::Sqlite);
        QCOMPARE(s.database.path, QStringLiteral("/tmp/x.db"));
        QCOMPARE(s.api.latestVersion, QStringLiteral("9.8.7"));
        QCOMPARE(s.api.downloadsDir, QFileInfo(downloads.path()).absoluteFilePath());
        QCOMPARE(s.front.maxBody, 2000);
        QCOMPARE(s.front.maxPicture, 1500);
        QCOMPARE(s.front.threads, 3);
        QCOMPARE(s.front.ioThreads, 4);
        QCOMPARE(s.front.signInThreads, 5);
        QCOMPARE(s.front.maxConnections, 6);
        QCOMPARE(s.front.maxConnectionsPerAddress, 7);
        QCOMPARE(s.front.idleTimeoutSeconds, 8);
        QCOMPARE(s.front.headTimeoutMs, 500);
        QCOMPARE(s.front.bodyTimeoutMs, 9000);
        QCOMPARE(s.front.memoryBudget, 5000);
        QCOMPARE(s.front.memoryPerAddress, 3000);
        QCOMPARE(s.front.memoryPerAccount, 2000);
        QCOMPARE(s.front.requestsPerAccount, 10);
        QCOMPARE(s.front.trustedProxies, QStringList({"10.0.0.1", "::1"}));
        QCOMPARE(s.api.tokens.idleMs, 11000);
        QCOMPARE(s.api.tokens.lifetimeMs, 12000);
        QCOMPARE(s.api.writes.limit, 13);
        QCOMPARE(s.api.writes.windowMs, 14000);
        QCOMPARE(s.api.pageSize, 15);
        QCOMPARE(s.quotas.documents, 16);
        QCOMPARE(s.quotas.bytes, 17);
        QCOMPARE(s.quotas.stowraFiles, 0);
        QCOMPARE(s.quotas.pictures, 18);
        QCOMPARE(s.front.streams.perAccount, 19);
        QCOMPARE(s.front.streams.perAddress, 20);
        QCOMPARE(s.front.streams.keepAliveMs, 250);
        QCOMPARE(s.front.streams.lifetimeMs, 21000);
        QCOMPARE(s.front.streams.buffer, 22000);
    }

    void help() {
        ServeSettings s;
        QString problem;
        // A stray argument alone is refused, as a row of refused_data shows, but asking for help
        // wins over it.
        QVERIFY(readServeSettings({"--help", "stray"}, &s, &problem));
        QVERIFY(s.help);
    }

    // The sentences are compared whole, so rewording one in the reader means changing its row
    // here.
    void refused_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("problem");
        QTest::newRow("listen without a port") << QStringList{"--listen", "localhost"}
                                               << "--listen needs HOST:PORT, as in 127.0.0.1:8750";
        // Without brackets it cannot be told whether 80 is the port or the last group of the
        // address.
        QTest::newRow("listen, v6 without brackets")
            << QStringList{"--listen", "::1:80"}
            << "--listen needs HOST:PORT, as in 127.0.0.1:8750";
        QTest::newRow("metrics without a port")
            << QStringList{"--metrics-listen", "127.0.0.1"}
            << "--metrics-listen needs HOST:PORT, as in 127.0.0.1:9750";
        QTest::newRow("negative document cache")
            << QStringList{"--document-cache", "-1"}
            << "--document-cache needs a number of bytes, 0 for none";
        // Zero is refused here, while the document cache accepts it as "none".
        QTest::newRow("no body") << QStringList{"--max-body", "0"}
                                 << "--max-body needs a number of bytes";
        QTest::newRow("no threads")
            << QStringList{"--threads", "0"} << "--threads needs a number from 1 to 1024";
        // One past the upper bound of 64.
        QTest::newRow("too many I/O threads")
            << QStringList{"--io-threads", "65"} << "--io-threads needs a number from 1 to 64";
        // The whole value has to be a number; the leading 5 is not taken on its own.
        QTest::newRow("idle timeout not a number")
            << QStringList{"--idle-timeout", "5s"}
            << "--idle-timeout needs a number from 1 to 3600";
        QTest::newRow("head timeout too short")
            << QStringList{"--head-timeout", "0.05"}
            << "--head-timeout needs a number of seconds from 0.1 to 3600";
        // The upper bound is 36500 days of 86400 seconds, which does not fit a 32-bit int.
        QTest::newRow("token for no time")
            << QStringList{"--token-idle", "0"}
            << "--token-idle needs a number of seconds from 1 to 3153600000";
        QTest::newRow("no writes") << QStringList{"--write-limit", "0"}
                                   << "--write-limit needs a number from 1 to 1000000";
        QTest::newRow("page too long")
            << QStringList{"--page-size", "1001"} << "--page-size needs a number from 1 to 1000";
        // The value came under the older name, but the sentence uses the current one. The upper
        // bound is 2 to the power of 50.
        QTest::newRow("negative quota, older name")
            << QStringList{"--max-stored-bytes", "-1"}
            << "--quota-bytes needs a number from 0 (no bound) to 1125899906842624";
        // One byte less than the largest body; everyOption passes with exactly 2000.
        QTest::newRow("budget below the largest body")
            << QStringList{"--max-body", "2000", "--memory-per-account", "1999"}
            << "--memory-per-account needs a number of bytes, at least --max-body and "
               "--max-picture";
        // Host names are not looked up, only literal addresses are taken, and the sentence repeats
        // the value.
        QTest::newRow("proxy by name") << QStringList{"--trusted-proxy", "proxy.example"}
                                       << "--trusted-proxy needs an IP address, not proxy.example";
        QTest::newRow("downloads not a directory")
            << QStringList{"--downloads", "/nonexistent/zarovu"}
            << "--downloads: /nonexistent/zarovu is not a directory";
        // This sentence and the one for a missing value match the wording of Qt's
        // QCommandLineParser, unlike the others in the table.
        QTest::newRow("unknown option") << QStringList{"--nope"} << "Unknown option 'nope'.";
        QTest::newRow("positional") << QStringList{"stray"} << "unexpected argument stray";
        QTest::newRow("value missing")
            << QStringList{"--threads"} << "Missing value after '--threads'.";
        // Only one problem is reported, and it is chosen by the reader's own order of checks:
        // --threads is named although --page-size comes first on the command line.
        QTest::newRow("first of two bad values")
            << QStringList{"--page-size", "0", "--threads", "0"}
            << "--threads needs a number from 1 to 1024";
    }

    void refused() {
        QFETCH(QStringList, args);
        QFETCH(QString, problem);
        ServeSettings s;
        // What the reader reported, kept apart from the expected text fetched as problem.
        QString said;
        QVERIFY(!readServeSettings(args, &s, &said));
        QCOMPARE(said, problem);
    }

    // Not a row of refused_data because only the presence of a sentence is checked here, not its
    // wording.
    void badDatabase() {
        ServeSettings s;
        QString problem;
        QVERIFY(!readServeSettings({"--database", "mysql://db"}, &s, &problem));
        QVERIFY(!problem.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestServerSettings)
#include "tst_server_settings.moc"
