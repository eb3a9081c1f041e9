#include "ribbonfinder.h"
#include "support/silentservice.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace RibbonFinder;

class TestRibbon : public QObject {
    Q_OBJECT

private slots:
    // The other tests address tabs by index, so this order is what gives their numbers a meaning:
    // 0 is Home and 4 is Slide Show.
    void tabsInOrderWithHomeFirst() {
        MainWindow w(silent.account);
        QTabWidget* ribbon = ribbonOf(w);
        QVERIFY(ribbon);
        QStringList titles;
        for (int i = 0; i < ribbon->count(); ++i)
            titles.append(ribbon->tabText(i));
        QCOMPARE(titles, (QStringList{"Home", "Insert", "Design", "Transitions", "Slide Show"}));
        QCOMPARE(ribbon->currentIndex(), 0);
    }

    void pagesPackGroupsLeftWithASeparatorAfterEach() {
        MainWindow w(silent.account);
        QTabWidget* ribbon = ribbonOf(w);
        // The number of groups on each tab, in tab order; a new group or tab needs its count here.
        const QList<int> groupCounts{2, 1, 2, 1, 1};
        for (int t = 0; t < ribbon->count(); ++t) {
            auto* layout = qobject_cast<QHBoxLayout*>(pageOf(w, t)->layout());
            QVERIFY(layout);
            QCOMPARE(layout->contentsMargins(), QMargins(6, 4, 6, 4));
            QCOMPARE(layout->spacing(), 4);
            const int groups = groupCounts[t];
            // Each group brings a separator and the stretch ends the row, so a page with two
            // groups has five items: group, line, group, line, stretch.
            QCOMPARE(layout->count(), 2 * groups + 1);
            for (int g = 0; g < groups; ++g) {
                auto* line = qobject_cast<QFrame*>(layout->itemAt(2 * g + 1)->widget());
                QVERIFY2(line, qPrintable(ribbon->tabText(t)));
                QCOMPARE(line->frameShape(), QFrame::VLine);
                QCOMPARE(line->styleSheet(), QStringLiteral("color:#E3E6EA"));
            }
            QLayoutItem* last = layout->itemAt(layout->count() - 1);
            // The last item takes all the spare width, which keeps the groups packed to the left.
            QVERIFY(last->spacerItem());
            QCOMPARE(layout->stretch(layout->count() - 1), 1);
        }
    }

    // Each row names a group by its tab index and its place on that page. The texts and tips are
    // listed from left to right and must be equal in number, since groups() reads both with one
    // index.
    void groups_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("tips");

