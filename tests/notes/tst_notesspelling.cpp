// The notes pane underlines misspelt words in the Deck's language, and its
// context menu corrects, ignores or adds the word under the click.
#include "document/presentation.h"
#include "spelling/personalwords.h"
#include "support/popupdriver.h"
#include "window/notespane.h"
#include "window/spellinghighlighter.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

QJsonObject deckWithNotes(const QString& notes, const QString& language) {
    const QJsonObject slide{{"bg", "#ffffff"}, {"elements", QJsonArray{}}, {"notes", notes}};
    return {{"theme", "office"}, {"zarovu", QJsonArray{slide}}, {"language", language}};
}

// The words the pane shows with a wavy underline.
QStringList underlinedWords(const NotesPane& pane) {
    QStringList words;
    for (QTextBlock b = pane.document()->firstBlock(); b.isValid(); b = b.next()) {
        const QList<QTextLayout::FormatRange> formats = b.layout()->formats();
        for (const QTextLayout::FormatRange& f : formats) {
            if (f.format.underlineStyle() == QTextCharFormat::WaveUnderline)
                words.append(b.text().mid(f.start, f.length));
        }
    }
    return words;
}

QPoint pointAt(NotesPane& pane, int position) {
    QTextCursor cursor(pane.document());
    cursor.setPosition(position);
    return pane.cursorRect(cursor).center() + QPoint(1, 0);
}

// A pane shown on one slide's notes, and the signal that its underlines
// are in.
struct ShownNotes {
    ShownNotes(const QString& notes, const QString& language) {
        presentation.load("doc", deckWithNotes(notes, language));
        pane = std::make_unique<NotesPane>(presentation);
        pane->resize(400, 200);
        pane->show();
        shown = std::make_unique<QSignalSpy>(&pane->spelling(), &SpellingHighlighter::underlined);
    }

    Presentation presentation;
    std::unique_ptr<NotesPane> pane;
    std::unique_ptr<QSignalSpy> shown;
};

} // namespace

