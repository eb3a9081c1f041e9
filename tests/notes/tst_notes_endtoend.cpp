// Speaker notes typed in the pane are saved to our real service with the
// slide and come back when the presentation is opened again.
#include "support/signedinservice.h"
#include "window/mainwindow.h"
#include "window/notespane.h"

#include <QLabel>
#include <QTest>

class TestNotesEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(service.start()); }

    void notesSurviveSaveAndReopen() {
        // The line break and the letters outside ASCII make the round trip cover escaping and
        // encoding too.
        const QString typed = QStringLiteral("Thank the hosts.\nMention the Łódź office — ✓");
        QString id;
        {
            MainWindow w(service.account());
            w.show();
            // The id arrives only after the event loop has run, so it is polled for; the reopened
            // window is compared with it later.
            QTRY_VERIFY_WITH_TIMEOUT(!w.presentation().id().isEmpty(), 10000);
            id = w.presentation().id();
            auto* pane = w.findChild<NotesPane*>();
            QVERIFY(pane);
            pane->setFocus();
            pane->insertPlainText(typed);
            QCOMPARE(w.presentation().slides().at(0)["notes"].toString(), typed);
            w.save();
            // The save finishes asynchronously, so the window has to live until the status says
            // so. The end of the block then destroys it, and the second window starts from the
            // account alone.
            QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Saved"), 10000);
        }
        MainWindow again(service.account());
        QTRY_COMPARE_WITH_TIMEOUT(again.status->text(), QStringLiteral("  Opened"), 10000);
        QCOMPARE(again.presentation().id(), id);
        QCOMPARE(again.findChild<NotesPane*>()->toPlainText(), typed);
    }

private:
    SignedInService service;
};

QTEST_MAIN(TestNotesEndToEnd)
#include "tst_notes_endtoend.moc"
