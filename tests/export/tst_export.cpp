// Getting a presentation out of the window: a PDF read back with a PDF
// reader's tools (pages, page size, information, text, fonts, colours), a
// slide as a picture, a print run to a file, and exports that are cancelled
// or cannot be written leaving nothing behind.
#include "canvasedit/canvaswindow.h"
#include "export/deckexport.h"
#include "export/exportedslide.h"
#include "pdfreader.h"
#include "render/slideitems.h"
#include "window/editoractions.h"
#include "window/textboxeditor.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

using PdfReader::near;

namespace {

// These colours are told apart with near(), which allows 12 per channel, so any two compared must
// differ by more in at least one. The closest pair is kThirdBg and white: 242, 239, 230 against
// 255, 255, 255 differ by 13, 16 and 25.
const QColor kFirstBg("#1f77b4");
const QColor kRectFill("#2ca02c");
const QColor kEllipseFill("#d62728");
const QColor kPictureColour("#ff8000");
const QColor kThirdBg("#f2efe6");

QJsonObject text(const QString& words, int x, int y) {
    return TestElements::with(TestElements::placed("text", x, y, 700, 60), "text", words);
}

QJsonObject shape(const QString& kind, const QColor& fill, int x, int y) {
    return TestElements::with(TestElements::shape(x, y, 200, 150, fill.name()), "shape", kind);
}

// Three slides: a coloured background, text, a rectangle; a white slide with
// an ellipse and a picture; a third with text that is not ASCII.
QJsonArray fixtureSlides(const QString& picture) {
    // The tests depend on these positions. The second slide names no background and is expected to
    // be white, and its picture's box of 300 by 200 at 500, 200 has its centre at 650, 300. The
    // strip left of x = 60 stays free on all three slides, so 10, 500 shows the background alone.
    return {
        QJsonObject{{"bg", kFirstBg.name()},
                    {"elements", QJsonArray{text("Quarterly harvest", 60, 40),
                                            shape("rect", kRectFill, 600, 300)}}},
        QJsonObject{
            {"elements",
             QJsonArray{text("Orchard yields", 60, 40), shape("ellipse", kEllipseFill, 100, 250),
                        QJsonObject{{"type", "image"},
                                    {"x", 500},
                                    {"y", 200},
                                    {"w", 300},
                                    {"h", 200},
                                    {"src", QUrl::fromLocalFile(picture).toString()}}}}},
        QJsonObject{{"bg", kThirdBg.name()},
                    {"elements", QJsonArray{text(QStringLiteral("Ärger über Öl"), 60, 40)}}}};
}

// Waits for job to end and returns how.
DeckExport::Result waitFor(DeckExport* job) {
    // The spy hears only what is emitted from here on, so the job must still be running when this
    // is called. A job that never ends stops the whole test program, since this helper has no
    // result to return for it.
    QSignalSpy finished(job, &DeckExport::finished);
    if (!finished.wait(60000))
        qFatal("the export never finished");
    return finished.at(0).at(0).value<DeckExport::Result>();
}

const char* kRichSlide = R"({"elements": [{"type": "text", "x": 60, "y": 40, "w": 800, "h": 400,
    "text": "Bold word plain\nNumbered\nSerif words",
    "style": {"size": 32},
    "paragraphs": [
      {"runs": [{"text": "Bold", "bold": true}, {"text": " word", "italic": true},
                {"text": " plain"}], "list": "bullet"},
      {"runs": [{"text": "Numbered"}], "list": "number"},
      {"runs": [{"text": "Serif words", "font": "Nowhere Serif Pro"}]}]}]})";

