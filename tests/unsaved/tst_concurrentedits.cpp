// Two editors on one presentation against our real service: the second save
// meets the first editor's newer version, is asked what to do, and neither
// version is lost.
#include "document/serviceconnection.h"
#include "document/session.h"
#include "support/serverprocess.h"
#include "support/signin.h"
#include "window/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Clicks the button captioned answer in the next message box, and keeps its text.
QString answerNextBox(const QString& answer) {
    QString asked;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        asked = box->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == answer)
                b->click();
    });
    poll.start(10);
    if (!QTest::qWaitFor([&] { return !asked.isEmpty(); }, 10000))
        return QString();
    return asked;
}

void edit(MainWindow& w, const QString& text) {
    w.addElement(QJsonObject{{"type", "text"}, {"text", text}});
}

} // namespace

class TestConcurrentEdits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(service.addUser("ana@firm.example", "Ana", "pw-ana-123\n"), 0);
        QVERIFY(service.start());
        qputenv("VELMORA_API", service.baseUrl().toUtf8());
        Session::token = signInForTest("ana@firm.example", "pw-ana-123");
        QVERIFY(!Session::token.isEmpty());
        MainWindow first; // creates the account's presentation
        QTRY_VERIFY_WITH_TIMEOUT(!first.docId.isEmpty(), 10000);
    }

    void secondSaveChoosesAndLosesNothing_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("save as new") << "Save as New";
        QTest::newRow("overwrite") << "Overwrite";
    }

    void secondSaveChoosesAndLosesNothing() {
        QFETCH(QString, answer);
        MainWindow a;
        MainWindow b;
        QTRY_COMPARE_WITH_TIMEOUT(a.status->text(), QStringLiteral("  Opened"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(b.status->text(), QStringLiteral("  Opened"), 10000);
        const QString id = a.docId;
        QCOMPARE(b.docId, id);

        edit(a, "from a");
        a.save();
        QTRY_COMPARE_WITH_TIMEOUT(a.status->text(), QStringLiteral("  Saved"), 10000);
        edit(b, "from b");
        const QJsonObject mine = b.deck;
        QTimer::singleShot(0, &b, [&b] { b.save(); });
        QCOMPARE(
            answerNextBox(answer),
            QStringLiteral("“Untitled presentation” was changed elsewhere since you opened it."));
        QTRY_COMPARE_WITH_TIMEOUT(b.status->text(), QStringLiteral("  Saved"), 10000);
        QCOMPARE(b.deck, mine);
        QVERIFY(!b.isModified());

        // What each editor stored is on the service.
        MainWindow check;
        QTRY_COMPARE_WITH_TIMEOUT(check.status->text(), QStringLiteral("  Opened"), 10000);
        check.openDoc(id);
        QTRY_COMPARE_WITH_TIMEOUT(check.docId, id, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(check.status->text(), QStringLiteral("  Opened"), 10000);
        if (answer == "Overwrite") {
            QCOMPARE(b.docId, id);
            QCOMPARE(check.deck, mine);
        } else {
            QVERIFY(b.docId != id);
            QCOMPARE(check.deck, a.deck);
        }
    }

private:
    QTemporaryDir dir;
    ServerProcess service{QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("velmora.db"))};
};

QTEST_MAIN(TestConcurrentEdits)
#include "tst_concurrentedits.moc"