class TestNotesSpelling : public QObject {
    Q_OBJECT

private slots:
    void underlinesInTheDecksLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("underlined");
        QTest::newRow("English") << "en-US"
                                 << "Teh notes are\nspeling well." << QStringList{"Teh", "speling"};
        QTest::newRow("French") << "fr"
                                << "La bibliothèque est fermée, wrod." << QStringList{"wrod"};
        QTest::newRow("German") << "de-DE"
                                << "Die Straße ist schön." << QStringList{};
        QTest::newRow("English text in French") << "fr-FR"
                                                << "library" << QStringList{"library"};
        QTest::newRow("no dictionary") << "ja-JP"
                                       << "Teh speling" << QStringList{};
    }
    void underlinesInTheDecksLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QStringList, underlined);
        ShownNotes notes(text, language);
        QVERIFY(notes.shown->wait(10000));
        QCOMPARE(underlinedWords(*notes.pane), underlined);
    }

    void underliningIsNoEdit() {
        // A slide without notes: neither the check nor the underlining it
        // brings gives the slide notes or an undo step of its own.
        Presentation presentation;
        presentation.load(
            "doc", QJsonObject{{"zarovu", QJsonArray{QJsonObject{}}}, {"language", "en-US"}});
        NotesPane pane(presentation);
        QSignalSpy shown(&pane.spelling(), &SpellingHighlighter::underlined);
        QVERIFY(shown.wait(10000));
        QJsonObject next = presentation.deck();
        editSlide(next, 0, [](QJsonObject& s) { appendElement(s, {{"type", "text"}}); });
        presentation.change(next, 0);
        QCOMPARE(presentation.undoSteps(), 1);
        QVERIFY(!presentation.slides().at(0).toObject().contains("notes"));
    }

    void correctionFromTheMenu() {
        ShownNotes notes("The speling notes", "en-US");
        Presentation& presentation = notes.presentation;
        NotesPane& pane = *notes.pane;
        QSignalSpy& shown = *notes.shown;
        QVERIFY(shown.wait(10000));

        std::unique_ptr<QMenu> onCorrect(pane.createContextMenu(pointAt(pane, 1)));
        QVERIFY(!actionNamed(*onCorrect, "Ignore All"));

        std::unique_ptr<QMenu> menu(pane.createContextMenu(pointAt(pane, 6)));
        QVERIFY(actionNamed(*menu, "Ignore All"));
        QVERIFY(actionNamed(*menu, "Add to Dictionary"));
        // The usual editing commands follow.
        const QList<QAction*> actions = menu->actions();
        QVERIFY(std::any_of(actions.cbegin(), actions.cend(),
                            [](QAction* a) { return a->text().startsWith("&Copy"); }));
        int suggestions = 0;
        for (QAction* a : actions) {
            if (a->isSeparator())
                break;
            ++suggestions;
        }
        QVERIFY(suggestions >= 1 && suggestions <= 5);
        QAction* correction = actionNamed(*menu, "spelling");
        QVERIFY2(correction, qPrintable(actions.first()->text()));
        correction->trigger();
        QCOMPARE(notesOf(presentation.slides().at(0).toObject()),
                 QStringLiteral("The spelling notes"));
        QCOMPARE(presentation.undoSteps(), 1);
        QVERIFY(shown.wait(10000));
        QCOMPARE(underlinedWords(pane), QStringList());
        presentation.undo();
        QCOMPARE(pane.toPlainText(), QStringLiteral("The speling notes"));

        // The notes change while the menu is open: the correction is let go.
        menu.reset(pane.createContextMenu(pointAt(pane, 6)));
        QJsonObject other = presentation.deck();
        editSlide(other, 0, [](QJsonObject& s) { s.insert("notes", "Some speling"); });
        presentation.change(other, 0);
        actionNamed(*menu, "spelling")->trigger();
        QCOMPARE(pane.toPlainText(), QStringLiteral("Some speling"));
    }

    void ignoreAllAndAddToDictionary() {
        ShownNotes notes("Qwzxy Vlrmpt Qwzxy", "en-US");
        Presentation& presentation = notes.presentation;
        NotesPane& pane = *notes.pane;
        QSignalSpy& shown = *notes.shown;
        QVERIFY(shown.wait(10000));
        QCOMPARE(underlinedWords(pane), (QStringList{"Qwzxy", "Vlrmpt", "Qwzxy"}));

        std::unique_ptr<QMenu> menu(pane.createContextMenu(pointAt(pane, 2)));
        actionNamed(*menu, "Ignore All")->trigger();
        QVERIFY(shown.wait(10000));
        QCOMPARE(underlinedWords(pane), QStringList{"Vlrmpt"});

        menu.reset(pane.createContextMenu(pointAt(pane, 8)));
        actionNamed(*menu, "Add to Dictionary")->trigger();
        QVERIFY(shown.wait(10000));
        QCOMPARE(underlinedWords(pane), QStringList());
        // Neither edits the notes.
        QCOMPARE(presentation.undoSteps(), 0);

        PersonalWords saved(PersonalWords::defaultPath());
        saved.load();
        QVERIFY(saved.contains("Vlrmpt"));
        QVERIFY(!saved.contains("Qwzxy"));
    }

    void followsTheDecksLanguage() {
        ShownNotes notes("bibliothèque", "en-US");
        Presentation& presentation = notes.presentation;
        NotesPane& pane = *notes.pane;
        QSignalSpy& shown = *notes.shown;
        QVERIFY(shown.wait(10000));
        QCOMPARE(underlinedWords(pane), QStringList{"bibliothèque"});
        QJsonObject french = presentation.deck();
        french.insert("language", "fr");
        presentation.change(french);
        QVERIFY(shown.wait(10000));
        QCOMPARE(underlinedWords(pane), QStringList());
    }
};

QTEST_MAIN(TestNotesSpelling)
#include "tst_notesspelling.moc"
