// Recovery after a crash, against our real service: an editor killed with
// SIGKILL after edits, or while text is being typed on the canvas, offers
// them back at the next start, only to the account whose presentation they
// belong to, and nothing on disk holds the token. The edits of an editor
// still running are neither offered nor removed by another one. Edits of a
// presentation deleted elsewhere are kept through a kill too, and restored
// as a new presentation under its title, its pictures with it.
#include "document/account.h"
#include "document/documentevents.h"
#include "document/picturenames.h"
#include "document/recoverystore.h"
#include "document/serviceconnection.h"
#include "document/storedpictures.h"
#include "questionanswerer.h"
#include "support/pictures.h"
#include "support/signedinservice.h"
#include "support/testenv.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"
#include "window/textboxeditor.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

namespace {

const char* kChildMode = "ZAROVU_TEST_RECOVERY_CHILD";
const QByteArray kTyped = "Typed, never committed";
const QByteArray kLive = "Edits of a running editor";
const QByteArray kOrphaned = "Edits of a presentation deleted elsewhere";
const QString kDeletedTitle = QStringLiteral("Field notes");

// The parent's service and token, as start-up would find them.
struct ParentsAccount {
    ParentsAccount() { account.setToken(qEnvironmentVariable("ZAROVU_TEST_TOKEN")); }
    Account account{qEnvironmentVariable("VELMORA_API")};
};

// The child editor's window, once the account's first presentation is open.
struct ChildEditor : ParentsAccount {
    ChildEditor() {
        opened = QTest::qWaitFor([&] { return !w.presentation().id().isEmpty(); }, 10000);
        w.recovery.timer().setInterval(50);
    }
    // True once a recovery file holds needle.
    bool kept(const QByteArray& needle) {
        return QTest::qWaitFor(
            [&] { return TestEnv::anyFileContains(w.recovery.store().directory(), needle); },
            10000);
    }
    static void print(const QByteArray& line) {
        QFile out;
        out.open(stdout, QIODevice::WriteOnly);
        out.write(line + '\n');
        out.flush();
    }

    MainWindow w{account};
    bool opened = false;
};

// The editor that crashes: it edits the presentation, waits until the edits
// are on disk, prints its Deck and kills itself.
int crashAfterEdits() {
    ChildEditor child;
    if (!child.opened)
        return 2;
    MainWindow& w = child.w;
    w.addElement(QJsonObject{{"type", "text"}, {"text", "Zwölf Boxkämpfer\njagen Viktor"}});
    w.applyTheme("#204060");
    QDir dir(w.recovery.store().directory());
    if (!QTest::qWaitFor([&] { return !dir.entryList(QDir::Files).isEmpty(); }, 10000))
        return 3;
    w.recovery.store().flush();
    ChildEditor::print(QJsonDocument(w.presentation().deck()).toJson(QJsonDocument::Compact));
    std::raise(SIGKILL);
    return 1;
}

// The editor killed while typing: a text box saved, then typed into on the
// canvas and never committed. It prints the Deck the typing makes once that
// is on disk, and waits to be killed.
int typeUntilKilled() {
    ChildEditor child;
    if (!child.opened)
        return 2;
    MainWindow& w = child.w;
    w.show();
    w.addElement(QJsonObject{{"type", "text"}, {"text", "Saved text"}});
    w.save();
    if (!QTest::qWaitFor([&] { return !w.isModified(); }, 10000))
        return 3;
    w.presentation().select(
        int(w.presentation().slides().at(0).toObject().value("elements").toArray().size()) - 1);
    if (!w.canvas->editText())
        return 4;
    QTest::keyClicks(w.findChild<TextBoxEditor*>(), QString::fromLatin1(kTyped));
    if (w.isModified() || !child.kept(kTyped))
        return 5;
    ChildEditor::print(QJsonDocument(w.canvas->deckWithTyping()).toJson(QJsonDocument::Compact));
    return QCoreApplication::exec();
}

// An editor with unsaved edits on disk that keeps running until killed.
int runWithEdits() {
    ChildEditor child;
    if (!child.opened)
        return 2;
    child.w.addElement(QJsonObject{{"type", "text"}, {"text", QString::fromLatin1(kLive)}});
    if (!child.kept(kLive))
        return 3;
    ChildEditor::print("ready");
    return QCoreApplication::exec();
}

// The editor whose presentation is deleted elsewhere while it has edits: it
// prints the presentation's id once its stream listens, then its Deck once
// it has heard of the deletion and the edits are on disk for the account,
// and waits to be killed.
int editUntilDeletedElsewhere() {
    ChildEditor child;
    if (!child.opened)
        return 2;
    MainWindow& w = child.w;
    const QString id = w.presentation().id();
    w.addElement(QJsonObject{{"type", "text"}, {"text", QString::fromLatin1(kOrphaned)}});
    if (!QTest::qWaitFor([&] { return w.events->watched() == id && w.events->isListening(); },
                         10000))
        return 3;
    ChildEditor::print(id.toUtf8());
    if (!QTest::qWaitFor([&] { return w.presentation().id().isEmpty(); }, 30000))
        return 4;
    if (!child.kept(SignedInService::kEmail.toUtf8()))
        return 5;
    w.recovery.store().flush();
    ChildEditor::print(QJsonDocument(w.presentation().deck()).toJson(QJsonDocument::Compact));
    return QCoreApplication::exec();
}

void startChild(QProcess& child, const QString& mode, const QString& token) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildMode, mode);
    env.insert("ZAROVU_TEST_TOKEN", token);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
}

