// The recovery store without a window: a running editor's files are never
// offered to another one, however long it has run, and those of an editor
// that ended are offered to one other editor at a time.
#include "document/recoverystore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

const QString kBase = QStringLiteral("https://office.example");

RecoveryStore::Entry entry(const QString& docId) {
    return {kBase, docId, QStringLiteral("Talk"),
            QJsonObject{{"zarovu", QJsonArray{QJsonObject{{"notes", docId}}}}}};
}

QStringList docIds(const QList<RecoveryStore::Entry>& entries) {
    QStringList ids;
    for (const RecoveryStore::Entry& e : entries)
        ids.append(e.docId);
    ids.sort();
    return ids;
}

} // namespace

class TestRecoveryStore : public QObject {
    Q_OBJECT

private slots:
    void onlyFilesOfEndedEditorsAreOffered() {
        QTemporaryDir dir;
        auto running = std::make_unique<RecoveryStore>(dir.path());
        running->write(entry("a"));
        running->write(entry("b"));
        running->flush();
        // Running for an hour already: still running.
        const QStringList locks = QDir(dir.path()).entryList({"*.lock"}, QDir::Files);
        QCOMPARE(locks.size(), 1);
        QFile lock(dir.filePath(locks.first()));
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
        lock.close();

        RecoveryStore second(dir.path());
        QVERIFY(second.entries(kBase).isEmpty());

        // Ended: its files are offered, to one editor at a time.
        running.reset();
        QList<RecoveryStore::Entry> offered = second.entries(kBase);
        QCOMPARE(docIds(offered), (QStringList{"a", "b"}));
        QCOMPARE(offered.first().deck, entry(offered.first().docId).deck);
        QVERIFY(RecoveryStore(dir.path()).entries(kBase).isEmpty());
        QVERIFY(second.entries(QStringLiteral("https://other.example")).isEmpty());

        // One restored becomes the taker's own, the other is removed.
        const auto a = std::find_if(offered.begin(), offered.end(),
                                    [](const RecoveryStore::Entry& e) { return e.docId == "a"; });
        second.adopt(*a);
        second.discard(offered.at(a == offered.begin() ? 1 : 0));
        second.flush();
        QCOMPARE(QDir(dir.path()).entryList({"*.json"}, QDir::Files).size(), 1);
        RecoveryStore third(dir.path());
        QVERIFY(third.entries(kBase).isEmpty());
        second.remove(kBase, "a");
        second.flush();
        QVERIFY(QDir(dir.path()).entryList({"*.json"}, QDir::Files).isEmpty());
    }

    void releasedFilesAreOfferedWhileTheEditorRuns() {
        // An editor that hands its edits to the next start, before it ends.
        QTemporaryDir dir;
        RecoveryStore ending(dir.path());
        ending.write(entry("c"));
        ending.flush();
        QVERIFY(RecoveryStore(dir.path()).entries(kBase).isEmpty());
        ending.release();
        QCOMPARE(docIds(RecoveryStore(dir.path()).entries(kBase)), QStringList{"c"});
    }
};

QTEST_GUILESS_MAIN(TestRecoveryStore)
#include "tst_recoverystore.moc"
