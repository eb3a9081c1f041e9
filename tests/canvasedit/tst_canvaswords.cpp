// Words on the canvas: the find bar stepping through and replacing matches
// across slides and notes, spelling in the text box being typed in with its
// corrections menu, and the presentation's language chosen from its menu.
#include "canvaswindow.h"
#include "spelling/spellingsession.h"
#include "support/popupdriver.h"
#include "window/canvasspelling.h"
#include "window/findbar.h"
#include "window/languagemenu.h"
#include "window/notespane.h"
#include "window/slidespelling.h"
#include "window/spellinghighlighter.h"
#include "window/textboxeditor.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

using TestElements::placed;

namespace {

QJsonObject box(const QString& text, double y = 100) {
    QJsonObject el = placed("text", 100, y, 600, 80);
    el["text"] = text;
    return el;
}

// A text box whose paragraphs, given as runs, hold its text.
QJsonObject richBox(const QList<QJsonArray>& paragraphs, double y = 300) {
    QJsonObject el = placed("text", 100, y, 600, 120);
    QJsonArray array;
    QStringList lines;
    for (const QJsonArray& runs : paragraphs) {
        QString line;
        for (const QJsonValue& r : runs)
            line += r["text"].toString();
        lines << line;
        array.append(QJsonObject{{"runs", runs}});
    }
    el["text"] = lines.join('\n');
    el["paragraphs"] = array;
    return el;
}

// Slide 1: two text boxes (the second with runs) around a shape, and notes;
// slide 2 a longer word only; slide 3 capitals and notes.
QJsonObject threeSlides() {
    const QJsonObject bold{{"text", "Vel"}, {"bold", true}};
    const QJsonObject rest{{"text", "mora rises"}};
    const QJsonArray first{box("Velmora plans"), placed("shape", 700, 400, 50, 50),
                           richBox({{bold, rest}})};
    return {{"zarovu", QJsonArray{QJsonObject{{"elements", first}, {"notes", "Say velmora"}},
                                  QJsonObject{{"elements", QJsonArray{box("Velmoras everywhere")}}},
                                  QJsonObject{{"elements", QJsonArray{box("VELMORA")}},
                                              {"notes", "velmora's notes"}}}}};
}

QStringList wavyWords(const QTextDocument* document) {
    QStringList words;
    for (QTextBlock b = document->firstBlock(); b.isValid(); b = b.next()) {
        const QList<QTextLayout::FormatRange> formats = b.layout()->formats();
        for (const QTextLayout::FormatRange& f : formats) {
            if (f.format.underlineStyle() == QTextCharFormat::WaveUnderline)
                words.append(b.text().mid(f.start, f.length));
        }
    }
    return words;
}

// A window showing deck, with the find bar opened by its keys.
struct FindWindow {
    explicit FindWindow(const QJsonObject& deck, bool replacing = false) {
        c.w.presentation().load("doc", deck);
        QTest::keyClick(&c.w, Qt::Key_F, Qt::ControlModifier);
        if (replacing)
            QTest::keyClick(&c.w, Qt::Key_H, Qt::ControlModifier);
        bar = c.w.findBar;
    }
    void find(const QString& needle) {
        bar->findField()->clear();
        QTest::keyClicks(bar->findField(), needle);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }
    // What the match shown is: the slide, the element (-1 for the notes)
    // and the characters selected where it is shown.
    std::tuple<int, int, QString> shown() const {
        const Presentation& p = c.w.presentation();
        const int element = p.selectedElement();
        QString selected;
        if (element < 0)
            selected = c.w.findChild<NotesPane*>()->textCursor().selectedText();
        else if (QTextEdit* editor = c.w.canvas->textEditor())
            selected = editor->textCursor().selectedText();
        return {p.currentSlide(), element, selected};
    }

