// Formatting text on the canvas: the keys while typing and on a selected
// box, the formatting bar following the selection, and rich text through
// the clipboard.
#include "canvaswindow.h"
#include "document/richtext.h"
#include "support/paragraphs.h"
#include "window/textboxeditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextCursor>
#include <QToolBar>

namespace {

QJsonArray oneBox(const QString& text, const QJsonObject& more = {}) {
    QJsonObject box{{"type", "text"},
                    {"x", 100},
                    {"y", 100},
                    {"w", 600},
                    {"h", 300},
                    {"text", text},
                    {"style", QJsonObject{{"size", 28}}}};
    for (auto it = more.begin(); it != more.end(); ++it)
        box.insert(it.key(), it.value());
    return {box};
}

TextBoxEditor* openEditor(CanvasWindow& c) {
    c.select(0);
    QTest::keyClick(c.w.view, Qt::Key_F2);
    auto* editor = c.w.findChild<TextBoxEditor*>();
    return editor;
}

void commit(TextBoxEditor* editor) {
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
}

QString described(const QJsonObject& element) {
    return TestParagraphs::described(storedParagraphs(element), false);
}

QAction* action(MainWindow& w, const char* name) {
    return w.findChild<QAction*>(QLatin1String(name));
}

const char* kPastedHtml =
    "<html><head><style>p { color: red }</style></head><body>"
    "<p style='font-size:40pt'>: <b>bold</b> and <i>italic</i></p>"
    "<ul><li><u>First</u><ul><li>Second</li></ul></li></ul>"
    "<p><a href='https://example.org/x'>click me</a> or <a href='javascript:evil'>not</a>"
    "<img src='file:///etc/passwd'></p></body></html>";

const char* kXClipHtml = "<meta charset='utf-8'><b>Loud</b> and <em>soft</em>"
                         "<ol><li>one</li><li>two</li></ol>";

} // namespace

