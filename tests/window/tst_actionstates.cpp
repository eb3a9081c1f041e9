#include "../canvasedit/canvaswindow.h"
#include "export/deckexport.h"
#include "support/elements.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Three slides, the first holding a text box.
QJsonArray threeSlides() {
    const QJsonObject text = TestElements::with(TestElements::placed("text", 100, 100, 300, 80),
                                                "text", QStringLiteral("T"));
    return {QJsonObject{{"elements", QJsonArray{text}}}, QJsonObject{}, QJsonObject{}};
}

QStringList disabledActions(const MainWindow& w) {
    QStringList names;
    const QList<QAction*> all = w.editorActions.all();
    for (const QAction* action : all) {
        if (!action->isEnabled())
            names.append(action->objectName());
    }
    names.sort();
    return names;
}

// What is disabled with no element selected and nothing to undo, redo or
// paste: everything else stays enabled, the commands that say why they
// refuse among them.
const QStringList kNothingToActOn{
    "bringForward",   "bringToFront",      "copyElements",  "cutElements",
    "deleteElements", "duplicateElements", "pasteElements", "redo",
    "sendBackward",   "sendToBack",        "undo"};

QStringList without(QStringList names, const QStringList& enabled) {
    for (const QString& name : enabled)
        names.removeAll(name);
    return names;
}

} // namespace

class TestActionStates : public QObject {
    Q_OBJECT

private slots:
    void init() { QGuiApplication::clipboard()->clear(); }

    void enabledFollowsTheSituation_data() {
        const QStringList selection{"bringForward", "bringToFront",   "copyElements",
                                    "cutElements",  "deleteElements", "duplicateElements",
                                    "sendBackward", "sendToBack"};
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("disabled");
        // Up on the first slide, Down on the last, Delete of the only slide
        // and formatting with nothing selected say why they refuse.
        QTest::newRow("first of three slides, nothing selected") << "first" << kNothingToActOn;
        QTest::newRow("last of three slides") << "last" << kNothingToActOn;
        QTest::newRow("the only slide") << "only" << kNothingToActOn;
        QTest::newRow("an element selected") << "selected" << without(kNothingToActOn, selection);
        QTest::newRow("after an edit") << "edited" << without(kNothingToActOn, {"undo"});
        QTest::newRow("after an undo") << "undone" << without(kNothingToActOn, {"redo"});
        QTest::newRow("typing into a text box")
            << "typing" << without(kNothingToActOn, QStringList{"undo"} + selection);
        QTest::newRow("text on the clipboard")
            << "text copied" << without(kNothingToActOn, {"pasteElements"});
        QTest::newRow("elements copied")
            << "elements copied"
            << without(kNothingToActOn, QStringList{"pasteElements"} + selection);
        QTest::newRow("the clipboard emptied") << "clipboard cleared" << kNothingToActOn;
    }

    void enabledFollowsTheSituation() {
        QFETCH(QString, situation);
        CanvasWindow c(threeSlides().first()["elements"].toArray());
        Presentation& p = c.w.presentation();
        if (situation != "only") {
            const QJsonObject deck{{"zarovu", threeSlides()}};
            p.setDeck(deck, situation == "last" ? 2 : 0);
            p.markStored(deck);
        }
        if (situation == "selected" || situation == "elements copied") {
            c.select(0);
        } else if (situation == "edited" || situation == "undone") {
            c.w.editorActions.insertRectangle->trigger();
            c.w.presentation().selectElements({});
            if (situation == "undone") {
                c.w.editorActions.undo->trigger();
                p.selectElements({});
            }
        } else if (situation == "typing") {
            c.select(0);
            QTest::keyClick(c.w.view, Qt::Key_F2);
            QVERIFY(c.w.canvas->isEditingText());
        } else if (situation == "text copied" || situation == "clipboard cleared") {
            QGuiApplication::clipboard()->setText(QStringLiteral("words"));
            if (situation == "clipboard cleared")
                QGuiApplication::clipboard()->clear();
        }
        if (situation == "elements copied") {
            c.w.editorActions.copyElements->trigger();
            p.selectElements({0});
        }
        QTEST(disabledActions(c.w), "disabled");
    }

    // A command disabled for want of something to act on comes back once
    // there is, and its key then acts.
    void keysActOnceEnabled() {
        CanvasWindow c(threeSlides().first()["elements"].toArray());
        c.w.canvas->setFocus();
        QTest::keySequence(c.w.view, QKeySequence::Copy);
        QVERIFY(!QGuiApplication::clipboard()->mimeData() ||
                QGuiApplication::clipboard()->mimeData()->formats().isEmpty());
        c.select(0);
        QVERIFY(c.w.editorActions.copyElements->isEnabled());
        QTest::keySequence(c.w.view, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->text(), QStringLiteral("T"));
        QVERIFY(c.w.editorActions.pasteElements->isEnabled());
    }

    // An export disables the other ways out until it ends.
    void oneExportAtATime() {
        CanvasWindow c(QJsonArray{});
        QTemporaryDir dir;
        DeckExport* job = c.w.exportPdfTo(dir.filePath(QStringLiteral("out.pdf")));
        QVERIFY(job);
        QStringList exporting = kNothingToActOn + QStringList{"exportPdf", "exportPng", "print",
                                                              "exportPptx", "exportOdp"};
        exporting.sort();
        QCOMPARE(disabledActions(c.w), exporting);
        QSignalSpy finished(job, &DeckExport::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(disabledActions(c.w), kNothingToActOn);
    }

    // The ribbon's, the slide list's and the menus' Duplicate and Delete are
    // one action each; the slide list's keys reach it, the canvas's keep to
    // the elements.
    void slideCommandsAreOneActionEach() {
        CanvasWindow c(threeSlides().first()["elements"].toArray());
        const EditorActions& a = c.w.editorActions;
        for (QAction* action : {a.duplicateSlide, a.deleteSlide}) {
            QVERIFY(c.w.slideList->actions().contains(action));
            const QList<QToolButton*> buttons = c.w.findChildren<QToolButton*>();
            QCOMPARE(
                std::count_if(buttons.begin(), buttons.end(),
                              [action](QToolButton* b) { return b->defaultAction() == action; }),
                1);
        }
        c.w.slideList->setFocus();
        QTest::keyClick(c.w.slideList, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(c.w.presentation().slides().size(), 2);
        QCOMPARE(c.w.status->text(), QStringLiteral("  Duplicated"));
        c.select(0);
        c.w.canvas->setFocus();
        QTest::keyClick(c.w.view, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(c.w.presentation().slides().size(), 2);
        const QJsonObject current = c.w.presentation().slides().at(1).toObject();
        QCOMPARE(current["elements"].toArray().size(), 2);
    }
};

QTEST_MAIN(TestActionStates)
#include "tst_actionstates.moc"
