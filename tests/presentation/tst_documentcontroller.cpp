// The document controller without a window, against our real service: the
// open presentation's title follows the list and renames, and every question
// is answered later, from the event loop, as a person would answer it.
#include "document/account.h"
#include "document/documentclient.h"
#include "document/documentcontroller.h"
#include "document/pictureuploads.h"
#include "document/presentation.h"
#include "document/recoverykeeper.h"
#include "support/signedinservice.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace {

// Answers with the answers set here, each once the asking call has returned.
struct LaterAnswers : DocumentQuestions {
    SaveChanges saveChanges = SaveChanges::Cancel;
    bool deleteIt = false;
    QStringList asked;
    int answered = 0;

    void later(std::function<void()> answer) {
        QMetaObject::invokeMethod(
            qApp,
            [this, answer = std::move(answer)] {
                ++answered;
                answer();
            },
            Qt::QueuedConnection);
    }
    void askSaveChanges(const QString& title, std::function<void(SaveChanges)> answer) override {
        asked.append(QStringLiteral("save ") + title);
        later([answer, given = saveChanges] { answer(given); });
    }
    void askSaveConflict(const QString& described,
                         std::function<void(SaveConflict)> answer) override {
        asked.append(QStringLiteral("conflict ") + described);
        later([answer] { answer(SaveConflict::Cancel); });
    }
    void askDelete(const QString& title, std::function<void(bool)> answer) override {
        asked.append(QStringLiteral("delete ") + title);
        later([answer, given = deleteIt] { answer(given); });
    }
    void askRestore(const QString& described, std::function<void(bool)> answer) override {
        asked.append(QStringLiteral("restore ") + described);
        later([answer] { answer(false); });
    }
};

// A controller over its own presentation and client, as the window holds one.
struct Controlled {
    explicit Controlled(Account& account)
        : documents(account.connection()), uploads(account.connection()),
          recovery(presentation, [&account] { return account.base(); }),
          controller(presentation, documents, uploads, recovery,
                     [&account] { return account.base(); }) {
        controller.setQuestions(&questions);
        QObject::connect(&controller, &DocumentController::reported,
                         [this](const QString& text) { reported.append(text); });
    }

    // Lists and opens the first presentation; true once it is open and listed.
    bool start() {
        controller.refreshList(true);
        const bool open =
            QTest::qWaitFor([this] { return reported.contains(QStringLiteral("  Opened")); },
                            10000) &&
            QTest::qWaitFor([this] { return listed(presentation.id()); }, 10000);
        // Edits an earlier test left were offered back and declined.
        questions.asked.clear();
        questions.answered = 0;
        return open;
    }
    bool listed(const QString& id) const {
        const QList<DocEntry>& entries = controller.entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&id](const DocEntry& e) { return e.id == id; });
    }
    void edit() {
        // Never what an earlier test stored.
        static int edits = 0;
        QJsonObject deck = presentation.deck();
        deck.insert(QStringLiteral("marker"), QStringLiteral("edit %1").arg(++edits));
        presentation.change(deck);
    }

    Presentation presentation;
    DocumentClient documents;
    PictureUploads uploads;
    RecoveryKeeper recovery;
    DocumentController controller;
    LaterAnswers questions;
    QStringList reported;
};

// The recovery files in dir, as written.
QList<QJsonObject> keptFiles(const QString& dir) {
    QList<QJsonObject> out;
    const QDir files(dir);
    for (const QString& name : files.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(files.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            out.append(QJsonDocument::fromJson(file.readAll()).object());
    }
    return out;
}

// The file keeping the edits of presentation id; empty when none does.
QJsonObject keptFile(Controlled& c, const QString& id) {
    c.recovery.store().flush();
    for (const QJsonObject& kept : keptFiles(c.recovery.store().directory())) {
        if (kept.value(QStringLiteral("docId")).toString() == id)
            return kept;
    }
    return {};
}

} // namespace

class TestDocumentController : public QObject {
    Q_OBJECT

    SignedInService service;

    QString create(const QString& title) {
        ServiceConnection::Request request;
        request.verb = "POST";
        request.pathAndQuery = QStringLiteral("/api/documents");
        request.body = QJsonObject{{"app", "zarovu"}, {"title", title}, {"content", QJsonObject()}};
        return service.send(request).body.value("id").toString();
    }

private slots:
    void initTestCase() { QVERIFY(service.start()); }