// Hidden files are included so that a working file whose name starts with a dot is noticed.
// Folders are left out, so callers have to look into them separately.
QStringList filesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Path of the picture file that initTestCase() writes. The fixture deck refers to it by file
    // URL, so it stays in place for the whole run.
    QString picture;

    // A window showing the fixture deck, slide one current.
    std::unique_ptr<CanvasWindow> fixtureWindow() {
        auto c = std::make_unique<CanvasWindow>(QJsonArray{});
        c->w.presentation().setDeck(
            QJsonObject{{"theme", "office"}, {"zarovu", fixtureSlides(picture)}});
        // The colon and the slash cannot stay in a file name but belong in the PDF's title, which
        // lets one title test both.
        c->w.presentation().setTitle(QStringLiteral("Harvest: 2026/Q3"));
        return c;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        // Twice the size of its box on the slide each way, so the size found in a PDF tells
        // whether the file's pixels or the box's were embedded.
        QImage image(600, 400, QImage::Format_RGB32);
        image.fill(kPictureColour);
        picture = dir.filePath(QStringLiteral("orange.png"));
        QVERIFY(image.save(picture));
    }

    // From the toolbar's menu, with text still being typed: the dialog
    // proposes the title as a file name in the documents folder, and the
    // PDF holds every slide as the canvas draws it.
    void pdfOfTheDeckAsOnScreen() {
        auto c = fixtureWindow();
        c->select(0);
        QTest::keyClick(c->w.view, Qt::Key_F2);
        QTRY_VERIFY(c->w.findChild<TextBoxEditor*>());
        QTest::keyClick(c->w.findChild<TextBoxEditor*>(), Qt::Key_End, Qt::ControlModifier);
        CanvasWindow::type(c->w.findChild<TextBoxEditor*>(), QStringLiteral(" typed"));

        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(documents));
        const QString pdf = dir.filePath(QStringLiteral("deck.pdf"));
        auto* button = c->w.findChild<QToolButton*>(QStringLiteral("export"));
        QVERIFY(button);
        QCOMPARE(button->menu()->actions().value(0), c->w.editorActions.exportPdf);
        c->w.editorActions.exportPdf->trigger();
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->selectedFiles().value(0),
                 QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                     .filePath(QStringLiteral("Harvest_ 2026_Q3.pdf")));
        dialog->selectFile(pdf);
        static_cast<QDialog*>(dialog)->accept();
        auto* job = c->w.findChild<DeckExport*>();
        QVERIFY(job);
        QCOMPARE(waitFor(job), DeckExport::Result::Done);
        QCOMPARE(c->w.status->text(), QStringLiteral("  Exported to deck.pdf"));

        const QMap<QString, QString> info = PdfReader::info(pdf);
        QCOMPARE(info.value("Pages"), QStringLiteral("3"));
        QVERIFY2(info.value("Page size").startsWith(QLatin1String("720 x 405 pts")),
                 qPrintable(info.value("Page size")));
        QCOMPARE(info.value("Title"), QStringLiteral("Harvest: 2026/Q3"));
        QCOMPARE(info.value("Creator"), QStringLiteral("Velmora Zarovu " ZAROVU_VERSION));

        QVERIFY(PdfReader::pageText(pdf, 1).contains(QLatin1String("Quarterly harvest typed")));
        QVERIFY(PdfReader::pageText(pdf, 2).contains(QLatin1String("Orchard yields")));
        QVERIFY(PdfReader::pageText(pdf, 3).contains(QStringLiteral("Ärger über Öl")));
        const QStringList fonts = PdfReader::fonts(pdf);
        QVERIFY(!fonts.isEmpty());
        for (const QString& font : fonts)
            QVERIFY2(font.split(u' ', Qt::SkipEmptyParts).contains(QLatin1String("yes")),
                     qPrintable(font));

        const QImage first = PdfReader::pageImage(pdf, 1);
        QCOMPARE(first.size(), QSize(960, 540));
        QVERIFY(near(first.pixelColor(10, 500), kFirstBg));
        QVERIFY(near(first.pixelColor(700, 375), kRectFill));
        // No selection frame around the element selected on the canvas.
        QVERIFY(near(first.pixelColor(59, 100), kFirstBg));
        const QImage second = PdfReader::pageImage(pdf, 2);
        QVERIFY(near(second.pixelColor(10, 500), Qt::white));
        QVERIFY(near(second.pixelColor(200, 325), kEllipseFill));
        QVERIFY(near(second.pixelColor(105, 255), Qt::white)); // outside the ellipse
        QVERIFY(near(second.pixelColor(650, 300), kPictureColour));
        QVERIFY(near(PdfReader::pageImage(pdf, 3).pixelColor(10, 500), kThirdBg));
        // The picture at its file's own resolution, not the box's.
        QCOMPARE(PdfReader::imageSizes(pdf), QList<QSize>{QSize(600, 400)});
    }

    // A picture goes into the PDF at its file's own resolution, however
    // small its box, never enlarged, and within the bound each way.
    void pictureResolution_data() {
        // The box is 300 by 200 units in every row, so only the file's size varies. In the last
        // row the width is twice the bound, so both sides are halved to keep the proportions: 100
        // becomes 50.
        QTest::addColumn<QSize>("file");
        QTest::addColumn<QSize>("embedded");
        QTest::newRow("larger than its box") << QSize(1200, 800) << QSize(1200, 800);
        QTest::newRow("smaller than its box") << QSize(90, 60) << QSize(90, 60);
        QTest::newRow("beyond the bound")
            << QSize(kMaxExportPictureSide * 2, 100) << QSize(kMaxExportPictureSide, 50);
    }
    void pictureResolution() {
        QFETCH(QSize, file);
        QFETCH(QSize, embedded);
        QImage image(file, QImage::Format_RGB32);
        image.fill(kPictureColour);
        const QString path = dir.filePath(QStringLiteral("sized.png"));
        // Written before the deck that refers to it is set, since each row replaces the same file.
        QVERIFY(image.save(path));
        auto c = fixtureWindow();
        // Replaces the fixture deck, whose own picture would otherwise appear in the list of
        // embedded sizes as well.
        c->w.presentation().setDeck(QJsonObject{
            {"zarovu", QJsonArray{QJsonObject{
                           {"elements", QJsonArray{QJsonObject{
                                            {"type", "image"},
                                            {"x", 100},
                                            {"y", 100},
                                            {"w", 300},
                                            {"h", 200},
                                            {"src", QUrl::fromLocalFile(path).toString()}}}}}}}});
        const QString pdf = dir.filePath(QStringLiteral("sized.pdf"));
        QCOMPARE(waitFor(c->w.exportPdfTo(pdf)), DeckExport::Result::Done);
        // Comparing whole lists also checks that the picture is embedded exactly once.
        QCOMPARE(PdfReader::imageSizes(pdf), QList<QSize>{embedded});
        QVERIFY(near(PdfReader::pageImage(pdf, 1).pixelColor(250, 200), kPictureColour));
    }

    // Rich text stays text in a PDF: its words and bullets can be found and
    // copied, in the fonts it names, embedded; a missing font is replaced by
    // an installed one of its kind.
    void richTextStaysSelectableText() {
        auto c = fixtureWindow();
        const QJsonObject rich = QJsonDocument::fromJson(kRichSlide).object();
        QVERIFY(!rich.isEmpty());
        c->w.presentation().setDeck(QJsonObject{{"zarovu", QJsonArray{rich}}});
        const QString pdf = dir.filePath(QStringLiteral("rich.pdf"));
        QCOMPARE(waitFor(c->w.exportPdfTo(pdf)), DeckExport::Result::Done);
        const QString words = PdfReader::pageText(pdf, 1).normalized(QString::NormalizationForm_KC);
        for (const char* expected :
             {"\u2022", "Bold", "word", "plain", "1.", "Numbered", "Serif words"})
            QVERIFY2(words.contains(QString::fromUtf8(expected)), qPrintable(words));
        const QStringList fonts = PdfReader::fonts(pdf);
        QVERIFY(!fonts.isEmpty());
        // pdffonts: name type encoding emb sub uni object ID
        bool serif = false;
        for (const QString& line : fonts) {
            const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 7, qPrintable(line));
            QCOMPARE(columns.at(columns.size() - 5), "yes"); // embedded
            serif = serif || columns.first().contains("Serif");
        }
        QVERIFY2(serif, qPrintable(fonts.join('\n')));
    }

    void slideAsPicture_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("default") << kDefaultSlidePictureSize;
        QTest::newRow("smaller") << QSize(1280, 720);
    }
    void slideAsPicture() {
        QFETCH(QSize, size);
        auto c = fixtureWindow();
        // Slides count from 0 here, so this is the second slide, the one with the ellipse and the
        // picture.
        c->w.presentation().setCurrentSlide(1);
        const QString png = dir.filePath(QStringLiteral("slide.png"));
        QCOMPARE(waitFor(c->w.exportSlidePngTo(png, size)), DeckExport::Result::Done);
        const QImage image(png);
        QCOMPARE(image.size(), size);
        // Turns slide units into pixels of the exported size. At 1280 pixels wide the scale is
        // 4/3, and the ellipse's centre at 200, 325 is looked up at 267, 433 after rounding.
        const double scale = size.width() / 960.0;
        QVERIFY(near(image.pixelColor(QPoint(200, 325) * scale), kEllipseFill));
        QVERIFY(near(image.pixelColor(QPoint(650, 300) * scale), kPictureColour));
        QVERIFY(near(image.pixelColor(QPoint(10, 500) * scale), Qt::white));
    }

    // Print… from the menu on a machine without printers: the system's
    // print dialog prints to a file, landscape unless told otherwise.
    void printToFileFromTheDialog() {
        auto c = fixtureWindow();
        const QString pdf = dir.filePath(QStringLiteral("dialog-printed.pdf"));
        c->w.editorActions.print->trigger();
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(file);
        file->setText(pdf);
        dialog->accept();
        // The print run starts once the dialog, which holds the printer, is gone.
        QTRY_VERIFY(c->w.findChild<DeckExport*>());
        QCOMPARE(waitFor(c->w.findChild<DeckExport*>()), DeckExport::Result::Done);
        const QMap<QString, QString> info = PdfReader::info(pdf);
        QCOMPARE(info.value("Pages"), QStringLiteral("3"));
        const QStringList size = info.value("Page size").split(u' ');
        QVERIFY2(size.size() > 2 && size.at(0).toDouble() > size.at(2).toDouble(),
                 qPrintable(info.value("Page size")));
        QVERIFY(PdfReader::pageText(pdf, 3).contains(QStringLiteral("Ärger über Öl")));
    }

    // Printing to a file, as on a machine without printers: slides 2 to 3,
    // each on a landscape page, as large as it fits and centred.
    void printToFile() {
        auto c = fixtureWindow();
        const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
        // The printer is handed to the window with std::move below, so everything about it has to
        // be set before that and it cannot be used here afterwards.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageOrientation(QPageLayout::Landscape);
        printer->setPrintRange(QPrinter::PageRange);
        // The printer counts pages from 1, so this asks for the second and third slides. They
        // become pages 1 and 2 of the file.
        printer->setFromTo(2, 3);
        QCOMPARE(waitFor(c->w.printTo(std::move(printer))), DeckExport::Result::Done);

        const QMap<QString, QString> info = PdfReader::info(pdf);
        QCOMPARE(info.value("Pages"), QStringLiteral("2"));
        // A4 on its side: 297 by 210 mm at 72 points to the inch.
        QVERIFY2(info.value("Page size").startsWith(QLatin1String("842 x 595 pts")),
                 qPrintable(info.value("Page size")));
        QVERIFY(PdfReader::pageText(pdf, 1).contains(QLatin1String("Orchard yields")));
        // Page 2 of the print is the third slide. A4 is less wide for its height than a slide,
        // which leaves paper showing beside it, so the point is taken from the middle of the page,
        // where a centred slide must be.
        const QImage third = PdfReader::pageImage(pdf, 2);
        QVERIFY(near(third.pixelColor(third.width() / 2, third.height() / 2), kThirdBg));
        QVERIFY(!filesIn(dir.path()).contains(QStringLiteral(".printed.pdf"), Qt::CaseSensitive));
        // The list includes hidden files, so a working file left beside the target is found
        // whatever follows ".printed" in its name.
        for (const QString& name : filesIn(dir.path()))
            QVERIFY2(!name.startsWith(QLatin1String(".printed")), qPrintable(name));
    }

    // Cancel from the progress dialog: the file that was there stays as it
    // was and no part of the new one is left.
    void cancelLeavesNothing() {
        auto c = fixtureWindow();
        QJsonArray many;
        // Repeats the three fixture slides in turn up to 200. The progress dialog's maximum must
        // then be 200, one step for each slide.
        for (int i = 0; i < 200; ++i)
            many.append(fixtureSlides(picture).at(i % 3));
        c->w.presentation().setDeck(QJsonObject{{"zarovu", many}});
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("deck.pdf"));
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        // Closing writes the bytes out, so the old file is complete on disk before the export
        // starts.
        old.close();

        DeckExport* job = c->w.exportPdfTo(pdf);
        QVERIFY(job);
        auto* progress = c->w.findChild<QProgressDialog*>(QStringLiteral("exportProgress"));
        QVERIFY(progress);
        QCOMPARE(progress->maximum(), 200);
        auto* cancel = progress->findChild<QPushButton*>();
        QVERIFY(cancel);
        // Clicked before the test goes back to the event loop, so the request reaches a job that
        // has only just started. How it ended still arrives through the job's signal.
        cancel->click();
        QCOMPARE(waitFor(job), DeckExport::Result::Cancelled);
        QCOMPARE(c->w.status->text(), QStringLiteral("  Export cancelled"));
        // The only entry is the file that was there before; a hidden partial file would make the
        // list longer.
        QCOMPARE(filesIn(out.path()), QStringList{QStringLiteral("deck.pdf")});
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }

    void unwritableTargetSaysSo_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("place");
        // Gives six rows, each kind of export against each obstacle. A place is a path without its
        // suffix, which the test adds from the kind: "missing/out" becomes "missing/out.pdf".
        for (const char* kind : {"pdf", "png"}) {
            QTest::addRow("%s, missing folder", kind) << kind << "missing/out";
            QTest::addRow("%s, folder is a file", kind) << kind << "file/out";
            QTest::addRow("%s, read-only folder", kind) << kind << "readonly/out";
        }
    }
    void unwritableTargetSaysSo() {
        QFETCH(QString, kind);
        QFETCH(QString, place);
        QTemporaryDir out;
        // One directory serves all three places: "file" is an ordinary file and so cannot hold
        // another, "readonly" is a folder that refuses new entries, and "missing" is not created
        // at all.
        QFile file(out.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QDir(out.path()).mkdir(QStringLiteral("readonly")));
        // Reading and entering stay allowed, so that the check at the end can still list the
        // folder.
        QFile::setPermissions(out.filePath(QStringLiteral("readonly")),
                              QFile::ReadOwner | QFile::ExeOwner);
        // Permissions do not hold back a user such as root, so only the rows that rely on them are
        // skipped.
        if (place.startsWith(QLatin1String("readonly")) &&
            QFileInfo(out.filePath(QStringLiteral("readonly"))).isWritable())
            QSKIP("running as a user who may write anywhere");

        auto c = fixtureWindow();
        const QString path = out.filePath(place + u'.' + kind);
        DeckExport* job = kind == QLatin1String("pdf")
                              ? c->w.exportPdfTo(path)
                              : c->w.exportSlidePngTo(path, kDefaultSlidePictureSize);
        // A target that cannot be written still gives a job, and the failure comes through its
        // finished signal like any other result.
        QCOMPARE(waitFor(job), DeckExport::Result::Failed);
        QVERIFY2(c->w.status->text().startsWith(QLatin1String("  Export failed: ")),
                 qPrintable(c->w.status->text()));
        // The message box is still there after the job has ended. It is found by its object name
        // and closed so that it does not stay open.
        auto* box = c->w.findChild<QMessageBox*>(QStringLiteral("exportFailed"));
        QVERIFY(box);
        box->close();
        // Folders are not listed, so only "file" may appear here and the read-only folder is
        // checked on its own.
        QCOMPARE(filesIn(out.path()), QStringList{QStringLiteral("file")});
        QVERIFY(filesIn(out.filePath(QStringLiteral("readonly"))).isEmpty());
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
