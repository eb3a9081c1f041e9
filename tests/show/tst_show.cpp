#include "canvas/slidefixture.h"
#include "showfixture.h"
#include "support/silentservice.h"

#include "show/zarovushow.h"
#include "window/elementitem.h"
#include "window/mainwindow.h"

#include <QAbstractAnimation>
#include <QGraphicsEllipseItem>
#include <QGraphicsItemGroup>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace ShowFixture;

namespace {

// Three slides told apart by their backgrounds, each meant to enter with a
// push, so any animation of a first slide would show.
QJsonArray threeSlides() {
    return {slide("#110000", "Push", {shape(100, 100, 50, 50, "#00ff00")}),
            slide("#220000", "Push", {shape(200, 100, 50, 50, "#00ff00")}),
            slide("#330000", "Push", {shape(300, 100, 50, 50, "#00ff00")})};
}

// Takes the expected colour from the slides themselves, so the two cannot drift apart. index must
// be 0 to 2; 1 gives #220000.
QColor backgroundOf(int index) {
    return QColor::fromString(threeSlides().at(index).toObject().value("bg").toString());
}

// The view's brush, which also fills the bands around the slide, follows the current slide.
QColor shownBackground(ZarovUhow* show) {
    return show->backgroundBrush().color();
}

// Looks for an animation object anywhere below the show, whether or not it is running at the
// moment.
bool animates(ZarovUhow* show) {
    return show->findChild<QAbstractAnimation*>() != nullptr;
}

// Sends a key press and tells whether the show kept it.
bool press(ZarovUhow* show, int key, Qt::KeyboardModifiers modifiers) {
    // A new event counts as accepted, so a false result means that a handler on its way called
    // ignore().
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(show, &event);
    return event.isAccepted();
}

} // namespace

