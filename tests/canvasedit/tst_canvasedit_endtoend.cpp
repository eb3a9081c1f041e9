// Text typed on the canvas, with letters beyond ASCII and line breaks, comes
// back unchanged after a save to our real service and a reopen.
#include "canvaswindow.h"
#include "document/account.h"
#include "document/serviceconnection.h"
#include "support/signedinservice.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"
#include "window/textboxeditor.h"

#include <QGraphicsView>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// Needs the real service: what is compared at the end has gone through typing, saving and a fresh
// opening by a second window.
class TestCanvasEditEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(service.start()); }

    void typedTextSurvivesSaveAndReopen() {
        // An empty line is among the breaks, since two of them follow each other. Every letter
        // here fits one QChar, which CanvasWindow::type relies on, as it sends one key press per
        // QChar.
        const QString typed = QStringLiteral("Grüße aus Łódź\n世界 — ✓\n\nlast line");
        QString id;
        QJsonObject saved;
        {
            // Destroyed at the end of this block, so the second window cannot take the text from
            // it.
            MainWindow w(service.account());
            w.show();
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            // A new account: its first presentation is created.
            QTRY_VERIFY_WITH_TIMEOUT(!w.presentation().id().isEmpty(), 10000);
            id = w.presentation().id();
            w.insertTextBox();
            w.presentation().select(0);
            w.renderSlide();
            w.view->setFocus();
            QTest::keyClick(w.view, Qt::Key_F2);
            auto* editor = w.findChild<TextBoxEditor*>();
            QVERIFY(editor);
            QTRY_VERIFY(editor->hasFocus());
            CanvasWindow::type(editor, typed);
            // Enter alone was a line break while typing; with Ctrl it ends the edit, and only then
            // is the text compared in the Deck.
            QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
            QCOMPARE(w.presentation().slides().at(0)["elements"][0]["text"].toString(), typed);

            w.save();
            QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Saved"), 10000);
            // Taken after the save is reported, so it holds whatever saving wrote into the Deck.
            saved = w.presentation().deck();
        }

        MainWindow again(service.account());
        QTRY_COMPARE_WITH_TIMEOUT(again.status->text(), QStringLiteral("  Opened"), 10000);
        QCOMPARE(again.presentation().id(), id);
        QCOMPARE(again.presentation().deck(), saved);
        QCOMPARE(again.presentation().slides().at(0)["elements"][0]["text"].toString(), typed);
    }

private:
    SignedInService service;
};

QTEST_MAIN(TestCanvasEditEndToEnd)
#include "tst_canvasedit_endtoend.moc"
