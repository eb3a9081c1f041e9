// Several elements on the canvas with real mouse and key events: Shift and
// Ctrl clicks, the rubber band, moving and deleting all selected as one
// step, the stacking keys and menu, and the clipboard: elements between two
// windows, text and pictures from other programs.
#include "../canvasedit/canvaswindow.h"
#include "document/elementclipboard.h"
#include "support/pictures.h"
#include "support/whenshown.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Shifts relative to the present position, so calls can be chained on an expected value. toInt
// gives 0 for a fraction, so the positions have to be whole numbers.
QJsonObject moved(QJsonObject el, int dx, int dy) {
    el["x"] = el["x"].toInt() + dx;
    el["y"] = el["y"].toInt() + dy;
    return el;
}

// Reads the presentation's selection, not the scene's, so a click counts only once it has reached
// the model.
QList<int> selection(const CanvasWindow& c) {
    return c.w.presentation().selectedElements();
}

// The point is in slide units and pixel() turns it into a viewport position. The event goes to the
// viewport because a graphics view receives its mouse input there.
void click(CanvasWindow& c, QPointF at, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(c.viewport(), Qt::LeftButton, modifiers, c.pixel(at));
}

// Nothing here empties this folder, so a test must not expect it to start empty.
QString pastedDir() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/pasted";
}

} // namespace

