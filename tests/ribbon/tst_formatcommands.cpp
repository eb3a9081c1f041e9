#include "document/colourchoices.h"
#include "document/formatcommands.h"
#include "document/themetext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

// JSON written with single quotes, which keeps the fixtures readable inside
// the test class (moc misreads raw string literals there).
QJsonObject parse(QByteArray json) {
    // The replacement works on the by-value copy, so the caller's bytes stay as they are. Every
    // single quote is turned into a double one, so a fixture cannot hold an apostrophe. Text that
    // does not parse gives an empty object instead of an error.
    return QJsonDocument::fromJson(json.replace('\'', '"')).object();
}

using StyleEdit = void (*)(QJsonObject&);

// Any name other than "bold" and "grow" selects shrinkFont, so a mistyped name in a row runs that
// edit and does not fail by itself.
StyleEdit editNamed(const QString& name) {
    if (name == QLatin1String("bold"))
        return FormatCommands::toggleBold;
    if (name == QLatin1String("grow"))
        return FormatCommands::growFont;
    return FormatCommands::shrinkFont;
}

} // namespace

class TestFormatCommands : public QObject {
    Q_OBJECT

private slots:
    // Each row compares the whole element, so every key the edit must not
    // touch is checked too.
    void styleEdits_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("bold missing") << "bold" << QByteArray("{'type':'text'}")
                                      << QByteArray("{'type':'text','style':{'bold':true}}");
        // Turning bold off stores false and keeps the key; the neighbouring size is untouched.
        QTest::newRow("bold true stores false")
            << "bold" << QByteArray("{'style':{'bold':true,'size':30}}")
            << QByteArray("{'style':{'bold':false,'size':30}}");
        QTest::newRow("bold false") << "bold" << QByteArray("{'style':{'bold':false}}")
                                    << QByteArray("{'style':{'bold':true}}");
        // Only a JSON true counts as bold. The string here and the number in the next row both
        // read as not bold, so the toggle turns bold on.
        QTest::newRow("bold as string counts as false")
            << "bold" << QByteArray("{'style':{'bold':'true'}}")
            << QByteArray("{'style':{'bold':true}}");
        QTest::newRow("bold as number counts as false")
            << "bold" << QByteArray("{'style':{'bold':1}}")
            << QByteArray("{'style':{'bold':true}}");
        QTest::newRow("bold on a shape")
            << "bold" << QByteArray("{'type':'shape','style':{'fill':'#000000'}}")
            << QByteArray("{'type':'shape','style':{'fill':'#000000','bold':true}}");

