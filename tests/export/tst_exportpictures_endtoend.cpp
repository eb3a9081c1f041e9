// Exports draw what the canvas draws, against our real velmora-server, on a
// computer that has neither the pictures' files nor their copies in the
// picture cache: a picture kept on the service is fetched and drawn, one the
// service does not have either is drawn as the canvas's placeholder, and the
// status line (or standard error) counts it while the export still succeeds.
#include "document/account.h"
#include "document/documentclient.h"
#include "document/picturenames.h"
#include "document/storedpictures.h"
#include "export/deckexport.h"
#include "pdfreader.h"
#include "support/pictures.h"
#include "support/signedinservice.h"
#include "support/storeanswers.h"
#include "window/mainwindow.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

const QSize kPictureSize(64, 48);
const QColor kRed(0xc4, 0x3e, 0x1c);
const QColor kBlue(0x1c, 0x4e, 0xc4);
// The placeholder's fill, away from the mark in its middle.
const QColor kPlaceholderFill(0xf6, 0xf7, 0xf9);
// Every picture covers the middle of its slide; the placeholder's fill shows
// near the corner of the box.
const QRect kBox(280, 120, 400, 300);
const QPoint kInsideCorner(300, 140);

QJsonObject slideWith(const QString& src, const QString& hash) {
    const QJsonObject picture{{"type", "image"},
                              {"x", kBox.x()},
                              {"y", kBox.y()},
                              {"w", kBox.width()},
                              {"h", kBox.height()},
                              {"src", src},
                              {"picture", pictureNameOf(hash)}};
    return {{"bg", "#ffffff"}, {"elements", QJsonArray{picture}}};
}

} // namespace

class TestExportPicturesEndToEnd : public QObject {
    Q_OBJECT

    SignedInService service;
    QTemporaryDir dir;
    QString deckId;

    // Another computer: the files were never here, the cache is empty.
    static void emptyThePictureCache() {
        QDir(StoredPictures::defaultDirectory()).removeRecursively();
    }

    static void verifyPage(const QImage& page, const QColor& expected, QPoint at) {
        QVERIFY(!page.isNull());
        QVERIFY2(PdfReader::near(page.pixelColor(at), expected),
                 qPrintable(page.pixelColor(at).name() + QStringLiteral(" instead of ") +
                            expected.name()));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(service.start());
        const QByteArray red = pngOf(kPictureSize, kRed);
        const QByteArray blue = pngOf(kPictureSize, kBlue);
        QVERIFY(service.putPicture(red));
        QVERIFY(service.putPicture(blue));
        // Files of another computer's home; the third picture never reached
        // the service.
        const auto gone = [this](const char* name) {
            return QUrl::fromLocalFile(dir.filePath(QString::fromLatin1(name))).toString();
        };
        const QJsonArray slides{slideWith(gone("red.png"), pictureHashOfBytes(red)),
                                slideWith(gone("blue.png"), pictureHashOfBytes(blue)),
                                slideWith(gone("lost.png"), pictureHashOfBytes("never sent"))};
        DocumentClient client(service.account().connection());
        QSignalSpy created(&client, &DocumentClient::created);
        client.create(QJsonObject{{"theme", "office"}, {"zarovu", slides}}, false);
        QVERIFY(created.wait(20000));
        deckId = created.at(0).at(0).toString();
        // The program started below signs in from the credential store.
        QVERIFY(StoreAnswers::write(service.account().credentials(), service.account().token()));
    }

    void windowExports_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("PDF") << "pdf";
        QTest::newRow("print") << "print";
        QTest::newRow("slide as PNG") << "png";
    }

    void windowExports() {
        QFETCH(QString, kind);
        emptyThePictureCache();
        MainWindow w(service.account());
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Opened"), 10000);
        QCOMPARE(w.presentation().id(), deckId);
        // What opening fetched goes again, so the export has to fetch it.
        QTRY_VERIFY_WITH_TIMEOUT(
            w.storedPictures->fetchesInFlight() + w.storedPictures->fetchesWaiting() == 0, 20000);
        emptyThePictureCache();

        const QString out = dir.filePath(QStringLiteral("out.") + kind);
        DeckExport* job = nullptr;
        if (kind == QLatin1String("pdf")) {
            job = w.exportPdfTo(out);
        } else if (kind == QLatin1String("print")) {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(out);
            printer->setResolution(96);
            job = w.printTo(std::move(printer));
        } else {
            w.presentation().setCurrentSlide(2);
            job = w.exportSlidePngTo(out, QSize(960, 540));
        }
        QVERIFY(job);
        QSignalSpy finished(job, &DeckExport::finished);
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.at(0).at(0).value<DeckExport::Result>(), DeckExport::Result::Done);
        QVERIFY2(w.status->text().endsWith(
                     QLatin1String(", but 1 picture could not be had and is drawn as a "
                                   "placeholder")),
                 qPrintable(w.status->text()));

        if (kind == QLatin1String("png")) {
            verifyPage(QImage(out), kPlaceholderFill, kInsideCorner);
            return;
        }
        QCOMPARE(PdfReader::info(out).value("Pages"), QStringLiteral("3"));
        if (kind == QLatin1String("pdf")) {
            verifyPage(PdfReader::pageImage(out, 1), kRed, kBox.center());
            verifyPage(PdfReader::pageImage(out, 2), kBlue, kBox.center());
            verifyPage(PdfReader::pageImage(out, 3), kPlaceholderFill, kInsideCorner);
        } else {
            // The slide fills the page keeping its shape: its middle is the
            // page's.
            for (int page = 1; page <= 2; ++page) {
                const QImage image = PdfReader::pageImage(out, page);
                verifyPage(image, page == 1 ? kRed : kBlue, image.rect().center());
            }
        }
    }

    // The program as a script runs it, on an empty cache: the pictures are
    // in the file, the one that cannot be had is counted on standard error,
    // and the export succeeds.
    void commandLineExport() {
        emptyThePictureCache();
        const QString pdf = dir.filePath(QStringLiteral("script.pdf"));
        QProcess program;
        program.start(QStringLiteral(ZAROVU_BINARY),
                      {QStringLiteral("--export-pdf"), pdf, QStringLiteral("--document"), deckId});
        QVERIFY(program.waitForFinished(60000));
        const QByteArray errors = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, errors.constData());
        QVERIFY2(errors.contains(", but 1 picture could not be had and is drawn as a placeholder"),
                 errors.constData());
        verifyPage(PdfReader::pageImage(pdf, 1), kRed, kBox.center());
        verifyPage(PdfReader::pageImage(pdf, 2), kBlue, kBox.center());
        verifyPage(PdfReader::pageImage(pdf, 3), kPlaceholderFill, kInsideCorner);
    }
};

QTEST_MAIN(TestExportPicturesEndToEnd)
#include "tst_exportpictures_endtoend.moc"
