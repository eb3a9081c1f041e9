// Inserting from the ribbon selects the new element beside the ones it would
// hide; a printable key on a selected text box starts typing into it; the
// "Color" button's drop-down writes the chosen colour, and its "Apply theme
// colours to text" recolours what nobody coloured; new slides from a layout
// follow the theme.
#include "canvasedit/canvaswindow.h"
#include "document/deck.h"
#include "document/formatcommands.h"
#include "document/slidelayouts.h"
#include "ribbon/ribbonfinder.h"
#include "support/popupdriver.h"
#include "window/textboxeditor.h"

#include <QAccessible>
#include <QColorDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Drives the main window through simulated clicks and key presses, then checks the outcome in the
// slide's JSON elements, the selected index, the status text and the number of undo steps. Each
// test builds its own CanvasWindow from copies of the two constants below, so no test depends on
// another's edits. Slots ending in _data supply the rows that the slot of the same name fetches.
// Tests that open a menu or dialog set up whatever will answer it before clicking, because the
// click does not return until the popup has closed.
const QJsonObject kText{{"type", "text"},
                        {"x", 120},
                        {"y", 120},
                        {"w", 500},
                        {"h", 90},
                        {"text", "Old"},
                        {"style", QJsonObject{{"size", 32}}}};
// Sits at (600, 300), away from every place in the insert table, so it pushes no first insert
// aside. Its fill is also the colour that the dialog test expects to find preselected.
const QJsonObject kRect{{"type", "shape"},
                        {"shape", "rect"},
                        {"x", 600},
                        {"y", 300},
                        {"w", 100},
                        {"h", 100},
                        {"style", QJsonObject{{"fill", "#c43e1c"}}}};

// Returns false for a missing button rather than failing here, so that the caller's QVERIFY stops
// the test itself.
bool click(MainWindow& w, const QString& tab, const QString& caption) {
    QToolButton* button = RibbonFinder::button(w, tab, caption);
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Null while no editor exists, so check the result before using it.
TextBoxEditor* editorOf(CanvasWindow& c) {
    return c.w.findChild<TextBoxEditor*>();
}

// Opens the "Color" button's drop-down by its arrow.
void openColorMenu(MainWindow& w) {
    // A failed check in this helper leaves only the helper, not the test that called it. Callers
    // therefore check driver.seen afterwards.
    QToolButton* button = RibbonFinder::button(w, "Home", "Color");
    QVERIFY(button);
    QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
    // Three pixels in from the right edge, at half height, is on the arrow. A click at the centre
    // would trigger the button's own action instead of opening the menu.
    QTest::mouseClick(button, Qt::LeftButton, {},
                      QPoint(button->width() - 3, button->height() / 2));
}

// Two slides after the Berlin theme: a new text box (no colour), a text box
// coloured by the user, a rectangle, and a box whose runs hold a colour the
// theme gave and one the user gave.
const char* kBerlinDeck = R"({"theme": "office", "zarovu": [
  {"bg": "#1f1f1f", "elements": [
    {"type": "text", "text": "New text", "style": {"size": 32}},
    {"type": "text", "text": "mine", "style": {"color": "#c43e1c"}},
    {"type": "shape", "shape": "rect", "style": {"fill": "#000000"}}]},
  {"bg": "#1f1f1f", "transition": "Fade", "elements": [
    {"type": "text", "text": "ab", "style": {"color": "#000000", "themeColor": "#000000"},
     "paragraphs": [{"list": "bullet", "runs": [
       {"text": "a", "color": "#000000", "themeColor": "#000000"},
       {"text": "b", "color": "#7a3e9d"}]}]}]}]})";

QString colourOf(const QJsonArray& slides, int slide, int element) {
    return slides.at(slide)["elements"][element]["style"]["color"].toString();
}

} // namespace

