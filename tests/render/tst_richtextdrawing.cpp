#include "render/picturecache.h"
#include "render/richtextdocument.h"
#include "render/slideitems.h"
#include "render/textfonts.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGraphicsScene>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

QJsonObject parse(const char* json) {
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

QJsonObject textSlide(const QJsonArray& elements) {
    return QJsonObject{{"bg", "#ffffff"}, {"elements", elements}};
}

// A slide as an exported page draws it, one pixel a slide unit.
QImage drawn(const QJsonObject& slide) {
    PictureCache pictures;
    QGraphicsScene scene(kSlideRect);
    SlideItems items = buildSlideItems(slide, DrawRules::Export, pictures);
    scene.addItem(items.background);
    for (QGraphicsItem* item : items.elements)
        scene.addItem(item);
    QImage image(960, 540, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    scene.render(&painter, kSlideRect, kSlideRect);
    return image;
}

// How many pixels in rect are close to colour.
int pixelsNear(const QImage& image, const QRect& rect, QColor colour) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) < 60 && qAbs(c.green() - colour.green()) < 60 &&
                qAbs(c.blue() - colour.blue()) < 60)
                ++n;
        }
    return n;
}

// The leftmost and rightmost columns with ink darker than mid-grey.
std::pair<int, int> inkColumns(const QImage& image, const QRect& rect) {
    int left = rect.right(), right = rect.left();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

// Plain text boxes as every deck before rich text has them.
const char* kPlainSlides[][2] = {
    {"default", R"([{"type": "text", "x": 40, "y": 40, "w": 400, "h": 80, "text": "Quarterly"}])"},
    {"styled", R"([{"type": "text", "x": 60, "y": 100, "w": 500, "h": 200,
        "text": "Bold red heading", "style": {"size": 44, "bold": true, "color": "#c43e1c"}}])"},
    {"wrapped lines", R"([{"type": "text", "x": 100, "y": 20, "w": 240, "h": 60,
        "text": "A long line that wraps inside its narrow box\nand a second paragraph\n\nafter a gap",
        "style": {"size": 20}}])"},
    {"markup shows literally", R"([{"type": "text", "x": 10, "y": 300, "w": 900, "h": 60,
        "text": "<b>not bold</b> &amp; <i>not italic</i>", "style": {"size": 30}}])"},
    {"stale paragraphs", R"([{"type": "text", "x": 50, "y": 50, "w": 600, "h": 80,
        "text": "Changed elsewhere", "paragraphs": [{"runs": [{"text": "Before", "bold": true}],
        "list": "bullet"}]}])"},
};

QString referencePath(const QString& name) {
    return QStringLiteral(ZAROVU_RENDER_TESTS "/plain/") % QString(name).replace(' ', '-') %
           QStringLiteral(".png");
}

const char* kList = R"({"type": "text", "x": 100, "y": 40, "w": 700, "h": 400,
    "text": "Red item\nSecond\nSub item\nBetween\nFirst again",
    "paragraphs": [
      {"runs": [{"text": "Red item", "color": "#ff0000", "size": 40}], "list": "bullet"},
      {"runs": [{"text": "Second"}], "list": "number"},
      {"runs": [{"text": "Sub item"}], "list": "number", "level": 1},
      {"runs": [{"text": "Between"}]},
      {"runs": [{"text": "First again"}], "list": "number"}]})";

const char* kAligned = R"({"type": "text", "x": 100, "y": 100, "w": 600, "h": 60,
    "text": "Right", "style": {"align": "right", "size": 30}})";

const char* kOverflow = R"({"type": "text", "x": 100, "y": 100, "w": 300, "h": 80,
    "text": "Far too much text for this small box, which shrinks it until the whole of it fits",
    "style": {"size": 40, "fit": "shrink"}})";

const char* kHostile = R"({"type": "text", "x": 10, "y": 10, "w": 500, "h": 200,
    "text": "x\ny\nz", "paragraphs": [
      {"runs": [{"text": "x", "link": "javascript:void", "font": "Nowhere Sans"}],
       "list": "bullet", "level": 1e9},
      {"runs": [{"text": "y", "color": "not a colour"}], "list": "star", "level": -3},
      {"runs": [{"text": "z", "size": -5}], "list": "number", "level": "deep"}]})";

const char* kHuge = R"({"type": "text", "x": 10, "y": 10, "w": 500, "h": 200, "text": "ab",
    "style": {"lineSpacing": 5, "fit": "shrink", "size": 1e9},
    "paragraphs": [{"runs": [{"text": "a", "size": 3999}, {"text": "b"}]}]})";

} // namespace

