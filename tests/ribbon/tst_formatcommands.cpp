#include "document/formatcommands.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// JSON written with single quotes, which keeps the fixtures readable inside
// the test class (moc misreads raw string literals there).
QJsonObject parse(QByteArray json) {
    return QJsonDocument::fromJson(json.replace('\'', '"')).object();
}

using StyleEdit = void (*)(QJsonObject&);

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
        QTest::newRow("bold true stores false")
            << "bold" << QByteArray("{'style':{'bold':true,'size':30}}")
            << QByteArray("{'style':{'bold':false,'size':30}}");
        QTest::newRow("bold false") << "bold" << QByteArray("{'style':{'bold':false}}")
                                    << QByteArray("{'style':{'bold':true}}");
        QTest::newRow("bold as string counts as false")
            << "bold" << QByteArray("{'style':{'bold':'true'}}")
            << QByteArray("{'style':{'bold':true}}");
        QTest::newRow("bold as number counts as false")
            << "bold" << QByteArray("{'style':{'bold':1}}")
            << QByteArray("{'style':{'bold':true}}");
        QTest::newRow("bold on a shape")
            << "bold" << QByteArray("{'type':'shape','style':{'fill':'#000000'}}")
            << QByteArray("{'type':'shape','style':{'fill':'#000000','bold':true}}");

        QTest::newRow("grow new text box")
            << "grow" << QByteArray("{'type':'text','text':'New text','style':{'size':32}}")
            << QByteArray("{'type':'text','text':'New text','style':{'size':36}}");
        QTest::newRow("shrink new text box") << "shrink" << QByteArray("{'style':{'size':32}}")
                                             << QByteArray("{'style':{'size':28}}");
        QTest::newRow("grow without size") << "grow" << QByteArray("{'style':{'color':'red'}}")
                                           << QByteArray("{'style':{'color':'red','size':28}}");
        QTest::newRow("shrink without style")
            << "shrink" << QByteArray("{'x':5}") << QByteArray("{'x':5,'style':{'size':20}}");
        QTest::newRow("grow to the upper bound") << "grow" << QByteArray("{'style':{'size':198}}")
                                                 << QByteArray("{'style':{'size':200}}");
        QTest::newRow("grow at the upper bound") << "grow" << QByteArray("{'style':{'size':200}}")
                                                 << QByteArray("{'style':{'size':200}}");
        QTest::newRow("grow above the upper bound lowers it")
            << "grow" << QByteArray("{'style':{'size':250}}")
            << QByteArray("{'style':{'size':200}}");
        QTest::newRow("shrink to the lower bound")
            << "shrink" << QByteArray("{'style':{'size':10}}")
            << QByteArray("{'style':{'size':8}}");
        QTest::newRow("shrink at the lower bound")
            << "shrink" << QByteArray("{'style':{'size':8}}") << QByteArray("{'style':{'size':8}}");
        QTest::newRow("shrink below the lower bound raises it")
            << "shrink" << QByteArray("{'style':{'size':6}}") << QByteArray("{'style':{'size':8}}");
        QTest::newRow("fractional size stays fractional")
            << "grow" << QByteArray("{'style':{'size':23.5}}")
            << QByteArray("{'style':{'size':27.5}}");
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
        editNamed(edit)(element);
        QCOMPARE(element, parse(after));
    }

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

        QTest::newRow("shape gets fill, color kept")
            << QByteArray("{'type':'shape','style':{'color':'#111111','fill':'#222222'}}")
            << QByteArray("{'type':'shape','style':{'color':'#111111','fill':'#2b579a'}}");
        QTest::newRow("text gets color, fill kept")
            << QByteArray("{'type':'text','style':{'fill':'#222222'}}")
            << QByteArray("{'type':'text','style':{'fill':'#222222','color':'#2b579a'}}");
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
        QTest::newRow("past the end") << 13 << 2;
        QTest::newRow("negative") << -1 << 0;
        QTest::newRow("far negative") << -9 << 4;
    }

    void paletteIndexStaysInRange() {
        QFETCH(int, colorIdx);
        QTEST(FormatCommands::nextPaletteIndex(colorIdx), "next");
    }
};

QTEST_GUILESS_MAIN(TestFormatCommands)
#include "tst_formatcommands.moc"
