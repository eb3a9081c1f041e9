#include "showfixture.h"
#include "support/silentservice.h"

#include "show/zarovushow.h"
#include "window/mainwindow.h"

#include <QGraphicsItemGroup>
#include <QGraphicsOpacityEffect>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QVariantAnimation>
#include <memory>

using namespace ShowFixture;

namespace {

enum class Effect { None, Slide, Opacity };

constexpr int kTransitionMs = 400;

// A plain first slide, then two slides entered by transition, each with a
// box at (100, 50); a null transition leaves the key out.
QJsonArray slidesEnteredBy(const QJsonValue& transition) {
    QJsonArray slides{slide("#ffffff", {}, {shape(0, 0, 10, 10, "#000000")})};
    for (const char* bg : {"#204060", "#604020"}) {
        QJsonObject s = slide(QString::fromLatin1(bg), {}, {shape(100, 50, 80, 40, "#ffffff")});
        if (!transition.isNull())
            s.insert("transition", transition);
        slides.append(s);
    }
    return slides;
}

void step(ZarovUhow* show, int key = Qt::Key_Right) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(show, &event);
}

QVariantAnimation* runningAnimation(ZarovUhow* show) {
    return show->findChild<QVariantAnimation*>();
}

QGraphicsOpacityEffect* opacityOf(QGraphicsItemGroup* group) {
    return qobject_cast<QGraphicsOpacityEffect*>(group->graphicsEffect());
}

// Elements in their final place and strength.
void verifySettled(ZarovUhow* show) {
    QVERIFY(!runningAnimation(show));
    QGraphicsItemGroup* group = slideGroup(show);
    QCOMPARE(group->pos(), QPointF(0, 0));
    QCOMPARE(group->childItems().first()->sceneBoundingRect(), QRectF(100, 50, 80, 40));
    if (QGraphicsOpacityEffect* effect = opacityOf(group))
        QCOMPARE(effect->opacity(), 1.0);
}

} // namespace

Q_DECLARE_METATYPE(Effect)

class TestShowTransitions : public QObject {
    Q_OBJECT

private slots:
    void transitions_data() {
        QTest::addColumn<QJsonValue>("transition");
        QTest::addColumn<Effect>("effect");
        QTest::addColumn<double>("from");
        QTest::addColumn<QEasingCurve::Type>("easing");
        QTest::newRow("missing") << QJsonValue() << Effect::None << 0.0 << QEasingCurve::Linear;
        QTest::newRow("not a string")
            << QJsonValue(3) << Effect::None << 0.0 << QEasingCurve::Linear;
        QTest::newRow("None") << QJsonValue("None") << Effect::None << 0.0 << QEasingCurve::Linear;
        QTest::newRow("Fade") << QJsonValue("Fade") << Effect::Opacity << 0.0
                              << QEasingCurve::Linear;
        QTest::newRow("Wipe") << QJsonValue("Wipe") << Effect::Opacity << 0.2
                              << QEasingCurve::Linear;
        QTest::newRow("Push") << QJsonValue("Push") << Effect::Slide << 960.0
                              << QEasingCurve::OutQuad;
        QTest::newRow("unknown name")
            << QJsonValue("Zoom") << Effect::Opacity << 0.0 << QEasingCurve::Linear;
        QTest::newRow("lower-case push")
            << QJsonValue("push") << Effect::Opacity << 0.0 << QEasingCurve::Linear;
    }

    void transitions() {
        QFETCH(QJsonValue, transition);
        QFETCH(Effect, effect);
        QFETCH(double, from);
        QFETCH(QEasingCurve::Type, easing);
        MainWindow w(silent.account);
        setSlides(w, slidesEnteredBy(transition));
        w.startShow(0);
        ZarovUhow* show = openedShow(w);
        step(show);

        // Only the elements move or fade: the background is there at once.
        QCOMPARE(show->backgroundBrush().color(), QColor(0x20, 0x40, 0x60));
        auto* background = qgraphicsitem_cast<QGraphicsRectItem*>(
            show->scene()->items(Qt::AscendingOrder).first());
        QVERIFY(background);
        QCOMPARE(background->pos(), QPointF(0, 0));
        QCOMPARE(background->brush().color(), QColor(0x20, 0x40, 0x60));
        QVERIFY(!background->graphicsEffect());

        QGraphicsItemGroup* group = slideGroup(show);
        QVariantAnimation* animation = runningAnimation(show);
        if (effect == Effect::None) {
            QVERIFY(!animation);
            QVERIFY(!group->graphicsEffect());
            verifySettled(show);
            return;
        }
        QVERIFY(animation);
        QCOMPARE(animation->state(), QAbstractAnimation::Running);
        QCOMPARE(animation->duration(), kTransitionMs);
        QCOMPARE(animation->easingCurve().type(), easing);
        // The start value is set as soon as the animation starts.
        if (effect == Effect::Slide) {
            QVERIFY(!group->graphicsEffect());
            QCOMPARE(group->x(), from);
        } else {
            QVERIFY(opacityOf(group));
            QCOMPARE(opacityOf(group)->opacity(), from);
        }

        animation->setCurrentTime(kTransitionMs);
        QTRY_VERIFY(!runningAnimation(show));
        verifySettled(show);
        if (effect == Effect::Opacity)
            QVERIFY(opacityOf(group)); // the effect stays, at full strength
    }

