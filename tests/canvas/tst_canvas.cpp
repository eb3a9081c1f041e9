#include "slidefixture.h"
#include "support/elements.h"
#include "support/silentservice.h"

#include "window/canvasview.h"
#include "window/mainwindow.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QListWidget>
#include <QPen>
#include <QSignalSpy>
#include <QTest>

using namespace SlideFixture;

namespace {

// Expected where an element has no usable fill. A fill that is a string but does not parse gives
// an invalid colour instead, as the last row of shapes_data shows.
const QColor kDefaultFill(0xc4, 0x3e, 0x1c);

using TestElements::shape;
using TestElements::with;

// Sets the whole "style", so an earlier one is replaced and not merged.
QJsonObject filled(QJsonObject element, const char* fill) {
    return with(std::move(element), "style", QJsonObject{{"fill", fill}});
}

// A 20 by 20 shape with the given "style".
QJsonObject square(const QJsonValue& style) {
    // Takes any JSON value, so that a row can also pass a style that is no object.
    return with(shape(0, 0, 20, 20), "style", style);
}

// A text box "Hi" with the given "style".
QJsonObject hi(const QJsonObject& style) {
    return QJsonObject{{"type", "text"}, {"text", "Hi"}, {"style", style}};
}

// "h" plays no part in a text box.
QJsonObject styledText() {
    const QJsonObject style{{"size", 40}, {"bold", true}, {"color", "#112233"}};
    return QJsonObject{{"type", "text"}, {"text", "Hi"}, {"x", 12.5},     {"y", 30},
                       {"w", 200},       {"h", 999},     {"style", style}};
}

// An element of each kind that draws nothing, a picture that cannot be
// shown, then a text box and a shape.
QJsonObject gappedSlide() {
    // The place in this list is the element's index: 0 and 1 draw nothing, 2 is the text, 3 the
    // picture and 4 the ellipse. indicesKeepTheirGapsAndOrder compares these numbers.
    return slideOf({
        QJsonObject{{"type", "video"}, {"src", "file:///tmp/clip.mp4"}},
        QJsonObject{{"x", 10}, {"text", "no type"}},
        QJsonObject{{"type", "text"}, {"text", "kept"}},
        QJsonObject{{"type", "image"}, {"src", "/tmp/not-a-url.png"}, {"w", 10}, {"h", 10}},
        with(shape(5, 5, 50, 50), "shape", "ellipse"),
    });
}

// Filled areas on a dark background, far enough apart to probe one by one.
QJsonObject pixelSlide() {
    // The boxes span x 100 to 300 and 400 to 600 at y 100 to 200, and the line starts at y 300.
    // The points probed in pixels() follow from these numbers.
    return with(slideOf({
                    shape(100, 100, 200, 100),
                    filled(with(shape(400, 100, 200, 100), "shape", "ellipse"), "#00ff00"),
                    filled(with(shape(100, 300, 400, 0), "shape", "line"), "#0000ff"),
                }),
                "bg", "#202020");
}

// Two slides whose element 0 sits in the same place.
QJsonArray twoSlides() {
    // Has no style, so its font size starts from the default of 24, which selectionSurvivesARedraw
    // counts up from.
    const QJsonObject second{
        {"type", "text"}, {"text", "second"}, {"x", 600}, {"y", 200}, {"w", 100}};
    // Only the first slide names a transition; transitionLabel needs one slide with and one
    // without.
    return {with(slideOf({shape(400, 200, 100, 100), second}), "transition", "Fade"),
            slideOf({shape(400, 200, 100, 100)})};
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    void background_data() {
        QTest::addColumn<QJsonObject>("slide");
        QTest::addColumn<QColor>("colour");
        // This slide lacks even the "elements" member, and the background is still drawn.
        QTest::newRow("no bg, no elements") << QJsonObject{} << QColor(Qt::white);
        QTest::newRow("bg of another kind") << QJsonObject{{"bg", 7}} << QColor(Qt::white);
        QTest::newRow("hex bg") << QJsonObject{{"bg", "#123456"}} << QColor(0x12, 0x34, 0x56);
        QTest::newRow("svg name") << QJsonObject{{"bg", "navy"}} << QColor(0, 0, 0x80);
    }

    void background() {
        QFETCH(QJsonObject, slide);
        QFETCH(QColor, colour);
        MainWindow w(silent.account);
        show(w, {slide});
        const QList<QGraphicsItem*> items = w.scene->items();
        // With no elements the background is the only item in the scene.
        QCOMPARE(items.size(), 1);
        auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(items.first());
        QVERIFY(rect);
        QCOMPARE(rect->rect(), QRectF(0, 0, 960, 540));
        QCOMPARE(rect->pen().style(), Qt::NoPen);
        QCOMPARE(rect->brush().style(), Qt::SolidPattern);
        QCOMPARE(rect->brush().color(), colour);
        // Without flags the background cannot be selected, so a click on it clears the selection,
        // and itemFor can tell it from an element.
        QCOMPARE(rect->flags(), QGraphicsItem::GraphicsItemFlags());
        QVERIFY(!rect->data(0).isValid());
    }

    void shapes_data() {
        QTest::addColumn<QJsonObject>("element");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<QColor>("fill");
        const int rect = QGraphicsRectItem::Type;
        const int ellipse = QGraphicsEllipseItem::Type;

        QTest::newRow("no shape, no style")
            << shape(10, 20, 100, 50) << rect << QRectF(10, 20, 100, 50) << kDefaultFill;
        // A word the canvas does not know falls back to the rectangle.
        QTest::newRow("unknown shape word") << with(shape(0, 0, 30, 40), "shape", "star") << rect
                                            << QRectF(0, 0, 30, 40) << kDefaultFill;
        QTest::newRow("ellipse") << filled(with(shape(1.5, 2, 60, 30), "shape", "ellipse"),
                                           "#00ff00")
                                 << ellipse << QRectF(1.5, 2, 60, 30) << QColor(Qt::green);
        // With "h" missing the height reads as 0, and the line is drawn as a rectangle 3 units
        // high so that it can be seen.
        QTest::newRow("line of height 0")
            << QJsonObject{{"type", "shape"}, {"shape", "line"}, {"x", 5}, {"y", 6}, {"w", 300}}
            << rect << QRectF(5, 6, 300, 3) << kDefaultFill;
        // A line with a height of its own keeps it: 10 stays 10.
        QTest::newRow("line of height 10") << with(shape(0, 0, 300, 10), "shape", "line") << rect
                                           << QRectF(0, 0, 300, 10) << kDefaultFill;
        // Values of the wrong kind count as missing: the shape 1 gives a rectangle, and the string
        // "10" gives x 0 and not 10.
        QTest::newRow("numbers and shape of another kind")
            << QJsonObject{{"type", "shape"}, {"shape", 1}, {"x", "10"}, {"w", 20}, {"h", 20}}
            << rect << QRectF(0, 0, 20, 20) << kDefaultFill;
        QTest::newRow("style of another kind")
            << square(QJsonValue("#00ff00")) << rect << QRectF(0, 0, 20, 20) << kDefaultFill;
        QTest::newRow("short hex fill") << square(QJsonObject{{"fill", "#f00"}}) << rect
                                        << QRectF(0, 0, 20, 20) << QColor(Qt::red);
        // Expects an invalid colour, not the default fill: the default stands in for a missing
        // fill only, not for one that cannot be read.
        QTest::newRow("colour that does not parse")
            << square(QJsonObject{{"fill", "reddish"}}) << rect << QRectF(0, 0, 20, 20) << QColor();
    }

    void shapes() {
        QFETCH(QJsonObject, element);
        QFETCH(int, itemType);
        QFETCH(QRectF, box);
        QFETCH(QColor, fill);
        MainWindow w(silent.account);
        show(w, {slideOf({element})});
        QGraphicsItem* item = itemFor(w.scene, 0);
        QVERIFY(item);
        QCOMPARE(item->type(), itemType);
        // Both item types derive from this class, and the check of type() above has ruled out
        // others, so the cast holds.
        auto* shape = static_cast<QAbstractGraphicsShapeItem*>(item);
        // rect() is not part of the common base class, so each type has to be asked for its own.
        const QRectF drawn = itemType == QGraphicsRectItem::Type
                                 ? static_cast<QGraphicsRectItem*>(item)->rect()
                                 : static_cast<QGraphicsEllipseItem*>(item)->rect();
        QCOMPARE(drawn, box);
        // A shape carries its place in its rectangle and stays at the origin, whereas a text box
        // is moved by its position.
        QCOMPARE(item->pos(), QPointF(0, 0));
        QCOMPARE(shape->pen().style(), Qt::NoPen);
        QCOMPARE(shape->brush().style(), Qt::SolidPattern);
        QCOMPARE(shape->brush().color(), fill);
        // Compares all flags, so an item that could also be dragged by the scene itself would fail
        // here.
        QCOMPARE(item->flags(), QGraphicsItem::ItemIsSelectable);
    }

    void text_data() {
        QTest::addColumn<QJsonObject>("element");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QColor>("colour");

        // The width of 0 shows that a missing "w" is passed on as 0; a text item whose width was
        // never set reports -1.
        QTest::newRow("no style, no w")
            << QJsonObject{{"type", "text"}, {"text", "Hi"}} << QPointF(0, 0) << 0.0 << 24.0
            << int(QFont::Normal) << QColor(Qt::black);
        QTest::newRow("styled") << styledText() << QPointF(12.5, 30) << 200.0 << 40.0
                                << int(QFont::Bold) << QColor(0x11, 0x22, 0x33);
        // The string "true" is not bold, and the string "9" is no size, so the default of 24
        // points applies.
        QTest::newRow("bold that is not JSON true")
            << hi(QJsonObject{{"bold", "true"}, {"size", "9"}}) << QPointF(0, 0) << 0.0 << 24.0
            << int(QFont::Normal) << QColor(Qt::black);
        // Two digits are too few for a hex colour, so the result is invalid and not the default
        // black.
        QTest::newRow("colour that does not parse")
            << hi(QJsonObject{{"color", "#12"}}) << QPointF(0, 0) << 0.0 << 24.0
            << int(QFont::Normal) << QColor();
    }

    void text() {
        QFETCH(QJsonObject, element);
        QFETCH(QPointF, pos);
        QFETCH(double, width);
        QFETCH(double, points);
        QFETCH(int, weight);
        QFETCH(QColor, colour);
        MainWindow w(silent.account);
        show(w, {slideOf({element})});
        // The cast gives nullptr for a missing item as well as for one of another type, so one
        // check covers both.
        auto* item = qgraphicsitem_cast<QGraphicsTextItem*>(itemFor(w.scene, 0));
        QVERIFY(item);
        QCOMPARE(item->toPlainText(), QStringLiteral("Hi"));
        QCOMPARE(item->pos(), pos);
        QCOMPARE(item->textWidth(), width);
        QCOMPARE(item->font().pointSizeF(), points);
        QCOMPARE(item->font().weight(), weight);
        QCOMPARE(item->font().family(), QFont().family());
        QCOMPARE(item->defaultTextColor(), colour);
        QCOMPARE(item->flags(), QGraphicsItem::ItemIsSelectable);
    }

    // Set as HTML, the markup would read back as "not bold &"; getting it back in full shows that
    // it was taken literally.
    void textIsPlain() {
        MainWindow w(silent.account);
        const QString markup = QStringLiteral("<b>not bold</b> &amp;");
        show(w, {slideOf({QJsonObject{{"type", "text"}, {"text", markup}}})});
        auto* item = qgraphicsitem_cast<QGraphicsTextItem*>(itemFor(w.scene, 0));
        QVERIFY(item);
        QCOMPARE(item->toPlainText(), markup);
    }

    void indicesKeepTheirGapsAndOrder() {
        MainWindow w(silent.account);
        show(w, {gappedSlide()});
        // Descending order lists the topmost item first, so later elements are expected ahead of
        // earlier ones and the background comes last.
        const QList<QGraphicsItem*> items = w.scene->items(Qt::DescendingOrder);
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0]->type(), int(QGraphicsEllipseItem::Type));
        // The stored number is the index in the deck, not a count of drawn items, which would make
        // the ellipse 2. Commands use it to find the element, so gaps must not shift it.
        QCOMPARE(items[0]->data(0), QVariant(4));
        // A picture that cannot be shown stays in reach as a placeholder.
        QCOMPARE(items[1]->type(), int(QGraphicsPixmapItem::Type));
        QCOMPARE(items[1]->data(0), QVariant(3));
        QCOMPARE(items[2]->type(), int(QGraphicsTextItem::Type));
        QCOMPARE(items[2]->data(0), QVariant(2));
        // The bounding rectangle is exactly the slide because there is no outline to widen it.
        QCOMPARE(items[3]->boundingRect(), QRectF(0, 0, 960, 540));
        // The elements that draw nothing stay in the Deck.
        QCOMPARE(w.presentation().slides().at(0)["elements"].toArray().size(), 5);
    }

    void pixels() {
        MainWindow w(silent.account);
        show(w, {pixelSlide()});
        const QImage image = renderScene(w.scene);
        const QColor bg(0x20, 0x20, 0x20);
        auto at = [&](int x, int y) { return image.pixelColor(x, y); };

        QCOMPARE(at(5, 5), bg);
        QCOMPARE(at(955, 535), bg);
        // The rectangle fills its box exactly, with no outline.
        QCOMPARE(at(100, 100), kDefaultFill);
        // The box runs from 100 to 300 across and 100 to 200 down, so (299, 199) is the last pixel
        // inside it and x 300 is background again.
        QCOMPARE(at(299, 199), kDefaultFill);
        QCOMPARE(at(200, 150), kDefaultFill);
        QCOMPARE(at(300, 150), bg);
        QCOMPARE(at(99, 150), bg);
        // The ellipse leaves the corners of its box to the background.
        QCOMPARE(at(500, 150), QColor(Qt::green));
        // Just inside two opposite corners of the box from (400, 100) to (600, 200); a rectangle
        // drawn by mistake would make them green.
        QCOMPARE(at(401, 101), bg);
        QCOMPARE(at(598, 198), bg);
        // A line of height 0 is drawn 3 units high.
        for (int y = 300; y < 303; ++y)
            QCOMPARE(at(300, y), QColor(Qt::blue));
        // The rows just above and below are background, so the line grows downwards from its y and
        // covers 300 to 302 only.
        QCOMPARE(at(300, 299), bg);
        QCOMPARE(at(300, 303), bg);
    }

    void selectionSurvivesARedraw() {
        MainWindow w(silent.account);
        show(w, twoSlides());
        // Selecting the item in the scene is enough: the canvas passes its index on to the
        // presentation, as a click would.
        itemFor(w.scene, 1)->setSelected(true);
        QCOMPARE(w.presentation().selectedElement(), 1);

        // Each command redraws; the second applies to the same element
        // without a new click.
        for (int size : {28, 32}) {
            w.withSelEl([](QJsonObject& el) {
                QJsonObject style = el["style"].toObject();
                // The first pass finds no size and makes 24 + 4 = 28, the second reads 28 and
                // makes 32.
                style["size"] = style["size"].toDouble(24) + 4;
                // toObject() returned a copy, so the change reaches the element only when it is
                // put back.
                el["style"] = style;
            });
            QCOMPARE(w.presentation().selectedElement(), 1);
            // Looked up again in each pass, because a pointer from before the redraw may belong to
            // an item that is gone.
            QGraphicsItem* text = itemFor(w.scene, 1);
            QVERIFY(text->isSelected());
            QCOMPARE(w.scene->selectedItems().size(), 1);
            QCOMPARE(static_cast<QGraphicsTextItem*>(text)->font().pointSizeF(), double(size));
        }
        // The flag has to be down again once the redraws are over.
        QVERIFY(!w.canvas->isRendering());
    }

    void selectionWithoutAnItem_data() {
        QTest::addColumn<QJsonArray>("elements");
        QTest::addColumn<int>("selected");
        const QJsonObject nothing{{"type", "video"}};
        QTest::newRow("index past the end") << QJsonArray{shape(0, 0, 9, 9)} << 1;
        // The background's empty data reads as 0 too.
        QTest::newRow("element 0 draws nothing") << QJsonArray{nothing, shape(0, 0, 9, 9)} << 0;
    }

    void selectionWithoutAnItem() {
        QFETCH(QJsonArray, elements);
        QFETCH(int, selected);
        MainWindow w(silent.account);
        show(w, {slideOf(elements)});
        // Set directly in the presentation, because there is no item to click. The index is kept,
        // but no other item may be shown as selected in its place.
        w.presentation().select(selected);
        QCOMPARE(w.presentation().selectedElement(), selected);
        QVERIFY(w.scene->selectedItems().isEmpty());
    }

    // Closing takes the scene and its selected item away, which deselects
    // it: the presentation must not hear of that as the user's choice, so
    // it closes with the selection it had, without an edit or a step to undo.
    void windowWithASelectionCloses() {
        auto* w = new MainWindow(silent.account);
        show(*w, twoSlides());
        itemFor(w->scene, 1)->setSelected(true);
        QCOMPARE(w->presentation().selectedElement(), 1);
        const Presentation& presentation = w->presentation();
        QSignalSpy selections(&presentation, &Presentation::selectionChanged);
        QSignalSpy edits(&presentation, &Presentation::deckChanged);
        QSignalSpy undoSteps(&presentation, &Presentation::undoStateChanged);
        int selectedWhileClosing = -2;
        connect(w->canvas, &QObject::destroyed, this,
                [&] { selectedWhileClosing = presentation.selectedElement(); });
        delete w;
        QCOMPARE(selectedWhileClosing, 1);
        QCOMPARE(selections.count(), 0);
        QCOMPARE(edits.count(), 0);
        QCOMPARE(undoSteps.count(), 0);
    }

    void clicksSelectAndClear() {
        MainWindow w(silent.account);
        w.resize(1500, 900);
        show(w, twoSlides());
        w.show();
        // Mouse events need a window that is on screen and laid out, and mapFromScene depends on
        // that layout.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget* viewport = w.view->viewport();

        // Inside the shape, whose box runs from (400, 200) to (500, 300).
        QTest::mouseClick(viewport, Qt::LeftButton, {}, w.view->mapFromScene(450, 250));
        QCOMPARE(w.presentation().selectedElement(), 0);
        QVERIFY(itemFor(w.scene, 0)->isSelected());

        // Outside both elements, so only the background, which cannot be selected, is hit.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, w.view->mapFromScene(200, 450));
        QCOMPARE(w.presentation().selectedElement(), -1);
        QVERIFY(w.scene->selectedItems().isEmpty());
    }

    void pickingAnotherSlideClearsTheSelection() {
        MainWindow w(silent.account);
        show(w, twoSlides());
        // Fills the list first, since row 1 has to exist before it can be made current.
        w.renderList();
        itemFor(w.scene, 0)->setSelected(true);
        // Makes sure there is a selection to lose; otherwise the -1 below would prove nothing.
        QCOMPARE(w.presentation().selectedElement(), 0);

        w.slideList->setCurrentRow(1);
        QCOMPARE(w.presentation().currentSlide(), 1);
        QCOMPARE(w.presentation().selectedElement(), -1);
        // The new slide has an element 0 too; it is not selected.
        QVERIFY(itemFor(w.scene, 0));
        QVERIFY(w.scene->selectedItems().isEmpty());
    }

    void transitionLabel() {
        MainWindow w(silent.account);
        w.transLabel = nullptr; // as in a window whose ribbon has no label
        show(w, twoSlides());
        // The slide is drawn in full without the label: the background, the shape and the text.
        QCOMPARE(w.scene->items().size(), 3);

        w.transLabel = new QLabel(&w);
        // The deck was shown before the label existed, so only a new redraw can fill it.
        w.renderSlide();
        QCOMPARE(w.transLabel->text(), QStringLiteral("Transition: Fade"));
        w.presentation().setCurrentSlide(1);
        w.renderSlide();
        QCOMPARE(w.transLabel->text(), QStringLiteral("Transition: None"));
    }

private:
    // A member, so it outlives the windows, which each test creates and destroys itself.
    SilentService silent;
};

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
