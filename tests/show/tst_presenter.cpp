// The presenter view with two screens: the slides fill the other screen, the
// presenter's view the window's; both follow one show, the show's keys work
// in both, and they close together. Also the keys presenters expect.
#include "showfixture.h"
#include "support/silentservice.h"

#include "show/presentershow.h"
#include "show/presenterview.h"
#include "show/zarovushow.h"
#include "window/mainwindow.h"

#include <QAbstractAnimation>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>

using namespace ShowFixture;

namespace {

QJsonArray notedSlides() {
    QJsonArray slides;
    const QStringList colours{"#110000", "#220000", "#330000"};
    for (int i = 0; i < colours.size(); ++i) {
        QJsonObject s = slide(colours.at(i), "Push", {shape(100, 100, 200, 200, "#00ff00")});
        s.insert(QStringLiteral("notes"), QStringLiteral("notes of slide %1").arg(i + 1));
        slides.append(s);
    }
    return slides;
}

// sendEvent delivers the key within the call and needs no focus or active window, so the lines
// after a press can compare results without waiting. It does not take ownership, which is why the
// event may live on the stack.
void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = {}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &event);
}

// name is an object name, and the view must hold a label with that name.
QString labelText(PresenterView* view, const char* name) {
    return view->findChild<QLabel*>(QLatin1String(name))->text();
}

} // namespace

class TestPresenter : public QObject {
    Q_OBJECT

    SilentService silent;

    // The main window on screen, its show started with the presenter view.
    struct Started {
        // Owns the window, and through it the show and presenter view, so a test that ends early
        // still takes its windows down.
        std::unique_ptr<MainWindow> window;
        // Guarded pointers turn null once the widget is deleted, which is how the tests see that a
        // window has closed.
        QPointer<ZarovUhow> show;
        QPointer<PresenterView> presenter;
    };

    // screen and from are zero-based. The window is placed on its screen before it is shown and
    // before the show starts, because the screens for the show are chosen from the window's own.
    // presenter stays null when no presenter view opened, and settingOffKeepsThePlainShow relies
    // on that.
    Started start(int screen, int from) {
        Started s;
        s.window = std::make_unique<MainWindow>(silent.account);
        setSlides(*s.window, notedSlides());
        QScreen* target = QGuiApplication::screens().at(screen);
        s.window->setScreen(target);
        s.window->move(target->geometry().topLeft() + QPoint(10, 10));
        s.window->show();
        s.window->startShow(from);
        s.show = openedShow(*s.window);
        s.presenter = s.window->findChild<PresenterView*>();
        return s;
    }

    // Both windows are up, each full screen on its own screen.
    static void expectPresenting(const Started& s, QScreen* audience, QScreen* presenter) {
        QVERIFY(s.show && s.presenter);
        QTRY_VERIFY(s.show->isVisible() && s.presenter->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(s.show));
        QVERIFY(QTest::qWaitForWindowExposed(s.presenter));
        QCOMPARE(s.show->screen(), audience);
        QCOMPARE(s.presenter->screen(), presenter);
        QTRY_COMPARE(s.show->geometry(), audience->geometry());
        QTRY_COMPARE(s.presenter->geometry(), presenter->geometry());
    }

private slots:
    void initTestCase() {
        // A failure here makes Qt Test skip the remaining tests, which index screens 0 and 1
        // unchecked.
        QCOMPARE(QGuiApplication::screens().size(), 2);
        // This setting outlives a single test; one that turns it off has to turn it on again.
        PresenterShow::setOnSecondScreen(true);
    }

