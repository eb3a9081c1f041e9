#include "export/pdfreader.h"
#include "show/showfixture.h"
#include "support/elements.h"
#include "support/silentservice.h"

#include "export/deckexport.h"
#include "render/elementitem.h"
#include "render/slidethumbnails.h"
#include "render/slideview.h"
#include "show/presentershow.h"
#include "show/presenterview.h"
#include "show/zarovushow.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"

#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace ShowFixture;
using namespace TestElements;

namespace {

const QColor kBackground(0x20, 0x40, 0x60);
const QColor kBox(0xff, 0x80, 0x00);
const QColor kEllipse(0x00, 0xa0, 0x50);
const QColor kPicture(0x30, 0x50, 0xff);

// Points of the slide, in slide units, inside areas of one colour, far
// enough from every edge that even the slide list's small picture of the
// slide keeps them inside.
struct Sample {
    const char* what;
    QPointF at;
    QColor colour;
};
const Sample kSamples[] = {{"background", {60, 480}, kBackground},
                           {"box", {250, 200}, kBox},
                           {"ellipse", {650, 200}, kEllipse},
                           {"picture", {720, 440}, kPicture},
                           {"beside the text", {900, 60}, kBackground}};

// An empty box of a slide layout, whose prompt only the canvas draws; clear
// of the other elements by more than a pixel of the slide list's picture.
const QRectF kPromptBox(460, 410, 110, 80);

// A slide with a box, an ellipse, a picture of one colour, a text box and an
// empty layout box.
QJsonObject sampleSlide(const QString& picturePath) {
    QJsonObject ellipse = shape(500, 50, 300, 300, kEllipse.name());
    ellipse.insert("shape", "ellipse");
    const QJsonObject picture = with(placed("image", 600, 380, 240, 120), "src",
                                     QUrl::fromLocalFile(picturePath).toString());
    const QJsonObject text = with(with(placed("text", 60, 360, 400, 60), "text", "Quarterly"),
                                  "style", QJsonObject{{"size", 40}});
    QJsonObject prompted = with(with(placed("text", kPromptBox.x(), kPromptBox.y(),
                                            kPromptBox.width(), kPromptBox.height()),
                                     "text", ""),
                                "style", QJsonObject{{"size", 20}});
    prompted.insert("prompt", "Click to add text");
    return slide(kBackground.name(), {},
                 {shape(100, 100, 300, 200, kBox.name()), ellipse, picture, text, prompted});
}

// What a view shows at a point of its slide.
QColor shownAt(QGraphicsView* view, const QImage& grabbed, QPointF at) {
    return grabbed.pixelColor(view->mapFromScene(at));
}

// Whether a view that draws pictures as they are decoded shows them all.
bool picturesShown(QGraphicsView* view) {
    const QImage grabbed = view->viewport()->grab().toImage();
    return PdfReader::near(shownAt(view, grabbed, kSamples[3].at), kPicture);
}

} // namespace

class TestSlidePlaces : public QObject {
    Q_OBJECT

    SilentService silent;
    QTemporaryDir dir;
    QString picturePath;

    // The colour of each sample in one place, after that place drew it.
    using Colours = QList<QColor>;
    QMap<QString, Colours> seen;
    // How many points of kPromptBox, on a grid, show something other than
    // the background.
    QMap<QString, int> promptInk;

    void record(const QString& place, const std::function<QColor(QPointF)>& colourAt) {
        Colours colours;
        for (const Sample& sample : kSamples)
            colours.append(colourAt(sample.at));
        seen.insert(place, colours);
        int ink = 0;
        for (double x = kPromptBox.left(); x < kPromptBox.right(); x += 2)
            for (double y = kPromptBox.top(); y < kPromptBox.bottom(); y += 2)
                ink += PdfReader::near(colourAt(QPointF(x, y)), kBackground, 3) ? 0 : 1;
        promptInk.insert(place, ink);
    }

    bool exportTo(DeckExport* job) {
        QSignalSpy finished(job, &DeckExport::finished);
        job->start();
        return finished.wait(60000) &&
               finished.at(0).at(0).value<DeckExport::Result>() == DeckExport::Result::Done;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QImage picture(60, 30, QImage::Format_RGB32);
        picture.fill(kPicture);
        picturePath = dir.filePath("blue.png");
        QVERIFY(picture.save(picturePath));
    }