    // The title is the listed one, and a rename shows at once, is told once,
    // and is stored alone: the unsaved edit stays unsaved.
    void titleFollowsTheListAndRenames() {
        create(QStringLiteral("Harvest"));
        Controlled c(service.account());
        QSignalSpy titles(&c.controller, &DocumentController::titleChanged);
        QVERIFY(c.start());
        QCOMPARE(c.controller.title(), c.presentation.title());
        QVERIFY(!titles.isEmpty());
        QCOMPARE(titles.last().at(0).toString(), c.controller.title());
        titles.clear();
        c.edit();

        const std::optional<DocumentController::Renaming> renaming = c.controller.beginRename();
        QVERIFY(renaming);
        QCOMPARE(renaming->current, c.controller.title());
        c.controller.finishRename(*renaming, QStringLiteral("  Quarterly plan "));
        QCOMPARE(c.controller.title(), QStringLiteral("Quarterly plan"));
        QCOMPARE(c.presentation.title(), QStringLiteral("Quarterly plan"));
        QCOMPARE(titles.count(), 1);
        QCOMPARE(titles.at(0).at(0).toString(), QStringLiteral("Quarterly plan"));
        QTRY_VERIFY_WITH_TIMEOUT(c.reported.contains(QStringLiteral("  Renamed")), 10000);
        QVERIFY(c.presentation.isModified());

        // The list read again after the rename says the same: nothing told.
        QSignalSpy listed(&c.controller, &DocumentController::entriesChanged);
        c.controller.refreshList(false);
        QVERIFY(listed.wait(10000));
        QCOMPARE(c.controller.title(), QStringLiteral("Quarterly plan"));
        QCOMPARE(titles.count(), 1);

        Controlled other(service.account());
        QVERIFY(other.start());
        other.controller.open(c.presentation.id());
        QTRY_COMPARE_WITH_TIMEOUT(other.presentation.id(), c.presentation.id(), 10000);
        QCOMPARE(other.controller.title(), QStringLiteral("Quarterly plan"));
        QVERIFY(!other.presentation.deck().contains(QStringLiteral("marker")));
        c.presentation.markStored(c.presentation.deck());
    }

    // Leaving edits asks, and goes on only as the answer says; the call
    // returns before the answer comes.
    void leavingEditsAsks_data() {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("proceeds");
        QTest::addColumn<bool>("storedFirst");
        using A = DocumentQuestions::SaveChanges;
        QTest::newRow("no edit, nothing asked") << false << int(A::Cancel) << true << false;
        QTest::newRow("save") << true << int(A::Save) << true << true;
        QTest::newRow("discard") << true << int(A::Discard) << true << false;
        QTest::newRow("cancel") << true << int(A::Cancel) << false << false;
    }
    void leavingEditsAsks() {
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(bool, proceeds);
        QFETCH(bool, storedFirst);
        Controlled c(service.account());
        QVERIFY(c.start());
        if (edited)
            c.edit();
        c.questions.saveChanges = DocumentQuestions::SaveChanges(answer);
        const QString title = c.controller.title();

        int proceeded = 0;
        int cancelled = 0;
        bool storedWhenProceeding = false;
        c.controller.whenDiscardable(
            [&] {
                ++proceeded;
                storedWhenProceeding = !c.presentation.isModified();
            },
            [&] { ++cancelled; });
        QCOMPARE(proceeded + cancelled, edited ? 0 : 1);
        QTRY_COMPARE_WITH_TIMEOUT(proceeded + cancelled, 1, 10000);
        QCOMPARE(proceeded, proceeds ? 1 : 0);
        QCOMPARE(c.questions.asked, edited ? QStringList{"save " + title} : QStringList{});
        if (storedFirst)
            QVERIFY(storedWhenProceeding);
        QCOMPARE(c.presentation.isModified(), edited && !storedFirst);
        c.presentation.markStored(c.presentation.deck());
    }

    // Without anyone to ask, edits are kept: nothing proceeds.
    void noQuestionsKeepsTheEdits() {
        Controlled c(service.account());
        c.controller.setQuestions(nullptr);
        QVERIFY(c.start());
        c.edit();
        bool proceeded = false;
        bool cancelled = false;
        c.controller.whenDiscardable([&] { proceeded = true; }, [&] { cancelled = true; });
        QVERIFY(cancelled);
        QVERIFY(!proceeded);
        QVERIFY(c.presentation.isModified());
        c.presentation.markStored(c.presentation.deck());
    }

