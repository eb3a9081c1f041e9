// Two people on one presentation, against our real velmora-server: Ada
// shares with Ben through the Share dialog; Ben's editor lists it with her
// name, opens it, adds a picture and saves; Ada's editor opens Ben's
// version with the picture; a presentation shared to view opens read-only;
// and once Ada makes Ben a viewer his next save is refused and his edits
// are kept for recovery.
#include "document/account.h"
#include "document/documentcontroller.h"
#include "document/picturenames.h"
#include "document/presentation.h"
#include "document/serviceconnection.h"
#include "document/storedpictures.h"
#include "support/elements.h"
#include "support/pictures.h"
#include "support/signedinservice.h"
#include "support/testenv.h"
#include "window/mainwindow.h"
#include "window/noticebar.h"
#include "window/opendialog.h"
#include "window/sharedialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>

namespace {

const QString kBenEmail = QStringLiteral("ben@firm.example");
const QString kBenName = QStringLiteral("Ben Okafor");
const QString kBenPassword = QStringLiteral("battery staple");

QStringList rows(QTreeWidget* tree, int column) {
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(column);
    return out;
}

QStringList pickerTexts(MainWindow& w) {
    QStringList out;
    for (int i = 0; i < w.docPicker->count(); ++i)
        out << w.docPicker->itemText(i);
    return out;
}

} // namespace

class TestSharing : public QObject {
    Q_OBJECT

    SignedInService service{QStringLiteral("Ada Lovelace")};
    QTemporaryDir files;
    std::unique_ptr<Account> ben;

    QString create(const QString& title, const QString& marker) {
        ServiceConnection::Request request;
        request.verb = "POST";
        request.pathAndQuery = QStringLiteral("/api/documents");
        request.body = QJsonObject{
            {"app", "zarovu"}, {"title", title}, {"content", TestElements::markedDeck(marker)}};
        return service.send(request).body.value("id").toString();
    }

