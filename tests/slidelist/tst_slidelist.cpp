#include "document/slidetransfer.h"
#include "support/popupdriver.h"
#include "support/silentservice.h"
#include "window/mainwindow.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

namespace {

// A shown, active window on slides told apart by a one-letter "id"; each
// also carries a text element and a member no editor knows.
class SlidesWindow {
public:
    SlidesWindow(const QString& ids, int current) {
        w.resize(1080, 700);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QJsonArray slides;
        for (const QChar id : ids) {
            const QJsonObject text{{"type", "text"}, {"text", QString(QStringLiteral("On ") + id)}};
            slides.append(QJsonObject{{"id", QString(id)},
                                      {"elements", QJsonArray{text}},
                                      {"later", QJsonObject{{"k", QString(id)}}}});
        }
        const QJsonObject deck{{"theme", "office"}, {"zarovu", slides}};
        w.presentation().setDeck(deck, current);
        w.presentation().markStored(deck);
        w.slideList->setFocus();
    }

    // The slides' ids in order; a slide without one (a new slide) shows as
    // "*", one that lost its unknown member as "!".
    QString ids() const {
        QString result;
        const QJsonArray slides = w.presentation().slides();
        for (const QJsonValue& slide : slides) {
            const QString id = slide["id"].toString(QStringLiteral("*"));
            result += (slide["id"].isString() && slide["later"]["k"] != slide["id"])
                          ? QStringLiteral("!")
                          : id;
        }
        return result;
    }

    QStringList rows() const {
        QStringList texts;
        for (int i = 0; i < w.slideList->count(); ++i)
            texts.append(w.slideList->item(i)->text());
        return texts;
    }

    QWidget* listViewport() const { return w.slideList->viewport(); }

    // Where in row the pointer goes: its upper or lower quarter.
    QPoint inRow(int row, bool lower) const {
        const QRect rect = w.slideList->visualItemRect(w.slideList->item(row));
        return QPoint(rect.center().x(),
                      lower ? rect.bottom() - rect.height() / 4 : rect.top() + rect.height() / 4);
    }