class TestRichTextDrawing : public QObject {
    Q_OBJECT

private slots:
    // Decks without rich text draw exactly as they did before rich text:
    // the images were made by the renderer before it knew of it. Set
    // ZAROVU_WRITE_REFERENCES to make them again.
    void plainDecksDrawAsBefore_data() {
        QTest::addColumn<QByteArray>("elements");
        for (const auto& row : kPlainSlides)
            QTest::newRow(row[0]) << QByteArray(row[1]);
    }
    void plainDecksDrawAsBefore() {
        QFETCH(QByteArray, elements);
        const QImage image = drawn(textSlide(QJsonDocument::fromJson(elements).array()))
                                 .convertToFormat(QImage::Format_RGB32);
        const QString path = referencePath(QTest::currentDataTag());
        if (qEnvironmentVariableIsSet("ZAROVU_WRITE_REFERENCES")) {
            QVERIFY(image.save(path));
            return;
        }
        const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!reference.isNull(), qPrintable(path));
        QCOMPARE(image, reference);
    }

    // Hostile and odd decks draw, within the box's bounds where they fit,
    // without a hang: 10,000 runs, a huge level, an unknown list kind, a
    // script link, a missing font, a mismatched text.
    void hostileDecksDraw_data() {
        QTest::addColumn<QJsonObject>("element");
        QJsonArray runs;
        QString text;
        for (int i = 0; i < 10000; ++i) {
            runs.append(QJsonObject{{"text", "w "}, {"bold", i % 2 == 0}, {"size", 8 + i % 30}});
            text += "w ";
        }
        QTest::newRow("10,000 runs")
            << QJsonObject{{"type", "text"},
                           {"x", 0},
                           {"y", 0},
                           {"w", 960},
                           {"h", 540},
                           {"text", text},
                           {"style", QJsonObject{{"fit", "shrink"}}},
                           {"paragraphs", QJsonArray{QJsonObject{{"runs", runs}}}}};
        QTest::newRow("hostile values") << parse(kHostile);
        QTest::newRow("huge sizes") << parse(kHuge);
    }
    void hostileDecksDraw() {
        QFETCH(QJsonObject, element);
        QElapsedTimer timer;
        timer.start();
        const QImage image = drawn(textSlide({element}));
        QVERIFY(!image.isNull());
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
    }

    void listsNumberAndIndent() {
        QTextDocument doc;
        layOutElementText(doc, parse(kList));
        QList<QTextBlock> blocks;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            blocks.append(b);
        QCOMPARE(blocks.size(), 5);
        QVERIFY(blocks[0].textList());
        QCOMPARE(bulletStyleOf(blocks[0].textList()->format()), QTextListFormat::ListDisc);
        QCOMPARE(blocks[1].textList()->itemText(blocks[1]), "1.");
        QCOMPARE(blocks[2].textList()->format().indent(), 2);
        QCOMPARE(blocks[2].textList()->itemText(blocks[2]), "1.");
        QVERIFY(!blocks[3].textList());
        // A paragraph outside the list starts the numbering again.
        QCOMPARE(blocks[4].textList()->itemText(blocks[4]), "1.");
        // The bullet takes its item's size and colour, hanging left of the text.
        QCOMPARE(blocks[0].charFormat().foreground().color(), QColor("#ff0000"));
        QCOMPARE(blocks[0].charFormat().fontPointSize(), 40.0);
        const QImage image = drawn(textSlide({parse(kList)}));
        const QRect text = doc.documentLayout()->blockBoundingRect(blocks[0]).toRect();
        const int indent = int(doc.indentWidth());
        QVERIFY(pixelsNear(image, QRect(100, 40 + text.top(), indent, text.height()), Qt::red) >
                20);
    }

    void alignmentMovesTheText() {
        const QImage image = drawn(textSlide({parse(kAligned)}));
        const auto [left, right] = inkColumns(image, QRect(100, 100, 600, 60));
        QVERIFY2(left > 450, qPrintable(QString::number(left)));
        QVERIFY(right > 650);
    }

    void shrinkFitsTheBox() {
        QTextDocument doc;
        const double scale = layOutElementText(doc, parse(kOverflow));
        QVERIFY(scale < 1);
        QVERIFY(doc.size().height() <= 80);
        QJsonObject unfitted = parse(kOverflow);
        unfitted.insert("style", QJsonObject{{"size", 40}});
        QTextDocument plain;
        QCOMPARE(layOutElementText(plain, unfitted), 1.0);
        QVERIFY(plain.size().height() > 80);
    }

    void missingFontHasACloseSubstitute() {
        QVERIFY(!isFontInstalled("Nowhere Serif Pro"));
        const QStringList families = drawnFamilies("Nowhere Serif Pro");
        QCOMPARE(families.size(), 2);
        QVERIFY(isFontInstalled(families[1]));
        const QString installed = QFontDatabase::families().value(0);
        QCOMPARE(drawnFamilies(installed), QStringList{installed});
    }

    // What the editor reads back is what was written, run for run.
    void documentRoundTrip() {
        const QJsonObject element = parse(kList);
        const QList<TextParagraph> paragraphs = paragraphsOf(element);
        for (double scale : {1.0, 0.75}) {
            QTextDocument doc;
            writeRichDocument(doc, paragraphs, scale);
            const QList<TextParagraph> back = readRichDocument(doc, scale);
            QCOMPARE(back.size(), paragraphs.size());
            for (qsizetype i = 0; i < back.size(); ++i) {
                QCOMPARE(back[i].list, paragraphs[i].list);
                QCOMPARE(back[i].level, paragraphs[i].level);
                QCOMPARE(back[i].runs.size(), paragraphs[i].runs.size());
                for (qsizetype r = 0; r < back[i].runs.size(); ++r) {
                    QCOMPARE(back[i].runs[r].text, paragraphs[i].runs[r].text);
                    QVERIFY(back[i].runs[r].sameLook(paragraphs[i].runs[r]));
                }
            }
        }
    }
};

QTEST_MAIN(TestRichTextDrawing)
#include "tst_richtextdrawing.moc"