        QTest::newRow("slides") << 0 << 0 << "Zarovu"
                                << QStringList{"New Slide", "Duplicate", "Delete", "\u2191 Up",
                                               "\u2193 Down"}
                                << QStringList{"Add slide", "Duplicate slide", "Delete slide",
                                               "Move slide up", "Move slide down"};
        QTest::newRow("font") << 0 << 1 << "Font (selected)"
                              << QStringList{"B", "A+", "A-", "Color"}
                              << QStringList{"Bold", "Grow font", "Shrink font", "Font/fill color"};
        QTest::newRow("insert") << 1 << 0 << "Insert"
                                << QStringList{"Text Box", "Rectangle", "Ellipse", "Line",
                                               "Picture"}
                                << QStringList{"Insert text", "Insert rectangle", "Insert ellipse",
                                               "Insert line", "Insert image"};
        QTest::newRow("themes") << 2 << 0 << "Themes (all slides)"
                                << QStringList{"Office", "Berlin", "Accent", "Ion", "Madison"}
                                << QStringList{"Office theme", "Berlin theme", "Accent theme",
                                               "Ion theme", "Madison theme"};
        // "Accent" is also a button of the themes group on this same tab, so a search by text
        // alone finds the theme first.
        QTest::newRow("backgrounds")
            << 2 << 1 << "Background (slide)" << QStringList{"White", "Dark", "Accent", "Light"}
            << QStringList{"White", "Dark", "Accent", "Light gray"};
        QTest::newRow("transitions")
            << 3 << 0 << "Transition: None" << QStringList{"None", "Fade", "Push", "Wipe"}
            << QStringList{"No transition", "Fade", "Push", "Wipe"};
        QTest::newRow("show") << 4 << 0 << "Start Slide Show"
                              << QStringList{"From Start", "From Current"}
                              << QStringList{"Present from slide 1", "Present from current slide"};
    }

    void groups() {
        QFETCH(int, tab);
        QFETCH(int, group);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, tips);

        // Every row gets a fresh window, so captions that follow the state, such as "Transition:
        // None", show their starting text.
        MainWindow w(silent.account);
        QWidget* box = groupsOf(pageOf(w, tab)).at(group);
        auto* layout = qobject_cast<QVBoxLayout*>(box->layout());
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), QMargins(2, 0, 2, 0));
        QCOMPARE(layout->spacing(), 2);
        // Two items: the row of buttons above and the caption below, which are the positions
        // RibbonFinder relies on.
        QCOMPARE(layout->count(), 2);
        auto* row = qobject_cast<QHBoxLayout*>(layout->itemAt(0)->widget()->layout());
        QVERIFY(row);
        QCOMPARE(row->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(row->spacing(), 2);

        QLabel* caption = captionOf(box);
        QVERIFY(caption);
        // Compares with the row's "caption" column directly, which is why that column is not
        // fetched above.
        QTEST(caption->text(), "caption");
        QCOMPARE(caption->alignment(), Qt::AlignHCenter);
        QCOMPARE(caption->styleSheet(), QStringLiteral("color:#888;font-size:10px"));

        const QList<QToolButton*> found = buttonsOf(box);
        // A difference in number ends the test here, before the loop could read past the end of
        // the expected lists.
        QCOMPARE(found.size(), buttons.size());
        for (qsizetype i = 0; i < found.size(); ++i) {
            QToolButton* b = found[i];
            // buttonsOf leaves a null entry for a widget that is not a tool button, so this has to
            // come before the first use.
            QVERIFY(b);
            QCOMPARE(b->text(), buttons[i]);
            QCOMPARE(b->toolTip(), tips[i]);
            QCOMPARE(b->accessibleName(), buttons[i]);
            QCOMPARE(b->accessibleDescription(), tips[i]);
            QVERIFY(b->autoRaise());
            QCOMPARE(b->minimumWidth(), 30);
            QVERIFY(b->icon().isNull());
            QVERIFY(!b->isCheckable());
            // Only the "B" button is set in bold; the others must have the same weight as the
            // group around them.
            QCOMPARE(b->font().weight(),
                     b->text() == QLatin1String("B") ? QFont::Bold : box->font().weight());
        }
    }

    // Compares the pointers, not just the texts: the label the window holds as transLabel is the
    // very widget under the buttons, so a text set on it shows in the ribbon.
    void transLabelIsTheTransitionsCaption() {
        MainWindow w(silent.account);
        QWidget* transitions = pageOf(w, 3);
        QCOMPARE(captionOf(groupsOf(transitions).at(0)), w.transLabel);
        QCOMPARE(w.transLabel->text(), QStringLiteral("Transition: None"));
    }

    // A page filled when its tab is first chosen shows what its commands did
    // before: the caption names the current slide's transition, set by its
    // action while the page was still empty. Filling the pages changes
    // nothing of the window's size.
    void aPageFilledLaterShowsTheCurrentState() {
        MainWindow w(silent.account);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QSize smallest = w.minimumSizeHint();
        w.findChild<QAction*>(QStringLiteral("transitionFade"))->trigger();
        QWidget* page = pageOf(w, 3);
        QCOMPARE(w.transLabel->text(), QStringLiteral("Transition: Fade"));
        // Its groups and separators show with the page, not a frame later.
        for (int i = 0; i + 1 < page->layout()->count(); ++i)
            QVERIFY(page->layout()->itemAt(i)->widget()->isVisible());
        for (int t = 0; t < ribbonOf(w)->count(); ++t)
            pageOf(w, t);
        QCOMPARE(w.minimumSizeHint(), smallest);
    }

    void neverTallerThan96Pixels() {
        MainWindow w(silent.account);
        QTabWidget* ribbon = ribbonOf(w);
        QCOMPARE(ribbon->maximumHeight(), 96);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // 340: the smallest height the window takes with its two tool bars.
        for (const QSize size : {QSize(1400, 1200), QSize(700, 340), QSize(1080, 700)}) {
            w.resize(size);
            QTRY_COMPARE(w.size(), size);
            QVERIFY2(ribbon->height() > 0 && ribbon->height() <= 96,
                     qPrintable(QString::number(ribbon->height())));
        }
    }

    // Each command is one action: the ribbon's button, the toolbar's entry
    // and the shortcut trigger the same one.
    void oneActionPerCommand() {
        MainWindow w(silent.account);
        // Collects the actions across all tabs, so that two buttons sharing one are found even
        // when they sit on different pages.
        QSet<QAction*> seen;
        QTabWidget* ribbon = ribbonOf(w);
        for (int t = 0; t < ribbon->count(); ++t) {
            const QList<QWidget*> groups = groupsOf(pageOf(w, t));
            for (QWidget* group : groups) {
                const QList<QToolButton*> buttons = buttonsOf(group);
                for (QToolButton* b : buttons) {
                    QAction* action = b->defaultAction();
                    // A button that was given no action returns null here, and the lines below use
                    // the pointer.
                    QVERIFY(action);
                    QCOMPARE(action->text(), b->text());
                    // A shortcut works only while a widget that holds its action is visible. Being
                    // added to the window too, the action answers while its page is hidden behind
                    // another tab.
                    QVERIFY(w.actions().contains(action));
                    QVERIFY(!seen.contains(action));
                    seen.insert(action);
                }
            }
        }
        // F5 starts the show from the first slide and Shift+F5 from the current one, going by the
        // captions of their buttons.
        QCOMPARE(button(w, "Slide Show", "From Start")->defaultAction()->shortcut(),
                 QKeySequence(Qt::Key_F5));
        QCOMPARE(button(w, "Slide Show", "From Current")->defaultAction()->shortcut(),
                 QKeySequence(Qt::SHIFT | Qt::Key_F5));
        // The toolbar's entries are the window's actions too.
        QToolBar* bar = w.findChild<QToolBar*>();
        for (QAction* action : {w.editorActions.newDeck, w.editorActions.save}) {
            QVERIFY(bar->actions().contains(action));
            QVERIFY(w.actions().contains(action));
        }
        QCOMPARE(w.editorActions.save->shortcut(), QKeySequence(QKeySequence::Save));
    }

    // Clicks the tabs with the mouse as a user would, then checks that the Deck, the status text
    // and the palette position are as they were.
    void switchingTabsRunsNoCommand() {
        MainWindow w(silent.account);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A value of its own, which later edits to the presentation would not alter.
        const QJsonObject before = w.presentation().deck();
        QTabWidget* ribbon = ribbonOf(w);
        // Goes from the last tab to the first. The window opens on tab 0, so in this order each
        // click really changes the tab; counting upwards, the first click would do nothing.
        for (int t = ribbon->count() - 1; t >= 0; --t) {
            QTest::mouseClick(ribbon->tabBar(), Qt::LeftButton, {},
                              ribbon->tabBar()->tabRect(t).center());
            QCOMPARE(ribbon->currentIndex(), t);
        }
        QCOMPARE(w.presentation().deck(), before);
        QVERIFY(w.status->text().isEmpty());
        QCOMPARE(w.colorIdx, 0);
    }

private:
    // Shared by all tests. The windows are local to the test functions, so each is gone before the
    // service is destroyed.
    SilentService silent;
};

// Widgets need a full QApplication, so the variant without a GUI will not do here.
QTEST_MAIN(TestRibbon)
#include "tst_ribbon.moc"
