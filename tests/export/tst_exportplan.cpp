// What an export produces, without a window: the file name proposed for a
// title, and the slides on the pages of a print run.
#include "document/exportplan.h"

#include <QTest>

class TestExportPlan : public QObject {
    Q_OBJECT

private slots:
    void fileNameOfTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Quarterly review"
                               << "Quarterly review.pdf";
        // Each of the nine reserved characters becomes one underscore and the spaces stay, so runs
        // are not merged: "<y> | z?" turns into "_y_ _ z_".
        QTest::newRow("separators and reserved") << R"(Plan a/b\c: "x" <y> | z? *)"
                                                 << "Plan a_b_c_ _x_ _y_ _ z_ _.pdf";
        QTest::newRow("control characters") << "Line\none\ttab"
                                            << "Line_one_tab.pdf";
        // Dots and spaces are taken off both ends. A title made of nothing else, such as "..", has
        // no characters left and falls back to "Untitled".
        QTest::newRow("dots and spaces at the ends") << " ..hidden. "
                                                     << "hidden.pdf";
        QTest::newRow("a path of its own") << ".."
                                           << "Untitled.pdf";
        QTest::newRow("empty") << ""
                               << "Untitled.pdf";
        QTest::newRow("not ASCII kept") << "Ärger über Öl 📈"
                                        << "Ärger über Öl 📈.pdf";
        // The bound of 120 counts UTF-16 code units and leaves out the suffix. In the row after
        // this one, 119 letters are followed by characters of two units each, so a cut at 120
        // would split the first of them and the name ends at 119.
        QTest::newRow("long") << QString(300, u'x') << QString(120, u'x') + ".pdf";
        // A cut through a character made of two code units drops it whole.
        QTest::newRow("cut at a surrogate pair")
            << QString(119, u'x') + "📈📈" << QString(119, u'x') + ".pdf";
    }
    void fileNameOfTitle() {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(exportFileName(title, "pdf"), name);
        // Without a suffix, for a print job's name.
        QCOMPARE(exportFileName(title, {}), name.chopped(4));
    }

    // The from and to columns count slides from 1, while the expected pages are indexes from 0: 2
    // to 3 gives 1, 2. Limits outside the deck are drawn in, so 3 to 9 gives 2, 3 and 0 to 1 gives
    // 0. The rows for all slides and for the current one leave both limits at 0.
    void printedSlides_data() {
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("pages");
        const int all = int(PrintedRange::All);
        const int pages = int(PrintedRange::Pages);
        const int current = int(PrintedRange::Current);
        // A deck of four slides, slide 3 current.
        QTest::newRow("all") << all << 0 << 0 << 1 << true << QList<int>{0, 1, 2, 3};
        QTest::newRow("range") << pages << 2 << 3 << 1 << true << QList<int>{1, 2};
        QTest::newRow("range past the end") << pages << 3 << 9 << 1 << true << QList<int>{2, 3};
        QTest::newRow("range before the start") << pages << 0 << 1 << 1 << true << QList<int>{0};
        QTest::newRow("current") << current << 0 << 0 << 1 << true << QList<int>{2};
        // Collated copies repeat the whole run, 0, 1, 0, 1; otherwise each page is repeated before
        // the next, 0, 0, 1, 1.
        QTest::newRow("copies collated") << pages << 1 << 2 << 2 << true << QList<int>{0, 1, 0, 1};
        QTest::newRow("copies in place") << pages << 1 << 2 << 2 << false << QList<int>{0, 0, 1, 1};
        QTest::newRow("no copies counts as one") << current << 0 << 0 << 0 << true << QList<int>{2};
    }
    void printedSlides() {
        QFETCH(int, range);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QList<int>, pages);
        // The leading :: is needed because this slot has the same name and would hide the function
        // under test. The deck has 4 slides and the current one is index 2, the third.
        QCOMPARE(::printedSlides(4, 2, PrintedRange(range), from, to, copies, collate), pages);
    }
};

// Needs no window system: this main creates only a QCoreApplication.
QTEST_GUILESS_MAIN(TestExportPlan)
#include "tst_exportplan.moc"
