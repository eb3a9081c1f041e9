// With one screen the show is the plain one even when the presenter view is
// asked for on a second screen; Alt+F5 rehearses with the show and the
// presenter's view side by side as windows.
#include "showfixture.h"
#include "support/silentservice.h"

#include "document/editorsettings.h"
#include "show/presentershow.h"
#include "show/presenterview.h"
#include "show/zarovushow.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QPointer>
#include <QScreen>
#include <QTest>

using namespace ShowFixture;

class TestPresenterOneScreen : public QObject {
    Q_OBJECT

    SilentService silent;

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 1); }

    void plainShowOnOneScreen() {
        setPresenterOnSecondScreen(true);
        MainWindow w(silent.account);
        setSlides(w, {slide("#112233"), slide("#445566")});
        w.show();
        w.startShow(0);
        QPointer<ZarovUhow> show = openedShow(w);
        QVERIFY(show);
        QVERIFY(!w.findChild<PresenterView*>());
        QVERIFY(show->isFullScreen());
        show->close();
    }

    void rehearsalSideBySide() {
        MainWindow w(silent.account);
        setSlides(w, {slide("#112233"), slide("#445566")});
        w.presentation().setCurrentSlide(1);
        w.show();
        QAction* presenterView = nullptr;
        for (QAction* action : w.actions()) {
            if (action->shortcut() == QKeySequence(Qt::ALT | Qt::Key_F5))
                presenterView = action;
        }
        QVERIFY(presenterView);
        presenterView->trigger();
        QPointer<ZarovUhow> show = openedShow(w);
        QPointer<PresenterView> presenter = w.findChild<PresenterView*>();
        QVERIFY(show && presenter);
        QCOMPARE(show->index, 1);
        QVERIFY(QTest::qWaitForWindowExposed(presenter));
        QVERIFY(!show->isFullScreen());
        const QRect area = w.screen()->availableGeometry();
        // Side by side: the slides on the left half, the presenter's view on
        // the right (a window frame may reach a few pixels further).
        QVERIFY(show->geometry().center().x() < area.center().x());
        QCOMPARE(presenter->geometry().left(), area.center().x() + 1);
        presenter->close();
        QTRY_VERIFY(!show);
    }
};

QTEST_MAIN(TestPresenterOneScreen)
#include "tst_presenter_onescreen.moc"