    CanvasWindow c{{}};
    FindBar* bar = nullptr;
};

// A window typing in a text box with misspelt words, in language.
struct TypingWindow {
    explicit TypingWindow(const QJsonObject& element, const QString& language) {
        QJsonObject deck{{"zarovu", QJsonArray{QJsonObject{{"elements", QJsonArray{element}}}}}};
        if (!language.isEmpty())
            deck["language"] = language;
        c.w.presentation().load("doc", deck);
        c.select(0);
        spelling = c.w.canvas->findChild<CanvasSpelling*>();
        if (!c.w.canvas->editText())
            return;
        editor = c.w.canvas->textEditor();
        shown =
            std::make_unique<QSignalSpy>(spelling->highlighter(), &SpellingHighlighter::underlined);
    }
    QPoint pointAt(int position) const {
        QTextCursor cursor(editor->document());
        cursor.setPosition(position);
        return editor->cursorRect(cursor).center() + QPoint(1, 0);
    }

    CanvasWindow c{{}};
    CanvasSpelling* spelling = nullptr;
    QTextEdit* editor = nullptr;
    std::unique_ptr<QSignalSpy> shown;
};

// The words underlined in each text box drawn on the canvas, by element.
QMap<int, QStringList> wavyOnSlide(const MainWindow& w) {
    QMap<int, QStringList> words;
    const QList<QGraphicsItem*> items = w.scene->items();
    for (QGraphicsItem* item : items) {
        if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item))
            words.insert(item->data(0).toInt(), wavyWords(text->document()));
    }
    return words;
}

} // namespace

class TestCanvasWords : public QObject {
    Q_OBJECT

private slots:
    void stepsThroughSlidesAndNotes() {
        FindWindow f(threeSlides());
        QVERIFY(f.bar->isVisible());
        QCOMPARE(QApplication::focusWidget(), f.bar->findField());
        // The notes are hidden: a match there shows them.
        auto* notesDock = f.c.w.findChild<QDockWidget*>("notesDock");
        notesDock->hide();
        f.find("velmora");
        QCOMPARE(f.bar->statusText(), QStringLiteral("6 matches"));
        using Shown = std::tuple<int, int, QString>;
        const QList<Shown> order{{0, 0, "Velmora"}, {0, 2, "Velmora"}, {0, -1, "velmora"},
                                 {1, 0, "Velmora"}, {2, 0, "VELMORA"}, {2, -1, "velmora"}};
        for (int i = 0; i < order.size(); ++i) {
            f.key(Qt::Key_Return);
            QCOMPARE(f.shown(), order.at(i));
            QCOMPARE(notesDock->isVisible(), i >= 2);
            QCOMPARE(f.bar->statusText(), QStringLiteral("%1 of 6").arg(i + 1));
            // The typing goes on in the bar, while the match stays shown.
            QCOMPARE(QApplication::focusWidget(), f.bar->findField());
        }
        f.key(Qt::Key_Return);
        QCOMPARE(f.shown(), order.first());
        f.key(Qt::Key_Return, Qt::ShiftModifier);
        f.key(Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(f.shown(), order.at(4));
        QCOMPARE(f.bar->statusText(), QStringLiteral("5 of 6"));
        // Showing the matches edits nothing.
        QCOMPARE(f.c.w.presentation().undoSteps(), 0);

        // Escape closes the bar, leaving the text box open at the match.
        f.key(Qt::Key_Escape);
        QVERIFY(!f.bar->isVisible());
        QCOMPARE(QApplication::focusWidget(), f.c.w.canvas->textEditor());
    }

    void optionsOfTheBar_data() {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<QString>("status");
        QTest::newRow("any case") << "velmora" << false << false << "6 matches";
        QTest::newRow("match case") << "Velmora" << true << false << "3 matches";
        QTest::newRow("whole words") << "velmora" << false << true << "5 matches";
        QTest::newRow("both") << "velmora" << true << true << "2 matches";
        QTest::newRow("across runs") << "Velmora rises" << true << true << "1 match";
        QTest::newRow("none") << "zarovu" << false << false << "No matches";
    }
    void optionsOfTheBar() {
        QFETCH(QString, needle);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWords);
        QFETCH(QString, status);
        FindWindow f(threeSlides());
        f.bar->matchCase()->setChecked(matchCase);
        f.bar->wholeWords()->setChecked(wholeWords);
        f.find(needle);
        QCOMPARE(f.bar->statusText(), status);
    }

