// The keyboard reaches every part of the window and keys land where the user
// expects: an insert hands the focus to the canvas, Tab in the notes moves on
// (Ctrl+Tab types a tab), Tab walks the tool bar, the ribbon, the slide list,
// the canvas and the notes in that order, and F6 / Shift+F6 jump between
// those panes.
#include "canvasedit/canvaswindow.h"
#include "ribbon/ribbonfinder.h"
#include "window/notespane.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

NotesPane* notesOf(CanvasWindow& c) {
    return c.w.findChild<NotesPane*>();
}

QWidget* focused() {
    return QApplication::focusWidget();
}

// Whether the focus is on widget or inside it.
bool focusIn(QWidget* widget) {
    return focused() && (focused() == widget || widget->isAncestorOf(focused()));
}

} // namespace

class TestKeyboardFocus : public QObject {
    Q_OBJECT

private slots:
    void insertHandsTheFocusToTheCanvas_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("text box") << "Text Box";
        QTest::newRow("rectangle") << "Rectangle";
        QTest::newRow("ellipse") << "Ellipse";
        QTest::newRow("line") << "Line";
    }

    // With the notes focused, the insert moves the focus; what is typed then
    // goes to a new text box, not into the notes.
    void insertHandsTheFocusToTheCanvas() {
        QFETCH(QString, caption);
        CanvasWindow c({});
        notesOf(c)->setFocus();
        QVERIFY(notesOf(c)->hasFocus());
        QToolButton* button = RibbonFinder::button(c.w, "Insert", caption);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(c.elements().size(), 1);
        QTRY_VERIFY(focusIn(c.w.canvas));
        if (caption != QLatin1String("Text Box"))
            return;
        // The first key starts the typing; the rest go to the box's editor.
        CanvasWindow::type(focused(), QStringLiteral("T"));
        CanvasWindow::type(focused(), QStringLiteral("itle"));
        QTest::keyClick(focused(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(c.elements().at(0)["text"].toString(), QStringLiteral("Title"));
        QCOMPARE(notesOf(c)->toPlainText(), QString());
    }

    void tabInTheNotesMovesOn() {
        CanvasWindow c({});
        NotesPane* notes = notesOf(c);
        notes->setFocus();
        const QJsonObject before = c.w.presentation().deck();
        QTest::keyClick(notes, Qt::Key_Tab);
        QVERIFY(!notes->hasFocus());
        QCOMPARE(c.w.presentation().deck(), before);
        QCOMPARE(notes->toPlainText(), QString());

        notes->setFocus();
        QTest::keyClicks(notes, QStringLiteral("a"));
        QTest::keyClick(notes, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClicks(notes, QStringLiteral("b"));
        QVERIFY(notes->hasFocus());
        QCOMPARE(notes->toPlainText(), QStringLiteral("a\tb"));
        QCOMPARE(c.w.presentation().slides().at(0)["notes"].toString(), QStringLiteral("a\tb"));
    }

    // Tab from the picker comes round through every part of the window, top
    // to bottom, the ribbon's tabs and buttons included.
    void tabWalksTheWholeWindow() {
        CanvasWindow c({});
        QTabWidget* ribbon = RibbonFinder::ribbonOf(c.w);
        QToolButton* newSlide = RibbonFinder::button(c.w, "Home", "New Slide");
        QToolButton* color = RibbonFinder::button(c.w, "Home", "Color");
        ribbon->setCurrentIndex(0);
        c.w.docPicker->setFocus();
        QList<QWidget*> walked{focused()};
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            if (focused() == walked.first())
                break;
            walked.append(focused());
        }
        QCOMPARE(focused(), c.w.docPicker);
        const QList<QWidget*> order{c.w.docPicker, ribbon->tabBar(), newSlide,  color,
                                    c.w.slideList, c.w.canvas,       notesOf(c)};
        qsizetype last = -1;
        for (QWidget* part : order) {
            const qsizetype at = walked.indexOf(part);
            QVERIFY2(at > last, qPrintable(part->objectName() + QLatin1String(" out of order")));
            last = at;
        }
        // Shift+Tab goes back the same way.
        notesOf(c)->setFocus();
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(focusIn(c.w.canvas));

        // A page filled when first chosen joins the walk after its tab bar.
        ribbon->setCurrentIndex(1);
        QToolButton* textBox = RibbonFinder::button(c.w, "Insert", "Text Box");
        ribbon->tabBar()->setFocus();
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), textBox);
    }

    void f6JumpsBetweenPanes() {
        CanvasWindow c({});
        QTabWidget* ribbon = RibbonFinder::ribbonOf(c.w);
        const QList<QWidget*> panes{c.w.docPicker, ribbon->tabBar(), c.w.slideList, c.w.canvas,
                                    notesOf(c)};
        c.w.canvas->setFocus();
        for (int step = 1; step <= panes.size(); ++step) {
            QTest::keyClick(focused(), Qt::Key_F6);
            QCOMPARE(focused(), panes.at((3 + step) % panes.size()));
        }
        for (int step = 1; step <= panes.size(); ++step) {
            QTest::keyClick(focused(), Qt::Key_F6, Qt::ShiftModifier);
            QCOMPARE(focused(), panes.at((3 - step + panes.size()) % panes.size()));
        }
        // From a ribbon button the next pane is the slide list; a hidden
        // notes pane is passed over.
        RibbonFinder::button(c.w, "Home", "B")->setFocus();
        QTest::keyClick(focused(), Qt::Key_F6);
        QCOMPARE(focused(), c.w.slideList);
        notesOf(c)->parentWidget()->hide();
        c.w.canvas->setFocus();
        QTest::keyClick(focused(), Qt::Key_F6);
        QCOMPARE(focused(), c.w.docPicker);
    }
};

QTEST_MAIN(TestKeyboardFocus)
#include "tst_keyboardfocus.moc"
