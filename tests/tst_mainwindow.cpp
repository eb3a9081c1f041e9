#include "document/deck.h"
#include "document/serviceconnection.h"
#include "support/silentservice.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"
#include "window/noticebar.h"
#include "window/presencebadge.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each slide starts from newSlide(), so it has the fields of a blank slide, and a different bg
// keeps the three apart.
QJsonObject threeSlideDeck() {
    QJsonArray slides;
    for (const char* bg : {"#111111", "#222222", "#333333"}) {
        QJsonObject s = newSlide();
        s.insert("bg", bg);
        slides.append(s);
    }
    return QJsonObject{{"theme", "office"}, {"zarovu", slides}};
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // The state before any document is listed or opened. The deck is already the default one, yet
    // the slide list and the scene are still empty, so building the window alone draws neither of
    // them.
    void initialState() {
        MainWindow w(silent.account);
        QCOMPARE(w.presentation().deck(), newDeckObject());
        QCOMPARE(w.presentation().currentSlide(), 0);
        QCOMPARE(w.presentation().selectedElement(), -1);
        QCOMPARE(w.colorIdx, 0);
        QVERIFY(!w.canvas->isRendering());
        QVERIFY(w.presentation().id().isEmpty());
        QCOMPARE(w.docPicker->count(), 0);
        QCOMPARE(w.slideList->count(), 0);
        QVERIFY(w.status->text().isEmpty());
        QVERIFY(w.scene->items().isEmpty());
        // Compares pointers: the window has to use the network manager of the account's connection
        // and not create another.
        QCOMPARE(w.net, silent.account.connection().manager());
    }

    void frame() {
        MainWindow w(silent.account);
        QCOMPARE(w.windowTitle(), QStringLiteral("Velmora Zarovu"));
        QCOMPARE(w.size(), QSize(1080, 700));

        // The main tool bar, the new slides' "Layouts", and the text
        // formatting bar.
        const QList<QToolBar*> bars = w.findChildren<QToolBar*>();
        QCOMPARE(bars.size(), 3);
        QToolBar* bar = bars.first();
        QVERIFY(w.findChild<QToolBar*>("formatBar"));
        QCOMPARE(bar->windowTitle(), QStringLiteral("Main"));
        QCOMPARE(bars.at(1)->windowTitle(), QStringLiteral("Layouts"));
        const QList<QAction*> actions = bar->actions();
        QCOMPARE(actions.size(), 9);

        auto* title = qobject_cast<QLabel*>(bar->widgetForAction(actions[0]));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral(" Velmora Zarovu   "));
        QCOMPARE(bar->widgetForAction(actions[1]), w.docPicker);
        QCOMPARE(w.docPicker->minimumWidth(), 220);
        QCOMPARE(actions[2]->text(), QStringLiteral("New Deck"));
        QCOMPARE(actions[3]->text(), QStringLiteral("Save"));
        // Export after Save, its menu holding PDF, print and picture, then
        // the files of other editors.
        auto* exportButton = qobject_cast<QToolButton*>(bar->widgetForAction(actions[4]));
        QVERIFY(exportButton);
        QCOMPARE(exportButton->text(), QStringLiteral("Export"));
        QList<QAction*> exports = exportButton->menu()->actions();
        QVERIFY(exports.size() == 6 && exports.at(3)->isSeparator());
        exports.removeAt(3);
        QCOMPARE(exports, (QList<QAction*>{w.editorActions.exportPdf, w.editorActions.print,
                                           w.editorActions.exportPng, w.editorActions.exportPptx,
                                           w.editorActions.exportOdp}));
        QCOMPARE(w.editorActions.exportPptx->text(),
                 QStringLiteral("Export as PowerPoint (.pptx)…"));
        QCOMPARE(w.editorActions.exportOdp->text(),
                 QStringLiteral("Export as OpenDocument (.odp)…"));
        QCOMPARE(w.editorActions.importPresentation->text(),
                 QStringLiteral("Import presentation…"));
        QCOMPARE(w.editorActions.importPresentation->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Shift+O")));
        QVERIFY(w.docPicker->actions().contains(w.editorActions.importPresentation));
        QCOMPARE(w.editorActions.exportPdf->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Shift+E")));
        QCOMPARE(w.editorActions.print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(bar->widgetForAction(actions[5]), w.status);
        // Who else has the presentation open, beside the status: nobody yet.
        QCOMPARE(bar->widgetForAction(actions[6]), w.presence);
        QVERIFY(!actions[6]->isVisible());
        auto* drive = qobject_cast<QPushButton*>(bar->widgetForAction(actions[7]));
        QVERIFY(drive);
        QCOMPARE(drive->text(), QStringLiteral("Drive"));
        QCOMPARE(drive->toolTip(), QStringLiteral("Open from / save to your Stowra"));
        QVERIFY(bar->widgetForAction(actions[8]));

        // The slide list's dock, and beside it only the speaker notes under
        // the canvas.
        QList<QDockWidget*> docks = w.findChildren<QDockWidget*>();
        QCOMPARE(docks.size(), 2);
        QDockWidget* notes = w.findChild<QDockWidget*>(QStringLiteral("notesDock"));
        QVERIFY(notes);
        QCOMPARE(w.dockWidgetArea(notes), Qt::BottomDockWidgetArea);
        docks.removeOne(notes);
        QCOMPARE(docks.first()->windowTitle(), QStringLiteral("Zarovu"));
        QCOMPARE(docks.first()->widget(), w.slideList);
        QCOMPARE(docks.first()->minimumWidth(), 150);
        QCOMPARE(docks.first()->maximumWidth(), 150);
        QCOMPARE(w.dockWidgetArea(docks.first()), Qt::LeftDockWidgetArea);

        QCOMPARE(w.scene->sceneRect(), QRectF(0, 0, 960, 540));
        QCOMPARE(w.view->scene(), w.scene);
        QCOMPARE(w.view->backgroundBrush().style(), Qt::SolidPattern);
        QCOMPARE(w.view->backgroundBrush().color(), QColor(QStringLiteral("#e9ebee")));

        auto* layout = qobject_cast<QVBoxLayout*>(w.centralWidget()->layout());
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(layout->count(), 3);
        QVERIFY(qobject_cast<QTabWidget*>(layout->itemAt(0)->widget()));
        // The bar that tells of what others did, hidden until they do.
        QCOMPARE(layout->itemAt(1)->widget(), w.noticeBar);
        QVERIFY(w.noticeBar->isHidden());
        QCOMPARE(layout->itemAt(2)->widget(), w.view);
        QCOMPARE(layout->stretch(0), 0);
        QCOMPARE(layout->stretch(2), 1);
    }

    // Rows are labelled from 1 while slides are indexed from 0, so current slide 1 is the row that
    // reads "Slide 2".
    void renderListShowsOneRowPerSlide() {
        MainWindow w(silent.account);
        w.presentation().setDeck(threeSlideDeck());
        w.presentation().setCurrentSlide(1);
        w.renderList();
        QCOMPARE(w.slideList->count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w.slideList->item(i)->text(), QStringLiteral("Slide %1").arg(i + 1));
        QCOMPARE(w.slideList->currentRow(), 1);
        // The rebuild did not reach the row handler, which would have reset selEl.
        w.presentation().select(0);
        w.renderList();
        QCOMPARE(w.presentation().selectedElement(), 0);
        QCOMPARE(w.presentation().currentSlide(), 1);
    }

    // A selection is an index into the current slide's elements, so it means nothing on another
    // slide. It is set before the row moves, so that the reset to -1 can be seen.
    void rowHandlerMovesCurAndClearsSelection() {
        MainWindow w(silent.account);
        w.presentation().setDeck(threeSlideDeck());
        w.renderList();
        w.presentation().select(2);
        w.slideList->setCurrentRow(2);
        QCOMPARE(w.presentation().currentSlide(), 2);
        QCOMPARE(w.presentation().selectedElement(), -1);
    }

    // With the selection at -1 the callback must not run at all. The flag catches a call that
    // changes nothing, the deck comparison a change made some other way.
    void withSelElWithoutSelectionOnlyReports() {
        MainWindow w(silent.account);
        w.presentation().setDeck(threeSlideDeck());
        const QJsonObject before = w.presentation().deck();
        bool called = false;
        w.withSelEl([&](QJsonObject&) { called = true; });
        QVERIFY(!called);
        QCOMPARE(w.presentation().deck(), before);
        QCOMPARE(w.status->text(), QStringLiteral("  Select an element first"));
    }

    // The callback gets the element by reference and its change has to end up in the deck. Both
    // elements go to slide 2; index 1 picks "b", so "a" and the empty slide 0 must stay as they
    // were.
    void withSelElEditsTheSelectedElementOfTheCurrentSlide() {
        MainWindow w(silent.account);
        w.presentation().setDeck(threeSlideDeck());
        w.presentation().setCurrentSlide(2);
        w.addElement(QJsonObject{{"type", "text"}, {"text", "a"}});
        w.addElement(QJsonObject{{"type", "text"}, {"text", "b"}});
        w.presentation().select(1);
        w.withSelEl([](QJsonObject& el) { el.insert("text", "B"); });
        const QJsonArray els = w.presentation().slides().at(2)["elements"].toArray();
        QCOMPARE(els.at(0)["text"].toString(), QStringLiteral("a"));
        QCOMPARE(els.at(1)["text"].toString(), QStringLiteral("B"));
        QVERIFY(w.presentation().slides().at(0)["elements"].toArray().isEmpty());
    }

    // Appending leaves the existing indices alone, so selection 0 still means the shape after the
    // text is added at index 1.
    void addElementAppendsLastAndKeepsSelection() {
        MainWindow w(silent.account);
        w.addElement(QJsonObject{{"type", "shape"}});
        w.presentation().select(0);
        w.addElement(QJsonObject{{"type", "text"}, {"text", "top"}});
        QCOMPARE(w.presentation().selectedElement(), 0);
        const QJsonArray els = w.presentation().slides().at(0)["elements"].toArray();
        QCOMPARE(els.size(), 2);
        QCOMPARE(els.last()["text"].toString(), QStringLiteral("top"));
    }

    // Appending to the returned array changes the caller's copy alone; the presentation keeps its
    // single slide. A change therefore has to be handed back to the presentation to take effect.
    void slidesIsASnapshot() {
        MainWindow w(silent.account);
        QJsonArray copy = w.presentation().slides();
        copy.append(newSlide());
        QCOMPARE(w.presentation().slides().size(), 1);
    }

private:
    // The service never answers here: these tests are about the frame and the
    // primitives, undisturbed by document replies.
    SilentService silent;
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