    void replaceAllKeepsRunsInOneStep() {
        FindWindow f(threeSlides(), true);
        QVERIFY(f.bar->replaceField()->isVisible());
        f.find("velmora");
        f.bar->replaceField()->setText("Nova");
        f.bar->findChild<QPushButton*>("replaceAll")->click();
        QCOMPARE(f.bar->statusText(), QStringLiteral("6 replaced"));
        Presentation& p = f.c.w.presentation();
        QCOMPARE(p.undoSteps(), 1);
        const QJsonObject rich = p.slides().at(0)["elements"][2].toObject();
        QCOMPARE(rich["text"].toString(), QStringLiteral("Nova rises"));
        QCOMPARE(rich["paragraphs"][0]["runs"],
                 (QJsonArray{QJsonObject{{"text", "Nova"}, {"bold", true}},
                             QJsonObject{{"text", " rises"}}}));
        QCOMPARE(p.slides().at(2)["notes"].toString(), QStringLiteral("Nova's notes"));
        p.undo();
        QCOMPARE(p.deck(), threeSlides());
        // Shared to view only, nothing can be replaced.
        p.setReadOnly(true);
        QVERIFY(!f.bar->findChild<QPushButton*>("replaceAll")->isEnabled());
        QVERIFY(!f.bar->findChild<QPushButton*>("replaceOne")->isEnabled());
    }

    void replaceOneAndMoveOn() {
        FindWindow f(threeSlides(), true);
        f.bar->matchCase()->setChecked(true);
        f.find("Velmora");
        f.bar->replaceField()->setText("Nova");
        QTest::keyClick(f.bar->replaceField(), Qt::Key_Return);
        // The first press shows the match; the second replaces it.
        QCOMPARE(f.shown(), std::make_tuple(0, 0, QStringLiteral("Velmora")));
        QCOMPARE(f.c.w.presentation().undoSteps(), 0);
        QTest::keyClick(f.bar->replaceField(), Qt::Key_Return);
        Presentation& p = f.c.w.presentation();
        QCOMPARE(p.slides().at(0)["elements"][0]["text"].toString(), QStringLiteral("Nova plans"));
        QCOMPARE(p.undoSteps(), 1);
        QCOMPARE(f.shown(), std::make_tuple(0, 2, QStringLiteral("Velmora")));
        QCOMPARE(f.bar->statusText(), QStringLiteral("1 of 2"));
        QTest::keyClick(f.bar->replaceField(), Qt::Key_Return);
        const QJsonObject rich = p.slides().at(0)["elements"][2].toObject();
        QCOMPARE(rich["paragraphs"][0]["runs"][0],
                 QJsonValue(QJsonObject{{"text", "Nova"}, {"bold", true}}));
        QCOMPARE(p.undoSteps(), 2);
    }

    void typedTextIsUnderlined_data() {
        const QJsonObject french{{"text", "bibliothèque"}, {"language", "fr"}};
        QTest::addColumn<QJsonObject>("element");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("underlined");
        QTest::newRow("English") << box("Teh slide is speling") << "en-US"
                                 << QStringList{"Teh", "speling"};
        QTest::newRow("French presentation")
            << box("La bibliothèque est fermée wrod") << "fr" << QStringList{"wrod"};
        QTest::newRow("French words in English")
            << box("bibliothèque fermée") << "en-US" << QStringList{"bibliothèque", "fermée"};
        QTest::newRow("run of its own language")
            << richBox({{QJsonObject{{"text", "Teh library "}}, french}}) << "en-US"
            << QStringList{"Teh"};
        QTest::newRow("paragraph of its own language")
            << richBox({{QJsonObject{{"text", "Teh"}}}, {QJsonObject{{"text", "la bibliothèque"}}}})
            << "fr" << QStringList{"Teh"};
        QTest::newRow("no dictionary") << box("Teh speling") << "ja-JP" << QStringList{};
    }
    void typedTextIsUnderlined() {
        QFETCH(QJsonObject, element);
        QFETCH(QString, language);
        QFETCH(QStringList, underlined);
        TypingWindow t(element, language);
        QVERIFY(t.editor);
        QVERIFY(t.shown->wait(10000));
        QCOMPARE(wavyWords(t.editor->document()), underlined);
    }