    SilentService service;
    MainWindow w{service.account};
};

QStringList slideRows(int count) {
    QStringList rows;
    for (int i = 1; i <= count; ++i)
        rows.append(QStringLiteral("Slide %1").arg(i));
    return rows;
}

void dragRow(QWidget* viewport, QPoint from, QPoint to) {
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // QTest moves carry no buttons: sent by hand, halfway and at the end.
    for (QPoint at : {(from + to) / 2, to}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

} // namespace

class TestSlideList : public QObject {
    Q_OBJECT

private slots:
    void dragMovesTheSlide_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<bool>("lowerHalf");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("current");
        QTest::newRow("first below the last") << 0 << 3 << true << "QRSP" << 3;
        QTest::newRow("first above the third") << 0 << 2 << false << "QPRS" << 1;
        QTest::newRow("last above the first") << 3 << 0 << false << "SPQR" << 0;
        QTest::newRow("third below the first") << 2 << 0 << true << "PRQS" << 1;
    }

    void dragMovesTheSlide() {
        QFETCH(int, from);
        QFETCH(int, toRow);
        QFETCH(bool, lowerHalf);
        QFETCH(int, current);
        SlidesWindow s("PQRS", 0);
        const int stepsBefore = s.w.presentation().undoSteps();

        dragRow(s.listViewport(), s.inRow(from, true), s.inRow(toRow, lowerHalf));

        QTEST(s.ids(), "after");
        QCOMPARE(s.w.presentation().currentSlide(), current);
        QCOMPARE(s.w.slideList->currentRow(), current);
        QCOMPARE(s.rows(), slideRows(4));
        QCOMPARE(s.w.presentation().undoSteps(), stepsBefore + 1);
        s.w.undo();
        QCOMPARE(s.ids(), QStringLiteral("PQRS"));
    }

    void aClickOrADragOntoItselfMovesNothing() {
        SlidesWindow s("PQR", 0);
        QTest::mouseClick(s.listViewport(), Qt::LeftButton, {}, s.inRow(1, false));
        QCOMPARE(s.w.presentation().currentSlide(), 1);
        dragRow(s.listViewport(), s.inRow(1, false), s.inRow(1, true));
        QCOMPARE(s.ids(), QStringLiteral("PQR"));
        QVERIFY(!s.w.presentation().canUndo());
    }

    // Held at the bottom edge, a dragged row scrolls a long list to rows out
    // of sight and goes there.
    void aRowHeldAtTheEdgeScrollsTheList() {
        QString ids;
        for (char16_t id = u'A'; id < u'A' + 50; ++id)
            ids += QChar(id);
        SlidesWindow s(ids, 0);
        QWidget* vp = s.listViewport();
        QScrollBar* bar = s.w.slideList->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        const int inSight = s.w.slideList->indexAt(QPoint(4, vp->height() - 4)).row();
        const QPoint from = s.inRow(0, false);
        const QPoint edge(from.x(), vp->height() - 3);
        QTest::mousePress(vp, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(edge), vp->mapToGlobal(QPointF(edge)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(vp, &move);
        QTRY_COMPARE(bar->value(), bar->maximum());
        QTest::mouseRelease(vp, Qt::LeftButton, {}, edge);
        QVERIFY(s.ids().indexOf(QLatin1Char('A')) > inSight);
        QCOMPARE(s.ids().size(), 50);
    }

    void aRowLetGoOutsideTheListStays() {
        SlidesWindow s("PQR", 0);
        const QPoint outside(s.listViewport()->width() + 40, s.inRow(2, true).y());
        dragRow(s.listViewport(), s.inRow(0, false), outside);
        QCOMPARE(s.ids(), QStringLiteral("PQR"));
        QVERIFY(!s.w.presentation().canUndo());
    }

    void escapeDropsTheDrag() {
        SlidesWindow s("PQR", 0);
        QWidget* vp = s.listViewport();
        const QPoint from = s.inRow(0, false);
        const QPoint to = s.inRow(2, true);
        QTest::mousePress(vp, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), vp->mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(vp, &move);
        QTest::keyClick(s.w.slideList, Qt::Key_Escape);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, to);
        QCOMPARE(s.ids(), QStringLiteral("PQR"));
    }

    // Keys on the focused slide list, each one undo step.
    void keys_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("steps"); // undo steps
        QTest::newRow("duplicate") << QKeySequence("Ctrl+D") << "PQQR" << 2 << "  Duplicated" << 1;
        QTest::newRow("delete") << QKeySequence(Qt::Key_Delete) << "PR" << 1 << "  Deleted" << 1;
        QTest::newRow("new slide") << QKeySequence("Ctrl+M") << "PQR*" << 3 << "  Slide added" << 1;
        QTest::newRow("cut") << QKeySequence("Ctrl+X") << "PR" << 1 << "  Slide cut" << 1;
        QTest::newRow("copy, then paste after itself")
            << QKeySequence("Ctrl+C, Ctrl+V") << "PQQR" << 2 << "  Slide pasted" << 1;
        QTest::newRow("cut, then paste after the next")
            << QKeySequence("Ctrl+X, Ctrl+V") << "PRQ" << 2 << "  Slide pasted" << 2;
    }

    void keys() {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, after);
        SlidesWindow s("PQR", 1);
        for (int i = 0; i < keys.count(); ++i)
            QTest::keySequence(s.w.slideList, QKeySequence(keys[i]));
        QTEST(s.ids(), "after");
        QTEST(s.w.presentation().currentSlide(), "current");
        QTEST(s.w.status->text(), "status");
        QCOMPARE(s.rows(), slideRows(int(after.size())));
        QTEST(s.w.presentation().undoSteps(), "steps");
    }

    void slideKeysStayOffTheCanvas() {
        SlidesWindow s("PQR", 1);
        s.w.view->setFocus();
        for (const char* key : {"Ctrl+D", "Del", "Ctrl+X", "Ctrl+V"})
            QTest::keySequence(s.w.view, QKeySequence(QString::fromLatin1(key)));
        QCOMPARE(s.ids(), QStringLiteral("PQR"));
    }

    void cutOfTheLastSlideKeepsIt() {
        SlidesWindow s("P", 0);
        QTest::keySequence(s.w.slideList, QKeySequence::Cut);
        QCOMPARE(s.ids(), QStringLiteral("P"));
        QCOMPARE(s.w.status->text(), QStringLiteral("  Can't delete last slide"));
        // It is on the clipboard all the same.
        QTest::keySequence(s.w.slideList, QKeySequence::Paste);
        QCOMPARE(s.ids(), QStringLiteral("PP"));
    }