class TestShow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() {
        // showDrawingRules writes its picture into this directory, and showLooksLikeTheCanvas
        // names a file in it that is never created.
        QVERIFY(dir.isValid());
        QCOMPARE(QGuiApplication::screens().size(), 2);
    }

    // A start outside the deck is moved to the nearest slide: with three slides, 5 becomes 2 and
    // -1 becomes 0.
    void startIndex_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("index");
        QTest::newRow("beyond the last") << 5 << 2;
        QTest::newRow("negative") << -1 << 0;
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("within") << 1 << 1;
        QTest::newRow("last") << 2 << 2;
    }

    void startIndex() {
        QFETCH(int, from);
        QFETCH(int, index);
        MainWindow w(silent.account);
        setSlides(w, threeSlides());
        w.startShow(from);
        ZarovUhow* show = openedShow(w);
        QVERIFY(show);
        QCOMPARE(show->index, index);
        QCOMPARE(shownBackground(show), backgroundOf(index));
        // The first slide of a show appears at once, whatever its transition.
        QVERIFY(!animates(show));
        // A transition would show here too: a push, for one, begins with the group displaced by a
        // slide's width.
        QCOMPARE(slideGroup(show)->pos(), QPointF(0, 0));
        QVERIFY(!slideGroup(show)->graphicsEffect());
    }

    void openedShowSettings() {
        MainWindow w(silent.account);
        setSlides(w, threeSlides());
        w.startShow(0);
        ZarovUhow* show = openedShow(w);
        QVERIFY(show);
        QCOMPARE(show->parentWidget(), &w);
        // Despite its parent the show is a top-level window. The parent only decides its lifetime.
        QVERIFY(show->isWindow());
        // Closing therefore destroys the show, which is what the tests waiting for a null QPointer
        // rely on.
        QVERIFY(show->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(show->isFullScreen());
        QCOMPARE(show->scene()->parent(), show);
        // A fixed scene rectangle keeps elements that reach past the slide's edge from changing
        // what the view fits.
        QCOMPARE(show->sceneRect(), kSlideRect);
        QCOMPARE(show->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(show->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(show->frameShape(), QFrame::NoFrame);
        QVERIFY(show->renderHints().testFlag(QPainter::Antialiasing));
        QCOMPARE(show->zarovu, w.presentation().slides());
    }

    // The current slide is set to 2 for both rows, so index 0 can only come from ignoring it and
    // index 2 only from using it.
    void showButtons_data() {
        QTest::addColumn<bool>("fromStart");
        QTest::addColumn<int>("index");
        QTest::newRow("From Start") << true << 0;
        QTest::newRow("From Current") << false << 2;
    }

    void showButtons() {
        QFETCH(bool, fromStart);
        QFETCH(int, index);
        MainWindow w(silent.account);
        setSlides(w, threeSlides());
        w.presentation().setCurrentSlide(2);
        if (fromStart)
            w.showFromStart();
        else
            w.showFromCurrent();
        QVERIFY(openedShow(w));
        QCOMPARE(openedShow(w)->index, index);
    }

    // An empty slide array and a deck without the array are separate cases, and neither may open a
    // show.
    void emptyDeckOpensNoShow_data() {
        QTest::addColumn<QJsonObject>("deck");
        QTest::newRow("no slides") << QJsonObject{{"zarovu", QJsonArray()}};
        QTest::newRow("no slide array") << QJsonObject{{"theme", "office"}};
    }

    void emptyDeckOpensNoShow() {
        QFETCH(QJsonObject, deck);
        MainWindow w(silent.account);
        w.presentation().setDeck(deck);
        w.presentation().setCurrentSlide(0);
        w.presentation().select(-1);
        w.showFromStart();
        w.showFromCurrent();
        QVERIFY(!openedShow(w));
        // Compares the whole deck: asking for a show must not, for instance, add an empty slide
        // array where there was none.
        QCOMPARE(w.presentation().deck(), deck);
        QCOMPARE(w.presentation().currentSlide(), 0);
        QCOMPARE(w.presentation().selectedElement(), -1);
    }

    void keys_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("index"); // -1: the show closed
        QTest::addColumn<bool>("kept");
        // Test data must have exactly the column's type. A bare Qt::NoModifier is an enum value
        // and not a Qt::KeyboardModifiers, so it is converted once here; the int() around the keys
        // serves the same purpose.
        const Qt::KeyboardModifiers none = Qt::NoModifier;

        QTest::newRow("Space") << 0 << int(Qt::Key_Space) << none << 1 << true;
        QTest::newRow("Right") << 0 << int(Qt::Key_Right) << none << 1 << true;
        QTest::newRow("Down") << 0 << int(Qt::Key_Down) << none << 1 << true;
        QTest::newRow("PageDown") << 0 << int(Qt::Key_PageDown) << none << 1 << true;
        QTest::newRow("Shift+Right")
            << 0 << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1 << true;
        QTest::newRow("Left") << 1 << int(Qt::Key_Left) << none << 0 << true;
        QTest::newRow("Up") << 1 << int(Qt::Key_Up) << none << 0 << true;
        QTest::newRow("PageUp") << 1 << int(Qt::Key_PageUp) << none << 0 << true;
        QTest::newRow("Ctrl+Alt+PageUp")
            << 2 << int(Qt::Key_PageUp) << (Qt::ControlModifier | Qt::AltModifier) << 1 << true;
        // Stepping back from the first slide does nothing, yet the key still counts as used.
        // Stepping on from the last slide closes the show instead.
        QTest::newRow("Left on the first") << 0 << int(Qt::Key_Left) << none << 0 << true;
        QTest::newRow("Space on the last") << 2 << int(Qt::Key_Space) << none << -1 << true;
        QTest::newRow("Down on the last") << 2 << int(Qt::Key_Down) << none << -1 << true;
        QTest::newRow("Escape") << 1 << int(Qt::Key_Escape) << none << -1 << true;
        QTest::newRow("Ctrl+Escape")
            << 0 << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ControlModifier) << -1 << true;
        QTest::newRow("Home") << 1 << int(Qt::Key_Home) << none << 1 << false;
        QTest::newRow("End") << 1 << int(Qt::Key_End) << none << 1 << false;
        // Return with no number typed before it has nothing to jump to, so it is passed on like
        // any unused key.
        QTest::newRow("Return") << 1 << int(Qt::Key_Return) << none << 1 << false;
        QTest::newRow("letter N") << 1 << int(Qt::Key_N) << none << 1 << false;
    }

    void keys() {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, index);
        QFETCH(bool, kept);
        MainWindow w(silent.account);
        setSlides(w, threeSlides());
        w.startShow(start);
        QPointer<ZarovUhow> show = openedShow(w);
        QVERIFY(show);

        // A key the show does not use goes to the view, which lets it go.
        QCOMPARE(press(show, key, modifiers), kept);
        if (index < 0) {
            // close() hides the window at once, but the object is deleted later from the event
            // loop, hence one direct check and one that polls.
            QVERIFY(!show->isVisible());
            QTRY_VERIFY(!show);
            return;
        }
        QVERIFY(show->isVisible());
        QCOMPARE(show->index, index);
        QCOMPARE(shownBackground(show), backgroundOf(index));
    }

    void mouse_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("index"); // -1: the show closed
        QTest::newRow("left") << 0 << Qt::LeftButton << false << 1;
        QTest::newRow("right") << 0 << Qt::RightButton << false << 1;
        QTest::newRow("middle") << 1 << Qt::MiddleButton << false << 2;
        // Steps happen on release: the click takes the show from 0 to 1, the double click event
        // itself adds nothing, and the release after it gives 2.
        QTest::newRow("double click, each release counts") << 0 << Qt::LeftButton << true << 2;
        QTest::newRow("right on the last") << 2 << Qt::RightButton << false << -1;
    }

    void mouse() {
        QFETCH(int, start);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, doubleClick);
        QFETCH(int, index);
        MainWindow w(silent.account);
        setSlides(w, threeSlides());
        w.startShow(start);
        QPointer<ZarovUhow> show = openedShow(w);
        QVERIFY(show);
        // A graphics view receives its mouse events through the viewport, so they are sent there
        // and not to the show.
        const QPoint middle = show->viewport()->rect().center();
        QTest::mouseClick(show->viewport(), button, {}, middle);
        if (doubleClick) {
            // The second press of a double click arrives as a double click.
            QTest::mouseDClick(show->viewport(), button, {}, middle);
            // mouseDClick is followed by a release of its own, as with a real mouse, because the
            // release is what steps.
            QTest::mouseRelease(show->viewport(), button, {}, middle);
        }
        if (index < 0) {
            QTRY_VERIFY(!show);
            return;
        }
        QCOMPARE(show->index, index);
    }

    void steppingBackReplaysTheSlidesTransition() {
        MainWindow w(silent.account);
        setSlides(w, {slide("#000000", "Push", {shape(10, 10, 20, 20, "#ffffff")}),
                      slide("#000000", "Fade", {shape(10, 10, 20, 20, "#ffffff")})});
        w.startShow(0);
        ZarovUhow* show = openedShow(w);
        QVERIFY(!animates(show));
        QVERIFY(press(show, Qt::Key_Right, {}));
        QVERIFY(animates(show));
        QVERIFY(press(show, Qt::Key_Left, {}));
        QCOMPARE(show->index, 0);
        QVERIFY(animates(show));
        QCOMPARE(slideGroup(show)->x(), 960.0);
    }

    void showDrawingRules() {
        QImage red(40, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString file = dir.filePath(QStringLiteral("red.png"));
        QVERIFY(red.save(file));
        const QJsonObject picture{{"type", "image"}, {"src", QUrl::fromLocalFile(file).toString()},
                                  {"x", 700},        {"y", 300},
                                  {"w", 100},        {"h", 80}};
        QJsonObject ellipse = shape(100, 100, 200, 100, "#00ff00");
        ellipse.insert("shape", "ellipse");
        QJsonObject line = shape(100, 400, 500, 0, "#0000ff");
        line.insert("shape", "line");
        const QJsonObject text{
            {"type", "text"}, {"text", "<b>Hi</b>"}, {"x", 500}, {"y", 20}, {"w", 300}};
        const QJsonObject unknown{{"type", "video"}, {"x", 0}, {"y", 0}};

        MainWindow w(silent.account);
        setSlides(w, {slide("#202020", {}, {ellipse, unknown, line, text, picture})});
        const QGraphicsPixmapItem* onCanvas = nullptr;
        for (QGraphicsItem* item : w.scene->items())
            if (auto* pixmap = qgraphicsitem_cast<QGraphicsPixmapItem*>(item))
                onCanvas = pixmap;
        QVERIFY(onCanvas);
        QTRY_VERIFY(!onCanvas->pixmap().isNull());
        w.startShow(0);
        ZarovUhow* show = openedShow(w);

        // The background lies directly in the scene, the elements in the group.
        QGraphicsItemGroup* group = slideGroup(show);
        QCOMPARE(show->scene()->items().size(), 2 + 4);
        QCOMPARE(group->parentItem(), nullptr);
        const QList<QGraphicsItem*> children = group->childItems();
        QCOMPARE(children.size(), 4);
        for (QGraphicsItem* item : children) {
            QCOMPARE(item->flags(), QGraphicsItem::GraphicsItemFlags());
            QVERIFY(!item->data(0).isValid());
        }
        auto* ellipseItem = qgraphicsitem_cast<QGraphicsEllipseItem*>(children.at(0));
        QVERIFY(ellipseItem);
        QCOMPARE(ellipseItem->rect(), QRectF(100, 100, 200, 100));
        auto* lineItem = qgraphicsitem_cast<QGraphicsRectItem*>(children.at(1));
        QVERIFY(lineItem);
        QCOMPARE(lineItem->rect().height(), 3.0);
        auto* textItem = qgraphicsitem_cast<QGraphicsTextItem*>(children.at(2));
        QVERIFY(textItem);
        QCOMPARE(textItem->toPlainText(), QStringLiteral("<b>Hi</b>"));
        auto* pictureItem = qgraphicsitem_cast<QGraphicsPixmapItem*>(children.at(3));
        QVERIFY(pictureItem);
        QCOMPARE(pictureItem->pixmap().size(), QSize(100, 80));
        // The show takes the picture the canvas decoded.
        QCOMPARE(pictureItem->pixmap().cacheKey(), onCanvas->pixmap().cacheKey());

        const QImage image = SlideFixture::renderScene(show->scene());
        QCOMPARE(image.pixelColor(750, 340), QColor(Qt::red));
    }

    // Every shape looks in the show as it does on the canvas: an ellipse is
    // round, a line of no height is still a visible bar. A picture whose file
    // is gone is the same placeholder on the canvas and in the show.
    void showLooksLikeTheCanvas() {
        const QColor bg(0x20, 0x20, 0x20);
        QJsonObject ellipse = shape(100, 100, 200, 100, "#00ff00");
        ellipse.insert("shape", "ellipse");
        QJsonObject line = shape(100, 400, 500, 0, "#0000ff");
        line.insert("shape", "line");
        const QJsonObject gone{
            {"type", "image"}, {"src", QUrl::fromLocalFile(dir.filePath("gone.png")).toString()},
            {"x", 650},        {"y", 250},
            {"w", 200},        {"h", 100}};
        const QJsonArray shapes{ellipse, shape(400, 100, 200, 100, "#ff0000"), line};
        QJsonArray withPicture = shapes;
        withPicture.append(gone);

        MainWindow w(silent.account);
        setSlides(w, {slide(bg.name(), {}, withPicture)});
        QVERIFY(SlideFixture::itemFor(w.scene, 3));
        const QImage canvas = SlideFixture::renderScene(w.scene);
        w.startShow(0);
        ZarovUhow* show = openedShow(w);
        QCOMPARE(slideGroup(show)->childItems().size(), 4);
        const QImage shown = SlideFixture::renderScene(show->scene());

        QCOMPARE(shown.pixelColor(102, 102), bg); // a corner of the ellipse's box
        QCOMPARE(shown.pixelColor(298, 198), bg);
        QCOMPARE(shown.pixelColor(200, 150), QColor(Qt::green)); // its centre
        QCOMPARE(shown.pixelColor(300, 401), QColor(Qt::blue));
        QVERIFY(shown.pixelColor(660, 260) != bg); // the placeholder's fill
        QCOMPARE(shown, canvas);
    }

    void bandsInTheBackgroundColour_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QPoint>("band");
        QTest::addColumn<QPoint>("otherBand");
        // 800x600: the slide is 800 wide, bands above and below.
        QTest::newRow("4:3, bands above and below") << 0 << QPoint(400, 40) << QPoint(400, 560);
        // 1000x400: the slide is about 711 wide, bands left and right.
        QTest::newRow("wide, bands beside") << 1 << QPoint(60, 200) << QPoint(940, 200);
    }

    void bandsInTheBackgroundColour() {
        QFETCH(int, screen);
        QFETCH(QPoint, band);
        QFETCH(QPoint, otherBand);
        QScreen* target = QGuiApplication::screens().at(screen);
        const QColor bg(0x33, 0x55, 0xaa);
        const QColor second(0x11, 0x88, 0x22);
        const QColor fill(0xee, 0xdd, 0x00);

        MainWindow w(silent.account);
        // Each slide is covered by one box, so the slide and the bands differ.
        setSlides(w, {slide(bg.name(), {}, {shape(0, 0, 960, 540, fill.name())}),
                      slide(second.name(), {}, {shape(0, 0, 960, 540, fill.name())})});
        w.setScreen(target);
        w.move(target->geometry().topLeft() + QPoint(20, 20));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.screen(), target);

        w.startShow(0);
        ZarovUhow* show = openedShow(w);
        QVERIFY(QTest::qWaitForWindowExposed(show));
        QCOMPARE(show->screen(), target);
        QCOMPARE(show->geometry(), target->geometry());

        const QImage shot = show->grab().toImage();
        QCOMPARE(shot.size(), target->size());
        QCOMPARE(shot.pixelColor(band), bg);
        QCOMPARE(shot.pixelColor(otherBand), bg);
        QCOMPARE(shot.pixelColor(shot.rect().center()), fill);

        // The next slide brings its own colour to the bands.
        QVERIFY(press(show, Qt::Key_Right, {}));
        const QImage next = show->grab().toImage();
        QCOMPARE(next.pixelColor(band), second);
        QCOMPARE(next.pixelColor(otherBand), second);
        QCOMPARE(next.pixelColor(next.rect().center()), fill);
    }

    void refitsOnResize() {
        MainWindow w(silent.account);
        setSlides(w, threeSlides());
        w.startShow(0);
        ZarovUhow* show = openedShow(w);
        // The show opens full screen and has to leave that state before it can take a size of its
        // own.
        show->showNormal();
        show->resize(500, 500);
        QTRY_COMPARE(show->size(), QSize(500, 500));
        // The whole slide shows, and nothing beyond its width.
        const QRectF visible = show->mapToScene(show->viewport()->rect()).boundingRect();
        QVERIFY(visible.contains(kSlideRect));
        // In a square window the slide's width is the limit, so spare room may appear above and
        // below but hardly at the sides: at most 2 percent, or about 979 units for 960.
        QVERIFY(visible.width() < kSlideRect.width() * 1.02);
    }

    void editingTheDeckLeavesTheShowAlone() {
        MainWindow w(silent.account);
        const QJsonArray slides = threeSlides();
        setSlides(w, slides);
        w.startShow(0);
        ZarovUhow* show = openedShow(w);

        w.applyTheme(QStringLiteral("#1f1f1f"));
        w.presentation().setCurrentSlide(1);
        w.deleteSlide();
        w.insertRectangle();
        // Makes sure that the edits did change the deck; otherwise the checks below would pass
        // without proving anything.
        QVERIFY(w.presentation().slides() != slides);

        QCOMPARE(show->zarovu, slides);
        QVERIFY(press(show, Qt::Key_Right, {}));
        // Slide 1 has just been deleted from the deck, so this colour can only come from the
        // slides the show took when it opened.
        QCOMPARE(shownBackground(show), backgroundOf(1));
        QVERIFY(press(show, Qt::Key_Right, {}));
        QCOMPARE(show->index, 2);
        QCOMPARE(shownBackground(show), backgroundOf(2));
        QCOMPARE(slideGroup(show)->childItems().size(), 1);
    }

    void escapeLeavesTheWindowAsItWas() {
        MainWindow w(silent.account);
        setSlides(w, threeSlides());
        w.presentation().setCurrentSlide(1);
        w.presentation().select(0);
        // Draws the canvas with element 0 selected, so that the selection checked at the end
        // exists before the show starts.
        w.renderSlide();
        const QJsonObject deck = w.presentation().deck();
        w.showFromCurrent();
        QPointer<ZarovUhow> show = openedShow(w);
        // Moves the show on to index 2, so that a show writing its position back to the window
        // would be noticed below.
        QVERIFY(press(show, Qt::Key_Right, {}));
        QVERIFY(press(show, Qt::Key_Escape, {}));
        QTRY_VERIFY(!show);
        QCOMPARE(w.presentation().currentSlide(), 1);
        QCOMPARE(w.presentation().selectedElement(), 0);
        QCOMPARE(w.presentation().deck(), deck);
        QCOMPARE(w.scene->selectedItems().size(), 1);
        // Canvas items keep their element's index in data(0); the selection must still be on
        // element 0.
        QCOMPARE(w.scene->selectedItems().first()->data(0).toInt(), 0);
    }

private:
    // Belongs to the test object, so it outlives the local windows that are given its account.
    SilentService silent;
};

QTEST_MAIN(TestShow)
#include "tst_show.moc"