    void typingTakesTheLanguageOfItsRun() {
        const QJsonObject french{{"text", "la bibliothèque"}, {"language", "fr"}};
        TypingWindow t(richBox({{QJsonObject{{"text", "Hello "}}, french}}), "en-US");
        QVERIFY(t.shown->wait(10000));
        QCOMPARE(wavyWords(t.editor->document()), QStringList());
        // Typed at the end, in the French run: French words stay right.
        QTextCursor end(t.editor->document());
        end.movePosition(QTextCursor::End);
        t.editor->setTextCursor(end);
        CanvasWindow::type(t.editor, " est fermée wrod");
        QVERIFY(t.shown->wait(10000));
        QCOMPARE(wavyWords(t.editor->document()), QStringList{"wrod"});
    }

    void highlighterGoesBeforeItsEditor() {
        TypingWindow t(box("Teh slide"), "en-US");
        QVERIFY(t.shown->wait(10000));
        // Taking the underlines away is a change of the document it no
        // longer hears of.
        delete t.spelling->highlighter();
        QCOMPARE(wavyWords(t.editor->document()), QStringList());
        t.editor->moveCursor(QTextCursor::End);
        CanvasWindow::type(t.editor, "x");
        t.c.w.canvas->commitText();
        QCOMPARE(t.c.w.presentation().slides().at(0)["elements"][0]["text"].toString(),
                 QStringLiteral("Teh slidex"));
    }

    void boxesNotTypedInAreUnderlined() {
        CanvasWindow c{{}};
        const QJsonObject french{{"text", "bibliothèque"}, {"language", "fr"}};
        const QJsonArray first{box("Vrbzk first slide"), placed("shape", 0, 0, 10, 10),
                               richBox({{QJsonObject{{"text", "A "}}, french}})};
        const QJsonArray second{box("All words right")};
        Presentation& p = c.w.presentation();
        p.load("doc", {{"language", "en-US"},
                       {"zarovu", QJsonArray{QJsonObject{{"elements", first}},
                                             QJsonObject{{"elements", second}}}}});
        auto& slides = c.w.canvas->findChild<CanvasSpelling*>()->slides();
        QSignalSpy underlined(&slides, &SlideSpelling::underlined);
        slides.underlineSlide();
        QVERIFY(underlined.wait(10000));
        const QMap<int, QStringList> expected{{0, {"Vrbzk"}}, {2, {}}};
        QCOMPARE(wavyOnSlide(c.w), expected);

        // Drawn again, a text checked before is underlined at once.
        p.setCurrentSlide(1);
        p.setCurrentSlide(0);
        QCOMPARE(wavyOnSlide(c.w), expected);

        // Ignored, the word goes from the slide too.
        SpellingSession::shared().ignoreAll("Vrbzk");
        QTRY_COMPARE_WITH_TIMEOUT(wavyOnSlide(c.w), (QMap<int, QStringList>{{0, {}}, {2, {}}}),
                                  10000);
        slides.setEnabled(false);
        p.setCurrentSlide(1);
        QCOMPARE(wavyOnSlide(c.w), (QMap<int, QStringList>{{0, {}}}));
    }

