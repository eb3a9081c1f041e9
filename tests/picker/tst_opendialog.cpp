// "Open presentation…" on its own: every entry with its last-saved time (none
// when the service gave none), the filter as the user types, and opening
// with Return or a double-click.
#include "document/doclabels.h"
#include "window/opendialog.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

const QDateTime kMonday = QDateTime(QDate(2026, 12, 14), QTime(9, 30), Qt::UTC);

QList<DocEntry> entries() {
    return {{QStringLiteral("a"), QStringLiteral("Budget 2027"), kMonday},
            {QStringLiteral("b"), QStringLiteral("Untitled presentation"), kMonday.addDays(-1)},
            {QStringLiteral("c"), QStringLiteral("Team budget review"), QDateTime()},
            {QStringLiteral("d"), QStringLiteral("Untitled presentation"), kMonday.addDays(-7)}};
}

QStringList shownIds(QTreeWidget* list) {
    QStringList ids;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (!list->topLevelItem(i)->isHidden())
            ids << list->topLevelItem(i)->data(0, Qt::UserRole).toString();
    }
    return ids;
}

} // namespace

class TestOpenDialog : public QObject {
    Q_OBJECT

private slots:
    // Two presentations of one title are told apart by their times.
    void listsTitlesWithTheirTimes() {
        OpenDialog dialog(entries(), QStringLiteral("c"));
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("presentations"));
        QVERIFY(list);
        QCOMPARE(list->topLevelItemCount(), 4);
        QCOMPARE(list->topLevelItem(1)->text(1), savedAtText(kMonday.addDays(-1)));
        QCOMPARE(list->topLevelItem(2)->text(1), QString());
        QVERIFY(list->topLevelItem(1)->text(1) != list->topLevelItem(3)->text(1));
        QVERIFY(!list->topLevelItem(0)->text(1).isEmpty());
        // The open presentation is where the choice starts.
        QCOMPARE(dialog.chosenId(), QStringLiteral("c"));
    }

    void filterAsYouType_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("nothing") << QString() << QStringList{"a", "b", "c", "d"};
        QTest::newRow("any case, anywhere") << "BUDGET" << QStringList{"a", "c"};
        QTest::newRow("spaces around") << "  review " << QStringList{"c"};
        QTest::newRow("one title twice") << "untitled" << QStringList{"b", "d"};
        QTest::newRow("no match") << "zzz" << QStringList{};
    }

    // Typing narrows the list; Return opens the first match, or nothing when
    // nothing matches.
    void filterAsYouType() {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        OpenDialog dialog(entries(), QStringLiteral("c"));
        dialog.show();
        auto* filter = dialog.findChild<QLineEdit*>(QStringLiteral("filter"));
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("presentations"));
        QTest::keyClicks(filter, typed);
        QCOMPARE(shownIds(list), shown);
        QTest::keyClick(filter, Qt::Key_Return);
        if (shown.isEmpty() || typed.isEmpty()) {
            // Without a filter the open one stays chosen.
            QCOMPARE(dialog.result(),
                     shown.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted));
            QCOMPARE(dialog.chosenId(), shown.isEmpty() ? QString() : QStringLiteral("c"));
            return;
        }
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenId(), shown.first());
    }

    // Down moves through the matches while the focus stays in the filter; a
    // double-click opens the entry clicked.
    void keysAndDoubleClick() {
        OpenDialog dialog(entries(), QStringLiteral("a"));
        dialog.show();
        auto* filter = dialog.findChild<QLineEdit*>(QStringLiteral("filter"));
        QTest::keyClicks(filter, QStringLiteral("untitled"));
        QTest::keyClick(filter, Qt::Key_Down);
        QCOMPARE(dialog.chosenId(), QStringLiteral("d"));
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        OpenDialog again(entries(), QStringLiteral("a"));
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        auto* items = again.findChild<QTreeWidget*>(QStringLiteral("presentations"));
        const QRect row = items->visualItemRect(items->topLevelItem(2));
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(items->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(again.result(), int(QDialog::Accepted));
        QCOMPARE(again.chosenId(), QStringLiteral("c"));
    }

    // A fresh list replaces the shown one under the filter typed so far, and
    // the entry the user moved to stays chosen while it is still listed.
    void freshListKeepsFilterAndChoice() {
        OpenDialog dialog(entries(), QStringLiteral("a"));
        dialog.show();
        auto* filter = dialog.findChild<QLineEdit*>(QStringLiteral("filter"));
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("presentations"));
        QTest::keyClicks(filter, QStringLiteral("budget"));
        QTest::keyClick(filter, Qt::Key_Down);
        QCOMPARE(dialog.chosenId(), QStringLiteral("c"));

        QList<DocEntry> fresh = entries();
        fresh.prepend({QStringLiteral("e"), QStringLiteral("Budget, new"), kMonday});
        dialog.setEntries(fresh);
        QCOMPARE(shownIds(list), (QStringList{"e", "a", "c"}));
        QCOMPARE(dialog.chosenId(), QStringLiteral("c"));
        // Gone from the fresh list: the first match is chosen.
        fresh.removeLast();
        fresh.removeLast();
        dialog.setEntries(fresh);
        QCOMPARE(shownIds(list), (QStringList{"e", "a"}));
        QCOMPARE(dialog.chosenId(), QStringLiteral("e"));
    }
};

QTEST_MAIN(TestOpenDialog)
#include "tst_opendialog.moc"
