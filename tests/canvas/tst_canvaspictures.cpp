#include "slidefixture.h"
#include "support/silentservice.h"

#include "render/picturecache.h"
#include "render/pictureitem.h"
#include "render/pictureresolution.h"
#include "window/mainwindow.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <sys/stat.h>

// Lets the enum travel in a QVariant, which the outcome column of loadOutcome_data() and its
// QFETCH need.
Q_DECLARE_METATYPE(PictureLoad)

using namespace SlideFixture;

namespace {

// RGB32 has no transparency, and PNG keeps the colour exactly, so tests on these pictures can
// compare pixels with QCOMPARE instead of near().
QImage solid(QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Elements name their picture by file URL; a bare path is refused, as a row of
// srcThatDrawsNothing_data() checks.
QString urlOf(const QString& path) {
    return QUrl::fromLocalFile(path).toString();
}

// src is a QJsonValue so that a test can also pass something other than a string. The fixed corner
// at (30, 40) is what the pixel checks count from: a box of 100 by 50 covers x 30 to 129 and y 40
// to 89.
QJsonObject picture(const QJsonValue& src, double w, double h) {
    return QJsonObject{{"type", "image"}, {"src", src}, {"x", 30}, {"y", 40}, {"w", w}, {"h", h}};
}

// A picture element, then a text box whose index must not move.
QJsonArray pictureThenText(const QJsonObject& picture) {
    return {slideOf({picture, QJsonObject{{"type", "text"}, {"text", "after"}}})};
}

// Null when the item at 0 is missing or of another type. A placeholder passes the cast too, so a
// result that is not null does not yet mean that the picture is shown; use placeholderAt0() to
// tell.
QGraphicsPixmapItem* pictureAt0(MainWindow& w) {
    return qgraphicsitem_cast<QGraphicsPixmapItem*>(itemFor(w.scene, 0));
}

// The element at 0 is drawn as the placeholder of a picture not shown.
bool placeholderAt0(MainWindow& w) {
    // A picture still being decoded has a null pixmap as well, so the pixmap alone would not prove
    // a placeholder.
    auto* item = dynamic_cast<PictureItem*>(itemFor(w.scene, 0));
    return item && item->isPlaceholder() && item->pixmap().isNull();
}

// Lets every picture decode started so far reach the canvas.
bool decoded(MainWindow& w) {
    // qWaitFor() keeps the event loop running, which lets finished decodes be delivered to this
    // thread. It gives false after 10 seconds, and returns at once when nothing is in flight.
    return QTest::qWaitFor([&w] { return w.pictures.decodesInFlight() == 0; }, 10000);
}

// The element at 0 drawn again, once its picture is decoded.
QGraphicsPixmapItem* redrawnPictureAt0(MainWindow& w) {
    // The item is looked up after the redraw and the wait, so use the returned pointer and not one
    // taken before the call. Null means that the wait timed out or that no pixmap item is at 0.
    w.renderSlide();
    return decoded(w) ? pictureAt0(w) : nullptr;
}

// The process's resident memory now and at its peak since the last reset.
qint64 statusBytes(const char* field) {
    // The kernel writes lines such as "VmRSS:     1234 kB". Cutting off the field name, trimming
    // and taking the first word leaves 1234, returned as 1263616 bytes. The result is 0 when the
    // file cannot be opened or has no such field.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}
qint64 residentBytes() {
    return statusBytes("VmRSS:");
}
qint64 peakResidentBytes() {
    return statusBytes("VmHWM:");
}
// Writing 5 to clear_refs sets the peak back to the present resident size. Without it the peak
// would include whatever earlier tests had used.
void resetPeakResident() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Each channel may be off by up to 23, which leaves room for JPEG loss and for smoothing while
// scaling. Red and blue differ by 255 in two channels, so they cannot be confused.
bool near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 &&
           qAbs(a.blue() - b.blue()) < 24;
}

} // namespace

// Qt Test runs initTestCase() first and then the slots in the order declared, calling a test once
// for each row of its _data slot. The temporary directory and its files live as long as this
// object.
class TestCanvasPictures : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

private slots:
    // QVERIFY leaves the function on failure, and a failed initTestCase() keeps the other tests
    // from running, so they can rely on all of these files.
    void initTestCase() {
        QVERIFY(dir.isValid());
        // Twice as wide as high, so a box such as 40 by 40 also shows that the picture is
        // stretched to its box and not fitted inside it.
        QVERIFY(solid({20, 10}, Qt::red).save(path("red.png")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        // Nothing ever opens the other end, so an ordinary open for reading would block for good.
        // The loader has to look at the file's type before opening it.
        QVERIFY(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600) == 0);

        QFile notes(path("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture\n");
        notes.close();

        // A real picture with a sparse tail that passes the file-size limit.
        QVERIFY(QFile::copy(path("red.png"), path("long.png")));
        // One byte over the limit. The image data at the front is still whole, so the length is
        // the only ground for refusing the file.
        QVERIFY(QFile::resize(path("long.png"), kMaxPictureFileBytes + 1));

        // A header that declares far more pixels than allowed, and no pixels.
        QFile claims(path("claims.pgm"));
        QVERIFY(claims.open(QIODevice::WriteOnly));
        // 12000 by 12000 is 144 million pixels at one byte each, yet only 64 bytes follow. The
        // loader must judge by the header: trying to decode first would run out of data instead of
        // reporting too many pixels.
        claims.write("P5\n12000 12000\n255\n");
        claims.write(QByteArray(64, '\x80'));
        claims.close();

        // A photo-sized picture, left half red and right half blue.
        QImage halves = solid({2000, 1500}, Qt::red);
        // The unnamed painter is destroyed at the end of this statement, so painting is finished
        // before the image is saved. The blue half covers columns 1000 to 1999.
        QPainter(&halves).fillRect(1000, 0, 1000, 1500, Qt::blue);
        QVERIFY(halves.save(path("halves.jpg"), "JPEG", 95));
    }

    void pictureShows() {
        MainWindow w(silent.account);
        // The fractions are cut off, not rounded: 100.7 by 50.2 is drawn as 100 by 50.
        show(w, pictureThenText(picture(urlOf(path("red.png")), 100.7, 50.2)));
        // Drawn at once, the picture put in once it is decoded.
        QGraphicsPixmapItem* item = pictureAt0(w);
        QVERIFY(item);
        QVERIFY(item->pixmap().isNull());
        // Half a unit on each side turns 100 by 50 into 101 by 51. The item has its full box
        // before there are any pixels, so it can be selected while it waits.
        QCOMPARE(item->boundingRect().size(), QSizeF(101, 51)); // with the selection margin
        QVERIFY(decoded(w));
        QCOMPARE(item->pos(), QPointF(30, 40));
        QCOMPARE(item->pixmap().size(), QSize(100, 50));
        QCOMPARE(item->flags(), QGraphicsItem::ItemIsSelectable);
        QCOMPARE(itemFor(w.scene, 1)->type(), int(QGraphicsTextItem::Type));

        const QImage image = renderScene(w.scene);
        QCOMPARE(image.pixelColor(30, 40), QColor(Qt::red));
        // The last pixel inside, at 30 + 100 - 1 and 40 + 50 - 1. The next two checks take the
        // first column and the first row outside.
        QCOMPARE(image.pixelColor(129, 89), QColor(Qt::red));
        QCOMPARE(image.pixelColor(130, 60), QColor(Qt::white));
        QCOMPARE(image.pixelColor(60, 90), QColor(Qt::white));
    }

    void pictureFollowsItsFile() {
        const QString file = path("follow.png");
        QVERIFY(solid({8, 8}, Qt::red).save(file));
        MainWindow w(silent.account);
        show(w, pictureThenText(picture(urlOf(file), 40, 40)));
        QVERIFY(pictureAt0(w));

        // The first decode has not been waited for, so the file may vanish before, during or after
        // it is read. The redraw must end in a placeholder in each case, even if a decoded copy is
        // already held.
        QVERIFY(QFile::rename(file, path("away.png")));
        QVERIFY(redrawnPictureAt0(w));
        QVERIFY(placeholderAt0(w));
        QCOMPARE(itemFor(w.scene, 1)->type(), int(QGraphicsTextItem::Type));

        // The file returns with its old size and modification time, so having found it missing
        // must not be remembered against it.
        QVERIFY(QFile::rename(path("away.png"), file));
        QVERIFY(redrawnPictureAt0(w));
        QVERIFY(!placeholderAt0(w));
        QCOMPARE(pictureAt0(w)->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));

        // Saved over with another picture of the same size, a moment later.
        QVERIFY(solid({8, 8}, Qt::blue).save(file));
        QFile changed(file);
        QVERIFY(changed.open(QIODevice::ReadWrite));
        // Two saves in quick succession may get the same time stamp, and the sizes may be equal
        // too. Ten seconds ahead makes the change certain to be visible. setFileTime() needs an
        // open file, and ReadWrite opens it without emptying it.
        QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addSecs(10),
                                    QFile::FileModificationTime));
        changed.close();
        QVERIFY(redrawnPictureAt0(w));
        QCOMPARE(pictureAt0(w)->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
    }

