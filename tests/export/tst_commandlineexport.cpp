// `zarovu --export-pdf FILE [--document ID]` against our real service: the
// PDF of the chosen (or the first) presentation, and a clear failure with a
// non-zero exit and no file for every way it can go wrong.
#include "app/commandlineexport.h"
#include "document/account.h"
#include "document/documentclient.h"
#include "pdfreader.h"
#include "support/signedinservice.h"
#include "support/storeanswers.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestCommandLineExport : public QObject {
    Q_OBJECT

    SignedInService service;
    QTemporaryDir dir;
    QString firstId;
    QString secondId;

    // Stores content as a new presentation and returns its id, the first argument of the created
    // signal, or an empty string if no answer comes within 20 seconds. initTestCase() turns the
    // empty id into a failure.
    QString create(const QJsonObject& content) {
        DocumentClient client(service.account().connection());
        // Listens before the request is sent, so that the answer cannot be missed.
        QSignalSpy created(&client, &DocumentClient::created);
        client.create(content, false);
        if (!created.wait(20000))
            return {};
        return created.at(0).at(0).toString();
    }

    // Makes one slide per string, each with a single text box, so the number of strings is the
    // page count to expect: two strings give a PDF of two pages.
    static QJsonObject deckOf(const QStringList& words) {
        QJsonArray slides;
        for (const QString& w : words)
            slides.append(QJsonObject{
                {"elements",
                 QJsonArray{QJsonObject{
                     {"type", "text"}, {"x", 40}, {"y", 40}, {"w", 600}, {"text", w}}}}});
        return QJsonObject{{"theme", "office"}, {"zarovu", slides}};
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(service.start());
        firstId = create(deckOf({"First deck opening", "First deck closing"}));
        secondId = create(deckOf({"Second deck only slide"}));
        QVERIFY(!firstId.isEmpty() && !secondId.isEmpty());
        // The program started below finds the service in VELMORA_API, which
        // the fixture sets, and the token where a sign-in leaves it.
        QVERIFY(StoreAnswers::write(service.account().credentials(), service.account().token()));
    }

    // The program itself, as a script runs it: no display, the stored
    // sign-in, and an exit status that tells.
    void theProgramExportsWithoutADisplay() {
        // Starts from the test's own environment, because the service address is handed over in
        // it, and takes out only what could give the program a display or choose a Qt platform for
        // it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        const QString pdf = dir.filePath(QStringLiteral("program.pdf"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZAROVU_BINARY),
                      {QStringLiteral("--export-pdf"), pdf, QStringLiteral("--document"), firstId});
        QVERIFY(program.waitForFinished(60000));
        // An exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
        QCOMPARE(PdfReader::info(pdf).value("Pages"), QStringLiteral("2"));
        QVERIFY(PdfReader::pageText(pdf, 2).contains(QLatin1String("First deck closing")));

        // The same QProcess can be started again once the first run has finished, and it keeps the
        // environment set above.
        program.start(QStringLiteral(ZAROVU_BINARY),
                      {QStringLiteral("--export-pdf"), pdf, QStringLiteral("--document"),
                       QStringLiteral("no-such-id")});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAllStandardError().contains("no presentation with the id"));
    }

    void exportsThePresentation_data() {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("by id") << true;
        QTest::newRow("the first listed") << false;
    }
    void exportsThePresentation() {
        QFETCH(bool, chosen);
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        // Both rows write to the same path, so without this a run that writes nothing could pass
        // on the PDF of the row before.
        QFile::remove(pdf);
        // An empty id asks for the first presentation the service lists, as when --document is
        // left out.
        QCOMPARE(runCommandLineExport(service.account(), {pdf, chosen ? secondId : QString()}), 0);
        const QMap<QString, QString> info = PdfReader::info(pdf);
        // A slide of 960 by 540 units at 96 to the inch is 10 by 5.625 inches, which at 72 points
        // to the inch is 720 by 405.
        QVERIFY2(info.value("Page size").startsWith(QLatin1String("720 x 405 pts")),
                 qPrintable(info.value("Page size")));
        // create() passes content but no title, so the PDF carries the client's name for an
        // untitled presentation.
        QCOMPARE(info.value("Title"), DocumentClient::kUntitled);
        if (chosen) {
            QCOMPARE(info.value("Pages"), QStringLiteral("1"));
            QVERIFY(PdfReader::pageText(pdf, 1).contains(QLatin1String("Second deck only slide")));
        } else {
            // Whichever of the two the service lists first.
            QVERIFY(PdfReader::pageText(pdf, 1).contains(QLatin1String(" deck ")));
        }
    }

    void failuresSayWhyAndWriteNothing_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("unknown id") << "out.pdf"
                                    << "no-such-id" << true;
        QTest::newRow("not signed in") << "out.pdf"
                                       << "" << false;
        // The folder "missing" is never created in the row's temporary directory, so the file
        // cannot be opened there.
        QTest::newRow("unwritable file") << "missing/out.pdf"
                                         << "" << true;
    }
    // Each row exports into an empty directory of its own, so a file found there afterwards can
    // only come from the failed export.
    void failuresSayWhyAndWriteNothing() {
        QFETCH(QString, file);
        QFETCH(QString, id);
        QFETCH(bool, signedIn);
        QTemporaryDir out;
        const QString token = service.account().token();
        if (!signedIn)
            service.account().setToken(QString());
        const int code = runCommandLineExport(service.account(), {out.filePath(file), id});
        // Put back before the checks: a failing QCOMPARE returns at once, and the account is
        // shared with the other tests, which would then run signed out.
        service.account().setToken(token);
        QCOMPARE(code, 1);
        QVERIFY(QDir(out.path()).isEmpty());
    }

    // An empty file column marks arguments that must be refused. The option and its value may come
    // in either order, but one unknown option refuses the whole line even when a file is given.
    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("document");
        QTest::newRow("file") << QStringList{"--export-pdf", "a.pdf"} << "a.pdf"
                              << "";
        QTest::newRow("file and id")
            << QStringList{"--document", "x1", "--export-pdf", "a.pdf"} << "a.pdf"
            << "x1";
        QTest::newRow("no file") << QStringList{"--export-pdf"} << ""
                                 << "";
        QTest::newRow("unknown option") << QStringList{"--export-pdf", "a.pdf", "--fast"} << ""
                                        << "";
        QTest::newRow("id only") << QStringList{"--document", "x1"} << ""
                                 << "";
    }
    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QString, document);
        QString error;
        const std::optional<CommandLineExport> parsed = parseExportArguments(arguments, error);
        QCOMPARE(parsed.has_value(), !file.isEmpty());
        // The error text and the result exclude each other: a refusal must give a reason, and a
        // successful parse must leave the text empty.
        QCOMPARE(error.isEmpty(), parsed.has_value());
        if (parsed) {
            QCOMPARE(parsed->file, file);
            QCOMPARE(parsed->document, document);
        }
    }
};

QTEST_MAIN(TestCommandLineExport)
#include "tst_commandlineexport.moc"
