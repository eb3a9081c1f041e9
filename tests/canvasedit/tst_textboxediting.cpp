// Typing into a text box on the canvas: how an edit opens, commits and is
// cancelled, and that keys typed into it act on the text, never on the slide.
#include "canvaswindow.h"
#include "document/formatcommands.h"
#include "ribbon/ribbonfinder.h"
#include "show/zarovushow.h"
#include "unsaved/questionanswerer.h"
#include "window/textboxeditor.h"

#include <QAction>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

QJsonArray slideElements() {
    return {QJsonObject{{"type", "text"},
                        {"x", 120},
                        {"y", 120},
                        {"w", 500},
                        {"h", 90},
                        {"text", "New text"},
                        {"style", QJsonObject{{"size", 32}, {"bold", true}}}},
            QJsonObject{{"type", "shape"}, {"x", 600}, {"y", 300}, {"w", 100}, {"h", 100}}};
}

QString textOf(const CanvasWindow& c) {
    return c.elements().at(0)["text"].toString();
}

TextBoxEditor* editorOf(CanvasWindow& c) {
    return c.w.findChild<TextBoxEditor*>();
}

const QJsonObject kOldText{{"type", "text"},
                           {"x", 120},
                           {"y", 120},
                           {"w", 500},
                           {"h", 90},
                           {"text", "Old text"},
                           {"style", QJsonObject{{"size", 32}}}};
const QString kTyped = QStringLiteral("Typed then bold");

// The window's action with the given text, or the one bound to keys.
QAction* actionOf(MainWindow& w, const QString& text, const QKeySequence& keys = {}) {
    const QList<QAction*> actions = w.findChildren<QAction*>();
    for (QAction* action : actions) {
        if (text.isEmpty() ? action->shortcuts().contains(keys) : action->text() == text)
            return action;
    }
    return nullptr;
}

// The first element of each slide; a slide without elements gives an empty one.
QList<QJsonObject> firstElements(const MainWindow& w) {
    QList<QJsonObject> firsts;
    for (const QJsonValue& slide : w.presentation().slides())
        firsts.append(slide["elements"][0].toObject());
    return firsts;
}

} // namespace

class TestTextBoxEditing : public QObject {
    Q_OBJECT

private slots:
    void editing_data() {
        QTest::addColumn<QString>("open");   // "double-click", "enter" or "f2"
        QTest::addColumn<QString>("typed");  // \n is Enter in the editor
        QTest::addColumn<QString>("finish"); // "ctrl+enter", "escape", "click" or "save"
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("undone"); // the text after one undo

        QTest::newRow("double-click, ctrl+enter") << "double-click"
                                                  << "Quarterly report"
                                                  << "ctrl+enter"
                                                  << "Quarterly report" << 1 << "New text";
        QTest::newRow("enter, line breaks, click elsewhere") << "enter"
                                                             << "Grüße\n世界 ✓"
                                                             << "click"
                                                             << "Grüße\n世界 ✓" << 1 << "New text";
        // The typing and the Escape are two steps: undo brings the typing back.
        QTest::newRow("f2, escape cancels") << "f2"
                                            << "thrown away"
                                            << "escape"
                                            << "New text" << 2 << "thrown away";
        QTest::newRow("unchanged writes nothing") << "f2"
                                                  << ""
                                                  << "ctrl+enter"
                                                  << "New text" << 0 << "New text";
        QTest::newRow("escape, unchanged, records nothing") << "f2"
                                                            << ""
                                                            << "escape"
                                                            << "New text" << 0 << "New text";
        QTest::newRow("save commits first") << "enter"
                                            << "Saved text"
                                            << "save"
                                            << "Saved text" << 1 << "New text";
    }