    void screensChosen_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<int>("audience");
        QTest::addColumn<int>("presenter");
        QTest::newRow("from the first") << 0 << false << 1 << 0;
        QTest::newRow("from the second") << 1 << false << 0 << 1;
        QTest::newRow("swapped") << 0 << true << 0 << 1;
    }

    void screensChosen() {
        QFETCH(int, window);
        QFETCH(bool, swapped);
        QFETCH(int, audience);
        QFETCH(int, presenter);
        const QList<QScreen*> screens = QGuiApplication::screens();
        const PresenterShow::Screens chosen =
            PresenterShow::choose(screens.at(window), screens, swapped);
        QCOMPARE(chosen.audience, screens.at(audience));
        QCOMPARE(chosen.presenter, screens.at(presenter));
        // With a single screen there is nowhere to put the audience, so its pointer is null.
        QVERIFY(!PresenterShow::choose(screens.at(0), {screens.at(0)}, false).audience);
    }

    void eachWindowTakesAScreen() {
        Started s = start(0, 0);
        QVERIFY(s.show && s.presenter);
        QVERIFY(QTest::qWaitForWindowExposed(s.show));
        QVERIFY(QTest::qWaitForWindowExposed(s.presenter));
        QScreen* main = QGuiApplication::screens().at(0);
        QScreen* other = QGuiApplication::screens().at(1);
        QCOMPARE(s.show->screen(), other);
        QCOMPARE(s.show->geometry(), other->geometry());
        QCOMPARE(s.presenter->screen(), main);
        QCOMPARE(s.presenter->geometry(), main->geometry());

        // Swapping trades the screens, keeps presenting and is remembered.
        s.presenter->findChild<QPushButton*>(QStringLiteral("presenterSwap"))->click();
        QTRY_COMPARE(s.show->screen(), main);
        QTRY_COMPARE(s.presenter->screen(), other);
        QVERIFY(PresenterShow::swapped());
        expectPresenting(s, main, other);
        press(s.presenter, Qt::Key_Right);
        QCOMPARE(s.show->index, 1);

        // The next show starts swapped, with both windows.
        s.presenter->close();
        QTRY_VERIFY(!s.show);
        Started again = start(0, 0);
        QVERIFY(again.show && again.presenter);
        expectPresenting(again, main, other);

        again.presenter->findChild<QPushButton*>(QStringLiteral("presenterSwap"))->click();
        QTRY_COMPARE(again.show->screen(), other);
        QVERIFY(!PresenterShow::swapped());
        expectPresenting(again, other, main);
    }

    void presenterFollowsTheShow() {
        Started s = start(0, 0);
        auto* next = s.presenter->findChild<QStackedWidget*>();
        auto* notes = s.presenter->findChild<QTextEdit*>(QStringLiteral("presenterNotes"));
        // Both pictures in the presenter's view are of the show's own class, so index and
        // background compare directly with the show's.
        auto* current = s.presenter->findChild<ZarovUhow*>(QStringLiteral("presenterCurrent"));
        auto* nextSlide = s.presenter->findChild<ZarovUhow*>(QStringLiteral("presenterNext"));
        QCOMPARE(labelText(s.presenter, "presenterPosition"), QStringLiteral("Slide 1 of 3"));
        QCOMPARE(notes->toPlainText(), QStringLiteral("notes of slide 1"));
        QCOMPARE(nextSlide->index, 1);

        // Keys pressed in the presenter's window step the show.
        press(s.presenter, Qt::Key_Right);
        QCOMPARE(s.show->index, 1);
        QCOMPARE(current->index, 1);
        QCOMPARE(current->backgroundBrush().color(), s.show->backgroundBrush().color());
        QCOMPARE(labelText(s.presenter, "presenterPosition"), QStringLiteral("Slide 2 of 3"));
        QCOMPARE(notes->toPlainText(), QStringLiteral("notes of slide 2"));
        // The presenter's picture is there at once; only the audience's moves.
        QVERIFY(!current->findChild<QAbstractAnimation*>());

        // And those pressed in the show reach the presenter.
        press(s.show, Qt::Key_Space);
        // Index 2 is the last of three slides. With no slide left to preview, the stack turns to
        // its end label.
        QCOMPARE(current->index, 2);
        QCOMPARE(next->currentWidget()->objectName(), QStringLiteral("presenterEnd"));
        QCOMPARE(qobject_cast<QLabel*>(next->currentWidget())->text(),
                 QStringLiteral("End of show"));

        press(s.presenter, Qt::Key_Escape);
        // Deletion may wait for the event loop, so the pointers are polled instead of checked at
        // once.
        QTRY_VERIFY(!s.show);
        QTRY_VERIFY(!s.presenter);
    }

    void closingThePresenterEndsTheShow() {
        // Starting at the middle slide makes sure that closing, not running out of slides, is what
        // ends the show.
        Started s = start(0, 1);
        s.presenter->close();
        QTRY_VERIFY(!s.show);
        QTRY_VERIFY(!s.presenter);
        // Stepping past the last slide closes both too.
        Started again = start(0, 2);
        press(again.show, Qt::Key_Right);
        QTRY_VERIFY(!again.show);
        QTRY_VERIFY(!again.presenter);
    }

    void timerAndNotesSize() {
        Started s = start(0, 0);
        // Waiting for a time above zero gives the pause something to hold and the reset something
        // to clear.
        QTRY_VERIFY(s.presenter->elapsedMs() > 0);
        s.presenter->pauseOrResumeTimer();
        QVERIFY(s.presenter->isTimerPaused());
        const qint64 paused = s.presenter->elapsedMs();
        QTest::qWait(20);
        QCOMPARE(s.presenter->elapsedMs(), paused);
        // Reset while still paused: a running clock could pass 0 before the exact comparisons
        // below.
        s.presenter->resetTimer();
        QCOMPARE(s.presenter->elapsedMs(), 0);
        QCOMPARE(labelText(s.presenter, "presenterElapsed"), QStringLiteral("00:00:00"));
        s.presenter->pauseOrResumeTimer();
        QTRY_VERIFY(s.presenter->elapsedMs() > 0);

        const int size = s.presenter->notesPointSize();
        press(s.presenter, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(s.presenter->notesPointSize(), size + 2);
        // Two steps down after one step up end below the starting size: from 20 the sizes go 22,
        // 20, 18. The next view can then be seen to take over the changed size and not the one
        // this view began with.
        press(s.presenter, Qt::Key_Minus, Qt::ControlModifier);
        press(s.presenter, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(s.presenter->notesPointSize(), size - 2);
        // The show did not move for these keys, and the next view keeps the size.
        QCOMPARE(s.show->index, 0);
        s.presenter->close();
        Started again = start(0, 0);
        QCOMPARE(again.presenter->notesPointSize(), size - 2);
    }

    // A number and Return jumps; B or . blacks the screen, W or , whites it,
    // and the next key only brings the slide back.
    void presenterKeys() {
        Started s = start(0, 0);
        QVERIFY(QTest::qWaitForWindowExposed(s.show));
        press(s.show, Qt::Key_3);
        press(s.show, Qt::Key_Return);
        QCOMPARE(s.show->index, 2);
        press(s.presenter, Qt::Key_1);
        press(s.presenter, Qt::Key_Enter);
        QCOMPARE(s.show->index, 0);
        // No such slide: nothing moves, and the digits are gone.
        press(s.show, Qt::Key_9);
        press(s.show, Qt::Key_Return);
        QCOMPARE(s.show->index, 0);
        // A digit followed by another key is no jump.
        press(s.show, Qt::Key_2);
        press(s.show, Qt::Key_Left);
        press(s.show, Qt::Key_Return);
        QCOMPARE(s.show->index, 0);

        struct Blanking {
            int key;
            QColor colour;
        };
        for (const Blanking& b :
             {Blanking{Qt::Key_B, Qt::black}, Blanking{Qt::Key_Period, Qt::black},
              Blanking{Qt::Key_W, Qt::white}, Blanking{Qt::Key_Comma, Qt::white}}) {
            press(s.show, b.key);
            QCOMPARE(s.show->grab().toImage().pixelColor(s.show->rect().center()), b.colour);
            QVERIFY(!labelText(s.presenter, "presenterShownState").isEmpty());
            press(s.show, Qt::Key_Right);
            QCOMPARE(s.show->index, 0);
            QCOMPARE(s.show->grab().toImage().pixelColor(s.show->rect().center()),
                     QColor(0x11, 0x00, 0x00));
            QVERIFY(labelText(s.presenter, "presenterShownState").isEmpty());
        }
    }

    // Without the setting, a second screen changes nothing: the show fills
    // the window's own screen and no presenter view opens.
    void settingOffKeepsThePlainShow() {
        PresenterShow::setOnSecondScreen(false);
        Started s = start(1, 0);
        // Restored before the first check, because a failing QVERIFY returns from the function and
        // would leave the setting off for later tests.
        PresenterShow::setOnSecondScreen(true);
        QVERIFY(s.show);
        QVERIFY(!s.presenter);
        QCOMPARE(s.show->screen(), QGuiApplication::screens().at(1));
    }
};

QTEST_MAIN(TestPresenter)
#include "tst_presenter.moc"