    // The canvas, the show, the presenter's preview, the slide list's
    // thumbnail, the PDF page and the PNG of one slide show the same colours
    // wherever their rules agree: everywhere on this slide, which has nothing
    // selected and a picture every place can show. Only the canvas shows the
    // prompt of the empty layout box.
    void everyPlaceDrawsTheSlideAlike() {
        MainWindow w(silent.account);
        const QJsonObject theSlide = sampleSlide(picturePath);
        setSlides(w, {theSlide});
        w.resize(1200, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QTRY_VERIFY_WITH_TIMEOUT(picturesShown(w.canvas), 20000);
        const QImage canvas = w.canvas->viewport()->grab().toImage();
        record("canvas", [&](QPointF at) { return shownAt(w.canvas, canvas, at); });

        w.startShow(0);
        ZarovUhow* show = openedShow(w);
        QVERIFY(show);
        QTRY_VERIFY_WITH_TIMEOUT(picturesShown(show), 20000);
        const QImage shown = show->viewport()->grab().toImage();
        record("show", [&](QPointF at) { return shownAt(show, shown, at); });
        show->close();

        QPointer<PresenterView> presenter =
            PresenterShow::start(&w, w.pictures, w.presentation().slides(), 0);
        QVERIFY(presenter);
        auto* preview = presenter->findChild<SlideView*>(QStringLiteral("presenterCurrent"));
        QVERIFY(preview);
        QTRY_VERIFY_WITH_TIMEOUT(picturesShown(preview), 20000);
        const QImage previewed = preview->viewport()->grab().toImage();
        record("presenter", [&](QPointF at) { return shownAt(preview, previewed, at); });
        presenter->close();

        QTRY_VERIFY_WITH_TIMEOUT(
            PdfReader::near(w.thumbnails.thumbnail(0).toImage().pixelColor(
                                (kSamples[3].at * kSlideThumbnailSize.width() / 960).toPoint()),
                            kPicture),
            20000);
        const QImage thumbnail = w.thumbnails.thumbnail(0).toImage();
        const double scale = double(thumbnail.width()) / kSlideRect.width();
        record("thumbnail",
               [&](QPointF at) { return thumbnail.pixelColor((at * scale).toPoint()); });

        const QString pdf = dir.filePath("slide.pdf");
        QVERIFY(exportTo(DeckExport::toPdf({theSlide}, pdf, "Places", "test")));
        const QImage page = PdfReader::pageImage(pdf, 1);
        QCOMPARE(page.size(), QSize(960, 540));
        record("pdf", [&](QPointF at) { return page.pixelColor(at.toPoint()); });

        const QString png = dir.filePath("slide.png");
        QVERIFY(exportTo(DeckExport::toPng(theSlide, QSize(960, 540), png)));
        const QImage picture(png);
        record("png", [&](QPointF at) { return picture.pixelColor(at.toPoint()); });

        for (auto place = seen.cbegin(); place != seen.cend(); ++place) {
            for (int i = 0; i < int(std::size(kSamples)); ++i) {
                const QColor colour = place.value().at(i);
                if (!PdfReader::near(colour, kSamples[i].colour, 3))
                    QFAIL(qPrintable(QStringLiteral("%1 at the %2: %3 instead of %4")
                                         .arg(place.key(), kSamples[i].what, colour.name(),
                                              kSamples[i].colour.name())));
            }
        }
        QCOMPARE(seen.size(), 6);
        for (auto place = promptInk.cbegin(); place != promptInk.cend(); ++place) {
            if (place.key() == QLatin1String("canvas"))
                QVERIFY2(place.value() > 10, qPrintable(QString::number(place.value())));
            else
                QVERIFY2(place.value() == 0, qPrintable(place.key()));
        }
    }

    // A thumbnail follows an edit of its own slide; the other slides keep the
    // pictures they had.
    void thumbnailFollowsItsSlide() {
        MainWindow w(silent.account);
        setSlides(w, {slide("#ff0000"), slide("#00ff00")});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.slideList->item(0)->text(), QStringLiteral("Slide 1"));
        QTRY_VERIFY(!w.thumbnails.thumbnail(0).isNull() && !w.thumbnails.thumbnail(1).isNull());
        const QPoint middle(kSlideThumbnailSize.width() / 2, kSlideThumbnailSize.height() / 2);
        QCOMPARE(w.thumbnails.thumbnail(0).toImage().pixelColor(middle), QColor("#ff0000"));
        const qint64 secondBefore = w.thumbnails.thumbnail(1).cacheKey();

        QJsonObject first = w.presentation().slides().at(0).toObject();
        first.insert("bg", "#0000ff");
        QJsonObject deck = w.presentation().deck();
        QJsonArray slides = w.presentation().slides();
        slides.replace(0, first);
        deck.insert("zarovu", slides);
        w.presentation().change(deck, 0);

        QTRY_COMPARE(w.thumbnails.thumbnail(0).toImage().pixelColor(middle), QColor("#0000ff"));
        QCOMPARE(w.thumbnails.thumbnail(1).cacheKey(), secondBefore);
        QCOMPARE(w.slideList->item(0)->text(), QStringLiteral("Slide 1"));
    }
};

QTEST_MAIN(TestSlidePlaces)
#include "tst_slideplaces.moc"
