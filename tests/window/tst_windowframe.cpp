// The window's frame around the editor: the status line has a place of its
// own in the toolbar, and the accent colour changes colours, never the look
// or the size of anything else.
#include "account/accent.h"
#include "support/silentservice.h"
#include "window/mainwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

struct Shown {
    SilentService service;
    MainWindow w{service.account};

    Shown() {
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            qFatal("the window was never shown");
    }

    QWidget* drive() const {
        const QList<QPushButton*> buttons = w.findChildren<QPushButton*>();
        for (QPushButton* button : buttons)
            if (button->text() == QLatin1String("Drive"))
                return button;
        return nullptr;
    }
    QToolButton* account() const { return w.findChild<QToolButton*>(QStringLiteral("account")); }
    QTabBar* tabs() const { return w.findChild<QTabWidget*>()->tabBar(); }

    // Where the toolbar's controls are, in the window.
    QList<QRect> toolbarPlaces() const {
        QList<QRect> places;
        for (QWidget* widget :
             {static_cast<QWidget*>(w.docPicker), drive(), static_cast<QWidget*>(account())})
            places.append(QRect(widget->mapTo(&w, QPoint(0, 0)), widget->size()));
        return places;
    }
    // Lets the toolbar lay itself out again.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }
};

bool looksLike(const QColor& pixel, const QColor& colour) {
    return qAbs(pixel.red() - colour.red()) < 40 && qAbs(pixel.green() - colour.green()) < 40 &&
           qAbs(pixel.blue() - colour.blue()) < 40;
}

// Pixels that differ between two pictures of the same size outside inside.
int changedOutside(const QImage& before, const QImage& after, const QRect& inside) {
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (!inside.contains(x, y) && before.pixel(x, y) != after.pixel(x, y))
                ++changed;
    return changed;
}

bool showsColour(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (looksLike(image.pixelColor(x, y), colour))
                return true;
    return false;
}

} // namespace

class TestWindowFrame : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Accent::applyToApplication(QString());
        QSettings(QStringLiteral("Velmora"), QStringLiteral("Zarovu")).clear();
    }

    void statusLeavesItsNeighboursInPlace_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("  Saved");
        QTest::newRow("usual") << QStringLiteral("  Couldn't save the presentation");
        QTest::newRow("very long")
            << QStringLiteral("  “%1” was changed elsewhere since you opened it")
                   .arg(QString(300, QLatin1Char('x')));
    }

    void statusLeavesItsNeighboursInPlace() {
        QFETCH(QString, text);
        Shown s;
        Shown::settle();
        const QList<QRect> before = s.toolbarPlaces();
        QVERIFY(s.drive()->isVisible());
        QVERIFY(s.account()->isVisible());

        s.w.status->setText(text);
        Shown::settle();
        QCOMPARE(s.toolbarPlaces(), before);
        QVERIFY(s.drive()->isVisible());
        QVERIFY(s.account()->isVisible());
        QCOMPARE(s.w.status->text(), text);
        // The status line stays on the toolbar, between Save and Drive.
        const QRect status(s.w.status->mapTo(&s.w, QPoint(0, 0)), s.w.status->size());
        QVERIFY(s.w.status->isVisible());
        QVERIFY(status.right() < before.at(1).left());

        s.w.status->clear();
        Shown::settle();
        QCOMPARE(s.toolbarPlaces(), before);
    }

    // Picking an accent colours the selected tab's label, the account badge
    // and primary buttons, and leaves every shape and size as it was.
    void accentChangesColoursOnly() {
        Shown s;
        QPushButton primaryButton(QStringLiteral("Continue"));
        QPushButton* primary = &primaryButton;
        primary->setObjectName(QStringLiteral("vlPrimary"));
        primary->show();
        QVERIFY(QTest::qWaitForWindowExposed(primary));
        Shown::settle();
        QTabBar* tabs = s.tabs();
        const QList<QRect> places = s.toolbarPlaces();
        const QRect selected = tabs->tabRect(tabs->currentIndex());
        const QSize tabsSize = tabs->size();
        const QSize primarySize = primary->size();
        const QImage tabsBefore = tabs->grab().toImage();

        const QList<QToolButton*> swatches = s.account()
                                                 ->menu()
                                                 ->findChild<QWidget*>(QStringLiteral("swatches"))
                                                 ->findChildren<QToolButton*>();
        swatches.at(1)->click(); // Blue
        const QColor blue(0x2f, 0x6f, 0xed);
        Shown::settle();

        QCOMPARE(s.toolbarPlaces(), places);
        QCOMPARE(tabs->size(), tabsSize);
        QCOMPARE(tabs->tabRect(tabs->currentIndex()), selected);
        QCOMPARE(primary->size(), primarySize);
        const QImage tabsAfter = tabs->grab().toImage();
        QCOMPARE(tabsAfter.size(), tabsBefore.size());
        // The tab keeps its shape: only inside its frame does anything change,
        // and what changes there is its label, now in the accent.
        const QRect label = selected.adjusted(4, 4, -4, -4);
        QCOMPARE(changedOutside(tabsBefore, tabsAfter, label), 0);
        QVERIFY(showsColour(tabsAfter, label, blue));
        QVERIFY(!showsColour(tabsBefore, label, blue));
        QVERIFY(showsColour(primary->grab().toImage(), primary->rect(), blue));
        QVERIFY(showsColour(s.account()->grab().toImage(), s.account()->rect(), blue));
    }
};

QTEST_MAIN(TestWindowFrame)
#include "tst_windowframe.moc"
