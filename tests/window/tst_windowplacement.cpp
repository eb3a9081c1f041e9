// Where the window opens: on two screens at a scale factor of 2, a laptop's
// of 800 by 500 and a monitor's of 1600 by 1000 in the window's units, side
// by side (the monitor's left edge stays where it is in device pixels).
#include "support/silentservice.h"
#include "window/mainwindow.h"
#include "window/windowplacement.h"

#include <QScreen>
#include <QSettings>
#include <QTest>
#include <memory>

namespace {

// Where the window lands on its screen.
enum class Where { Fills, Centred, BottomRight };

QSettings store() {
    return QSettings(QStringLiteral("Velmora"), QStringLiteral("Zarovu"));
}

QScreen* screenAt(int index) {
    return QGuiApplication::screens().at(index);
}

// A window placed as at start-up and shown; nothing in it to ask about on
// closing.
std::unique_ptr<MainWindow> opened(Account& account, int screen = 0) {
    auto w = std::make_unique<MainWindow>(account);
    w->presentation().markStored(w->presentation().deck());
    w->setScreen(screenAt(screen));
    WindowPlacement::keep(*w, QStringLiteral("Zarovu"));
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qFatal("the window was never shown");
    return w;
}

} // namespace

Q_DECLARE_METATYPE(Where)

class TestWindowPlacement : public QObject {
    Q_OBJECT

    SilentService service;

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(screenAt(0)->availableGeometry(), QRect(0, 0, 800, 500));
        QCOMPARE(screenAt(1)->availableGeometry(), QRect(1600, 0, 1600, 1000));
    }

    void init() { store().clear(); }

    void within_data() {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("placed");
        const QRect area(100, 50, 800, 500);
        QTest::newRow("inside") << QRect(200, 100, 300, 200) << QRect(200, 100, 300, 200);
        QTest::newRow("the whole area") << area << area;
        QTest::newRow("past the right and bottom")
            << QRect(700, 400, 300, 200) << QRect(600, 350, 300, 200);
        QTest::newRow("past the left and top")
            << QRect(-50, -80, 300, 200) << QRect(100, 50, 300, 200);
        QTest::newRow("larger") << QRect(0, 0, 2160, 1400) << area;
        QTest::newRow("wider, far off") << QRect(5000, 300, 1000, 100) << QRect(100, 300, 800, 100);
    }

    void within() {
        QFETCH(QRect, wanted);
        QFETCH(QRect, placed);
        QCOMPARE(WindowPlacement::within(wanted, QRect(100, 50, 800, 500)), placed);
    }

    // With nothing kept the window has its own size where that fits, centred
    // on its screen. What was kept on a larger screen, or on one no longer
    // there, is moved and shrunk no more than needed. Where the size does not
    // fit, the window and its frame fill the screen's available area.
    void opensWithinTheScreen_data() {
        QTest::addColumn<QRect>("kept"); // null: nothing kept
        QTest::addColumn<int>("startScreen");
        QTest::addColumn<int>("screen");
        QTest::addColumn<Where>("where");
        QTest::addColumn<QSize>("size");
        QTest::newRow("first start, too large for the laptop")
            << QRect() << 0 << 0 << Where::Fills << QSize();
        QTest::newRow("first start, fits the monitor")
            << QRect() << 1 << 1 << Where::Centred << QSize(1080, 700);
        QTest::newRow("kept larger than the laptop")
            << QRect(100, 100, 1200, 900) << 0 << 0 << Where::Fills << QSize();
        QTest::newRow("kept partly off the monitor")
            << QRect(3000, 600, 800, 600) << 0 << 1 << Where::BottomRight << QSize(800, 600);
        QTest::newRow("kept on a screen that is gone")
            << QRect(9000, 9000, 600, 400) << 1 << 1 << Where::BottomRight << QSize(600, 400);
    }

    void opensWithinTheScreen() {
        QFETCH(QRect, kept);
        QFETCH(int, startScreen);
        QFETCH(int, screen);
        QFETCH(Where, where);
        QFETCH(QSize, size);
        if (!kept.isNull())
            store().setValue(QStringLiteral("window/geometry"), kept);
        const auto w = opened(service.account, startScreen);
        const QRect area = screenAt(screen)->availableGeometry();
        QCOMPARE(w->screen(), screenAt(screen));
        QVERIFY(area.contains(w->frameGeometry()));
        if (where == Where::Fills) {
            QCOMPARE(w->frameGeometry(), area);
            return;
        }
        QCOMPARE(w->size(), size);
        if (where == Where::Centred)
            QVERIFY((w->frameGeometry().center() - area.center()).manhattanLength() <= 2);
        else
            QCOMPARE(w->frameGeometry().bottomRight(), area.bottomRight());
    }

    void keptAcrossStarts() {
        const QRect moved(1620, 40, 900, 600);
        {
            const auto first = opened(service.account);
            first->setGeometry(moved);
            QTRY_COMPARE(first->geometry(), moved);
            QVERIFY(first->close());
        }
        {
            const auto second = opened(service.account);
            QCOMPARE(second->geometry(), moved);
            QCOMPARE(second->screen(), screenAt(1));
            QVERIFY(!second->isMaximized());
            second->showMaximized();
            QTRY_VERIFY(second->isMaximized());
            QVERIFY(second->close());
        }
        const auto third = opened(service.account);
        QTRY_VERIFY(third->isMaximized());
        // Kept with the size and place it returns to.
        QCOMPARE(third->normalGeometry(), moved);
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
