#include "document/deck.h"
#include "document/slidecommands.h"
#include "document/slidelayouts.h"
#include "document/themetext.h"

#include <QRectF>
#include <QTest>

namespace {

using Command = SlideCommands::Outcome (*)(QJsonArray&, int&);

// A name that matches none of the comparisons runs moveDown, which the table calls "down". A new
// command needs its own comparison above that last return.
Command commandNamed(const QString& name) {
    if (name == QLatin1String("append"))
        return SlideCommands::append;
    if (name == QLatin1String("duplicate"))
        return SlideCommands::duplicate;
    if (name == QLatin1String("remove"))
        return SlideCommands::remove;
    if (name == QLatin1String("up"))
        return SlideCommands::moveUp;
    return SlideCommands::moveDown;
}

// Slides told apart by a one-letter "id"; "PQR" is three slides.
QJsonArray slidesNamed(const QString& ids) {
    // Each slide starts as newSlide() and gets the id as an extra key; an empty string gives an
    // empty array.
    QJsonArray slides;
    for (const QChar id : ids) {
        QJsonObject slide = newSlide();
        slide.insert("id", QString(id));
        slides.append(slide);
    }
    return slides;
}

// The slides' ids in order; a slide without one (a new slide) shows as "*".
QString idsOf(const QJsonArray& slides) {
    QString ids;
    for (const QJsonValue& slide : slides)
        ids += slide["id"].toString(QStringLiteral("*"));
    return ids;
}

} // namespace

class TestSlideCommands : public QObject {
    Q_OBJECT

private slots:
    // "before" and "cur" are the input, the other columns the expected result. A refused command
    // must leave both the slides and the index as they were.
    void commands_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cur");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("curAfter");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("status");

        const QString added = QStringLiteral("  Slide added");
        QTest::newRow("append after last") << "append"
                                           << "PQR" << 2 << "PQR*" << 3 << true << added;
        // The new slide goes to the end, not after the current one: with index 0 of three slides,
        // it lands at 3.
        QTest::newRow("append with first current") << "append"
                                                   << "PQR" << 0 << "PQR*" << 3 << true << added;
        QTest::newRow("append to start deck") << "append"
                                              << "P" << 0 << "P*" << 1 << true << added;

        const QString duplicated = QStringLiteral("  Duplicated");
        // The copy goes right after its original and becomes current, so PQ at 0 turns into PPQ at
        // 1.
        QTest::newRow("duplicate first") << "duplicate"
                                         << "PQ" << 0 << "PPQ" << 1 << true << duplicated;
        QTest::newRow("duplicate last") << "duplicate"
                                        << "PQ" << 1 << "PQQ" << 2 << true << duplicated;

        const QString deleted = QStringLiteral("  Deleted");
        // The index stays at 1, which now names R.
        QTest::newRow("delete middle: next becomes current")
            << "remove"
            << "PQR" << 1 << "PR" << 1 << true << deleted;
        // Index 2 would lie past the end of the two slides left, so it drops to 1.
        QTest::newRow("delete last: new last becomes current")
            << "remove"
            << "PQR" << 2 << "PQ" << 1 << true << deleted;
        QTest::newRow("delete first") << "remove"
                                      << "PQR" << 0 << "QR" << 0 << true << deleted;
        QTest::newRow("delete only slide refused")
            << "remove"
            << "P" << 0 << "P" << 0 << false << "  Can't delete last slide";

        // The index follows the moved slide: Q goes from 1 to 0 and stays current.
        QTest::newRow("up from middle") << "up"
                                        << "PQR" << 1 << "QPR" << 0 << true << "  Moved up";
        QTest::newRow("up from last") << "up"
                                      << "PQR" << 2 << "PRQ" << 1 << true << "  Moved up";
        QTest::newRow("up from first refused")
            << "up"
            << "PQR" << 0 << "PQR" << 0 << false << "  Already first";
        QTest::newRow("up on only slide refused")
            << "up"
            << "P" << 0 << "P" << 0 << false << "  Already first";

        QTest::newRow("down from middle") << "down"
                                          << "PQR" << 1 << "PRQ" << 2 << true << "  Moved down";
        QTest::newRow("down from first") << "down"
                                         << "PQR" << 0 << "QPR" << 1 << true << "  Moved down";
        QTest::newRow("down from last refused")
            << "down"
            << "PQR" << 2 << "PQR" << 2 << false << "  Already last";
        QTest::newRow("down on only slide refused")
            << "down"
            << "P" << 0 << "P" << 0 << false << "  Already last";

