// The notes pane edits the current slide's "notes" as one more view of the
// presentation: typing is one undo step per burst, follows the slide moved
// to, leaves a value of another type alone until it is edited, and the pane
// remembers whether it is shown.
#include "support/silentservice.h"
#include "window/mainwindow.h"
#include "window/notespane.h"

#include <QAction>
#include <QDockWidget>
#include <QTest>

namespace {

// Builds a deck of two slides. Passing QJsonValue::Undefined leaves the "notes" key out
// altogether, which differs from storing an empty string or null.
QJsonObject deckWithNotes(const QJsonValue& first, const QJsonValue& second) {
    QJsonObject one{{"bg", "#ffffff"}, {"elements", QJsonArray{}}};
    // Copied before any notes go in, so the second slide never inherits those of the first.
    QJsonObject two = one;
    if (!first.isUndefined())
        one.insert(QStringLiteral("notes"), first);
    if (!second.isUndefined())
        two.insert(QStringLiteral("notes"), second);
    return QJsonObject{{"theme", "office"}, {"zarovu", QJsonArray{one, two}}};
}

void open(MainWindow& w, const QJsonObject& deck) {
    w.presentation().load(QStringLiteral("doc-1"), deck);
}

// Returns the raw value, not a string: a missing key reads as Undefined, so the tests can tell "no
// notes" from empty notes and see values of other types.
QJsonValue notesOfSlide(MainWindow& w, int slide) {
    return w.presentation().slides().at(slide).toObject().value(QStringLiteral("notes"));
}

} // namespace

class TestNotesPane : public QObject {
    Q_OBJECT

    SilentService silent;

private slots:
    void typingIsOneUndoStepPerBurst() {
        MainWindow w(silent.account);
        open(w, deckWithNotes(QJsonValue::Undefined, QStringLiteral("second")));
        w.show();
        auto* pane = w.findChild<NotesPane*>();
        QVERIFY(pane);
        QCOMPARE(pane->toPlainText(), QString());
        QCOMPARE(pane->placeholderText(), QStringLiteral("Click to add speaker notes"));

        pane->setFocus();
        QTest::keyClicks(pane, QStringLiteral("Hello"));
        QCOMPARE(notesOfSlide(w, 0), QJsonValue(QStringLiteral("Hello")));
        QVERIFY(w.isModified());
        // Five key presses changed the slide five times, yet they merge into one step.
        QCOMPARE(w.presentation().undoSteps(), 1);

        // Another edit between two bursts splits them.
        w.presentation().setCurrentSlide(1);
        QCOMPARE(pane->toPlainText(), QStringLiteral("second"));
        w.presentation().setCurrentSlide(0);
        // Going to the other slide and back ended the first burst, so these keys open a second
        // step. The expected text also needs the caret to stand behind "Hello" after the return.
        QTest::keyClicks(pane, QStringLiteral(" world"));
        QCOMPARE(notesOfSlide(w, 0), QJsonValue(QStringLiteral("Hello world")));
        QCOMPARE(w.presentation().undoSteps(), 2);

        // Ctrl+Z in the pane undoes the presentation's last step.
        QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pane->toPlainText(), QStringLiteral("Hello"));
        QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pane->toPlainText(), QString());
        // Undoing the first burst takes the key out again and does not leave an empty string
        // behind; the deck is then as loaded, and so unmodified.
        QVERIFY(notesOfSlide(w, 0).isUndefined());
        QVERIFY(!w.isModified());
        // Redo brings back one burst only, "Hello" without " world".
        QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(notesOfSlide(w, 0), QJsonValue(QStringLiteral("Hello")));
    }

    void otherValuesAreKeptUntilEdited() {
        MainWindow w(silent.account);
        const QJsonValue odd(QJsonObject{{"rich", "text"}});
        open(w, deckWithNotes(odd, 42));
        w.show();
        auto* pane = w.findChild<NotesPane*>();
        QCOMPARE(pane->toPlainText(), QString());
        w.presentation().setCurrentSlide(1);
        QCOMPARE(pane->toPlainText(), QString());
        w.presentation().setCurrentSlide(0);
        // Both values were shown as an empty pane. Showing them or moving between slides must not
        // write that empty text back over them.
        QCOMPARE(notesOfSlide(w, 0), odd);
        QCOMPARE(notesOfSlide(w, 1), QJsonValue(42));
        QVERIFY(!w.isModified());

        pane->setFocus();
        QTest::keyClicks(pane, QStringLiteral("now text"));
        // The first edit replaces the whole object with the typed string, while the slide that was
        // only looked at keeps its number.
        QCOMPARE(notesOfSlide(w, 0), QJsonValue(QStringLiteral("now text")));
        QCOMPARE(notesOfSlide(w, 1), QJsonValue(42));
    }

    void hiddenPaneStaysHidden() {
        {
            MainWindow w(silent.account);
            w.show();
            auto* dock = w.findChild<QDockWidget*>(QStringLiteral("notesDock"));
            QVERIFY(dock && dock->isVisible());
            dock->toggleViewAction()->trigger();
            QVERIFY(!dock->isVisible());
        }
        MainWindow again(silent.account);
        // A dock in a window not yet shown is never visible, so without show() the check below
        // would pass whatever was remembered.
        again.show();
        QVERIFY(!again.findChild<QDockWidget*>(QStringLiteral("notesDock"))->isVisible());
        // Toggles the pane back on, so that the remembered state is not left at hidden for windows
        // made later.
        again.findChild<QDockWidget*>(QStringLiteral("notesDock"))->toggleViewAction()->trigger();
    }
};

QTEST_MAIN(TestNotesPane)
#include "tst_notespane.moc"