    void correctionsMenu() {
        TypingWindow t(box("The speling slide"), "en-US");
        QVERIFY(t.shown->wait(10000));
        std::unique_ptr<QMenu> onCorrect(t.spelling->createContextMenu(t.pointAt(1)));
        QVERIFY(!actionNamed(*onCorrect, "Ignore All"));

        std::unique_ptr<QMenu> menu(t.spelling->createContextMenu(t.pointAt(6)));
        QVERIFY(actionNamed(*menu, "Ignore All"));
        QVERIFY(actionNamed(*menu, "Add to Dictionary"));
        const QList<QAction*> actions = menu->actions();
        const auto separator = std::find_if(actions.cbegin(), actions.cend(),
                                            [](QAction* a) { return a->isSeparator(); });
        const auto suggestions = separator - actions.cbegin();
        QVERIFY(suggestions >= 1 && suggestions <= 5);
        actionNamed(*menu, "spelling")->trigger();
        QCOMPARE(t.editor->toPlainText(), QStringLiteral("The spelling slide"));
        QVERIFY(t.shown->wait(10000));
        QCOMPARE(wavyWords(t.editor->document()), QStringList());
        // The correction is typing: committed, it is one undo step.
        t.c.w.canvas->commitText();
        QCOMPARE(t.c.w.presentation().slides().at(0)["elements"][0]["text"].toString(),
                 QStringLiteral("The spelling slide"));
        QCOMPARE(t.c.w.presentation().undoSteps(), 1);
    }

    void ignoreAllAndAddToDictionary() {
        TypingWindow t(box("Qwzxy Vlrmpt Qwzxy"), "en-US");
        QVERIFY(t.shown->wait(10000));
        QCOMPARE(wavyWords(t.editor->document()), (QStringList{"Qwzxy", "Vlrmpt", "Qwzxy"}));
        std::unique_ptr<QMenu> menu(t.spelling->createContextMenu(t.pointAt(2)));
        actionNamed(*menu, "Ignore All")->trigger();
        QVERIFY(t.shown->wait(10000));
        QCOMPARE(wavyWords(t.editor->document()), QStringList{"Vlrmpt"});
        menu.reset(t.spelling->createContextMenu(t.pointAt(8)));
        actionNamed(*menu, "Add to Dictionary")->trigger();
        QVERIFY(t.shown->wait(10000));
        QCOMPARE(wavyWords(t.editor->document()), QStringList());
        QVERIFY(SpellingSession::shared().isAccepted("Vlrmpt"));
    }

    void languageMenuSetsTheDecksLanguage() {
        TypingWindow t(box("bibliothèque fermée"), "en-US");
        QVERIFY(t.shown->wait(10000));
        QCOMPARE(wavyWords(t.editor->document()), (QStringList{"bibliothèque", "fermée"}));
        Presentation& p = t.c.w.presentation();
        std::unique_ptr<QMenu> menu(
            LanguageMenu::make(p, SpellingSession::shared().dictionaries(), nullptr));
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.first()->text(), QStringLiteral("Desktop language"));
        QAction* french = nullptr;
        for (QAction* a : actions) {
            if (a->data().toString() == "fr")
                french = a;
        }
        QVERIFY(french);
        QCOMPARE(french->text(), QStringLiteral("français"));
        QCOMPARE(LanguageMenu::nameOf("de-DE"), QStringLiteral("Deutsch (Deutschland)"));
        french->trigger();
        QCOMPARE(p.deck()["language"].toString(), QStringLiteral("fr"));
        QCOMPARE(p.undoSteps(), 1);
        // The box being typed in is checked in French at once.
        QVERIFY(t.shown->wait(10000));
        QCOMPARE(wavyWords(t.editor->document()), QStringList());
        actions.first()->trigger();
        QVERIFY(!p.deck().contains("language"));
        QCOMPARE(p.undoSteps(), 2);
        p.undo();
        QCOMPARE(p.deck()["language"].toString(), QStringLiteral("fr"));
        p.setReadOnly(true);
        std::unique_ptr<QMenu> viewOnly(
            LanguageMenu::make(p, SpellingSession::shared().dictionaries(), nullptr));
        QVERIFY(!viewOnly->actions().first()->isEnabled());
    }
};

QTEST_MAIN(TestCanvasWords)
#include "tst_canvaswords.moc"
