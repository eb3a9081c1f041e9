// The editor binary's own options: the usage on --help (and -h) on standard
// output with exit 0, before any window or display; an argument it does not
// know gives the usage on standard error and exit 2, and no window.
#include <QProcess>
#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void options_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withDisplay");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("usageOnStdout");
        QTest::addColumn<QString>("onStderr");
        QTest::newRow("--help") << QStringList{"--help"} << false << 0 << true << QString();
        QTest::newRow("-h") << QStringList{"-h"} << false << 0 << true << QString();
        QTest::newRow("help beside a Qt option")
            << QStringList{"-style", "Fusion", "--help"} << false << 0 << true << QString();
        QTest::newRow("help after an export")
            << QStringList{"--export-pdf", "x.pdf", "--help"} << false << 0 << true << QString();
        QTest::newRow("unknown option")
            << QStringList{"--frobnicate"} << true << 2 << false
            << QStringLiteral("zarovu: unknown argument \"--frobnicate\"\nUsage: zarovu");
        QTest::newRow("unknown beside a Qt option")
            << QStringList{"-style", "Fusion", "extra"} << true << 2 << false
            << QStringLiteral("zarovu: unknown argument \"extra\"\nUsage: zarovu");
    }

    void options() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withDisplay);
        QFETCH(int, exitCode);
        QFETCH(bool, usageOnStdout);
        QFETCH(QString, onStderr);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The usage needs no display at all; an unknown option is found once
        // the application has taken its own options, so it gets one.
        if (withDisplay)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        else
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none-such"));
        QProcess editor;
        editor.setProcessEnvironment(environment);
        editor.start(QStringLiteral(ZAROVU_BINARY), arguments);
        QVERIFY(editor.waitForFinished(30000));
        QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor.exitCode(), exitCode);
        const QString out = QString::fromLocal8Bit(editor.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(editor.readAllStandardError());
        if (usageOnStdout) {
            QVERIFY2(out.startsWith(QLatin1String("Usage: zarovu")), qPrintable(out));
            for (const char* option : {"--export-pdf FILE", "--document ID", "--version", "--help",
                                       "sign-in", "VELMORA_API"})
                QVERIFY2(out.contains(QLatin1String(option)), option);
            QCOMPARE(err, QString());
        } else {
            QCOMPARE(out, QString());
            QVERIFY2(err.startsWith(onStderr), qPrintable(err));
        }
    }

    // The usage comes in the user's language, as the window does.
    void helpInTheUsersLanguage() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none-such"));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        QProcess editor;
        editor.setProcessEnvironment(environment);
        editor.start(QStringLiteral(ZAROVU_BINARY), {QStringLiteral("--help")});
        QVERIFY(editor.waitForFinished(30000));
        QCOMPARE(editor.exitCode(), 0);
        const QString out = QString::fromUtf8(editor.readAllStandardOutput());
        QVERIFY2(out.startsWith(QLatin1String("Aufruf: zarovu")), qPrintable(out));
        QVERIFY2(out.contains(QLatin1String("--export-pdf DATEI")), qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
