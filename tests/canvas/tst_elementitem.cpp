#include "document/deckreader.h"
#include "render/elementitem.h"
#include "render/picturecache.h"
#include "render/pictureitem.h"
#include "support/elements.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

// Needed to store the enum in a test column and fetch it again.
Q_DECLARE_METATYPE(DrawRules)

namespace {

QJsonObject shaped(const char* shape, double h) {
    return TestElements::with(TestElements::shape(10, 20, 100, h), "shape", shape);
}

// The box an item covers in its own coordinates, whatever its kind.
QRectF boxOf(QGraphicsItem* item) {
    // Rectangles and ellipses hold their place inside their own rect. Other items are placed by
    // pos(), so for them the box is put together from the position and the size of the bounding
    // rectangle.
    if (auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(item))
        return rect->rect();
    if (auto* ellipse = qgraphicsitem_cast<QGraphicsEllipseItem*>(item))
        return ellipse->rect();
    return QRectF(item->pos(), item->boundingRect().size());
}

} // namespace

// The canvas and the show draw through the same builder: shapes alike, and
// these are the places where their rules part.
class TestElementItem : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Shared by all rows. It is declared after dir and so destroyed before the directory is
    // removed.
    PictureCache pictures;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(dir.filePath(QStringLiteral("p.png"))));
    }

    void rules_data() {
        QTest::addColumn<QJsonObject>("element");
        QTest::addColumn<DrawRules>("rules");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<QRectF>("box");

        // Kept as a plain int because a row's values must have exactly the column's type, and Type
        // is an enum; the int() casts below serve the same end.
        const int rect = QGraphicsRectItem::Type;
        const QJsonObject picture{
            {"type", "image"}, {"src", QUrl::fromLocalFile(dir.filePath("p.png")).toString()},
            {"x", 10},         {"y", 20},
            {"w", 100},        {"h", 50}};
        const QJsonObject text{{"type", "text"}, {"text", "t"}, {"x", 10}, {"y", 20}};

        QTest::newRow("ellipse, canvas")
            << shaped("ellipse", 50) << DrawRules::Canvas << int(QGraphicsEllipseItem::Type)
            << QRectF(10, 20, 100, 50);
        QTest::newRow("ellipse, show")
            << shaped("ellipse", 50) << DrawRules::Show << int(QGraphicsEllipseItem::Type)
            << QRectF(10, 20, 100, 50);
        // A line is drawn at least 3 high: heights 0 and 1 both become 3, while 5 stays 5. The
        // added thickness goes downwards, so the top remains at 20.
        QTest::newRow("line of height 0, canvas")
            << shaped("line", 0) << DrawRules::Canvas << rect << QRectF(10, 20, 100, 3);
        QTest::newRow("line of height 0, show")
            << shaped("line", 0) << DrawRules::Show << rect << QRectF(10, 20, 100, 3);
        QTest::newRow("line of height 1, show")
            << shaped("line", 1) << DrawRules::Show << rect << QRectF(10, 20, 100, 3);
        QTest::newRow("line of height 5, show")
            << shaped("line", 5) << DrawRules::Show << rect << QRectF(10, 20, 100, 5);
        // The extent of text depends on the fonts installed, so the null rectangle tells rules()
        // to skip the box check.
        QTest::newRow("text, show")
            << text << DrawRules::Show << int(QGraphicsTextItem::Type) << QRectF();
        // Exactly 100 by 50: without selection there is no half-unit margin around the picture.
        QTest::newRow("picture, show") << picture << DrawRules::Show
                                       << int(QGraphicsPixmapItem::Type) << QRectF(10, 20, 100, 50);
    }

    void rules() {
        QFETCH(QJsonObject, element);
        QFETCH(DrawRules, rules);
        QFETCH(int, itemType);
        QFETCH(QRectF, box);
        // An index of 7 cannot be mistaken for a default of 0 when data(0) is read back.
        const std::unique_ptr<QGraphicsItem> item(buildElementItem(element, 7, rules, pictures));
        QVERIFY(item);
        QCOMPARE(item->type(), itemType);
        if (!box.isNull())
            QCOMPARE(boxOf(item.get()), box);
        if (rules == DrawRules::Canvas) {
            QCOMPARE(item->flags(), QGraphicsItem::ItemIsSelectable);
            QCOMPARE(item->data(0), QVariant(7));
        } else {
            QCOMPARE(item->flags(), QGraphicsItem::GraphicsItemFlags());
            // Data that was never set reads as an invalid QVariant, which differs from a stored
            // index of 0.
            QVERIFY(!item->data(0).isValid());
        }
    }

    void fontSize_data() {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("drawn");
        QTest::newRow("as stored") << 30.0 << 30.0;
        // Laying out text this large would take seconds and show nothing
        // more than a glyph far taller than the slide.
        QTest::newRow("beyond any slide") << 1e300 << kMaxDrawnFontSize;
    }

    // A usual size must pass through unchanged, and only one beyond the limit is brought down to
    // kMaxDrawnFontSize.
    void fontSize() {
        QFETCH(double, size);
        QFETCH(double, drawn);
        const QJsonObject text{
            {"type", "text"}, {"text", "t"}, {"style", QJsonObject{{"size", size}}}};
        const std::unique_ptr<QGraphicsItem> item(
            buildElementItem(text, 0, DrawRules::Canvas, pictures));
        QCOMPARE(qgraphicsitem_cast<QGraphicsTextItem*>(item.get())->font().pointSizeF(), drawn);
    }

    // A picture that cannot be shown stays in reach on the canvas as a
    // placeholder over its box, and the show draws the same placeholder.
    void unreadablePicture_data() {
        // Each reason has its own wording: a missing file and a directory are named by local path,
        // and a source that is no file URL is quoted as it was given.
        QTest::addColumn<QString>("src");
        QTest::addColumn<QString>("tip");
        const QString missing = dir.filePath(QStringLiteral("gone.png"));
        QTest::newRow("missing file") << QUrl::fromLocalFile(missing).toString()
                                      << QStringLiteral("Picture file missing: ") + missing;
        QTest::newRow("not a file URL")
            << QStringLiteral("http://127.0.0.1:9/p.png")
            << QStringLiteral(
                   "Picture not shown: “http://127.0.0.1:9/p.png” is not a file on this computer");
        QTest::newRow("a directory")
            << QUrl::fromLocalFile(dir.path()).toString()
            << QStringLiteral("Picture not shown: %1 is not a picture that can be shown")
                   .arg(dir.path());
    }

    void unreadablePicture() {
        QFETCH(QString, src);
        QFETCH(QString, tip);
        const QJsonObject picture{{"type", "image"}, {"src", src}, {"x", 10},
                                  {"y", 20},         {"w", 100},   {"h", 50}};
        const std::unique_ptr<QGraphicsItem> shown(
            buildElementItem(picture, 3, DrawRules::Show, pictures));
        auto* inShow = dynamic_cast<PictureItem*>(shown.get());
        QVERIFY(inShow);
        QVERIFY(inShow->isMissing());
        QCOMPARE(inShow->flags(), QGraphicsItem::GraphicsItemFlags());
        QVERIFY(!inShow->data(0).isValid());

        const std::unique_ptr<QGraphicsItem> item(
            buildElementItem(picture, 3, DrawRules::Canvas, pictures));
        auto* placeholder = dynamic_cast<PictureItem*>(item.get());
        QVERIFY(placeholder);
        QVERIFY(placeholder->isPlaceholder());
        QCOMPARE(placeholder->flags(), QGraphicsItem::ItemIsSelectable);
        QCOMPARE(placeholder->data(0), QVariant(3));
        QCOMPARE(placeholder->toolTip(), tip);
        QCOMPARE(placeholder->sceneBoundingRect(),
                 QRectF(10, 20, 100, 50).adjusted(-0.5, -0.5, 0.5, 0.5));
        QVERIFY(placeholder->contains(QPointF(50, 25)));
    }

    void unknownTypeBuildsNothing_data() {
        QTest::addColumn<DrawRules>("rules");
        QTest::newRow("canvas") << DrawRules::Canvas;
        QTest::newRow("show") << DrawRules::Show;
    }

    void unknownTypeBuildsNothing() {
        QFETCH(DrawRules, rules);
        QVERIFY(!buildElementItem(QJsonObject{{"type", "chart"}}, 0, rules, pictures));
        QVERIFY(!buildElementItem(QJsonObject{}, 0, rules, pictures));
    }
    // An empty layout box shows its prompt on the canvas only, as a grey
    // child that takes no clicks, and draws nothing anywhere else; a box with
    // text, or a prompt that is no string, is an ordinary box.
    void prompts_data() {
        QTest::addColumn<QJsonObject>("element");
        QTest::addColumn<DrawRules>("rules");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QString>("shown");
        const QJsonObject empty = TestElements::with(
            TestElements::with(TestElements::placed("text", 60, 30, 840, 90), "text", ""), "prompt",
            "Click to add title");
        QTest::newRow("canvas") << empty << DrawRules::Canvas << true << "Click to add title";
        QTest::newRow("show") << empty << DrawRules::Show << false << QString();
        QTest::newRow("export") << empty << DrawRules::Export << false << QString();
        QTest::newRow("typed into")
            << TestElements::with(empty, "text", "Results") << DrawRules::Show << true << QString();
        QTest::newRow("no text member")
            << TestElements::with(TestElements::placed("text", 0, 0, 100, 40), "prompt", "Hi")
            << DrawRules::Canvas << true << "Hi";
        QTest::newRow("a bulleted body")
            << TestElements::with(
                   empty, "paragraphs",
                   QJsonArray{QJsonObject{{"list", "bullet"},
                                          {"runs", QJsonArray{QJsonObject{{"text", ""}}}}}})
            << DrawRules::Canvas << true << "Click to add title";
        QTest::newRow("prompt of another type")
            << TestElements::with(empty, "prompt", 7) << DrawRules::Show << true << QString();
        QTest::newRow("a long prompt is cut")
            << TestElements::with(empty, "prompt", QString(5000, 'x')) << DrawRules::Canvas << true
            << QString(200, 'x');
        QTest::newRow("a shape has none")
            << TestElements::with(TestElements::shape(0, 0, 10, 10), "prompt", "Hi")
            << DrawRules::Show << true << QString();
    }
    void prompts() {
        QFETCH(QJsonObject, element);
        QFETCH(DrawRules, rules);
        QFETCH(QString, shown);
        std::unique_ptr<QGraphicsItem> item(buildElementItem(element, 0, rules, pictures));
        QTEST(bool(item), "drawn");
        if (!item)
            return;
        const QList<QGraphicsItem*> children = item->childItems();
        QCOMPARE(children.size(), shown.isEmpty() ? 0 : 1);
        if (shown.isEmpty())
            return;
        auto* prompt = dynamic_cast<QGraphicsTextItem*>(children.first());
        QVERIFY(prompt);
        QCOMPARE(prompt->toPlainText(), shown);
        QCOMPARE(prompt->flags(), QGraphicsItem::GraphicsItemFlags());
        QCOMPARE(prompt->acceptedMouseButtons(), Qt::NoButton);
        QCOMPARE(prompt->scenePos(), item->scenePos());
        QCOMPARE(prompt->defaultTextColor(), QColor(0x9a, 0x9a, 0x9a));
        QCOMPARE(prompt->font(), static_cast<QGraphicsTextItem*>(item.get())->font());
    }
};

QTEST_MAIN(TestElementItem)
#include "tst_elementitem.moc"