    void steppingOnMidAnimation_data() {
        QTest::addColumn<QString>("transition");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<int>("key");
        for (const char* name : {"Push", "Wipe", "Fade"}) {
            QTest::addRow("%s, at once", name) << name << 0 << int(Qt::Key_Right);
            QTest::addRow("%s, at 150 ms", name) << name << 150 << int(Qt::Key_Right);
            QTest::addRow("%s, back at 150 ms", name) << name << 150 << int(Qt::Key_Left);
        }
    }

    void steppingOnMidAnimation() {
        QFETCH(QString, transition);
        QFETCH(int, gapMs);
        QFETCH(int, key);
        MainWindow w(silent.account);
        // Both steps enter a slide with the transition: forward from the
        // plain first slide, or forward and back from the second.
        setSlides(w, slidesEnteredBy(transition));
        w.startShow(key == Qt::Key_Left ? 1 : 0);
        ZarovUhow* show = openedShow(w);

        const auto catcher = std::make_unique<WarningCatcher>();
        step(show);
        QPointer<QVariantAnimation> first = runningAnimation(show);
        QVERIFY(first);
        // Moved on by hand rather than by waiting, so a busy machine cannot
        // let it end first.
        first->setCurrentTime(gapMs);
        QCOMPARE(first->state(), QAbstractAnimation::Running);
        step(show, key);
        QVERIFY(!first);

        QTRY_VERIFY_WITH_TIMEOUT(!runningAnimation(show), 10 * kTransitionMs);
        verifySettled(show);
        QTest::qWait(50);
        QCOMPARE(catcher->warnings, QStringList());
    }

    void closingMidAnimation_data() {
        QTest::addColumn<QString>("transition");
        QTest::addColumn<QString>("how");
        for (const char* name : {"Push", "Fade"}) {
            QTest::addRow("%s, Escape", name) << name << "escape";
            QTest::addRow("%s, click past the last", name) << name << "click";
            QTest::addRow("%s, main window deleted", name) << name << "delete";
            QTest::addRow("%s, main window closed then deleted", name) << name << "close";
        }
        QTest::addRow("no animation, main window deleted") << "None"
                                                           << "delete";
    }

    void closingMidAnimation() {
        QFETCH(QString, transition);
        QFETCH(QString, how);
        auto* w = new MainWindow(silent.account);
        setSlides(*w, slidesEnteredBy(transition));
        w->show();
        w->startShow(1);
        QPointer<ZarovUhow> show = openedShow(*w);
        QVERIFY(QTest::qWaitForWindowExposed(show));

        const auto catcher = std::make_unique<WarningCatcher>();
        step(show);
        QCOMPARE(runningAnimation(show) != nullptr, transition != "None");
        QTest::qWait(50);

        if (how == "escape") {
            step(show, Qt::Key_Escape);
        } else if (how == "click") {
            // Only the release steps on; the press is the view's, which
            // leaves it unaccepted, and the test library would warn of that.
            QTest::mouseRelease(show->viewport(), Qt::LeftButton);
        } else {
            if (how == "close") {
                w->close();
                QVERIFY(show);
            }
            delete w;
            w = nullptr;
            QVERIFY(!show);
        }
        QTRY_VERIFY(!show);
        // Past the end of the animation that was running.
        QTest::qWait(kTransitionMs);
        delete w;
        QCOMPARE(catcher->warnings, QStringList());
    }

private:
    SilentService silent;
};

QTEST_MAIN(TestShowTransitions)
#include "tst_showtransitions.moc"