    // Waits until w shows the open presentation id, having opened it; a
    // failure is the calling test's.
    static void waitOpen(MainWindow& w, const QString& id) {
        QTRY_COMPARE_WITH_TIMEOUT(w.presentation().id(), id, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(w.status->text().startsWith(QLatin1String("  Opened")), 10000);
    }

    static ShareDialog* openShareDialog(MainWindow& w) {
        w.editorActions.sharePresentation->trigger();
        return w.findChild<ShareDialog*>();
    }

private slots:
    void initTestCase() {
        QVERIFY(service.addUser(kBenEmail, kBenName, kBenPassword));
        QVERIFY(service.start());
        ben = std::make_unique<Account>(service.baseUrl());
        ben->setToken(service.signIn(kBenEmail, kBenPassword));
        QVERIFY(files.isValid());
    }

    void twoPeopleOnOnePresentation() {
        // Ada's presentation shows a picture she keeps on the service.
        const QByteArray adaPicture = pngOf(QSize(24, 16), QColor(0xc4, 0x3e, 0x1c));
        QVERIFY(service.putPicture(adaPicture));
        const QString adaHash = QString::fromLatin1(
            QCryptographicHash::hash(adaPicture, QCryptographicHash::Sha256).toHex());
        QJsonObject deck = TestElements::markedDeck(QStringLiteral("q3"));
        QJsonArray slides = deck.value("zarovu").toArray();
        QJsonObject first = slides.at(0).toObject();
        first.insert("elements", QJsonArray{QJsonObject{
                                     {"type", "image"},
                                     {"x", 10},
                                     {"y", 10},
                                     {"w", 240},
                                     {"h", 160},
                                     {"src", "file:///nowhere/on/this/computer.png"},
                                     {"picture", QString(QStringLiteral("sha256:") + adaHash)}}});
        slides.replace(0, first);
        deck.insert("zarovu", slides);
        ServiceConnection::Request made;
        made.verb = "POST";
        made.pathAndQuery = QStringLiteral("/api/documents");
        made.body = QJsonObject{{"app", "zarovu"}, {"title", "Q3 review"}, {"content", deck}};
        const QString id = service.send(made).body.value("id").toString();
        QVERIFY(!id.isEmpty());
        MainWindow ada(service.account());
        waitOpen(ada, id);
        if (QTest::currentTestFailed())
            return;

        // Ada shares through the dialog; a mistyped e-mail is said plainly.
        ShareDialog* dialog = openShareDialog(ada);
        QVERIFY(dialog);
        auto* people = dialog->findChild<QTreeWidget*>(QStringLiteral("people"));
        auto* email = dialog->findChild<QLineEdit*>(QStringLiteral("email"));
        auto* role = dialog->findChild<QComboBox*>(QStringLiteral("role"));
        auto* add = dialog->findChild<QPushButton*>(QStringLiteral("add"));
        auto* problem = dialog->findChild<QLabel*>(QStringLiteral("problem"));
        QVERIFY(people && email && role && add && problem);
        QTRY_COMPARE_WITH_TIMEOUT(rows(people, 1), QStringList{SignedInService::kEmail}, 10000);
        email->setText(QStringLiteral("nobody@firm.example"));
        add->click();
        QTRY_COMPARE_WITH_TIMEOUT(problem->text(), QStringLiteral("No account with that e-mail"),
                                  10000);
        QCOMPARE(email->text(), QStringLiteral("nobody@firm.example"));
        email->setText(kBenEmail);
        role->setCurrentIndex(role->findData(QStringLiteral("edit")));
        add->click();
        QTRY_COMPARE_WITH_TIMEOUT(rows(people, 1),
                                  QStringList({SignedInService::kEmail, kBenEmail}), 10000);
        QCOMPARE(rows(people, 2).last(), QStringLiteral("Can edit"));
        QVERIFY(problem->text().isEmpty());
        QVERIFY(email->text().isEmpty());
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Ben's editor lists it with Ada's name and opens it, her picture
        // coming through the presentation.
        const QString picturePath = files.filePath(QStringLiteral("ben.png"));
        {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(QColor(0x10, 0x7c, 0x41));
            QVERIFY(image.save(picturePath));
        }
        QFile pictureFile(picturePath);
        QVERIFY(pictureFile.open(QIODevice::ReadOnly));
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash(pictureFile.readAll(), QCryptographicHash::Sha256).toHex());
        QVERIFY(QDir(StoredPictures::defaultDirectory()).removeRecursively());
        MainWindow benWindow(*ben);
        waitOpen(benWindow, id);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(pickerTexts(benWindow),
                 QStringList{QStringLiteral("Q3 review — shared by Ada Lovelace")});
        QVERIFY(!benWindow.presentation().isReadOnly());
        // Her picture came to Ben through the presentation.
        QTRY_VERIFY_WITH_TIMEOUT(!benWindow.storedPictures->cached(adaHash).isEmpty(), 10000);

        // Ben adds a slide and a picture, and saves.
        benWindow.editorActions.newSlide->trigger();
        benWindow.addElement({{"type", "image"},
                              {"x", 100},
                              {"y", 100},
                              {"w", 200},
                              {"h", 150},
                              {"src", QUrl::fromLocalFile(picturePath).toString()}});
        benWindow.save();
        QTRY_COMPARE_WITH_TIMEOUT(benWindow.status->text(), QStringLiteral("  Saved"), 10000);
        QVERIFY(!benWindow.isModified());

        // Ada's editor opens Ben's version, the picture from her own store
        // (the file and the cache gone, as on another computer).
        QVERIFY(QFile::remove(picturePath));
        QVERIFY(QDir(StoredPictures::defaultDirectory()).removeRecursively());
        ada.refreshList(false);
        ada.openDoc(id);
        QTRY_COMPARE_WITH_TIMEOUT(ada.presentation().slides().size(), 2, 10000);
        QCOMPARE(ada.presentation().slides().at(0)["elements"][0]["picture"].toString(),
                 QStringLiteral("sha256:") + adaHash);
        const QJsonObject picture = ada.presentation().slides().at(1)["elements"][0].toObject();
        QCOMPARE(picture.value("picture").toString(), QStringLiteral("sha256:") + hash);
        ada.storedPictures->fetch(hash);
        QTRY_VERIFY_WITH_TIMEOUT(!ada.storedPictures->cached(hash).isEmpty(), 10000);

        // A presentation shared to view opens read-only: nothing edits it,
        // Save says why, show, export and copy stay.
        const QString readOnlyId = create(QStringLiteral("Handbook"), QStringLiteral("hb"));
        ServiceConnection::Request viewShare;
        viewShare.verb = "PUT";
        viewShare.pathAndQuery =
            QStringLiteral("/api/documents/") + readOnlyId + QStringLiteral("/shares/") + kBenEmail;
        viewShare.body = QJsonObject{{"role", "view"}};
        QVERIFY(service.send(viewShare).ok);
        benWindow.refreshList(false);
        QTRY_COMPARE_WITH_TIMEOUT(benWindow.docPicker->count(), 2, 10000);
        benWindow.openDoc(readOnlyId);
        waitOpen(benWindow, readOnlyId);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(benWindow.presentation().isReadOnly());
        QVERIFY(benWindow.windowTitle().contains(QLatin1String("View only")));
        QVERIFY(benWindow.status->text().contains(QLatin1String("View only")));
        for (QAction* a :
             {benWindow.editorActions.newSlide, benWindow.editorActions.insertTextBox,
              benWindow.editorActions.bold, benWindow.editorActions.deleteSlide,
              benWindow.editorActions.renamePresentation, benWindow.editorActions.pasteElements,
              benWindow.editorActions.applyThemeColours, benWindow.editorActions.layouts.value(0)})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        for (QAction* a : {benWindow.editorActions.save, benWindow.editorActions.showFromStart,
                           benWindow.editorActions.presenterView, benWindow.editorActions.exportPdf,
                           benWindow.editorActions.copySlide})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        const QJsonObject before = benWindow.presentation().deck();
        benWindow.addElement(TestElements::textBox(QStringLiteral("not mine to add")));
        QCOMPARE(benWindow.presentation().deck(), before);
        benWindow.save();
        QVERIFY(benWindow.status->text().contains(QLatin1String("View only")));
        // The Open dialog narrows to what is shared with him.
        {
            QList<DocEntry> entries = benWindow.controller->entries();
            entries.append({QStringLiteral("0123456789abcdef0123456789abcdef"),
                            QStringLiteral("Ben's own"),
                            {},
                            {},
                            {}});
            OpenDialog open(entries, readOnlyId);
            auto* tree = open.findChild<QTreeWidget*>(QStringLiteral("presentations"));
            auto* sharedOnly = open.findChild<QCheckBox*>(QStringLiteral("sharedOnly"));
            QVERIFY(tree && sharedOnly);
            QCOMPARE(tree->topLevelItemCount(), 3);
            QCOMPARE(tree->topLevelItem(0)->text(0).endsWith(
                         QStringLiteral(" — shared by Ada Lovelace")),
                     true);
            sharedOnly->setChecked(true);
            QVERIFY(!tree->topLevelItem(0)->isHidden() && !tree->topLevelItem(1)->isHidden());
            QVERIFY(tree->topLevelItem(2)->isHidden());
        }

        // Deleted by its owner, it stays to read: nothing of Ben's is unsaved
        // or kept, and no Save is offered that could not save.
        ServiceConnection::Request drop;
        drop.verb = "DELETE";
        drop.pathAndQuery = QStringLiteral("/api/documents/") + readOnlyId;
        QVERIFY(service.send(drop).accepted());
        QTRY_VERIFY_WITH_TIMEOUT(benWindow.presentation().id().isEmpty(), 10000);
        QCOMPARE(benWindow.presentation().deck(), before);
        QVERIFY(!benWindow.isModified());
        auto* notice = benWindow.findChild<NoticeBar*>();
        QVERIFY(notice);
        QTRY_COMPARE_WITH_TIMEOUT(notice->text(),
                                  QStringLiteral("“Handbook” was deleted elsewhere."), 10000);
        QStringList buttons;
        for (const QPushButton* button : notice->findChildren<QPushButton*>())
            buttons << button->text();
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
        benWindow.recovery.store().flush();
        QVERIFY(!TestEnv::anyFileContains(benWindow.recovery.store().directory(), "hb"));

        // Back on the shared one, Ben edits; Ada makes him a viewer
        // meanwhile: his save is refused and his edits stay, kept on disk.
        benWindow.openDoc(id);
        waitOpen(benWindow, id);
        if (QTest::currentTestFailed())
            return;
        benWindow.recovery.timer().setInterval(50);
        benWindow.addElement(TestElements::textBox(QStringLiteral("Ben's late edit")));
        QVERIFY(benWindow.isModified());

        dialog = openShareDialog(ada);
        QVERIFY(dialog);
        people = dialog->findChild<QTreeWidget*>(QStringLiteral("people"));
        QTRY_COMPARE_WITH_TIMEOUT(people->topLevelItemCount(), 2, 10000);
        people->setCurrentItem(people->topLevelItem(1));
        auto* makeViewer = dialog->findChild<QPushButton*>(QStringLiteral("makeViewer"));
        QVERIFY(makeViewer && makeViewer->isEnabled());
        makeViewer->click();
        QTRY_COMPARE_WITH_TIMEOUT(
            people->topLevelItemCount() == 2 ? people->topLevelItem(1)->text(2) : QString(),
            QStringLiteral("Can view"), 10000);
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        benWindow.save();
        QTRY_VERIFY_WITH_TIMEOUT(benWindow.status->text().contains(QLatin1String("view only")),
                                 10000);
        QVERIFY(benWindow.status->text().contains(QLatin1String("kept for recovery")));
        QVERIFY(benWindow.isModified());
        benWindow.recovery.store().flush();
        QVERIFY(
            TestEnv::anyFileContains(benWindow.recovery.store().directory(), "Ben's late edit"));
        // Unshared altogether (Share… from the account menu this time), the
        // next save says so and still keeps them.
        auto* accountButton = ada.findChild<QToolButton*>(QStringLiteral("account"));
        QVERIFY(accountButton && accountButton->menu());
        QVERIFY(accountButton->menu()->actions().contains(ada.editorActions.sharePresentation));
        QVERIFY(ada.docPicker->actions().contains(ada.editorActions.sharePresentation));
        dialog = openShareDialog(ada);
        QVERIFY(dialog);
        people = dialog->findChild<QTreeWidget*>(QStringLiteral("people"));
        QTRY_COMPARE_WITH_TIMEOUT(people->topLevelItemCount(), 2, 10000);
        people->setCurrentItem(people->topLevelItem(1));
        auto* remove = dialog->findChild<QPushButton*>(QStringLiteral("remove"));
        QVERIFY(remove && remove->isEnabled());
        remove->click();
        QTRY_COMPARE_WITH_TIMEOUT(rows(people, 1), QStringList{SignedInService::kEmail}, 10000);
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benWindow.save();
        QTRY_VERIFY_WITH_TIMEOUT(
            benWindow.status->text().contains(QLatin1String("no longer shared")), 10000);
        QVERIFY(benWindow.isModified());
        // Kept to come back to Ben alone, as a new presentation: the file
        // names his account.
        QTRY_VERIFY_WITH_TIMEOUT(
            (benWindow.recovery.store().flush(),
             TestEnv::anyFileContains(benWindow.recovery.store().directory(), kBenEmail.toUtf8())),
            10000);
        // Nothing of it reached the service.
        ServiceConnection::Request read;
        read.pathAndQuery = QStringLiteral("/api/documents/") + id;
        QVERIFY(!QJsonDocument(service.send(read).body).toJson().contains("Ben's late edit"));
        // A picture no store and no computer has any more joins it.
        const QString lostHash = pictureHashOfBytes(pngOf(QSize(8, 8), Qt::magenta));
        benWindow.addElement({{"type", "image"},
                              {"x", 300},
                              {"y", 200},
                              {"w", 80},
                              {"h", 80},
                              {"src", "file:///gone/lost.png"},
                              {"picture", pictureNameOf(lostHash)}});
        // Saved now, they are a presentation of his own under the old title.
        QSignalSpy reports(benWindow.controller, &DocumentController::reported);
        benWindow.save();
        QTRY_VERIFY_WITH_TIMEOUT(
            !benWindow.presentation().id().isEmpty() && !benWindow.isModified(), 10000);
        QVERIFY(benWindow.presentation().id() != id);
        QTRY_COMPARE_WITH_TIMEOUT(benWindow.controller->title(), QStringLiteral("Q3 review"),
                                  10000);
        QVERIFY(benWindow.controller->sharedDocument().isEmpty());
        benWindow.recovery.store().flush();
        QVERIFY(
            !TestEnv::anyFileContains(benWindow.recovery.store().directory(), "Ben's late edit"));
        // The pictures it shows from Ada's store went up to his own with it,
        // from his editor's copies: on another computer his account reads
        // them without hers. The one nobody has is said, not passed over.
        for (const QString& shown : {adaHash, hash}) {
            ServiceConnection::Request get;
            get.pathAndQuery = QStringLiteral("/api/pictures/") + shown;
            const ServiceReply reply = SignedInService::sendAs(*ben, get);
            QCOMPARE(reply.status, 200);
            QCOMPARE(pictureHashOfBytes(reply.data), shown);
        }
        QVERIFY(std::any_of(reports.begin(), reports.end(), [](const QList<QVariant>& report) {
            return report.at(0).toString() ==
                   QStringLiteral("  Saved, but 1 picture not uploaded (lost.png is not on this "
                                  "computer)");
        }));
    }
};

QTEST_MAIN(TestSharing)
#include "tst_sharing.moc"