class TestRichTextEditing : public QObject {
    Q_OBJECT

private slots:
    void keysFormatTheSelectedCharacters() {
        CanvasWindow c(oneBox("Hello brave world"));
        TextBoxEditor* editor = openEditor(c);
        QVERIFY(editor);
        QTRY_VERIFY(editor->hasFocus());
        const int before = c.w.presentation().undoSteps();
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier);
        cursor.setPosition(6);
        cursor.setPosition(11, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        QTest::keyClick(editor, Qt::Key_I, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_U, Qt::ControlModifier);
        // What is typed next takes the look at the cursor: bold here.
        cursor.setPosition(17);
        editor->setTextCursor(cursor);
        QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier);
        QTest::keyClicks(editor, "!");
        commit(editor);
        QTRY_VERIFY(!c.w.canvas->isEditingText());
        const QJsonObject element = c.elements().at(0).toObject();
        QCOMPARE(element["text"].toString(), "Hello brave world!");
        QCOMPARE(described(element), "0:[Hello|b][ |][brave|iu][ world|][!|b]");
        // The whole typing, formats and all, is one undo step.
        QCOMPARE(c.w.presentation().undoSteps(), before + 1);
        c.w.undo();
        QCOMPARE(c.elements().at(0).toObject(), oneBox("Hello brave world").at(0).toObject());
    }

    void listKeysWhileTyping() {
        CanvasWindow c(oneBox("One"));
        TextBoxEditor* editor = openEditor(c);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClick(editor, Qt::Key_8, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(editor, Qt::Key_Return); // continues the list
        QTest::keyClicks(editor, "Two");
        QTest::keyClick(editor, Qt::Key_Tab);
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, "Three");
        QTest::keyClick(editor, Qt::Key_Backtab);
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClick(editor, Qt::Key_Return); // on an empty item: ends the list
        QTest::keyClicks(editor, "After");
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClick(editor, Qt::Key_7, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClicks(editor, "Counted");
        QTest::keyClick(editor, Qt::Key_E, Qt::ControlModifier);
        commit(editor);
        QTRY_VERIFY(!c.w.canvas->isEditingText());
        const QJsonObject element = c.elements().at(0).toObject();
        QCOMPARE(element["text"].toString(), "One\nTwo\nThree\nAfter\nCounted");
        QCOMPARE(
            described(element),
            "bullet0:[One|]/bullet1:[Two|]/bullet0:[Three|]/0:[After|]/number0center:[Counted|]");
    }

    // Selected but not typed in, the keys act on the whole box.
    void keysOnASelectedBox_data() {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("bold") << (Qt::CTRL | Qt::Key_B) << "bold" << QJsonValue(true);
        QTest::newRow("italic") << (Qt::CTRL | Qt::Key_I) << "italic" << QJsonValue(true);
        QTest::newRow("underline") << (Qt::CTRL | Qt::Key_U) << "underline" << QJsonValue(true);
        QTest::newRow("right") << (Qt::CTRL | Qt::Key_R) << "align" << QJsonValue("right");
        QTest::newRow("justify") << (Qt::CTRL | Qt::Key_J) << "align" << QJsonValue("justify");
    }
    void keysOnASelectedBox() {
        QFETCH(QKeyCombination, key);
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        // A word made bold alone follows the box.
        const QJsonObject mixed{
            {"paragraphs", QJsonArray{QJsonObject{
                               {"runs", QJsonArray{QJsonObject{{"text", "Big"}, {"bold", false}},
                                                   QJsonObject{{"text", " day"}}}}}}}};
        CanvasWindow c(oneBox("Big day", mixed));
        c.select(0);
        c.w.view->setFocus();
        const int before = c.w.presentation().undoSteps();
        QTest::keyClick(c.w.view, key.key(), key.keyboardModifiers());
        const QJsonObject element = c.elements().at(0).toObject();
        QCOMPARE(element["style"][member], value);
        QVERIFY(!element["paragraphs"][0]["runs"][0].toObject().contains(member));
        QCOMPARE(c.w.presentation().undoSteps(), before + 1);
    }

    // A presentation that names no font lists the installed families when
    // the list is opened, not only the one shown.
    void fontListOfAPlainPresentation() {
        CanvasWindow c(oneBox("Plain words", {}));
        auto* fonts = c.w.findChild<QComboBox*>("fontFamily");
        QVERIFY(fonts);
        fonts->showPopup();
        fonts->hidePopup();
        QVERIFY(fonts->count() > 1);
    }

    void barFollowsAndFormats() {
        const QJsonObject style{{"size", 28}, {"font", "Nowhere Serif Pro"}};
        CanvasWindow c(oneBox("Plain words", {{"style", style}}));
        auto* fonts = c.w.findChild<QComboBox*>("fontFamily");
        QVERIFY(fonts);
        // The presentation's font first, in italics, saying it is missing,
        // once the list is opened.
        fonts->showPopup();
        fonts->hidePopup();
        QCOMPARE(fonts->itemText(0), "Nowhere Serif Pro");

        QVERIFY(fonts->itemData(0, Qt::FontRole).value<QFont>().italic());
        QVERIFY(fonts->itemData(0, Qt::ToolTipRole).toString().contains("not installed"));
        c.select(0);
        QCOMPARE(fonts->currentText(), "Nowhere Serif Pro");
        QVERIFY(fonts->font().italic());
        QVERIFY(!action(c.w, "textItalic")->isChecked());

        TextBoxEditor* editor = openEditor(c);
        QVERIFY(editor);
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(6);
        cursor.setPosition(11, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        action(c.w, "textItalic")->trigger();
        QVERIFY(editor->isVisible()); // the bar does not end the typing
        QVERIFY(action(c.w, "textItalic")->isChecked());
        auto* sizes = c.w.findChild<QComboBox*>("fontSize");
        sizes->setCurrentIndex(sizes->findText("40"));
        emit sizes->activated(sizes->currentIndex());
        action(c.w, "bullets")->trigger();
        commit(editor);
        QTRY_VERIFY(!c.w.canvas->isEditingText());
        const QJsonObject element = c.elements().at(0).toObject();
        QCOMPARE(described(element), "bullet0:[Plain |][words|i]");
        QCOMPARE(element["paragraphs"][0]["runs"][1]["size"].toDouble(), 40.0);

        // Box-wide: line spacing and shrinking.
        c.select(0);
        action(c.w, "lineSpacing1.5")->trigger();
        action(c.w, "shrinkOnOverflow")->trigger();
        const QJsonObject spaced = c.elements().at(0).toObject();
        QCOMPARE(spaced["style"]["lineSpacing"].toDouble(), 1.5);
        QCOMPARE(spaced["style"]["fit"].toString(), "shrink");
        QVERIFY(action(c.w, "shrinkOnOverflow")->isChecked());
        QVERIFY(action(c.w, "lineSpacing1.5")->isChecked());
    }

    // A paste of HTML keeps bold, italic, underline, lists and https links,
    // and nothing of a script link or the page's own look.
    void pasteKeepsRichText() {
        CanvasWindow c(oneBox("Start"));
        TextBoxEditor* editor = openEditor(c);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_End);
        auto* data = new QMimeData;
        data->setHtml(kPastedHtml);
        QApplication::clipboard()->setMimeData(data);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        commit(editor);
        QTRY_VERIFY(!c.w.canvas->isEditingText());
        const QJsonObject element = c.elements().at(0).toObject();
        QCOMPARE(element["text"].toString(),
                 "Start: bold and italic\nFirst\nSecond\nclick me or not");
        QCOMPARE(described(element),
                 "0:[Start: |][bold|b][ and |][italic|i]/bullet0:[First|u]/bullet1:[Second|]/"
                 "0:[click me|@https://example.org/x][ or not|]");
        // The pasted words take the box's size and colour, not the page's.
        QVERIFY(!element["paragraphs"][0]["runs"][1].toObject().contains("size"));
        QVERIFY(!element["paragraphs"][0]["runs"][1].toObject().contains("color"));
    }

    // From another program through the X clipboard; runs on a private X
    // server only (tst_richtextediting_xclip), skipped elsewhere.
    void pasteFromTheXClipboard() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        if (QStandardPaths::findExecutable("xclip").isEmpty())
            QSKIP("needs xclip");
        CanvasWindow c(oneBox("Start"));
        QProcess xclip;
        // In the foreground, so that it is ours to end when the test is done.
        xclip.start("xclip", {"-quiet", "-selection", "clipboard", "-t", "text/html", "-i"});
        QVERIFY(xclip.waitForStarted(5000));
        xclip.write(kXClipHtml);
        xclip.closeWriteChannel();
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::clipboard()->mimeData()->hasHtml(), 10000);
        TextBoxEditor* editor = openEditor(c);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        commit(editor);
        QTRY_VERIFY(!c.w.canvas->isEditingText());
        xclip.kill();
        xclip.waitForFinished(5000);
        QCOMPARE(described(c.elements().at(0).toObject()),
                 "0:[Start|][Loud|b][ and |][soft|i]/number0:[one|]/number0:[two|]");
    }

    void copyGivesHtmlAndPlainText() {
        const QJsonObject rich{
            {"paragraphs",
             QJsonArray{
                 QJsonObject{{"runs", QJsonArray{QJsonObject{{"text", "Bold"}, {"bold", true}}}},
                             {"list", "bullet"}},
                 QJsonObject{{"runs", QJsonArray{QJsonObject{{"text", "plain"}}}}}}}};
        CanvasWindow c(oneBox("Bold\nplain", rich));
        TextBoxEditor* editor = openEditor(c);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), "Bold\nplain");
        const QString html = data->html();
        QVERIFY2(html.contains("<ul") && html.contains("font-weight:700"), qPrintable(html));
        // At the slide's sizes, not the view's.
        QVERIFY2(html.contains("font-size:28pt"), qPrintable(html));
        QTest::keyClick(editor, Qt::Key_Escape);

        // The box itself copied on the canvas: its rich text goes too.
        c.select(0);
        c.w.findChild<QAction*>("copyElements")->trigger();
        const QString boxHtml = QApplication::clipboard()->mimeData()->html();
        QVERIFY2(boxHtml.contains("<ul") && boxHtml.contains("font-weight:700"),
                 qPrintable(boxHtml));
    }

    // A zoom while typing redraws the text at the new scale; the sizes
    // written back are the slide's.
    void zoomWhileTypingKeepsSizes() {
        const QJsonObject big{
            {"paragraphs", QJsonArray{QJsonObject{
                               {"runs", QJsonArray{QJsonObject{{"text", "Big"}, {"size", 40}}}}}}}};
        CanvasWindow c(oneBox("Big", big));
        TextBoxEditor* editor = openEditor(c);
        QVERIFY(editor);
        const double before = c.w.canvas->slideScale();
        c.w.findChild<QAction*>("zoomIn")->trigger();
        QVERIFY(c.w.canvas->slideScale() > before);
        QCOMPARE(editor->scale(), c.w.canvas->slideScale());
        QCOMPARE(editor->currentCharFormat().fontPointSize(), 40 * c.w.canvas->slideScale());
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, "ger");
        commit(editor);
        QTRY_VERIFY(!c.w.canvas->isEditingText());
        const QJsonObject element = c.elements().at(0).toObject();
        QCOMPARE(element["text"].toString(), "Bigger");
        QCOMPARE(element["paragraphs"][0]["runs"][0]["size"].toDouble(), 40.0);
    }

    // Plain typing into a plain box keeps it plain.
    void plainStaysPlain() {
        CanvasWindow c(oneBox("Plain"));
        TextBoxEditor* editor = openEditor(c);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, " text");
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, "more");
        commit(editor);
        QTRY_VERIFY(!c.w.canvas->isEditingText());
        const QJsonObject element = c.elements().at(0).toObject();
        QCOMPARE(element["text"].toString(), "Plain text\nmore");
        QVERIFY(!element.contains("paragraphs"));
    }
};

QTEST_MAIN(TestRichTextEditing)
#include "tst_richtextediting.moc"