        // One step is 4: 32 grows to 36, and in the next row shrinks to 28.
        QTest::newRow("grow new text box")
            << "grow" << QByteArray("{'type':'text','text':'New text','style':{'size':32}}")
            << QByteArray("{'type':'text','text':'New text','style':{'size':36}}");
        QTest::newRow("shrink new text box") << "shrink" << QByteArray("{'style':{'size':32}}")
                                             << QByteArray("{'style':{'size':28}}");
        // A missing size counts as 24, so growing gives 28. The next row shrinks from the same
        // default to 20 and creates the missing style object as well.
        QTest::newRow("grow without size") << "grow" << QByteArray("{'style':{'color':'red'}}")
                                           << QByteArray("{'style':{'color':'red','size':28}}");
        QTest::newRow("shrink without style")
            << "shrink" << QByteArray("{'x':5}") << QByteArray("{'x':5,'style':{'size':20}}");
        // 198 + 4 would be 202, which is cut to the upper bound of 200.
        QTest::newRow("grow to the upper bound") << "grow" << QByteArray("{'style':{'size':198}}")
                                                 << QByteArray("{'style':{'size':200}}");
        QTest::newRow("grow at the upper bound") << "grow" << QByteArray("{'style':{'size':200}}")
                                                 << QByteArray("{'style':{'size':200}}");
        // The bound applies to the result, so growing can make an oversized font smaller: 254
        // becomes 200.
        QTest::newRow("grow above the upper bound lowers it")
            << "grow" << QByteArray("{'style':{'size':250}}")
            << QByteArray("{'style':{'size':200}}");
        // 10 - 4 would be 6, which is raised to the lower bound of 8.
        QTest::newRow("shrink to the lower bound")
            << "shrink" << QByteArray("{'style':{'size':10}}")
            << QByteArray("{'style':{'size':8}}");
        QTest::newRow("shrink at the lower bound")
            << "shrink" << QByteArray("{'style':{'size':8}}") << QByteArray("{'style':{'size':8}}");
        // The mirror case: 6 - 4 is 2, and the bound lifts it to 8, above where it started.
        QTest::newRow("shrink below the lower bound raises it")
            << "shrink" << QByteArray("{'style':{'size':6}}") << QByteArray("{'style':{'size':8}}");
        // 23.5 + 4 is 27.5; reading or storing the size as an integer would lose the half.
        QTest::newRow("fractional size stays fractional")
            << "grow" << QByteArray("{'style':{'size':23.5}}")
            << QByteArray("{'style':{'size':27.5}}");
        // The string is not converted to a number. The size falls back to 24 and grows to 28,
        // where a conversion would have given 34.
        QTest::newRow("size as string counts as default")
            << "grow" << QByteArray("{'style':{'size':'30'}}")
            << QByteArray("{'style':{'size':28}}");
        QTest::newRow("style not an object is replaced")
            << "grow" << QByteArray("{'style':'big'}") << QByteArray("{'style':{'size':28}}");
    }

    void styleEdits() {
        QFETCH(QString, edit);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QJsonObject element = parse(before);
        // The chosen function edits element in place, so the comparison below sees its result
        // directly.
        editNamed(edit)(element);
        QCOMPARE(element, parse(after));
    }

    // Starting from an element with no style, two toggles do not lead back to an empty element:
    // the style object stays, with bold stored as false.
    void boldTogglesBackAndForth() {
        QJsonObject element;
        FormatCommands::toggleBold(element);
        FormatCommands::toggleBold(element);
        QCOMPARE(element, parse("{'style':{'bold':false}}"));
    }

    // Several elements take one answer: bold unless every one is bold.
    void boldForAll_data() {
        QTest::addColumn<QList<bool>>("bold");
        QTest::addColumn<bool>("result");
        QTest::newRow("one, not bold") << QList<bool>{false} << true;
        QTest::newRow("one, bold") << QList<bool>{true} << false;
        QTest::newRow("mixed") << QList<bool>{true, false, true} << true;
        QTest::newRow("all bold") << QList<bool>{true, true} << false;
    }

    void boldForAll() {
        QFETCH(QList<bool>, bold);
        QFETCH(bool, result);
        QList<QJsonObject> elements;
        for (bool b : bold)
            elements.append(QJsonObject{{"style", QJsonObject{{"bold", b}}}});
        QCOMPARE(FormatCommands::boldForAll(elements), result);
    }

    void colorTarget_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");

        // Only a shape takes the colour as its fill. Both keys are present beforehand, so writing
        // the wrong one or both would show.
        QTest::newRow("shape gets fill, color kept")
            << QByteArray("{'type':'shape','style':{'color':'#111111','fill':'#222222'}}")
            << QByteArray("{'type':'shape','style':{'color':'#111111','fill':'#2b579a'}}");
        QTest::newRow("text gets color, fill kept")
            << QByteArray("{'type':'text','style':{'fill':'#222222'}}")
            << QByteArray("{'type':'text','style':{'fill':'#222222','color':'#2b579a'}}");
        // There is no style object here, so the edit has to create one and keep "src" beside it.
        QTest::newRow("image gets color")
            << QByteArray("{'type':'image','src':'a.png'}")
            << QByteArray("{'type':'image','src':'a.png','style':{'color':'#2b579a'}}");
        QTest::newRow("no type gets color")
            << QByteArray("{}") << QByteArray("{'style':{'color':'#2b579a'}}");
        QTest::newRow("type match is case-sensitive")
            << QByteArray("{'type':'Shape'}")
            << QByteArray("{'type':'Shape','style':{'color':'#2b579a'}}");
    }

    void colorTarget() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QJsonObject element = parse(before);
        FormatCommands::applyColor(element, QStringLiteral("#2b579a"));
        QCOMPARE(element, parse(after));
    }

    // Seven clicks go once round the six colours and one step further: the index runs 1, 2, 3, 4,
    // 5, 0, 1, so the sixth click reaches the colour at position 0 and the seventh repeats the
    // first.
    void paletteWalk() {
        // The first click in a window, from position 0, yields the second colour.
        const QStringList expected{"#c43e1c", "#2b579a", "#217346", "#7a3e9d",
                                   "#ffffff", "#000000", "#c43e1c"};
        QStringList walked;
        int colorIdx = 0;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            colorIdx = FormatCommands::nextPaletteIndex(colorIdx);
            walked.append(FormatCommands::kPalette[colorIdx].toString());
        }
        QCOMPARE(walked, expected);
    }

    void paletteIndexStaysInRange_data() {
        QTest::addColumn<int>("colorIdx");
        QTest::addColumn<int>("next");
        QTest::newRow("last wraps") << 5 << 0;
        // The index moves on by one and then wraps at six: 13 + 1 is 14, which leaves 2.
        QTest::newRow("past the end") << 13 << 2;
        QTest::newRow("negative") << -1 << 0;
        // -9 + 1 is -8. The % operator of C++ would leave -2 for six colours, a position outside
        // the palette, so the result has to be brought up to 4.
        QTest::newRow("far negative") << -9 << 4;
    }

    void paletteIndexStaysInRange() {
        QFETCH(int, colorIdx);
        QTEST(FormatCommands::nextPaletteIndex(colorIdx), "next");
    }
    // Every theme, and every background the Design tab gives, has a text
    // colour that reads on it as body text does.
    void themeTextReads_data() {
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("text");
        for (const ColourChoices::Theme& theme : ColourChoices::themeTable())
            QTest::newRow(qPrintable(theme.name)) << theme.background << theme.text;
        QTest::newRow("background Dark") << "#1f1f1f"
                                         << "#ffffff";
        QTest::newRow("background Light gray") << "#f1f1f1"
                                               << "#000000";
        QTest::newRow("a dark colour of no theme") << "#203040"
                                                   << "#ffffff";
        QTest::newRow("a light colour of no theme") << "#ffe0a0"
                                                    << "#000000";
        QTest::newRow("capitals") << "#0F2B46"
                                  << "#ffffff";
        QTest::newRow("no colour reads as white") << "blue"
                                                  << "#000000";
    }
    void themeTextReads() {
        QFETCH(QString, background);
        QFETCH(QString, text);
        QCOMPARE(ColourChoices::textColourOn(background), text);
        if (background.startsWith('#'))
            QVERIFY2(ColourChoices::contrastRatio(background, text) >= 4.5,
                     qPrintable(QString::number(ColourChoices::contrastRatio(background, text))));
    }

    void contrastRatio() {
        QCOMPARE(ColourChoices::contrastRatio("#000000", "#ffffff"), 21.0);
        QCOMPARE(ColourChoices::contrastRatio("#ffffff", "#000000"), 21.0);
        QCOMPARE(ColourChoices::contrastRatio("#777777", "#777777"), 1.0);
        QCOMPARE(ColourChoices::contrastRatio("#77777", "#777777"), 0.0);
        // Black titles on the dark themes: what the theme colours are for.
        QVERIFY(ColourChoices::contrastRatio("#1f1f1f", "#000000") < 1.5);
    }

    // Each row is one slide of the given background holding the element
    // before; after is the element once the theme's colours are applied.
    void themeColours_data() {
        QTest::addColumn<QString>("background");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("changed");

        QTest::newRow("new text box on Berlin")
            << "#1f1f1f" << QByteArray("{'type':'text','text':'a','style':{'size':32}}")
            << QByteArray("{'type':'text','text':'a','style':{'size':32,'color':'#ffffff',"
                          "'themeColor':'#ffffff'}}")
            << 1;
        QTest::newRow("no style at all")
            << "#0f2b46" << QByteArray("{'type':'text'}")
            << QByteArray("{'type':'text','style':{'color':'#ffffff','themeColor':'#ffffff'}}")
            << 1;
        QTest::newRow("default black on white needs nothing")
            << "#ffffff" << QByteArray("{'type':'text','style':{'size':32}}")
            << QByteArray("{'type':'text','style':{'size':32}}") << 0;
        QTest::newRow("theme's white back to black on Office")
            << "#ffffff"
            << QByteArray("{'type':'text','style':{'color':'#ffffff','themeColor':'#ffffff'}}")
            << QByteArray("{'type':'text','style':{'color':'#000000','themeColor':'#000000'}}")
            << 1;
        QTest::newRow("a colour the user chose")
            << "#1f1f1f" << QByteArray("{'type':'text','style':{'color':'#000000'}}")
            << QByteArray("{'type':'text','style':{'color':'#000000'}}") << 0;
        QTest::newRow("chosen after the theme gave one")
            << "#ffffff"
            << QByteArray("{'type':'text','style':{'color':'#c43e1c','themeColor':'#ffffff'}}")
            << QByteArray("{'type':'text','style':{'color':'#c43e1c','themeColor':'#ffffff'}}")
            << 0;
        QTest::newRow("a colour of another type")
            << "#1f1f1f" << QByteArray("{'type':'text','style':{'color':5}}")
            << QByteArray("{'type':'text','style':{'color':5}}") << 0;
        QTest::newRow("a style of another type")
            << "#1f1f1f" << QByteArray("{'type':'text','style':'bold'}")
            << QByteArray("{'type':'text','style':'bold'}") << 0;
        QTest::newRow("shapes keep their fill")
            << "#1f1f1f" << QByteArray("{'type':'shape','style':{'fill':'#c43e1c'}}")
            << QByteArray("{'type':'shape','style':{'fill':'#c43e1c'}}") << 0;
        QTest::newRow("runs: the theme's, the user's and none")
            << "#1f1f1f"
            << QByteArray("{'type':'text','text':'abc','style':{'color':'#2b579a'},"
                          "'paragraphs':[{'list':'bullet','runs':[{'text':'a','color':'#000000',"
                          "'themeColor':'#000000'},{'text':'b','color':'#000000'},{'text':'c'}]}]}")
            << QByteArray("{'type':'text','text':'abc','style':{'color':'#2b579a'},"
                          "'paragraphs':[{'list':'bullet','runs':[{'text':'a','color':'#ffffff',"
                          "'themeColor':'#ffffff'},{'text':'b','color':'#000000'},{'text':'c'}]}]}")
            << 1;
        QTest::newRow("paragraphs of another type")
            << "#1f1f1f"
            << QByteArray("{'type':'text','style':{'color':'#2b579a'},'paragraphs':[7,{'runs':5}]}")
            << QByteArray("{'type':'text','style':{'color':'#2b579a'},'paragraphs':[7,{'runs':5}]}")
            << 0;
    }
    void themeColours() {
        QFETCH(QString, background);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QJsonArray slides{QJsonObject{{"bg", background}, {"elements", QJsonArray{parse(before)}}},
                          "not a slide"};
        QTEST(ThemeText::applyThemeColours(slides), "changed");
        QCOMPARE(slides.at(0).toObject().value("elements").toArray().at(0).toObject(),
                 parse(after));
        QCOMPARE(slides.at(1), QJsonValue("not a slide"));
        // Applied again, nothing more changes.
        QCOMPARE(ThemeText::applyThemeColours(slides), 0);
    }

    // Each slide takes the colour of its own background.
    void themeColoursPerSlide() {
        const QJsonObject plain = parse("{'type':'text','text':'t'}");
        QJsonArray slides{QJsonObject{{"bg", "#1f1f1f"}, {"elements", QJsonArray{plain, plain}}},
                          QJsonObject{{"elements", QJsonArray{plain}}},
                          QJsonObject{{"bg", "#f2efe6"}, {"elements", QJsonArray{plain}}}};
        QCOMPARE(ThemeText::applyThemeColours(slides), 3);
        const auto colourOf = [&slides](int slide, int element) {
            return slides.at(slide)
                .toObject()
                .value("elements")
                .toArray()
                .at(element)
                .toObject()
                .value("style")
                .toObject()
                .value("color")
                .toString();
        };
        QCOMPARE(colourOf(0, 0), QStringLiteral("#ffffff"));
        QCOMPARE(colourOf(0, 1), QStringLiteral("#ffffff"));
        QCOMPARE(colourOf(1, 0), QString());
        QCOMPARE(colourOf(2, 0), QStringLiteral("#3b3024"));
    }
};

QTEST_GUILESS_MAIN(TestFormatCommands)
#include "tst_formatcommands.moc"
