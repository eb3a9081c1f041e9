// Presentations of other editors against our real velmora-server: a file
// written by odfpy imported through the window (chosen or dropped) and from
// the command line appears on the service with its pictures; a hostile file
// (not a presentation, cut off, a zip bomb, a DOCTYPE, ...) creates nothing
// on the service; a deck of 20 slides whose pictures are kept only on the
// service is exported from the window and read back by odfpy, and its .pptx
// goes through LibreOffice to .odp and back into our import with its text,
// order and pictures.
#include "archives.h"
#include "document/account.h"
#include "document/documentclient.h"
#include "document/documentcontroller.h"
#include "document/picturenames.h"
#include "document/storedpictures.h"
#include "export/deckexport.h"
#include "interchange/presentationimport.h"
#include "interchange/serviceimport.h"
#include "support/pictures.h"
#include "support/signedinservice.h"
#include "support/storeanswers.h"
#include "unsaved/questionanswerer.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>
#include <optional>

namespace {

constexpr int kSlides = 20;
const QSize kPictureSize(48, 32);

QString slideText(int index) {
    return QStringLiteral("Point number %1 of the review").arg(index + 1);
}

// Slide i says slideText(i); every fifth shows the red picture, every
// seventh the blue one, each named only by its hash on the service.
QJsonObject twentySlides(const QString& red, const QString& blue) {
    QJsonArray slides;
    for (int i = 0; i < kSlides; ++i) {
        QJsonArray elements{QJsonObject{{"type", "text"},
                                        {"x", 60},
                                        {"y", 40},
                                        {"w", 800},
                                        {"h", 80},
                                        {"text", slideText(i)},
                                        {"style", QJsonObject{{"size", 28}}}}};
        const auto picture = [&elements](const QString& hash, int x) {
            elements.append(QJsonObject{{"type", "image"},
                                        {"x", x},
                                        {"y", 200},
                                        {"w", 240},
                                        {"h", 160},
                                        {"picture", pictureNameOf(hash)}});
        };
        if (i % 5 == 0)
            picture(red, 100);
        if (i % 7 == 0)
            picture(blue, 500);
        slides.append(QJsonObject{{"bg", "#ffffff"}, {"elements", elements}});
    }
    return {{"theme", "office"}, {"zarovu", slides}};
}

// The texts of the slides of deck, in order, each slide's joined.
QStringList textsOf(const QJsonObject& deck) {
    QStringList texts;
    for (const QJsonValue& slide : deck.value(QStringLiteral("zarovu")).toArray()) {
        QStringList parts;
        for (const QJsonValue& e : slide.toObject().value(QStringLiteral("elements")).toArray())
            if (e.toObject().value(QStringLiteral("type")) == QLatin1String("text"))
                parts << e.toObject().value(QStringLiteral("text")).toString().simplified();
        texts << parts.join(QLatin1Char(' '));
    }
    return texts;
}

QSet<QString> pictureHashesOf(const QJsonObject& deck) {
    QSet<QString> hashes;
    for (const QJsonValue& slide : deck.value(QStringLiteral("zarovu")).toArray())
        for (const QJsonValue& e : slide.toObject().value(QStringLiteral("elements")).toArray())
            if (const QString hash =
                    pictureHashOf(e.toObject().value(QStringLiteral("picture")).toString());
                !hash.isEmpty())
                hashes.insert(hash);
    return hashes;
}

QStringList expectedTexts() {
    QStringList texts;
    for (int i = 0; i < kSlides; ++i)
        texts << slideText(i);
    return texts;
}

} // namespace

class TestInterchangeEndToEnd : public QObject {
    Q_OBJECT

    SignedInService service;
    QTemporaryDir dir;
    QString firstId; // what the window opens first
    QString twentyId;

    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QList<DocEntry> listed() {
        DocumentClient client(service.account().connection());
        std::optional<QList<DocEntry>> entries;
        connect(&client, &DocumentClient::listed, this,
                [&entries](const QList<DocEntry>& documents) { entries = documents; });
        client.list(false);
        if (!QTest::qWaitFor([&entries] { return entries.has_value(); }, 20000))
            return {};
        return *entries;
    }

    QJsonObject contentOf(const QString& id) {
        ServiceConnection::Request request;
        request.pathAndQuery = QStringLiteral("/api/documents/") + id;
        return service.send(request).body.value(QStringLiteral("content")).toObject();
    }