class TestInsertAndColor : public QObject {
    Q_OBJECT

private slots:
    void insertedElementsAreSelectedAndStepAside_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("place"); // the template's
        QTest::newRow("text box") << "Text Box" << QPoint(120, 120);
        QTest::newRow("rectangle") << "Rectangle" << QPoint(240, 180);
        QTest::newRow("ellipse") << "Ellipse" << QPoint(280, 180);
        QTest::newRow("line") << "Line" << QPoint(240, 260);
    }

    void insertedElementsAreSelectedAndStepAside() {
        QFETCH(QString, caption);
        QFETCH(QPoint, place);
        CanvasWindow c({kRect});
        // The rectangle is element 0, so insert n leaves 2 + n elements with the new one at index
        // 1 + n. Each copy steps 20 further both ways: the third text box (n = 2) lands at 160,
        // 160. Each insert is one undo step, so a single undo takes four elements back to three.
        for (int n = 0; n < 3; ++n) {
            QVERIFY(click(c.w, "Insert", caption));
            const QJsonArray elements = c.elements();
            QCOMPARE(elements.size(), 2 + n);
            const QJsonObject added = elements.last().toObject();
            QCOMPARE(added["x"], QJsonValue(place.x() + 20 * n));
            QCOMPARE(added["y"], QJsonValue(place.y() + 20 * n));
            QCOMPARE(c.w.presentation().selectedElement(), 1 + n);
            QCOMPARE(c.w.presentation().undoSteps(), 1 + n);
        }
        c.w.undo();
        QCOMPARE(c.elements().size(), 3);
    }

    void aKindOfItsOwnTakesTheTemplatesPlace() {
        // A rectangle where the ellipse would go does not push the ellipse aside.
        QJsonObject rect = kRect;
        // The ellipse's own place from the table above; being pushed aside would give x = 300.
        rect["x"] = 280;
        rect["y"] = 180;
        CanvasWindow c({rect});
        QVERIFY(click(c.w, "Insert", "Ellipse"));
        QCOMPARE(c.elements().last()["x"], QJsonValue(280));
    }

    void typingOnASelectedTextBoxEditsIt() {
        CanvasWindow c({kText, kRect});
        c.select(0);
        // The key goes to the view, as no editor is open yet. It both opens the editor and
        // replaces the old text, so the editor holds "H" and not "OldH".
        CanvasWindow::type(c.w.view, "H");
        QVERIFY(c.w.canvas->isEditingText());
        QVERIFY(editorOf(c) && editorOf(c)->hasFocus());
        QCOMPARE(editorOf(c)->toPlainText(), QStringLiteral("H"));
        CanvasWindow::type(editorOf(c), "i there");
        // Ctrl+Return ends the editing. The whole session counts as one undo step, and undoing it
        // must restore the element exactly, "Old" included.
        QTest::keyClick(editorOf(c), Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(!c.w.canvas->isEditingText());
        QCOMPARE(c.elements().at(0)["text"].toString(), QStringLiteral("Hi there"));
        QCOMPARE(c.w.presentation().undoSteps(), 1);
        c.w.undo();
        QCOMPARE(c.elements().at(0).toObject(), kText);
    }

    void keysThatAreNoTextStartNoTyping_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::newRow("a letter on a rectangle") << 1 << int(Qt::Key_A) << 0 << "a";
        QTest::newRow("Ctrl with a letter")
            << 0 << int(Qt::Key_K) << int(Qt::ControlModifier) << "\x0b";
        QTest::newRow("Alt with a letter") << 0 << int(Qt::Key_B) << int(Qt::AltModifier) << "b";
        QTest::newRow("tab") << 0 << int(Qt::Key_Tab) << 0 << "\t";
        QTest::newRow("nothing selected") << -1 << int(Qt::Key_A) << 0 << "a";
    }

    void keysThatAreNoTextStartNoTyping() {
        QFETCH(int, selected);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        CanvasWindow c({kText, kRect});
        c.select(selected);
        // Built by hand so that key, modifiers and text are exactly the row's. sendEvent delivers
        // it before returning, so the checks can follow at once.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(c.w.view, &press);
        QVERIFY(!c.w.canvas->isEditingText());
        QCOMPARE(c.elements(), (QJsonArray{kText, kRect}));
    }

    // Each named colour goes where the cycle writes: the fill of a shape, the
    // text colour of a text box. The cycle keeps its place.
    void colourFromTheDropDown_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("color");
        QTest::newRow("blue text") << 0 << "Blue"
                                   << "color"
                                   << "#2b579a";
        QTest::newRow("white rectangle") << 1 << "White"
                                         << "fill"
                                         << "#ffffff";
        QTest::newRow("a theme's colour") << 1 << "Ion"
                                          << "fill"
                                          << "#0f2b46";
    }

    void colourFromTheDropDown() {
        QFETCH(int, selected);
        QFETCH(QString, choice);
        QFETCH(QString, key);
        QFETCH(QString, color);
        CanvasWindow c({kText, kRect});
        c.select(selected);
        PopupDriver driver(choice);
        openColorMenu(c.w);
        QVERIFY(driver.seen);
        QCOMPARE(driver.entries, (QStringList{"Black", "Red", "Blue", "Green", "Purple", "White",
                                              "Office", "Berlin", "Accent", "Ion", "Madison",
                                              "More colours…", "Apply theme colours to text"}));
        const QJsonObject element = c.elements().at(selected).toObject();
        QCOMPARE(element["style"][key].toString(), color);
        QCOMPARE(c.w.status->text(), "  Color " + color);
        QCOMPARE(c.w.presentation().undoSteps(), 1);
        QCOMPARE(c.w.presentation().selectedElement(), selected);
        // The button's click still walks the cycle from where it was.
        QCOMPARE(c.w.colorIdx, 0);
        QVERIFY(click(c.w, "Home", "Color"));
        QCOMPARE(c.elements().at(selected)["style"][key].toString(),
                 FormatCommands::kPalette[1].toString());
    }

    void moreColoursAsksTheColourDialog_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    void moreColoursAsksTheColourDialog() {
        QFETCH(bool, accept);
        CanvasWindow c({kText, kRect});
        c.select(1);
        PopupDriver driver("More colours…");
        openColorMenu(c.w);
        QVERIFY(driver.seen);
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const QColor initial = dialog->currentColor();
        dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
        accept ? dialog->accept() : dialog->reject();
        QCOMPARE(initial, QColor(0xc4, 0x3e, 0x1c)); // the rectangle's fill
        if (accept) {
            QCOMPARE(c.elements().at(1)["style"]["fill"].toString(), QStringLiteral("#123456"));
            QCOMPARE(c.w.status->text(), QStringLiteral("  Color #123456"));
        } else {
            QCOMPARE(c.elements(), (QJsonArray{kText, kRect}));
        }
    }

    // A screen reader's user runs the cycle through "Press" and opens the
    // drop-down through "ShowMenu"; each is offered once.
    void colorButtonThroughAccessibility() {
        CanvasWindow c({kText, kRect});
        c.select(1);
        QToolButton* button = RibbonFinder::button(c.w, "Home", "Color");
        QVERIFY(button);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Color"));
        QAccessibleActionInterface* actions = accessible->actionInterface();
        QVERIFY(actions);
        const QStringList names = actions->actionNames();
        QCOMPARE(names.count(QAccessibleActionInterface::pressAction()), 1);
        QCOMPARE(names.count(QAccessibleActionInterface::showMenuAction()), 1);

        for (int step : {1, 2}) {
            actions->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(c.elements().at(1)["style"]["fill"].toString(),
                     FormatCommands::kPalette[step].toString());
        }

        PopupDriver driver("White");
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(driver.seen);
        QTRY_COMPARE(c.elements().at(1)["style"]["fill"].toString(), QStringLiteral("#ffffff"));
    }
    // Text nobody coloured takes the theme's colour on every slide, as one
    // undo step; colours a user chose, and shapes, stay.
    void applyThemeColoursFromTheDropDown() {
        CanvasWindow c({kText});
        const QJsonObject before = QJsonDocument::fromJson(kBerlinDeck).object();
        c.w.presentation().setDeck(before);
        PopupDriver driver("Apply theme colours to text");
        openColorMenu(c.w);
        QVERIFY(driver.seen);
        QCOMPARE(c.w.status->text(), QStringLiteral("  Theme colours applied to text"));
        const QJsonArray slides = c.w.presentation().slides();
        QCOMPARE(colourOf(slides, 0, 0), QStringLiteral("#ffffff"));
        QCOMPARE(colourOf(slides, 0, 1), QStringLiteral("#c43e1c"));
        QCOMPARE(slides.at(0)["elements"][2]["style"].toObject(),
                 QJsonObject({{"fill", "#000000"}}));
        QCOMPARE(colourOf(slides, 1, 0), QStringLiteral("#ffffff"));
        const QJsonArray runs = slides.at(1)["elements"][0]["paragraphs"][0]["runs"].toArray();
        QCOMPARE(runs.at(0)["color"].toString(), QStringLiteral("#ffffff"));
        QCOMPARE(runs.at(1)["color"].toString(), QStringLiteral("#7a3e9d"));
        QCOMPARE(c.w.presentation().undoSteps(), 1);
        QCOMPARE(c.w.colorIdx, 0);

        c.w.undo();
        QCOMPARE(c.w.presentation().deck(), before);

        // Nothing left to recolour: no step, and the status says so.
        c.w.redo();
        c.w.editorActions.applyThemeColours->trigger();
        QCOMPARE(c.w.presentation().undoSteps(), 1);
        QCOMPARE(c.w.status->text(), QStringLiteral("  Text already has the theme colours"));
    }

    // Slides added from a layout after a theme keep the theme's background
    // and read in its text colour, from the "Layouts" tool bar and from the
    // slide list's menu; New Slide itself still adds the white slide it
    // always has.
    void layoutsFollowTheTheme_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("text");
        QTest::newRow("Berlin, Title and Content") << "Berlin"
                                                   << "Title and Content"
                                                   << "#1f1f1f"
                                                   << "#ffffff";
        QTest::newRow("Ion, Title") << "Ion"
                                    << "Title"
                                    << "#0f2b46"
                                    << "#ffffff";
        QTest::newRow("Madison, Section Header") << "Madison"
                                                 << "Section Header"
                                                 << "#f2efe6"
                                                 << "#3b3024";
        QTest::newRow("Accent, Blank") << "Accent"
                                       << "Blank"
                                       << "#c43e1c" << QString();
    }
    void layoutsFollowTheTheme() {
        QFETCH(QString, theme);
        QFETCH(QString, layout);
        QFETCH(QString, background);
        QFETCH(QString, text);
        CanvasWindow c({kText});
        QVERIFY(click(c.w, "Design", theme));
        auto* button = c.w.findChild<QToolButton*>("layoutButton");
        QVERIFY(button);
        {
            PopupDriver driver(layout);
            QTest::mouseClick(button, Qt::LeftButton);
            QTRY_VERIFY(driver.seen);
            QCOMPARE(driver.entries, (QStringList{"Title", "Title and Content", "Two Content",
                                                  "Section Header", "Blank"}));
        }
        QTRY_COMPARE(c.w.presentation().slides().size(), 2);
        QCOMPARE(c.w.presentation().currentSlide(), 1);
        QCOMPARE(c.w.status->text(), QStringLiteral("  Slide added"));
        const QJsonObject added = c.w.presentation().slides().at(1).toObject();
        QCOMPARE(added["bg"].toString(), background);
        for (const QJsonValue& el : added["elements"].toArray())
            QCOMPARE(el["style"]["color"].toString(), text);

        // The slide list's menu offers the same layouts (the menu goes once
        // closed, so it is read while shown).
        QString submenuTitle;
        QList<QAction*> offered;
        {
            WhenShown<QMenu> listMenu([&](QMenu* menu) {
                for (QAction* action : menu->actions()) {
                    if (action->menu()) {
                        submenuTitle = action->menu()->title();
                        offered = action->menu()->actions();
                    }
                }
                menu->close();
            });
            QWidget* vp = c.w.slideList->viewport();
            const QPoint at = c.w.slideList->visualItemRect(c.w.slideList->item(1)).center();
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, vp->mapToGlobal(at));
            QApplication::sendEvent(vp, &menuEvent);
            QTRY_VERIFY(listMenu.seen() && !offered.isEmpty());
        }
        QCOMPARE(submenuTitle, QStringLiteral("New Slide from Layout"));
        QCOMPARE(offered, c.w.editorActions.layouts);

        c.w.editorActions.newSlide->trigger();
        QCOMPARE(c.w.presentation().slides().last().toObject(), newSlide());
    }
};

QTEST_MAIN(TestInsertAndColor)
#include "tst_insertandcolor.moc"