    // Copied in one window, pasted in another with its own presentation:
    // whole, unknown members kept, after the other's current slide.
    void copyAndPasteBetweenWindows() {
        SlidesWindow a("PQR", 1);
        SlidesWindow b("XY", 0);
        a.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a.w));
        a.w.slideList->setFocus();
        QTest::keySequence(a.w.slideList, QKeySequence::Copy);
        QCOMPARE(a.w.status->text(), QStringLiteral("  Slide copied"));
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat(SlideTransfer::kMimeType));
        QCOMPARE(data->text(), QStringLiteral("On Q"));

        b.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&b.w));
        b.w.slideList->setFocus();
        QTest::keySequence(b.w.slideList, QKeySequence::Paste);
        QCOMPARE(b.ids(), QStringLiteral("XQY"));
        QCOMPARE(b.w.presentation().slides().at(1), a.w.presentation().slides().at(1));
        QCOMPARE(b.w.presentation().currentSlide(), 1);
        QCOMPARE(b.rows(), slideRows(3));
        QVERIFY(b.w.presentation().isModified());
        QCOMPARE(a.ids(), QStringLiteral("PQR"));
        b.w.undo();
        QCOMPARE(b.ids(), QStringLiteral("XY"));
    }

    void pasteOfWhatIsNoSlides_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("status");
        QTest::newRow("plain text")
            << "text/plain" << QByteArray("Slide 1") << "  No slides to paste";
        QTest::newRow("broken slides") << SlideTransfer::kMimeType << QByteArray("[{\"elements\"")
                                       << "  The slides on the clipboard could not be read";
        QTest::newRow("not slides") << SlideTransfer::kMimeType << QByteArray("[1, 2]")
                                    << "  The slides on the clipboard could not be read";
    }

    void pasteOfWhatIsNoSlides() {
        QFETCH(QString, format);
        QFETCH(QByteArray, data);
        SlidesWindow s("PQ", 0);
        auto* mime = new QMimeData;
        mime->setData(format, data);
        QGuiApplication::clipboard()->setMimeData(mime);
        const QJsonObject before = s.w.presentation().deck();
        QTest::keySequence(s.w.slideList, QKeySequence::Paste);
        QCOMPARE(s.w.presentation().deck(), before);
        QVERIFY(!s.w.presentation().canUndo());
        QTEST(s.w.status->text(), "status");
    }

    // A right-click on a row makes its slide current and offers the menu.
    void rowMenu_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("current");
        QTest::newRow("new slide") << "New Slide"
                                   << "PQR*" << 3;
        QTest::newRow("duplicate") << "Duplicate"
                                   << "PPQR" << 1;
        QTest::newRow("delete") << "Delete"
                                << "QR" << 0;
        QTest::newRow("copy, nothing changes") << "Copy"
                                               << "PQR" << 0;
        QTest::newRow("paste") << "Paste"
                               << "PZQR" << 1;
    }

    void rowMenu() {
        QFETCH(QString, choice);
        SlidesWindow s("PQR", 2);
        auto* clip = new QMimeData;
        clip->setData(
            SlideTransfer::kMimeType,
            SlideTransfer::encode({QJsonObject{{"id", "Z"}, {"later", QJsonObject{{"k", "Z"}}}}}));
        QGuiApplication::clipboard()->setMimeData(clip);

        QWidget* vp = s.listViewport();
        const QPoint at = s.inRow(0, false);
        QTest::mousePress(vp, Qt::RightButton, {}, at);
        QTest::mouseRelease(vp, Qt::RightButton, {}, at);
        QCOMPARE(s.w.presentation().currentSlide(), 0);
        PopupDriver driver(choice);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, vp->mapToGlobal(at));
        QApplication::sendEvent(vp, &menuEvent);
        QTRY_VERIFY(driver.seen);
        QCOMPARE(driver.entries, (QStringList{"New Slide", "New Slide from Layout", "Duplicate",
                                              "Delete", "Copy", "Paste"}));
        QTEST(s.ids(), "after");
        QTEST(s.w.presentation().currentSlide(), "current");
        if (choice == QLatin1String("Copy"))
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("On P"));
    }
};

QTEST_MAIN(TestSlideList)
#include "tst_slidelist.moc"