    bool serviceHasPicture(const QString& hash) {
        ServiceConnection::Request request;
        request.verb = "HEAD";
        request.pathAndQuery = QStringLiteral("/api/pictures/") + hash;
        return service.send(request).status == 200;
    }

    // The editor window with the first presentation open.
    std::unique_ptr<MainWindow> openWindow() {
        auto w = std::make_unique<MainWindow>(service.account());
        if (!QTest::qWaitFor([&w] { return !w->presentation().id().isEmpty(); }, 20000))
            return nullptr;
        return w;
    }

    // What the importing presentation is created as, checked on the
    // service: the Deck, the title and every picture.
    void verifyOnService(const QString& id, const QString& path, const QString& title) {
        const ImportResult expected = importPresentationFile(path);
        QVERIFY2(expected.error.isEmpty(), qPrintable(expected.error));
        const QList<DocEntry> entries = listed();
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&id](const DocEntry& e) { return e.id == id; });
        QVERIFY(entry != entries.end());
        QCOMPARE(entry->title, title);
        const QJsonObject content = contentOf(id);
        QCOMPARE(content.value(QStringLiteral("zarovu")).toArray().size(), expected.slideCount());
        QCOMPARE(textsOf(content), textsOf(expected.deck));
        const QSet<QString> hashes = pictureHashesOf(content);
        QCOMPARE(hashes.size(), expected.pictures.size());
        QVERIFY(!hashes.isEmpty());
        for (const QString& hash : hashes)
            QVERIFY2(serviceHasPicture(hash), qPrintable(hash));
    }

    // A zarovu process of its own, as a script runs it.
    struct Run {
        int exitCode = -1;
        QByteArray out, errors;
    };
    static Run zarovu(const QStringList& arguments) {
        QProcess program;
        program.start(QStringLiteral(ZAROVU_BINARY), arguments);
        Run run;
        if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
            return run;
        run.exitCode = program.exitCode();
        run.out = program.readAllStandardOutput();
        run.errors = program.readAllStandardError();
        return run;
    }

    // A program this project did not write reads path: odfpy's JSON of it.
    static QJsonObject readByOdfpy(const QString& path) {
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(ZAROVU_INTERCHANGE_TESTS "/read_odp.py"), path});
        if (!python.waitForFinished(60000) || python.exitCode() != 0) {
            qWarning() << python.readAllStandardError();
            return {};
        }
        return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QProcess writer;
        writer.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(ZAROVU_INTERCHANGE_TESTS "/write_odp.py"), dir.path()});
        QVERIFY(writer.waitForFinished(60000));
        if (writer.exitCode() != 0 && writer.readAllStandardError().contains("No module named"))
            QSKIP("python3-odf is not installed (scripts/setup installs it)");
        QCOMPARE(writer.exitCode(), 0);
        // A renamed PDF, and a file cut off in its middle.
        QFile pdf(file("renamed.pptx"));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << >>\n%%EOF\n");
        pdf.close();
        QFile rich(file("rich.odp"));
        QVERIFY(rich.open(QIODevice::ReadOnly));
        QFile cut(file("cut.odp"));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(rich.read(rich.size() / 2));
        cut.close();
        // Archives made to harm: each must be refused before anything is
        // sent to the service.
        const QByteArray page = "<draw:page/>";
        const QByteArray picturePage =
            "<draw:page><draw:frame svg:width=\"1cm\" svg:height=\"1cm\"><draw:image "
            "xlink:href=\"Pictures/a.png\"/></draw:frame></draw:page>";
        QByteArray shapes = "<draw:page>";
        for (int i = 0; i < 6000; ++i)
            shapes += "<draw:rect svg:width=\"1cm\" svg:height=\"1cm\"/>";
        shapes += "</draw:page>";
        const std::pair<const char*, QByteArray> hostile[] = {
            {"bomb.odp", odpWith(page + "<!--" + QByteArray(8 << 20, ' ') + "-->")},
            {"climbs.odp", odpWith(page, {{QStringLiteral("../../evil.png"), "x"}})},
            {"doctype.odp",
             zipOf({{QStringLiteral("content.xml"),
                     QByteArray("<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaa\">]>") +
                         kOdpHead + "<draw:page>&a;</draw:page>" + kOdpTail}})},
            {"shapes.odp", odpWith(shapes)},
            {"lying.odp",
             odpWith(picturePage, {{QStringLiteral("Pictures/a.png"), "GIF89a not a png at all"}})},
        };
        for (const auto& [name, bytes] : hostile) {
            QVERIFY(!bytes.isEmpty());
            QFile out(file(name));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }

        QVERIFY(service.start());
        const QByteArray red = pngOf(kPictureSize, QColor(0xc4, 0x3e, 0x1c));
        const QByteArray blue = pngOf(kPictureSize, QColor(0x1c, 0x4e, 0xc4));
        QVERIFY(service.putPicture(red));
        QVERIFY(service.putPicture(blue));
        DocumentClient client(service.account().connection());
        QSignalSpy created(&client, &DocumentClient::created);
        client.create(twentySlides(pictureHashOfBytes(red), pictureHashOfBytes(blue)), false);
        QVERIFY(created.wait(20000));
        twentyId = created.at(0).at(0).toString();
        QVERIFY(!twentyId.isEmpty());
        // The program started below signs in from the credential store.
        QVERIFY(StoreAnswers::write(service.account().credentials(), service.account().token()));
    }

    void windowImports_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("title");
        QTest::newRow("chosen, titled by the file") << "rich.odp" << false << "Quarterly review";
        QTest::newRow("dropped, titled by its name") << "fourthree.odp" << true << "fourthree";
    }

    void windowImports() {
        QFETCH(QString, name);
        QFETCH(bool, dropped);
        QFETCH(QString, title);
        const QString path = dir.filePath(name);
        const auto w = openWindow();
        QVERIFY(w);
        const QString before = w->presentation().id();
        const qsizetype count = listed().size();
        if (dropped) {
            // Onto the canvas, which takes no files itself: the drag goes on
            // to the window, and the drop with it.
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path)});
            QWidget* canvas = w->canvas->viewport();
            QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            enter.setAccepted(false);
            QCoreApplication::sendEvent(canvas, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
            QCoreApplication::sendEvent(canvas, &drop);
        } else {
            QVERIFY(w->importPresentationFrom(path));
        }
        const QString summary = QStringLiteral("  ") + importSummary(importPresentationFile(path));
        QTRY_COMPARE_WITH_TIMEOUT(w->status->text(), summary, 30000);
        const QString id = w->presentation().id();
        QVERIFY(id != before);
        QTRY_COMPARE_WITH_TIMEOUT(w->presentation().title(), title, 10000);
        QCOMPARE(listed().size(), count + 1);
        verifyOnService(id, path, title);
    }

    // Unsaved edits of the open presentation are asked about before the
    // import takes its place; kept, they stay open and the import waits in
    // the list.
    void importAsksBeforeLeavingEdits() {
        const auto w = openWindow();
        QVERIFY(w);
        QTRY_COMPARE_WITH_TIMEOUT(w->status->text(), QStringLiteral("  Opened"), 20000);
        const QString before = w->presentation().id();
        const qsizetype count = listed().size();
        QJsonObject edited = w->presentation().deck();
        QJsonArray slides = edited.value(QStringLiteral("zarovu")).toArray();
        slides.append(QJsonObject{{"bg", "#123456"}, {"elements", QJsonArray{}}});
        edited.insert(QStringLiteral("zarovu"), slides);
        w->presentation().change(edited);
        QVERIFY(w->isModified());
        QuestionAnswerer keep(QMessageBox::Cancel);
        QVERIFY(w->importPresentationFrom(file("rich.odp")));
        QTRY_VERIFY_WITH_TIMEOUT(w->status->text().startsWith(QStringLiteral(
                                     "  Imported as “Quarterly review”; not opened")),
                                 30000);
        QCOMPARE(keep.asked.size(), 1);
        QCOMPARE(w->presentation().id(), before);
        QVERIFY(w->isModified());
        QCOMPARE(w->presentation().slides().size(), slides.size());
        QCOMPARE(listed().size(), count + 1);
        // The edits are dropped, so no later window offers them back.
        w->recovery.drop();
    }

    // Files that are no presentation: said plainly, nothing created, the
    // open presentation still open.
    void windowRefusesHostileFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a renamed PDF") << "renamed.pptx";
        QTest::newRow("cut off") << "cut.odp";
        QTest::newRow("no such file") << "missing.odp";
        QTest::newRow("a zip bomb") << "bomb.odp";
        QTest::newRow("a member named outside") << "climbs.odp";
        QTest::newRow("a DOCTYPE") << "doctype.odp";
        QTest::newRow("too many shapes") << "shapes.odp";
        QTest::newRow("a picture whose header lies") << "lying.odp";
    }

    void windowRefusesHostileFiles() {
        QFETCH(QString, name);
        const auto w = openWindow();
        QVERIFY(w);
        const QString before = w->presentation().id();
        const qsizetype count = listed().size();
        QVERIFY(w->importPresentationFrom(dir.filePath(name)));
        QTRY_VERIFY_WITH_TIMEOUT(
            w->status->text().startsWith(QLatin1String("  Couldn't import the presentation: ")),
            20000);
        auto* box = w->findChild<QMessageBox*>(QStringLiteral("importFailed"));
        QVERIFY(box);
        QVERIFY(box->text().startsWith(QLatin1String("The presentation was not imported.")));
        QCOMPARE(w->presentation().id(), before);
        QCOMPARE(listed().size(), count);
    }

    void commandLineImports() {
        const qsizetype count = listed().size();
        const Run ok = zarovu({QStringLiteral("--import"), file("rich.odp")});
        QVERIFY2(ok.exitCode == 0, ok.errors.constData());
        const QString id = QString::fromLocal8Bit(ok.out).trimmed();
        QVERIFY(!id.isEmpty());
        QVERIFY2(
            ok.errors.contains(importSummary(importPresentationFile(file("rich.odp"))).toUtf8()),
            ok.errors.constData());
        verifyOnService(id, file("rich.odp"), QStringLiteral("Quarterly review"));

        const Run refused = zarovu({QStringLiteral("--import"), file("renamed.pptx")});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.errors.contains("was not imported"), refused.errors.constData());
        QCOMPARE(refused.out, QByteArray());
        QCOMPARE(listed().size(), count + 1);

        QCOMPARE(zarovu({QStringLiteral("--import")}).exitCode, 2);
    }

    // The pictures are kept only on the service and not in this computer's
    // cache: the export fetches them and embeds each once.
    void windowExportsWithServicePictures_data() {
        QTest::addColumn<bool>("pptx");
        QTest::newRow("odp, read by odfpy") << false;
        QTest::newRow("pptx, through LibreOffice to odp and back") << true;
    }

    void windowExportsWithServicePictures() {
        QFETCH(bool, pptx);
        const auto w = openWindow();
        QVERIFY(w);
        w->openDoc(twentyId);
        QTRY_COMPARE_WITH_TIMEOUT(w->presentation().id(), twentyId, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(
            w->storedPictures->fetchesInFlight() + w->storedPictures->fetchesWaiting() == 0, 20000);
        QDir(StoredPictures::defaultDirectory()).removeRecursively();

        const QString out = file(pptx ? "twenty.pptx" : "twenty.odp");
        DeckExport* job = w->exportPresentationTo(out, pptx ? DeckExport::FileFormat::Pptx
                                                            : DeckExport::FileFormat::Odp);
        QVERIFY(job);
        QSignalSpy finished(job, &DeckExport::finished);
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.at(0).at(0).value<DeckExport::Result>(), DeckExport::Result::Done);
        QCOMPARE(w->status->text(), QStringLiteral("  Exported to ") + QFileInfo(out).fileName());

        QString odp = out;
        if (pptx) {
            if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
                QSKIP("LibreOffice is not installed (scripts/setup installs it)");
            // Its own profile in a home of its own.
            QProcess office;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("office")));
            office.setProcessEnvironment(environment);
            const QString converted = dir.filePath(QStringLiteral("converted"));
            office.start(QStringLiteral("soffice"),
                         {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                          QStringLiteral("odp"), QStringLiteral("--outdir"), converted, out});
            QVERIFY(office.waitForFinished(90000));
            QCOMPARE(office.exitCode(), 0);
            odp = converted + QStringLiteral("/twenty.odp");
            QVERIFY2(QFileInfo::exists(odp), office.readAllStandardError().constData());
        }
        // Another program reads every slide's text in order and both pictures.
        const QJsonObject read = readByOdfpy(odp);
        const QJsonArray pages = read.value(QStringLiteral("pages")).toArray();
        QCOMPARE(pages.size(), kSlides);
        QCOMPARE(read.value(QStringLiteral("pictures")).toArray().size(), 2);
        for (int i = 0; i < kSlides; ++i) {
            QStringList texts;
            for (const QJsonValue& shape :
                 pages.at(i).toObject().value(QStringLiteral("shapes")).toArray())
                for (const QJsonValue& p :
                     shape.toObject().value(QStringLiteral("paragraphs")).toArray())
                    texts << p.toObject().value(QStringLiteral("text")).toString();
            QCOMPARE(texts.join(QLatin1Char(' ')).simplified(), slideText(i));
        }
        // And our import takes it back as it was.
        const ImportResult back = importPresentationFile(odp);
        QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
        QCOMPARE(textsOf(back.deck), expectedTexts());
        QCOMPARE(back.pictures.size(), 2);
        const QJsonArray slides = back.deck.value(QStringLiteral("zarovu")).toArray();
        for (int i = 0; i < kSlides; ++i) {
            int pictures = 0;
            for (const QJsonValue& e :
                 slides.at(i).toObject().value(QStringLiteral("elements")).toArray())
                pictures += e.toObject().value(QStringLiteral("type")) == QLatin1String("image");
            QCOMPARE(pictures, int(i % 5 == 0) + int(i % 7 == 0));
        }
    }

    // A file that was there stays whole until the new one replaces it, and
    // a cancelled or failed export leaves nothing of its own behind.
    void windowExportReplacesOrLeavesNothing() {
        const auto w = openWindow();
        QVERIFY(w);
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("kept.odp"));
        const auto exportTo = [&w](const QString& to, bool cancel) {
            DeckExport* job = w->exportPresentationTo(to, DeckExport::FileFormat::Odp);
            if (!job)
                return DeckExport::Result::Failed;
            QSignalSpy finished(job, &DeckExport::finished);
            if (cancel)
                job->cancel();
            if (!finished.wait(30000))
                return DeckExport::Result::Failed;
            return finished.at(0).at(0).value<DeckExport::Result>();
        };
        QFile before(path);
        QVERIFY(before.open(QIODevice::WriteOnly));
        before.write("the file that was there");
        before.close();
        QCOMPARE(exportTo(path, true), DeckExport::Result::Cancelled);
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the file that was there"));
        kept.close();
        QCOMPARE(exportTo(path, false), DeckExport::Result::Done);
        QVERIFY(importPresentationFile(path).error.isEmpty());
        QCOMPARE(exportTo(out.filePath(QStringLiteral("missing/new.odp")), false),
                 DeckExport::Result::Failed);
        QVERIFY2(w->status->text().startsWith(QLatin1String("  Export failed: new.odp ")),
                 qPrintable(w->status->text()));
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("kept.odp")});
    }

    // A service that keeps no picture as large as the file's: the import
    // goes on without it and says so, and the slides are all there.
    void picturesTheServiceRefusesAreSaid() {
        const QByteArray api = qgetenv("VELMORA_API");
        SignedInService tight(QStringLiteral("Tight"));
        const bool started = tight.start({QStringLiteral("--max-picture"), QStringLiteral("16")});
        // The editors started later talk to the service of the other tests.
        qputenv("VELMORA_API", api);
        QVERIFY(started);
        ServiceImport import(tight.account().connection());
        QSignalSpy finished(&import, &ServiceImport::finished);
        QSignalSpy failed(&import, &ServiceImport::failed);
        import.start(file("rich.odp"));
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || !failed.isEmpty(), 30000);
        QVERIFY2(failed.isEmpty(),
                 failed.isEmpty() ? "" : qPrintable(failed.at(0).at(0).toString()));
        const QString summary = finished.at(0).at(2).toString();
        QVERIFY2(summary.startsWith(importSummary(importPresentationFile(file("rich.odp")))),
                 qPrintable(summary));
        QVERIFY2(summary.contains(QLatin1String("; 1 picture not kept by the service: ")) &&
                     summary.contains(QLatin1String("too large")),
                 qPrintable(summary));
    }

    void commandLineExports_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("pptx") << "--export-pptx";
        QTest::newRow("odp") << "--export-odp";
    }

    void commandLineExports() {
        QFETCH(QString, option);
        QDir(StoredPictures::defaultDirectory()).removeRecursively();
        const QString out = dir.filePath(QStringLiteral("script.") + option.mid(9));
        const Run run = zarovu({option, out, QStringLiteral("--document"), twentyId});
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        const ImportResult back = importPresentationFile(out);
        QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
        QCOMPARE(textsOf(back.deck), expectedTexts());
        QCOMPARE(back.pictures.size(), 2);
        QCOMPARE(zarovu({option, out, QStringLiteral("--export-pdf"), out}).exitCode, 2);
    }
};

QTEST_MAIN(TestInterchangeEndToEnd)
#include "tst_interchange_endtoend.moc"