    void srcThatDrawsNothing_data() {
        QTest::addColumn<QJsonValue>("src");
        QTest::newRow("bare path") << QJsonValue(path("red.png"));
        QTest::newRow("missing file") << QJsonValue(urlOf(path("missing.png")));
        QTest::newRow("http URL") << QJsonValue("http://127.0.0.1:9/red.png");
        QTest::newRow("empty") << QJsonValue("");
        QTest::newRow("not a string") << QJsonValue(12);
        QTest::newRow("directory") << QJsonValue(urlOf(path("folder")));
        // Reading this to its end would never finish, so it has to be refused by its type.
        QTest::newRow("device") << QJsonValue("file:///dev/zero");
        QTest::newRow("FIFO") << QJsonValue(urlOf(path("fifo")));
        QTest::newRow("not a picture") << QJsonValue(urlOf(path("notes.txt")));
        QTest::newRow("file too long") << QJsonValue(urlOf(path("long.png")));
        QTest::newRow("too many pixels") << QJsonValue(urlOf(path("claims.pgm")));
    }

    // Whether the file is known bad at once or only once it has been read,
    // the canvas keeps the element in reach as a placeholder over its box.
    void srcThatDrawsNothing() {
        QFETCH(QJsonValue, src);
        MainWindow w(silent.account);
        show(w, pictureThenText(picture(src, 40, 40)));
        QVERIFY(decoded(w));
        QVERIFY(placeholderAt0(w));
        QCOMPARE(itemFor(w.scene, 0)->sceneBoundingRect(),
                 QRectF(30, 40, 40, 40).adjusted(-0.5, -0.5, 0.5, 0.5));
        QVERIFY(!pictureAt0(w)->toolTip().isEmpty());
        QCOMPARE(itemFor(w.scene, 1)->type(), int(QGraphicsTextItem::Type));
        // The background, the placeholder and the text: the placeholder paints its mark itself and
        // adds no item for it.
        QCOMPARE(w.scene->items().size(), 3);

        // Light, with the mark in its middle; nothing of a picture.
        const QImage image = renderScene(w.scene);
        // Three pixels in from the corner lies clear of the mark, while (50, 60) is the middle of
        // the box, 20 in from each side. Pure red has a lightness near 127, so the bound of 230
        // also rules out the picture itself.
        const QColor inside = image.pixelColor(33, 43);
        QVERIFY(inside != QColor(Qt::white));
        QVERIFY(inside.lightness() > 230);
        QVERIFY(image.pixelColor(50, 60) != inside);
    }