    // Delete asks; confirmed, the service loses it and the next listed one
    // opens; declined, nothing changes.
    void deleteAsksThenOpensTheNext_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("declined") << false;
    }
    void deleteAsksThenOpensTheNext() {
        QFETCH(bool, confirm);
        create(QStringLiteral("Kept"));
        create(QStringLiteral("Doomed"));
        Controlled c(service.account());
        QVERIFY(c.start());
        QVERIFY(c.controller.entries().size() >= 2);
        const QString doomed = c.presentation.id();
        const QString next = c.controller.entries().at(1).id;
        c.questions.deleteIt = confirm;
        const QString title = c.controller.title();

        c.controller.remove();
        QCOMPARE(c.questions.asked, QStringList{"delete " + title});
        QTRY_COMPARE(c.questions.answered, 1);
        if (!confirm) {
            QCOMPARE(c.presentation.id(), doomed);
            QVERIFY(!c.reported.contains(QStringLiteral("  Deleting…")));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(c.presentation.id(), next, 10000);
        QVERIFY(!c.listed(doomed));
        Controlled other(service.account());
        QVERIFY(other.start());
        QTRY_VERIFY_WITH_TIMEOUT(other.controller.entries().size() > 0, 10000);
        QVERIFY(!other.listed(doomed));
    }

    // A save that meets the presentation deleted elsewhere keeps the edits
    // on screen and on disk, marked deleted and with the account's e-mail,
    // so a crash offers them back; the next save stores them as a new
    // presentation under the old title, and the kept file goes.
    void saveAfterDeletionElsewhereKeepsTheEdits() {
        const QString id = create(QStringLiteral("Ledger"));
        Controlled c(service.account());
        QVERIFY(c.start());
        QCOMPARE(c.presentation.id(), id);
        c.edit();
        const QJsonObject edited = c.presentation.deck();
        ServiceConnection::Request gone;
        gone.verb = "DELETE";
        gone.pathAndQuery = QStringLiteral("/api/documents/") + id;
        QVERIFY(service.send(gone).accepted());

        c.controller.save();
        QTRY_VERIFY_WITH_TIMEOUT(c.reported.contains(QStringLiteral("  Deleted elsewhere")), 10000);
        QVERIFY(!c.reported.contains(QStringLiteral("  Couldn't save the presentation")));
        QVERIFY(c.presentation.id().isEmpty());
        QCOMPARE(c.presentation.deck(), edited);
        QVERIFY(c.presentation.isModified());
        QTRY_COMPARE_WITH_TIMEOUT(keptFile(c, id).value(QStringLiteral("account")).toString(),
                                  SignedInService::kEmail, 10000);
        const QJsonObject kept = keptFile(c, id);
        QCOMPARE(kept.value(QStringLiteral("deleted")).toBool(), true);
        QCOMPARE(kept.value(QStringLiteral("title")).toString(), QStringLiteral("Ledger"));
        QCOMPARE(kept.value(QStringLiteral("deck")).toObject(), edited);

        QSignalSpy renamed(&c.documents, &DocumentClient::renamed);
        c.reported.clear();
        c.controller.save();
        QTRY_VERIFY_WITH_TIMEOUT(!c.presentation.id().isEmpty() && !c.presentation.isModified(),
                                 10000);
        QVERIFY(c.presentation.id() != id);
        QTRY_COMPARE_WITH_TIMEOUT(c.controller.title(), QStringLiteral("Ledger"), 10000);
        QVERIFY(keptFile(c, id).isEmpty());
        // Its title goes with its creation: the status says it was saved,
        // not that anything was renamed.
        QTRY_COMPARE_WITH_TIMEOUT(renamed.size(), 1, 10000);
        QVERIFY2(c.reported.contains(QStringLiteral("  Saved")), qPrintable(c.reported.join('|')));
        QVERIFY2(!c.reported.contains(QStringLiteral("  Renamed")) &&
                     !c.reported.contains(QStringLiteral("  Renaming…")),
                 qPrintable(c.reported.join('|')));
    }

    // A failed download changes nothing and says so; the open one is shown
    // as chosen again.
    void failedOpenKeepsTheOpenOne() {
        Controlled c(service.account());
        QVERIFY(c.start());
        c.edit();
        const QString id = c.presentation.id();
        const QJsonObject deck = c.presentation.deck();
        QSignalSpy shown(&c.controller, &DocumentController::openShown);
        c.controller.open(QStringLiteral("no-such-presentation"));
        QVERIFY(shown.wait(10000));
        QCOMPARE(c.reported.last(), QStringLiteral("  Couldn't open the presentation"));
        QCOMPARE(c.presentation.id(), id);
        QCOMPARE(c.presentation.deck(), deck);
        QVERIFY(c.questions.asked.isEmpty());
        c.presentation.markStored(c.presentation.deck());
    }
};

QTEST_GUILESS_MAIN(TestDocumentController)
#include "tst_documentcontroller.moc"