    void editing() {
        QFETCH(QString, open);
        QFETCH(QString, typed);
        QFETCH(QString, finish);
        QFETCH(QString, expected);
        QFETCH(int, steps);
        QFETCH(QString, undone);

        CanvasWindow c(slideElements());
        const QPoint onText = c.pixel({200, 140});
        if (open == "double-click") {
            QTest::mouseClick(c.viewport(), Qt::LeftButton, {}, onText);
            QTest::mouseDClick(c.viewport(), Qt::LeftButton, {}, onText);
        } else {
            c.select(0);
            QTest::keyClick(c.w.view, open == "enter" ? Qt::Key_Return : Qt::Key_F2);
        }
        TextBoxEditor* editor = editorOf(c);
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        QTRY_VERIFY(editor->hasFocus());
        QCOMPARE(editor->toPlainText(), QStringLiteral("New text"));
        // The editor shows the element's own font, scaled as the slide is.
        QCOMPARE(editor->font().bold(), true);
        QCOMPARE(editor->font().pointSizeF(), 32 * c.w.canvas->slideScale());

        CanvasWindow::type(editor, typed);
        if (finish == "ctrl+enter")
            QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        else if (finish == "escape")
            QTest::keyClick(editor, Qt::Key_Escape);
        else if (finish == "click")
            QTest::mouseClick(c.viewport(), Qt::LeftButton, {}, c.pixel({650, 350}));
        else
            QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);

