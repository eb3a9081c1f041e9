#include "document/slidetransfer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Slides told apart by a one-letter "id"; "PQR" is three slides. Each also
// carries a member no editor knows, which every transfer must keep.
QJsonArray slidesNamed(const QString& ids) {
    QJsonArray slides;
    for (const QChar id : ids)
        slides.append(QJsonObject{{"id", QString(id)}, {"later", QJsonObject{{"k", QString(id)}}}});
    return slides;
}

QString idsOf(const QJsonArray& slides) {
    QString ids;
    for (const QJsonValue& slide : slides) {
        if (slide["later"]["k"] != slide["id"])
            return QStringLiteral("unknown member lost");
        ids += slide["id"].toString();
    }
    return ids;
}

} // namespace

class TestSlideTransfer : public QObject {
    Q_OBJECT

private slots:
    void paste_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cur");
        QTest::addColumn<QString>("copies");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("curAfter");
        QTest::addColumn<QString>("status");
        QTest::newRow("after the first") << "PQR" << 0 << "X"
                                         << "PXQR" << 1 << "  Slide pasted";
        QTest::newRow("after the last") << "PQR" << 2 << "X"
                                        << "PQRX" << 3 << "  Slide pasted";
        QTest::newRow("several keep their order") << "PQ" << 0 << "XYZ"
                                                  << "PXYZQ" << 3 << "  3 slides pasted";
        QTest::newRow("a copy of itself") << "P" << 0 << "P"
                                          << "PP" << 1 << "  Slide pasted";
        QTest::newRow("no current slide goes to the end") << "PQ" << 7 << "X"
                                                          << "PQX" << 2 << "  Slide pasted";
    }

    void paste() {
        QFETCH(QString, before);
        QFETCH(int, cur);
        QFETCH(QString, copies);
        QJsonArray slides = slidesNamed(before);
        const SlideCommands::Outcome outcome =
            SlideTransfer::paste(slides, cur, slidesNamed(copies));
        QVERIFY(outcome.changed);
        QTEST(idsOf(slides), "after");
        QTEST(cur, "curAfter");
        QTEST(outcome.status, "status");
    }

    void pasteOfNothingChangesNothing() {
        QJsonArray slides = slidesNamed("PQ");
        int cur = 1;
        const SlideCommands::Outcome outcome = SlideTransfer::paste(slides, cur, {});
        QVERIFY(!outcome.changed);
        QCOMPARE(idsOf(slides), QStringLiteral("PQ"));
        QCOMPARE(cur, 1);
        QCOMPARE(outcome.status, QStringLiteral("  No slides to paste"));
    }

    // A row dragged into a gap of the list: gap g lies before row g.
    void dragToGap_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("changed");
        QTest::newRow("first to the end") << "PQRS" << 0 << 4 << "QRSP" << true;
        QTest::newRow("last to the start") << "PQRS" << 3 << 0 << "SPQR" << true;
        QTest::newRow("down past one") << "PQRS" << 1 << 3 << "PRQS" << true;
        QTest::newRow("up past one") << "PQRS" << 2 << 1 << "PRQS" << true;
        QTest::newRow("onto its own gap") << "PQRS" << 1 << 1 << "PQRS" << false;
        QTest::newRow("onto the gap after it") << "PQRS" << 1 << 2 << "PQRS" << false;
        QTest::newRow("from outside") << "PQ" << 5 << 0 << "PQ" << false;
        QTest::newRow("past the end") << "PQ" << 0 << 9 << "PQ" << false;
    }

    void dragToGap() {
        QFETCH(QString, before);
        QFETCH(int, from);
        QFETCH(int, gap);
        QFETCH(bool, changed);
        QJsonArray slides = slidesNamed(before);
        int cur = 0;
        const int to = SlideTransfer::movedIndex(from, gap);
        const SlideCommands::Outcome outcome = SlideTransfer::move(slides, cur, from, to);
        QCOMPARE(outcome.changed, changed);
        QTEST(idsOf(slides), "after");
        QCOMPARE(cur, changed ? to : 0);
        if (changed)
            QCOMPARE(slides.at(cur)["id"], slidesNamed(before).at(from)["id"]);
    }

    void clipboardRoundTripKeepsSlidesWhole() {
        const QJsonArray slides = slidesNamed("PQ");
        QCOMPARE(SlideTransfer::decode(SlideTransfer::encode(slides)), slides);
    }

    void decodeRefuses_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("Slide 1");
        QTest::newRow("an object") << QByteArray(R"({"elements":[]})");
        QTest::newRow("no slides") << QByteArray("[]");
        QTest::newRow("a slide that is no object") << QByteArray(R"([{"elements":[]}, 3])");
        QTest::newRow("cut short") << QByteArray(R"([{"elements":[)");
    }

    void decodeRefuses() {
        QFETCH(QByteArray, data);
        QVERIFY(!SlideTransfer::decode(data).has_value());
    }

    void plainTextIsTheTextsBySlide() {
        const QJsonArray slides = QJsonDocument::fromJson(R"([
            {"elements": [{"type": "text", "text": "Title"}, {"type": "shape"},
                          {"type": "text", "text": "two\nlines"}]},
            {"elements": []},
            {"elements": [{"type": "text", "text": "Last"}]}])")
                                      .array();
        QCOMPARE(SlideTransfer::plainText(slides), QStringLiteral("Title\ntwo\nlines\n\n\n\nLast"));
    }
};

QTEST_GUILESS_MAIN(TestSlideTransfer)
#include "tst_slidetransfer.moc"