    void drawnSize_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QSize>("size");
        // One side below 1 empties the whole picture, giving 0 by 0 and not 0 by 30, but the
        // element still gets an item.
        QTest::newRow("w below 1") << 0.9 << 30.0 << true << QSize(0, 0);
        QTest::newRow("h 0") << 30.0 << 0.0 << true << QSize(0, 0);
        QTest::newRow("negative") << -5.0 << -5.0 << true << QSize(0, 0);
        QTest::newRow("just 1 by 1") << 1.99 << 1.0 << true << QSize(1, 1);
        // The thin side settles this as empty before the enormous one can count as too large.
        QTest::newRow("huge and thin") << 1e300 << 0.5 << true << QSize(0, 0);
        QTest::newRow("beyond the drawn-size limit") << 10000.0 << 10000.0 << false << QSize();
        // Converting 1e300 to an int is undefined in C++, so the limit has to be tested while the
        // sizes are still doubles.
        QTest::newRow("far beyond an int") << 1e300 << 1e300 << false << QSize();
    }

    void drawnSize() {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(bool, drawn);
        QFETCH(QSize, size);
        MainWindow wnd(silent.account);
        show(wnd, pictureThenText(picture(urlOf(path("red.png")), w, h)));
        QVERIFY(decoded(wnd));
        QGraphicsPixmapItem* item = pictureAt0(wnd);
        // Over the limit there is no pixmap item at all, not even a placeholder, which
        // pictureAt0() would have returned.
        QCOMPARE(item != nullptr, drawn);
        if (item) {
            QCOMPARE(item->pixmap().size(), size);
            // data(0) holds the element's index, which an empty picture must keep as well.
            QCOMPARE(item->data(0), QVariant(0));
        }
    }

    // The file is judged even when its box has no area. The bounding rectangle must then be truly
    // empty: with the usual half-unit margin it would be 1 by 1.
    void emptySizeStillNeedsAPicture() {
        MainWindow w(silent.account);
        show(w, pictureThenText(picture(urlOf(path("notes.txt")), 0, 0)));
        QVERIFY(decoded(w));
        QVERIFY(placeholderAt0(w));
        QVERIFY(itemFor(w.scene, 0)->boundingRect().isEmpty());
    }

    void loadOutcome_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<PictureLoad>("outcome");
        QTest::newRow("picture") << path("red.png") << PictureLoad::Loaded;
        QTest::newRow("no path") << QString() << PictureLoad::NotARegularFile;
        QTest::newRow("directory") << path("folder") << PictureLoad::NotARegularFile;
        QTest::newRow("device") << QStringLiteral("/dev/zero") << PictureLoad::NotARegularFile;
        QTest::newRow("FIFO") << path("fifo") << PictureLoad::NotARegularFile;
        QTest::newRow("file too long") << path("long.png") << PictureLoad::FileTooLarge;
        QTest::newRow("too many pixels") << path("claims.pgm") << PictureLoad::TooManyPixels;
        QTest::newRow("not a picture") << path("notes.txt") << PictureLoad::Undecodable;
    }

    void loadOutcome() {
        QFETCH(QString, file);
        QFETCH(PictureLoad, outcome);
        // Called directly, loadPicture() answers before it returns. The 20 by 10 picture comes
        // back at exactly 30 by 20, and a failure carries a null image, whose size is 0 by 0.
        const LoadedPicture loaded = loadPicture(file, QSize(30, 20));
        QCOMPARE(loaded.outcome, outcome);
        QCOMPARE(loaded.image.size(), outcome == PictureLoad::Loaded ? QSize(30, 20) : QSize(0, 0));
    }

    // The scale is 1 to 20, so the seam at column 1000 lands on column 50. Columns 45 and 55 stand
    // for 900 and 1100 in the source, close enough to catch a shifted picture; a cropped one would
    // be red throughout.
    void largePictureDecodedAtDrawnSize() {
        const LoadedPicture loaded = loadPicture(path("halves.jpg"), QSize(100, 75));
        QCOMPARE(loaded.outcome, PictureLoad::Loaded);
        const QImage& image = loaded.image;
        QCOMPARE(image.size(), QSize(100, 75));
        QVERIFY(near(image.pixelColor(10, 37), Qt::red));
        QVERIFY(near(image.pixelColor(45, 5), Qt::red));
        QVERIFY(near(image.pixelColor(55, 70), Qt::blue));
        QVERIFY(near(image.pixelColor(90, 37), Qt::blue));
    }

    void redrawReusesDecodedPictures() {
        MainWindow w(silent.account);
        show(w, pictureThenText(picture(urlOf(path("halves.jpg")), 400, 300)));
        QVERIFY(decoded(w));
        // The key belongs to the pixel data and not to its look. An equal key means the same
        // decoded picture was used again, where equal colours could also come from a second
        // decode.
        const qint64 first = pictureAt0(w)->pixmap().cacheKey();
        w.renderSlide();
        // Checked straight after the redraw, with no wait, so it shows that no decode was started.
        QCOMPARE(w.pictures.decodesInFlight(), 0);
        QCOMPARE(pictureAt0(w)->pixmap().cacheKey(), first);

        // With no budget every redraw decodes again.
        w.pictures.setMaxBytes(0);
        const qint64 uncached = redrawnPictureAt0(w)->pixmap().cacheKey();
        QVERIFY(uncached != first);
        QVERIFY(redrawnPictureAt0(w)->pixmap().cacheKey() != uncached);
        QCOMPARE(w.pictures.usedBytes(), 0);
    }

    void cacheStaysWithinItsBudget() {
        // Four bytes for each pixel make 40000 bytes, and the budget is 80000. The next size up
        // takes 40804, so no two of the five sizes fit together and each new one pushes out the
        // one before.
        const qsizetype onePicture = 100 * 100 * 4;
        PictureCache cache(2 * onePicture);
        QSignalSpy ready(&cache, &PictureCache::pictureReady);
        for (int side = 100; side < 105; ++side) {
            // Each side length is a new request although the file is the same, because pictures
            // are held at the size they are drawn.
            QCOMPARE(cache.request(path("red.png"), QSize(side, side)).state,
                     PictureCache::Lookup::State::Decoding);
            QTRY_COMPARE(cache.decodesInFlight(), 0);
            QVERIFY(cache.usedBytes() <= cache.maxBytes());
        }
        QCOMPARE(ready.size(), 5);
        // The newest picture must remain, so a cache that simply kept nothing would fail here.
        QVERIFY(cache.usedBytes() >= onePicture);
        // A picture larger than the whole budget is drawn but not kept.
        cache.request(path("red.png"), QSize(300, 300));
        // 300 by 300 takes 360000 bytes, over four times the budget, yet the signal must still
        // deliver its pixmap.
        QTRY_COMPARE(ready.size(), 6);
        QCOMPARE(ready.last().at(1).value<QPixmap>().size(), QSize(300, 300));
        QVERIFY(cache.usedBytes() <= cache.maxBytes());
    }

    void evictedPicturesAreForgottenWithTheirPath() {
        // Room for one picture: every other file's entry is evicted, and its
        // path is not remembered beside it.
        const qsizetype onePicture = 40 * 40 * 4;
        PictureCache cache(onePicture);
        for (int i = 0; i < 6; ++i) {
            const QString file = path("copy%1.png").arg(i);
            // QFile::copy() fails when the target exists, so a copy that is already there is used
            // as it is.
            QVERIFY(QFile::exists(file) || QFile::copy(path("red.png"), file));
            cache.request(file, QSize(40, 40));
            QTRY_COMPARE(cache.decodesInFlight(), 0);
            QCOMPARE(cache.pathsHeld(), 1);
        }
        // Lowering the budget evicts at once, without waiting for the next request.
        cache.setMaxBytes(0);
        QCOMPARE(cache.pathsHeld(), 0);
    }

    void switchingSlidesWhileDecoding() {
        // The same photo on both slides at different sizes, and a picture
        // only the first slide has: none of the first slide's decodes may
        // reach the second.
        const QJsonObject bigOnFirst = picture(urlOf(path("halves.jpg")), 400, 300);
        QJsonObject smallOnSecond = picture(urlOf(path("halves.jpg")), 200, 150);
        QJsonObject redOnFirst = picture(urlOf(path("red.png")), 50, 50);
        MainWindow w(silent.account);
        show(w, {slideOf({bigOnFirst, redOnFirst}), slideOf({smallOnSecond})});
        // Switched without waiting, so the first slide's decodes may still be running. The photo
        // has the same path and the same index on both slides; only its size tells a late 400 by
        // 300 result from the 200 by 150 one wanted here.
        w.presentation().setCurrentSlide(1);
        w.renderSlide();
        QVERIFY(decoded(w));

        QCOMPARE(w.scene->items().size(), 2); // the background and one picture
        QGraphicsPixmapItem* item = pictureAt0(w);
        QVERIFY(item);
        QCOMPARE(item->pixmap().size(), QSize(200, 150));
        QVERIFY(near(item->pixmap().toImage().pixelColor(10, 75), Qt::red));
        QVERIFY(near(item->pixmap().toImage().pixelColor(190, 75), Qt::blue));
    }

    void resizedPictureKeepsShowingUntilDecoded() {
        MainWindow w(silent.account);
        show(w, pictureThenText(picture(urlOf(path("halves.jpg")), 400, 300)));
        QVERIFY(decoded(w));
        show(w, pictureThenText(picture(urlOf(path("halves.jpg")), 300, 225)));
        // Meanwhile the picture at its old size, stretched over the new box.
        QGraphicsPixmapItem* item = pictureAt0(w);
        // The pixmap is still the old one while the bounding box already follows the new size, 300
        // + 1 by 225 + 1.
        QCOMPARE(item->pixmap().size(), QSize(400, 300));
        QCOMPARE(item->boundingRect().size(), QSizeF(301, 226));
        QVERIFY(decoded(w));
        QCOMPARE(pictureAt0(w)->pixmap().size(), QSize(300, 225));
    }

    void pictureChangedWhileDecoding() {
        const QString file = path("changing.jpg");
        QVERIFY(QFile::copy(path("halves.jpg"), file));
        MainWindow w(silent.account);
        show(w, pictureThenText(picture(urlOf(file), 400, 300)));
        QVERIFY(pictureAt0(w));
        // Written over while its decode may be running: the first result
        // describes a file that is no longer there.
        QVERIFY(solid({400, 300}, Qt::green).save(file, "PNG"));
        QFile changed(file);
        QVERIFY(changed.open(QIODevice::ReadWrite));
        QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addSecs(10),
                                    QFile::FileModificationTime));
        changed.close();
        QVERIFY(decoded(w));
        // There was no redraw since the file changed, so an outdated result must itself lead to a
        // fresh decode. The count of decodes in flight must not touch 0 in between, or the wait
        // would end too early.
        QCOMPARE(pictureAt0(w)->pixmap().toImage().pixelColor(200, 150), QColor(Qt::green));
        // A redraw must agree, which shows that the outdated picture was not kept in the cache as
        // if it were current.
        QVERIFY(redrawnPictureAt0(w));
        QCOMPARE(pictureAt0(w)->pixmap().toImage().pixelColor(200, 150), QColor(Qt::green));
    }

    void oversizedPicturesStayWithinTheBudget() {
        // 40 boxes of a tiny picture, each far larger than any screen: a
        // pixmap at the box's size would take 70 MB each.
        QJsonArray elements;
        for (int i = 0; i < 40; ++i)
            elements.append(picture(urlOf(path("red.png")), 5600, 3150));
        // Taken before the window exists, so the difference below includes the window and the
        // decoders' working memory as well as the pictures.
        const qint64 before = residentBytes();
        resetPeakResident();
        MainWindow w(silent.account);
        show(w, {slideOf(elements)});
        QVERIFY(decoded(w));

        const QSize screen = screenPixelsOf(w.view);
        qint64 held = 0;
        for (int i = 0; i < 40; ++i) {
            const QPixmap pixmap =
                qgraphicsitem_cast<QGraphicsPixmapItem*>(itemFor(w.scene, i))->pixmap();
            QVERIFY(!pixmap.isNull());
            QVERIFY(pixmap.width() <= screen.width() && pixmap.height() <= screen.height());
            // Widened before multiplying, so the byte count is not computed in an int.
            held += qint64(pixmap.width()) * pixmap.height() * 4;
        }
        QVERIFY(held <= kSlidePictureBudgetBytes);
        const qint64 peak = peakResidentBytes() - before;
        // On top of the budget, 256 MiB is left for everything else in the process. Forty
        // full-size pixmaps would need about 2.8 GB, far above the sum.
        QVERIFY2(peak < kSlidePictureBudgetBytes + 256 * 1024 * 1024,
                 qPrintable(QStringLiteral("peak %1 MB").arg(peak >> 20)));
        // Drawn over the whole box, reduced.
        QCOMPARE(renderScene(w.scene).pixelColor(900, 500), QColor(Qt::red));
    }

    void resolution_data() {
        QTest::addColumn<QJsonArray>("elements");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("first");
        const QJsonObject photo = picture("file:///p.jpg", 4000, 3000);
        const QJsonObject text{{"type", "text"}, {"w", 9000}, {"h", 9000}};
        QTest::newRow("within the screen") << QJsonArray{picture("file:///p.jpg", 400, 300)}
                                           << QSize(1920, 1080) << QSize(400, 300);
        // The tighter side decides: 1920 / 4000 is 0.48 but 1080 / 3000 is 0.36, and 0.36 gives
        // 1440 by 1080.
        QTest::newRow("fitted to the screen")
            << QJsonArray{photo} << QSize(1920, 1080) << QSize(1440, 1080);
        QTest::newRow("no screen bounds nothing")
            << QJsonArray{photo} << QSize() << QSize(4000, 3000);
        // Six pictures of 4000 by 3000 on a screen as large: 288 MB, over
        // the budget, so each side shrinks by sqrt(256 MiB / 288 MB) = 0.965.
        QJsonArray six;
        for (int i = 0; i < 6; ++i)
            six.append(photo);
        // Text takes no part in the budget. Counting its 9000 by 9000 box would shrink the
        // pictures further than the row expects.
        six.append(text);
        // The sides come to about 3861.8 and 2896.3 and are cut down. Six pictures of 3861 by 2896
        // take 268354944 bytes, within 268435456; rounding both sides up would take 268517136 and
        // break the budget.
        QTest::newRow("over the slide's budget") << six << QSize(4000, 3000) << QSize(3861, 2896);
    }

    void resolution() {
        QFETCH(QJsonArray, elements);
        QFETCH(QSize, screen);
        QFETCH(QSize, first);
        // One resolution is worked out for the whole slide and then applied to each picture, so
        // the sum of the sizes is what has to stay within the budget.
        const PictureResolution resolution = slidePictureResolution(elements, screen);
        qint64 total = 0;
        for (const QJsonValue& value : elements) {
            const QJsonObject el = value.toObject();
            if (el.value("type") != "image")
                continue;
            const std::optional<QSize> size =
                decodedPictureSize(el.value("w").toDouble(), el.value("h").toDouble(), resolution);
            QVERIFY(size);
            total += qint64(size->width()) * size->height() * 4;
        }
        const QJsonObject el = elements.first().toObject();
        QCOMPARE(decodedPictureSize(el.value("w").toDouble(), el.value("h").toDouble(), resolution)
                     .value_or(QSize()),
                 first);
        QVERIFY(total <= kSlidePictureBudgetBytes);
    }

private:
    // Gives its account to each window. The windows are local to their tests, so they are gone
    // before it is destroyed.
    SilentService silent;
};

QTEST_MAIN(TestCanvasPictures)
#include "tst_canvaspictures.moc"