class TestElementGestures : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row. The clipboard outlives a test, and
    // elements left on it by one could be pasted by the next.
    void init() { QGuiApplication::clipboard()->clear(); }

    void shiftAndCtrlClicks() {
        CanvasWindow c(fourElements());
        // The tests that aim the pointer check the scale first; those that use only keys do
        // without.
        QVERIFY(c.atScaleOne());
        click(c, {200, 150});
        QCOMPARE(selection(c), QList<int>{0});
        click(c, {600, 350}, Qt::ShiftModifier);
        QCOMPARE(selection(c), (QList<int>{0, 1}));
        // The last clicked is the primary, which formatting acts on.
        QCOMPARE(c.w.presentation().selectedElement(), 1);
        // The scene's own selection has to follow the model's, both in what is selected and in
        // number.
        QCOMPARE(c.w.scene->selectedItems().size(), 2);
        click(c, {200, 440}, Qt::ControlModifier);
        QCOMPARE(selection(c), (QList<int>{0, 1, 2}));
        // Ctrl on an element that is already selected takes it out and leaves the others.
        click(c, {200, 150}, Qt::ControlModifier);
        QCOMPARE(selection(c), (QList<int>{1, 2}));
        // A plain click on one of several selects it alone.
        click(c, {200, 440});
        QCOMPARE(selection(c), QList<int>{2});
        QCOMPARE(c.w.presentation().undoSteps(), 0);
    }

    void rubberBandThenMoveAndDeleteAsOneStep() {
        CanvasWindow c(fourElements());
        QVERIFY(c.atScaleOne());
        // The line is selected beforehand to show that a band without Shift replaces the
        // selection: 3 is gone from the result.
        c.select(3);
        // From an empty part of the slide: the rectangle and the ellipse lie
        // wholly inside, the text box and the line do not.
        c.drag(c.pixel({20, 20}), c.pixel({750, 450}));
        QCOMPARE(selection(c), (QList<int>{0, 1}));
        // With Shift the band adds to what is selected.
        c.drag(c.pixel({590, 40}), c.pixel({950, 80}), Qt::ShiftModifier);
        QCOMPARE(selection(c), (QList<int>{0, 1, 3}));
        c.w.presentation().selectElements({0, 1});

        // The expected state is built up step by step from this copy, while start stays as it is
        // for the last comparison.
        const QJsonArray start = fourElements();
        QJsonArray both = start;
        both[0] = moved(start[0].toObject(), 30, 20);
        both[1] = moved(start[1].toObject(), 30, 20);
        // The press lands on the ellipse, one of the two selected. It must not reduce the
        // selection to that one element, or the rectangle would stay behind.
        c.drag(c.pixel({600, 350}), c.pixel({630, 370}));
        QCOMPARE(c.elements(), both);
        QCOMPARE(c.w.presentation().undoSteps(), 1);
        QCOMPARE(selection(c), (QList<int>{0, 1}));
        // After the drop the new place is in the elements themselves. A shift left on an item as a
        // transform would be added to it and show the element too far along.
        for (QGraphicsItem* item : c.w.scene->items())
            QVERIFY(item->transform().isIdentity());

        // Shift with an arrow key moves by 10 units. It makes a step of its own and does not merge
        // with the drag before it.
        QTest::keyClick(c.w.view, Qt::Key_Left, Qt::ShiftModifier);
        both[0] = moved(both[0].toObject(), -10, 0);
        both[1] = moved(both[1].toObject(), -10, 0);
        QCOMPARE(c.elements(), both);
        QCOMPARE(c.w.presentation().undoSteps(), 2);

        QTest::keyClick(c.w.view, Qt::Key_Delete);
        QCOMPARE(c.elements(), (QJsonArray{start[2], start[3]}));
        QCOMPARE(selection(c), QList<int>{});
        QCOMPARE(c.w.presentation().undoSteps(), 3);
        // Undo restores the selection along with the elements, so the two are selected again
        // without a click.
        c.w.undo();
        QCOMPARE(c.elements(), both);
        QCOMPARE(selection(c), (QList<int>{0, 1}));
        // These take back the key move and then the drag, the two steps left of three.
        c.w.undo();
        c.w.undo();
        QCOMPARE(c.elements(), start);
    }

    void selectAllAndStackingKeys() {
        CanvasWindow c(fourElements());
        QTest::keyClick(c.w.view, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(selection(c), (QList<int>{0, 1, 2, 3}));

        const QJsonArray start = fourElements();
        // Only this element is selected; the four keys below all act on it, without another click.
        // That works only if the selection follows the element to its new index: 0, 3, 2, 0 and
        // then 1.
        c.select(0);
        QTest::keyClick(c.w.view, Qt::Key_BracketRight, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(c.elements(), (QJsonArray{start[1], start[2], start[3], start[0]}));
        QCOMPARE(c.w.presentation().selectedElement(), 3);
        QTest::keyClick(c.w.view, Qt::Key_BracketLeft, Qt::ControlModifier);
        QCOMPARE(c.elements(), (QJsonArray{start[1], start[2], start[0], start[3]}));
        QTest::keyClick(c.w.view, Qt::Key_BracketLeft, Qt::ControlModifier | Qt::ShiftModifier);
        // Back at the bottom, the other three have kept their order, so the list equals the start.
        // It still counts as a step: four keys, four steps.
        QCOMPARE(c.elements(), start);
        QTest::keyClick(c.w.view, Qt::Key_BracketRight, Qt::ControlModifier);
        QCOMPARE(c.elements(), (QJsonArray{start[1], start[0], start[2], start[3]}));
        QCOMPARE(c.w.presentation().selectedElement(), 1);
        QCOMPARE(c.w.presentation().undoSteps(), 4);
        // The items are drawn in the new order.
        QVERIFY(c.w.scene->items(Qt::AscendingOrder).indexOf(c.w.scene->selectedItems().first()) >
                1);
    }

    // The right-click menu acts on what was under the pointer.
    void contextMenu() {
        CanvasWindow c(fourElements());
        QVERIFY(c.atScaleOne());
        const QJsonArray start = fourElements();
        QStringList shown;
        const WhenShown<QMenu> answer([&](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                if (!a->isSeparator())
                    shown.append(a->text());
                if (a->text() == "Bring to Front")
                    menu->setActiveAction(a);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // Through the window, which follows a right press with the menu event.
        const QPoint at = c.viewport()->mapTo(&c.w, c.pixel({600, 350}));
        QTest::mouseClick(c.w.windowHandle(), Qt::RightButton, {}, at);
        QTRY_COMPARE(c.elements(), (QJsonArray{start[0], start[2], start[3], start[1]}));
        QCOMPARE(shown,
                 (QStringList{"Cut", "Copy", "Paste", "Duplicate", "Delete", "Bring to Front",
                              "Bring Forward", "Send Backward", "Send to Back"}));
        QCOMPARE(c.w.presentation().selectedElement(), 3);
    }

    // Copied in one window, pasted into another presentation at the same
    // place, and back into its own slide beside the originals, further each
    // time; every paste is one step and selects what it pasted.
    void elementsBetweenTwoWindows() {
        CanvasWindow a(fourElements());
        QVERIFY(a.atScaleOne());
        click(a, {200, 150});
        click(a, {200, 440}, Qt::ShiftModifier);
        QTest::keyClick(a.w.view, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat(ElementClipboard::kMimeType));
        QCOMPARE(data->text(), QStringLiteral("Hello"));

        const QJsonArray start = fourElements();
        const QJsonObject other = TestElements::placed("shape", 10, 10, 20, 20);
        CanvasWindow b(QJsonArray{other});
        QVERIFY(QTest::qWaitForWindowActive(&b.w));
        QTest::keyClick(b.w.view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(b.elements(), (QJsonArray{other, start[0], start[2]}));
        QCOMPARE(b.w.presentation().selectedElements(), (QList<int>{1, 2}));
        QCOMPARE(b.w.presentation().undoSteps(), 1);

        a.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a.w));
        for (int n = 1; n <= 2; ++n) {
            QTest::keyClick(a.w.view, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(a.elements().size(), 4 + 2 * n);
            QCOMPARE(a.elements().at(2 + 2 * n), moved(start[0].toObject(), 10 * n, 10 * n));
            QCOMPARE(a.elements().at(3 + 2 * n), moved(start[2].toObject(), 10 * n, 10 * n));
            QCOMPARE(a.w.presentation().selectedElements(), (QList<int>{2 + 2 * n, 3 + 2 * n}));
            QCOMPARE(a.w.presentation().undoSteps(), n);
        }

        // Cut takes them off in one step and a paste puts them back in place.
        a.w.presentation().selectElements({0, 2});
        QTest::keyClick(a.w.view, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(a.elements().size(), 8 - 2);
        QCOMPARE(a.w.presentation().undoSteps(), 3);
        QTest::keyClick(a.w.view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(a.elements().at(6), start[0]);
        QCOMPARE(a.elements().at(7), start[2]);

        // Duplicate leaves the clipboard alone.
        a.w.presentation().select(0);
        QCOMPARE(a.elements().at(0), start[1]);
        QTest::keyClick(a.w.view, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(a.elements().last(), QJsonValue(moved(start[1].toObject(), 10, 10)));
        QCOMPARE(a.w.presentation().selectedElements(), QList<int>{8});
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(ElementClipboard::kMimeType));
    }

    void plainTextBecomesATextBox() {
        CanvasWindow c(QJsonArray{});
        // Sets text alone, without the editor's own format, as another program would.
        QGuiApplication::clipboard()->setText("From elsewhere\nsecond line");
        QTest::keyClick(c.w.view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(c.elements().size(), 1);
        const QJsonObject text = c.elements().at(0).toObject();
        QCOMPARE(text["type"].toString(), QStringLiteral("text"));
        // Both lines go into one text box, with the line break kept.
        QCOMPARE(text["text"].toString(), QStringLiteral("From elsewhere\nsecond line"));
        QCOMPARE(text["x"].toInt(), 120);
        QCOMPARE(text["w"].toInt(), 500);
        QCOMPARE(c.w.presentation().selectedElements(), QList<int>{0});
        QCOMPARE(c.w.presentation().undoSteps(), 1);
    }

    // A picture becomes a picture element whose file is kept under the
    // editor's data folder, named by its hash, in the template's place with
    // its proportions.
    void picturesFromOtherPrograms_data() {
        QTest::addColumn<QString>("how");
        // The rows differ in what reaches the clipboard: encoded bytes, a decoded image, or the
        // address of a file together with its name as text.
        QTest::newRow("PNG data") << "png";
        QTest::newRow("pixels only") << "image";
        QTest::newRow("a copied picture file") << "file";
    }
    void picturesFromOtherPrograms() {
        QFETCH(QString, how);
        // At 80 by 40 the picture is twice as wide as high, so a width of 400 must give a height
        // of 200.
        const QByteArray png = pngOf(QSize(80, 40), Qt::red);
        QTemporaryDir dir;
        auto* data = new QMimeData;
        if (how == "png") {
            data->setData("image/png", png);
        } else if (how == "image") {
            // Only pixels are handed over, so the editor has to encode the PNG itself and its
            // bytes may differ from those made here.
            data->setImageData(QImage::fromData(png));
        } else {
            QFile file(dir.filePath("copied.png"));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(png) == png.size());
            // Closing writes out what is still buffered; the paste reads the file by its path.
            file.close();
            data->setUrls({QUrl::fromLocalFile(file.fileName())});
            // The name is there as text as well, so this row also shows that the picture goes
            // before the text.
            data->setText(file.fileName());
        }
        // The clipboard takes ownership of the data, so the test does not delete it.
        QGuiApplication::clipboard()->setMimeData(data);

        CanvasWindow c(QJsonArray{});
        QTest::keyClick(c.w.view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(c.elements().size(), 1);
        const QJsonObject picture = c.elements().at(0).toObject();
        QCOMPARE(picture["type"].toString(), QStringLiteral("image"));
        QCOMPARE(picture["w"].toInt(), 400);
        QCOMPARE(picture["h"].toInt(), 200);
        const QString path = QUrl(picture["src"].toString()).toLocalFile();
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(pastedDir()).absolutePath());
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QByteArray bytes = kept.readAll();
        // The name depends on the bytes alone, so the same picture always gets the same name. The
        // rows with PNG data and with a file therefore lead to one and the same file.
        QCOMPARE(QFileInfo(path).fileName(),
                 QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + ".png");
        if (how != "image")
            QCOMPARE(bytes, png); // the file's own bytes
        QCOMPARE(QImage::fromData(bytes).size(), QSize(80, 40));
        QCOMPARE(c.w.presentation().selectedElements(), QList<int>{0});
    }

    void whatIsNoPictureIsRefusedClearly() {
        CanvasWindow c(QJsonArray{});
        // Pictures from other tests may be here already, so the listing is compared before and
        // after.
        const QStringList keptBefore = QDir(pastedDir()).entryList(QDir::Files);
        auto* data = new QMimeData;
        // The format promises a PNG but the bytes are none: the editor has to decode them and
        // cannot go by the format's name.
        data->setData("image/png", "not a picture at all");
        QGuiApplication::clipboard()->setMimeData(data);
        QTest::keyClick(c.w.view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(c.elements().size(), 0);
        QCOMPARE(c.w.presentation().undoSteps(), 0);
        QVERIFY(c.w.status->text().contains("cannot be read"));
        // A refused picture must leave no file behind either, besides adding no element and no
        // step.
        QCOMPARE(QDir(pastedDir()).entryList(QDir::Files), keptBefore);

        // A copied file that is no picture pastes as its name, as text.
        QTemporaryDir dir;
        QFile notes(dir.filePath("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("plain words") > 0);
        notes.close();
        // The first object belongs to the clipboard, which drops it when the content is replaced,
        // so the second paste needs a new one.
        data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(notes.fileName())});
        data->setText(notes.fileName());
        QGuiApplication::clipboard()->setMimeData(data);
        QTest::keyClick(c.w.view, Qt::Key_V, Qt::ControlModifier);
        // The text box is the only element, as the refused paste before it added none.
        QCOMPARE(c.elements().size(), 1);
        QCOMPARE(c.elements().at(0)["text"].toString(), notes.fileName());
        QCOMPARE(QDir(pastedDir()).entryList(QDir::Files), keptBefore);
    }
};

// With widgets in use this creates a QApplication, which the windows, the menu and the clipboard
// need.
QTEST_MAIN(TestElementGestures)
#include "tst_elementgestures.moc"