// The child's first line of output, without its end; empty when none came.
QByteArray firstLine(QProcess& child) {
    QDeadlineTimer deadline(60000);
    child.waitForStarted(10000);
    while (!child.canReadLine() && child.state() == QProcess::Running && !deadline.hasExpired())
        child.waitForReadyRead(100);
    return child.readLine().trimmed();
}

// The first element of the first slide whose text is text; empty for none.
QJsonObject elementWithText(const QJsonObject& deck, const QString& text) {
    for (const QJsonValue& el : deck["zarovu"][0]["elements"].toArray()) {
        if (el["text"].toString() == text)
            return el.toObject();
    }
    return {};
}

} // namespace

class TestRecovery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(service.addUser("bo@firm.example", "Bo", "pw-bo-1234"));
        QVERIFY(service.start());
    }

    void killedEditorOffersItsEditsBack() {
        const QString token = service.account().token();

        QProcess child;
        startChild(child, "crash", token);
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QJsonObject edited = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
        QVERIFY(!edited.isEmpty());

        // Edits of another account's presentation lie beside them.
        RecoveryStore store;
        store.write({service.baseUrl(), "0123456789abcdef0123456789abcdef", "Not yours",
                     QJsonObject{{"zarovu", QJsonArray{QJsonObject{}}}}});
        store.flush();

        QuestionAnswerer answerer(QMessageBox::Yes);
        MainWindow w(service.account());
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Opened"), 10000);
        // Named by title and the time the service last saved it.
        QCOMPARE(answerer.asked.size(), 1);
        QVERIFY2(
            QRegularExpression(
                QStringLiteral(
                    R"(^Restore unsaved changes to “Untitled presentation” \(last saved [^)]+\)\?$)"))
                .match(answerer.asked.first())
                .hasMatch(),
            qPrintable(answerer.asked.first()));
        // The window waited for the answer without an event loop of its own.
        QCOMPARE(answerer.loopLevel(), 0);
        QCOMPARE(w.presentation().deck(), edited);
        QVERIFY(w.isModified());
        // Undo goes back to the version the service holds.
        w.undo();
        QVERIFY(!w.isModified());
        w.recovery.store().flush();

        QVERIFY(!TestEnv::anyFileContains(TestEnv::root(), token.toUtf8()));
    }

    void typingIsKeptThroughAKill() {
        QProcess child;
        startChild(child, "typing", service.account().token());
        const QJsonObject typed = QJsonDocument::fromJson(firstLine(child)).object();
        QVERIFY2(!typed.isEmpty(), qPrintable(QString::number(child.exitCode())));
        QVERIFY(!elementWithText(typed, kTyped).isEmpty());
        child.kill();
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        QuestionAnswerer answerer(QMessageBox::Yes);
        MainWindow w(service.account());
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Opened"), 10000);
        QCOMPARE(answerer.asked.size(), 1);
        QCOMPARE(w.presentation().deck(), typed);
        QVERIFY(w.isModified());
        // The service holds the text box as it was saved before the typing.
        w.undo();
        QVERIFY(!w.isModified());
        QVERIFY(!elementWithText(w.presentation().deck(), "Saved text").isEmpty());
        w.recovery.store().flush();
        QVERIFY(!TestEnv::anyFileContains(TestEnv::root(), kTyped));
    }

    // Committed, typed text stays on disk; let go with Escape, it leaves it.
    void typingStaysKeptUntilDropped() {
        MainWindow w(service.account());
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Opened"), 10000);
        w.show();
        w.recovery.timer().setInterval(50);
        const QString dir = w.recovery.store().directory();
        w.addElement(QJsonObject{{"type", "text"}, {"text", "Before"}});
        w.save();
        QTRY_VERIFY_WITH_TIMEOUT(!w.isModified(), 10000);
        const auto type = [&](const char* text) {
            // The editor closed before is gone first.
            QTRY_VERIFY(!w.findChild<TextBoxEditor*>());
            w.presentation().select(
                int(w.presentation().slides().at(0)["elements"].toArray().size()) - 1);
            QVERIFY(w.canvas->editText());
            QTest::keyClicks(w.findChild<TextBoxEditor*>(), text);
            QTRY_VERIFY_WITH_TIMEOUT(TestEnv::anyFileContains(dir, text), 10000);
        };

        type("Committed");
        QTest::keyClick(w.findChild<TextBoxEditor*>(), Qt::Key_Return, Qt::ControlModifier);
        QCoreApplication::processEvents();
        w.recovery.store().flush();
        QVERIFY(TestEnv::anyFileContains(dir, "Committed"));
        w.undo();
        w.recovery.store().flush();
        QVERIFY(!TestEnv::anyFileContains(dir, "Committed"));

        type("Let go");
        QTest::keyClick(w.findChild<TextBoxEditor*>(), Qt::Key_Escape);
        QVERIFY(!w.isModified());
        QTRY_VERIFY_WITH_TIMEOUT(
            (w.recovery.store().flush(), !TestEnv::anyFileContains(dir, "Let go")), 10000);
    }

    void runningEditorsEditsAreLeftAlone() {
        QProcess first;
        startChild(first, "live", service.account().token());
        QCOMPARE(firstLine(first), QByteArray("ready"));
        const QString dir = RecoveryStore().directory();
        {
            // A second editor neither offers nor removes them.
            QuestionAnswerer answerer(QMessageBox::No);
            MainWindow second(service.account());
            QTRY_COMPARE_WITH_TIMEOUT(second.status->text(), QStringLiteral("  Opened"), 10000);
            QVERIFY(answerer.asked.isEmpty());
            second.recovery.store().flush();
            QVERIFY(TestEnv::anyFileContains(dir, kLive));
        }

        // Killed, they are offered to the next start.
        first.kill();
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitStatus(), QProcess::CrashExit);
        QuestionAnswerer answerer(QMessageBox::Yes);
        MainWindow next(service.account());
        QTRY_COMPARE_WITH_TIMEOUT(next.status->text(), QStringLiteral("  Opened"), 10000);
        QCOMPARE(answerer.asked.size(), 1);
        QVERIFY(!elementWithText(next.presentation().deck(), kLive).isEmpty());
        next.undo();
        next.recovery.store().flush();
        QVERIFY(!TestEnv::anyFileContains(dir, kLive));
    }

    // Deleted elsewhere while edited, then killed: the next start offers the
    // edits as a new presentation, which the service then holds under the
    // old title; another account's edits of a deleted one are not offered.
    void deletedElsewhereIsRestoredAsNew() {
        ServiceConnection::Request made;
        made.verb = "POST";
        made.pathAndQuery = QStringLiteral("/api/documents");
        made.body = QJsonObject{{"app", "zarovu"},
                                {"title", kDeletedTitle},
                                {"content", QJsonObject{{"zarovu", QJsonArray{QJsonObject{}}}}}};
        // The newest, so the child editor opens it.
        const QString id = service.send(made).body.value("id").toString();
        QVERIFY(!id.isEmpty());

        QProcess child;
        startChild(child, "deleted", service.account().token());
        QCOMPARE(firstLine(child), id.toUtf8());
        ServiceConnection::Request gone;
        gone.verb = "DELETE";
        gone.pathAndQuery = QStringLiteral("/api/documents/") + id;
        QVERIFY(service.send(gone).accepted());
        const QJsonObject edited = QJsonDocument::fromJson(firstLine(child)).object();
        QVERIFY2(!elementWithText(edited, kOrphaned).isEmpty(),
                 qPrintable(QString::number(child.exitCode())));
        child.kill();
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        keepDeleted("fedcba9876543210fedcba9876543210", QStringLiteral("someone@else.example"));

        QuestionAnswerer answerer(QMessageBox::Yes);
        MainWindow w(service.account());
        QTRY_VERIFY_WITH_TIMEOUT(!w.presentation().id().isEmpty() && !w.isModified(), 10000);
        QCOMPARE(answerer.asked,
                 QStringList{QStringLiteral("Restore unsaved changes to “Field notes” as a new "
                                            "presentation (the original can no longer be "
                                            "opened)?")});
        const QString restored = w.presentation().id();
        QVERIFY(restored != id);
        QCOMPARE(w.presentation().deck(), edited);
        QTRY_COMPARE_WITH_TIMEOUT(w.controller->title(), kDeletedTitle, 10000);
        ServiceConnection::Request read;
        read.pathAndQuery = QStringLiteral("/api/documents/") + restored;
        // The title goes up as a rename after the creation; the editor may
        // show it from its list before the service has it.
        QTRY_COMPARE_WITH_TIMEOUT(service.send(read).body.value("title").toString(), kDeletedTitle,
                                  10000);
        QCOMPARE(service.send(read).body.value("content").toObject(), edited);
        w.recovery.store().flush();
        QVERIFY(!TestEnv::anyFileContains(w.recovery.store().directory(), kOrphaned));
    }

    void anotherAccountIsNotOffered() {
        // Kept edits of a presentation the first account had deleted.
        keepDeleted("00112233445566778899aabbccddeeff", SignedInService::kEmail);

        Account bo(service.baseUrl());
        bo.setToken(service.signIn("bo@firm.example", "pw-bo-1234"));
        QVERIFY(!bo.token().isEmpty());
        QuestionAnswerer answerer(QMessageBox::Yes);
        MainWindow w(bo);
        QTRY_VERIFY_WITH_TIMEOUT(!w.presentation().id().isEmpty(), 10000);
        QTest::qWait(100);
        QVERIFY(answerer.asked.isEmpty());
        QVERIFY(!w.isModified());
    }

    // Kept edits of a presentation shared with Bo and deleted since, showing
    // a picture from its owner's store: restored as a presentation of Bo's,
    // the picture goes up to his store from the copy his editor fetched, so
    // his account reads it without the owner's.
    void restoredAsNewTakesItsPictures() {
        const QByteArray picture = pngOf(QSize(12, 9), QColor(0x2a, 0x6f, 0xb0));
        QVERIFY(service.putPicture(picture));
        const QString hash = pictureHashOfBytes(picture);
        {
            StoredPictures stored(service.account().connection());
            QVERIFY(QDir().mkpath(StoredPictures::defaultDirectory()));
            QFile copy(stored.pathOf(hash));
            QVERIFY(copy.open(QIODevice::WriteOnly));
            QCOMPARE(copy.write(picture), picture.size());
        }
        const QJsonObject shown{{"type", "image"},
                                {"x", 10},
                                {"y", 10},
                                {"w", 120},
                                {"h", 90},
                                {"src", "file:///elsewhere/chart.png"},
                                {"picture", pictureNameOf(hash)}};
        keepDeleted(
            "0f1e2d3c4b5a69788796a5b4c3d2e1f0", "bo@firm.example",
            QJsonObject{{"zarovu", QJsonArray{QJsonObject{{"elements", QJsonArray{shown}}}}}});

        Account bo(service.baseUrl());
        bo.setToken(service.signIn("bo@firm.example", "pw-bo-1234"));
        QuestionAnswerer answerer(QMessageBox::Yes);
        MainWindow w(bo);
        QTRY_VERIFY_WITH_TIMEOUT(!w.presentation().id().isEmpty() && !w.isModified(), 10000);
        QCOMPARE(answerer.asked.size(), 1);
        ServiceConnection::Request get;
        get.pathAndQuery = QStringLiteral("/api/pictures/") + hash;
        const ServiceReply reply = SignedInService::sendAs(bo, get);
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.data, picture);
    }

private:
    // Kept edits of a deleted presentation of account's, left by an editor
    // that has ended.
    void keepDeleted(const QString& id, const QString& account,
                     const QJsonObject& deck = {{"zarovu", QJsonArray{QJsonObject{}}}}) {
        RecoveryStore store;
        RecoveryStore::Entry entry{service.baseUrl(), id, QStringLiteral("Kept by another"), deck};
        entry.deleted = true;
        entry.account = account;
        store.write(entry);
        store.flush();
    }

    SignedInService service;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString mode = qEnvironmentVariable(kChildMode);
    if (mode == "crash")
        return crashAfterEdits();
    if (mode == "typing")
        return typeUntilKilled();
    if (mode == "live")
        return runWithEdits();
    if (mode == "deleted")
        return editUntilDeletedElsewhere();
    TestRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