        // A current index that names no slide must not index out of range.
        QTest::newRow("duplicate past the end") << "duplicate"
                                                << "PQ" << 5 << "PQ" << 5 << false << "";
        // Such an index is neither corrected nor reported: it comes back as -1 with an empty
        // status, unlike the refusals above, which have a text.
        QTest::newRow("delete negative") << "remove"
                                         << "PQ" << -1 << "PQ" << -1 << false << "";
        QTest::newRow("up past the end") << "up"
                                         << "PQ" << 5 << "PQ" << 5 << false << "";
        QTest::newRow("down negative") << "down"
                                       << "PQ" << -1 << "PQ" << -1 << false << "";
    }

    void commands() {
        QFETCH(QString, command);
        QFETCH(QString, before);
        QFETCH(int, cur);

        QJsonArray slides = slidesNamed(before);
        // This call changes slides and cur, so the checks below read their new values.
        const SlideCommands::Outcome outcome = commandNamed(command)(slides, cur);

        QTEST(idsOf(slides), "after");
        QTEST(cur, "curAfter");
        QTEST(outcome.changed, "changed");
        QTEST(outcome.status, "status");
    }

    // Compares the whole slide, where the table only sees that the id is missing.
    void appendedSlideIsBlank() {
        QJsonArray slides = slidesNamed("P");
        int cur = 0;
        SlideCommands::append(slides, cur);
        QCOMPARE(slides.last().toObject(), newSlide());
    }

    void duplicateIsAnIndependentCopy() {
        QJsonArray slides = slidesNamed("PQ");
        QJsonObject p = slides.at(0).toObject();
        p.insert("elements", QJsonArray{QJsonObject{{"type", "text"}, {"text", "hello"}}});
        slides.replace(0, p);
        int cur = 0;
        SlideCommands::duplicate(slides, cur);
        QCOMPARE(slides.at(1).toObject(), p);

        QJsonObject deck{{"zarovu", slides}};
        editElement(deck, 1, 0, [](QJsonObject& el) { el.insert("text", "changed"); });
        QCOMPARE(slidesOf(deck).at(0)["elements"][0]["text"].toString(), QStringLiteral("hello"));
        QCOMPARE(slidesOf(deck).at(1)["elements"][0]["text"].toString(), QStringLiteral("changed"));
    }
    // Each layout's boxes: empty text boxes, each with its prompt, inside
    // the slide, the body boxes bulleted, all in the text colour of the
    // theme of the slide they are added after.
    void layoutElements_data() {
        using SlideLayouts::Layout;
        QTest::addColumn<SlideLayouts::Layout>("layout");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<QList<bool>>("bulleted");
        QTest::addColumn<QString>("colour");
        const QString title = SlideLayouts::kTitlePrompt;
        const QString text = SlideLayouts::kTextPrompt;
        QTest::newRow("Title on Office")
            << Layout::Title << "#ffffff" << QStringList{title, SlideLayouts::kSubtitlePrompt}
            << QList<bool>{false, false} << "#000000";
        QTest::newRow("Title and Content on Berlin")
            << Layout::TitleAndContent << "#1f1f1f" << QStringList{title, text}
            << QList<bool>{false, true} << "#ffffff";
        QTest::newRow("Two Content on Ion")
            << Layout::TwoContent << "#0f2b46" << QStringList{title, text, text}
            << QList<bool>{false, true, true} << "#ffffff";
        QTest::newRow("Section Header on Madison")
            << Layout::SectionHeader << "#f2efe6" << QStringList{title, text}
            << QList<bool>{false, false} << "#3b3024";
        QTest::newRow("Blank on Accent")
            << Layout::Blank << "#c43e1c" << QStringList{} << QList<bool>{} << "#ffffff";
    }
    void layoutElements() {
        QFETCH(SlideLayouts::Layout, layout);
        QFETCH(QString, background);
        QFETCH(QStringList, prompts);
        QFETCH(QList<bool>, bulleted);
        QFETCH(QString, colour);

        QJsonArray slides = slidesNamed("PQ");
        QJsonObject p = slides.at(0).toObject();
        p.insert("bg", background);
        p.insert("transition", "Fade");
        slides.replace(0, p);
        int cur = 0;
        const SlideCommands::Outcome outcome = SlideLayouts::insert(slides, cur, layout);
        QVERIFY(outcome.changed);
        QCOMPARE(outcome.status, QStringLiteral("  Slide added"));
        QCOMPARE(idsOf(slides), QStringLiteral("P*Q"));
        QCOMPARE(cur, 1);

        const QJsonObject made = slides.at(1).toObject();
        QCOMPARE(made.value("bg").toString(), background);
        QCOMPARE(made.value("transition").toString(), QStringLiteral("None"));
        const QJsonArray elements = made.value("elements").toArray();
        QCOMPARE(elements.size(), prompts.size());
        for (qsizetype i = 0; i < elements.size(); ++i) {
            const QJsonObject el = elements.at(i).toObject();
            QCOMPARE(el.value("type").toString(), QStringLiteral("text"));
            QCOMPARE(el.value("prompt").toString(), prompts.at(i));
            QVERIFY(el.contains("text"));
            QCOMPARE(el.value("text").toString(), QString());
            const QRectF box(el.value("x").toDouble(), el.value("y").toDouble(),
                             el.value("w").toDouble(), el.value("h").toDouble());
            QVERIFY(!box.isEmpty());
            QVERIFY(QRectF(0, 0, 960, 540).contains(box));
            const QJsonObject style = el.value("style").toObject();
            QCOMPARE(style.value("color").toString(), colour);
            QVERIFY(ThemeText::followsTheme(style));
            QVERIFY(style.value("size").toDouble() >= 20);
            const QJsonArray paragraphs = el.value("paragraphs").toArray();
            QCOMPARE(!paragraphs.isEmpty(), bulleted.at(i));
            for (const QJsonValue& paragraph : paragraphs) {
                QCOMPARE(paragraph["list"].toString(), QStringLiteral("bullet"));
                // Their plain text is the box's "text", so they are used.
                QString plain;
                for (const QJsonValue& run : paragraph["runs"].toArray())
                    plain += run["text"].toString();
                QCOMPARE(plain, el.value("text").toString());
            }
        }
    }

    // Without a current slide (which the window never has) the layout's
    // slide goes last, on white.
    void layoutWithoutCurrentSlide() {
        QJsonArray slides = slidesNamed("P");
        int cur = 5;
        SlideLayouts::insert(slides, cur, SlideLayouts::Layout::Blank);
        QCOMPARE(idsOf(slides), QStringLiteral("P*"));
        QCOMPARE(cur, 1);
        QCOMPARE(slides.at(1).toObject(), newSlide());
    }
};

// The commands only handle JSON, so no display is needed.
QTEST_GUILESS_MAIN(TestSlideCommands)
#include "tst_slidecommands.moc"