        QTRY_VERIFY(!editorOf(c));
        QVERIFY(!c.w.canvas->isEditingText());
        // The click landed on the other element and selected it.
        QCOMPARE(c.w.presentation().selectedElement(), finish == "click" ? 1 : 0);
        QCOMPARE(textOf(c), expected);
        QCOMPARE(c.w.presentation().undoSteps(), steps);
        if (finish == "save")
            QCOMPARE(c.w.status->text(), QStringLiteral("  Saving…"));
        // Every other member stays as it was.
        QJsonObject rest = c.elements()[0].toObject();
        rest["text"] = "New text";
        QCOMPARE(rest, slideElements()[0].toObject());
        if (steps) {
            c.w.undo();
            QCOMPARE(textOf(c), undone);
        }
    }

    // After Escape, Ctrl+Z brings back what was typed, Ctrl+Shift+Z lets it
    // go again, and further undos take back the typing, then the edit before.
    void undoAfterEscapeBringsTypingBack() {
        CanvasWindow c(slideElements());
        c.select(1);
        QTest::keyClick(c.w.view, Qt::Key_Right); // the edit before the typing
        c.select(0);
        QTest::keyClick(c.w.view, Qt::Key_F2);
        TextBoxEditor* editor = editorOf(c);
        QVERIFY(editor);
        QTRY_VERIFY(editor->hasFocus());
        CanvasWindow::type(editor, QStringLiteral("Fast gelöscht"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!editorOf(c));
        QCOMPARE(textOf(c), QStringLiteral("New text"));
        QTRY_VERIFY(c.w.view->hasFocus());

        const auto key = [&](Qt::KeyboardModifiers mods) {
            QTest::keyClick(c.w.view, Qt::Key_Z, mods);
        };
        const Qt::KeyboardModifiers undo = Qt::ControlModifier;
        const Qt::KeyboardModifiers redo = Qt::ControlModifier | Qt::ShiftModifier;
        key(undo);
        QCOMPARE(textOf(c), QStringLiteral("Fast gelöscht"));
        key(redo);
        QCOMPARE(textOf(c), QStringLiteral("New text"));
        key(undo);
        QCOMPARE(textOf(c), QStringLiteral("Fast gelöscht"));
        key(undo);
        QCOMPARE(textOf(c), QStringLiteral("New text"));
        QCOMPARE(c.elements().at(1)["x"].toInt(), 601);
        key(undo);
        QCOMPARE(c.elements().at(1)["x"].toInt(), 600);
        QCOMPARE(textOf(c), QStringLiteral("New text"));
        QVERIFY(!c.w.presentation().canUndo());
        // Redo walks forward the same way.
        key(redo);
        key(redo);
        QCOMPARE(textOf(c), QStringLiteral("Fast gelöscht"));
        key(redo);
        QCOMPARE(textOf(c), QStringLiteral("New text"));
        QVERIFY(!c.w.presentation().canRedo());
    }

    // While typing, Delete, Backspace, the arrows, F2 and the undo keys act on
    // the text; the slide, its selection and the window's history stay.
    void keysStayInTheEditor() {
        CanvasWindow c(slideElements());
        c.select(1);
        QTest::keyClick(c.w.view, Qt::Key_Right); // one step in the window's history
        QCOMPARE(c.w.presentation().undoSteps(), 1);
        c.select(0);
        QTest::keyClick(c.w.view, Qt::Key_F2);
        TextBoxEditor* editor = editorOf(c);
        QVERIFY(editor);
        QTRY_VERIFY(editor->hasFocus());

        QTest::keyClick(editor, Qt::Key_Delete); // the selected text goes
        QCOMPARE(editor->toPlainText(), QString());
        QTest::keyClicks(editor, "abc");
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_F2, Qt::Key_Backspace})
            QTest::keyClick(editor, key);
        QCOMPARE(editor->toPlainText(), QStringLiteral("ac"));
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(editor->toPlainText() != QStringLiteral("ac"));
        QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(editor->toPlainText(), QStringLiteral("ac"));

        QCOMPARE(c.w.presentation().undoSteps(), 1);
        QCOMPARE(c.elements().at(1)["x"].toInt(), 601);
        QCOMPARE(c.elements().size(), 2);
        QCOMPARE(c.w.presentation().selectedElement(), 0);
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(textOf(c), QStringLiteral("ac"));
        QCOMPARE(c.w.presentation().undoSteps(), 2);
        // Back on the canvas, the keys act on the slide again.
        QTRY_VERIFY(c.w.view->hasFocus());
        QTest::keyClick(c.w.view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(textOf(c), QStringLiteral("New text"));
    }

    // A command given while a text box is being typed into, from the ribbon,
    // the toolbar or a window action, first commits the typing as an undo
    // step of its own, then acts on the committed text.
    void commandsCommitTyping_data() {
        QTest::addColumn<QString>("place"); // "ribbon" or "action"
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("caption"); // the button's, the action's, or "undo"
        QTest::addColumn<int>("slide");       // where the typed element ends up; -1: nowhere
        QTest::addColumn<QString>("key");     // a style member the command sets
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("steps"); // undo steps the command adds after the commit

        const auto ribbon = [](const char* name, const char* tab, const char* caption, int slide,
                               const char* key = "", const QJsonValue& value = {}) {
            QTest::newRow(name) << "ribbon" << tab << caption << slide << key << value << 1;
        };
        ribbon("bold", "Home", "B", 0, "bold", true);
        ribbon("grow", "Home", "A+", 0, "size", 32 + FormatCommands::kSizeStep);
        ribbon("shrink", "Home", "A-", 0, "size", 32 - FormatCommands::kSizeStep);
        ribbon("color", "Home", "Color", 0, "color", FormatCommands::kPalette[1].toString());
        ribbon("new slide", "Home", "New Slide", 0);
        ribbon("duplicate slide", "Home", "Duplicate", 1);
        ribbon("move slide down", "Home", "\u2193 Down", 1);
        ribbon("delete slide", "Home", "Delete", -1);
        ribbon("insert text box", "Insert", "Text Box", 0);
        ribbon("theme", "Design", "Berlin", 0);
        ribbon("transition", "Transitions", "Fade", 0);
        QTest::newRow("toolbar save") << "action"
                                      << ""
                                      << "Save" << 0 << "" << QJsonValue() << 0;
        QTest::newRow("undo") << "action"
                              << ""
                              << "undo" << -1 << "" << QJsonValue() << -1;
    }

    void commandsCommitTyping() {
        QFETCH(QString, place);
        QFETCH(QString, tab);
        QFETCH(QString, caption);
        QFETCH(int, slide);
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(int, steps);

        CanvasWindow c({kOldText});
        QJsonObject deck = c.w.presentation().deck();
        deck["zarovu"] = QJsonArray{deck["zarovu"][0], QJsonObject{{"elements", QJsonArray{}}}};
        c.w.presentation().setDeck(deck);
        c.w.presentation().markStored(deck);
        c.select(0);
        QTest::keyClick(c.w.view, Qt::Key_F2);
        QTRY_VERIFY(editorOf(c) && editorOf(c)->hasFocus());
        CanvasWindow::type(editorOf(c), kTyped);

        if (place == "ribbon") {
            QToolButton* button = RibbonFinder::button(c.w, tab, caption);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QAction* action =
                caption == "undo" ? actionOf(c.w, {}, QKeySequence::Undo) : actionOf(c.w, caption);
            QVERIFY(action);
            action->trigger();
        }

        const QList<QJsonObject> firsts = firstElements(c.w);
        for (int i = 0; i < firsts.size(); ++i) {
            if (i == slide)
                QCOMPARE(firsts[i]["text"].toString(), kTyped);
            else if (slide < 0)
                QVERIFY(firsts[i]["text"].toString() != kTyped);
        }
        if (!key.isEmpty())
            QCOMPARE(firsts[slide]["style"][key], value);
        QVERIFY(!c.w.canvas->isEditingText());

        // Undo walks back through the committed typing to the old text.
        QJsonObject committed = kOldText;
        committed["text"] = kTyped;
        QCOMPARE(c.w.presentation().undoSteps(), 1 + steps);
        if (steps < 0) {
            QCOMPARE(firstElements(c.w)[0], kOldText);
            c.w.redo();
            QCOMPARE(firstElements(c.w)[0], committed);
            return;
        }
        for (int i = 0; i < steps; ++i)
            c.w.undo();
        QCOMPARE(firstElements(c.w)[0], committed);
        c.w.undo();
        QCOMPARE(firstElements(c.w)[0], kOldText);
    }

    // Closing the window while typing commits what was typed, so the window
    // asks before it drops it.
    void closingWhileTypingAsks() {
        CanvasWindow c(slideElements());
        c.select(0);
        QTest::keyClick(c.w.view, Qt::Key_F2);
        QTRY_VERIFY(editorOf(c) && editorOf(c)->hasFocus());
        QTest::keyClicks(editorOf(c), "Typed");
        QVERIFY(!c.w.isModified());
        QuestionAnswerer answerer(QMessageBox::Cancel);
        QVERIFY(!c.w.close());
        QTRY_COMPARE(answerer.asked.size(), 1);
        QVERIFY(c.w.isVisible());
        QCOMPARE(textOf(c), QStringLiteral("Typed"));
        QVERIFY(c.w.isModified());
        c.w.presentation().markStored(c.w.presentation().deck());
    }

    // A show started while a text box is being typed into shows the typed
    // text, from the ribbon or from a call. (F5 stays with the editor, as
    // every key without Ctrl does.)
    void showStartedWhileTypingShowsTheTypedText_data() {
        QTest::addColumn<QString>("start"); // "ribbon" or "call"
        QTest::newRow("From Start button") << "ribbon";
        QTest::newRow("startShow") << "call";
    }

    void showStartedWhileTypingShowsTheTypedText() {
        QFETCH(QString, start);
        CanvasWindow c({kOldText});
        c.select(0);
        QTest::keyClick(c.w.view, Qt::Key_F2);
        QTRY_VERIFY(editorOf(c) && editorOf(c)->hasFocus());
        CanvasWindow::type(editorOf(c), kTyped);

        if (start == "ribbon") {
            QToolButton* button = RibbonFinder::button(c.w, "Slide Show", "From Start");
            QVERIFY(button);
            button->click();
        } else {
            c.w.startShow(0);
        }
        auto* show = c.w.findChild<ZarovUhow*>();
        QVERIFY(show);
        QStringList shown;
        const QList<QGraphicsItem*> items = show->scene()->items();
        for (QGraphicsItem* item : items) {
            if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item))
                shown.append(text->toPlainText());
        }
        show->close();
        QCOMPARE(shown, QStringList{kTyped});
        QCOMPARE(textOf(c), kTyped);
        c.w.presentation().markStored(c.w.presentation().deck());
    }
};

QTEST_MAIN(TestTextBoxEditing)
#include "tst_textboxediting.moc"
