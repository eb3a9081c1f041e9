#include "document/picturenames.h"
#include "interchange/presentationimport.h"
#include "tests/interchange/archives.h"

#include <QHash>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QJsonArray slidesOf(const ImportResult& result) {
    return result.deck.value(QStringLiteral("zarovu")).toArray();
}

QJsonArray elementsOf(const ImportResult& result, int slide) {
    return slidesOf(result).at(slide).toObject().value(QStringLiteral("elements")).toArray();
}

// The first element of that type (and shape kind, for shapes).
QJsonObject firstOf(const QJsonArray& elements, const QString& type, const QString& shape = {}) {
    for (const QJsonValue& v : elements) {
        const QJsonObject e = v.toObject();
        if (e.value(QStringLiteral("type")).toString() == type &&
            (shape.isEmpty() || e.value(QStringLiteral("shape")).toString() == shape))
            return e;
    }
    return {};
}

} // namespace

class TestInterchange : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void independentlyWrittenDeck_data();
    void independentlyWrittenDeck();
    void odpFrameStyleGivesItsTextALook();
    void odpTurnedShapeKeepsItsPlaceAndTurn();
    void fourByThreeIsScaledToFitAndCentred_data();
    void fourByThreeIsScaledToFitAndCentred();
    void pptxPlaceholdersFollowLayoutMasterAndTheme();
    void pptxTextWithoutColourTakesTheMasters_data();
    void pptxTextWithoutColourTakesTheMasters();
    void otherPictureFormatsStandAsPlaceholders();
    void pptxTransitions_data();
    void pptxTransitions();
    void hostileFilesAreRefused_data();
    void hostileFilesAreRefused();
    void summaryNamesWhatWasLeftOut();
    void manySlidesKeepTheirOrderAndNotes();
    void manyOdpPagesKeepTheirOrderAndNotes();

private:
    // The file the independent writer of its format made, or a skip.
    QString writtenFile(const QString& name);
    void writeOdp();
    void writePptx();

    QTemporaryDir m_dir;
    bool m_haveOdfpy = false;
    bool m_havePptxgenjs = false;
};

void TestInterchange::initTestCase() {
    QVERIFY(m_dir.isValid());
    writeOdp();
    writePptx();
}

void TestInterchange::writeOdp() {
    // Debian's python, which sees Debian's odfpy (the one on PATH may not).
    QProcess writer;
    writer.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(ZAROVU_INTERCHANGE_TESTS "/write_odp.py"), m_dir.path()});
    QVERIFY(writer.waitForFinished(60000));
    m_haveOdfpy = writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0;
    if (!m_haveOdfpy)
        qWarning("odfpy did not write its files: %s", writer.readAllStandardError().constData());
}

void TestInterchange::writePptx() {
    // pptxgenjs at the version and hashes its lock file pins, installed once
    // into the build's cache without running any install script.
    const QString cache = QStringLiteral(ZAROVU_INTERCHANGE_CACHE "/pptxgenjs");
    const QString source = QStringLiteral(ZAROVU_INTERCHANGE_TESTS "/pptxgen/");
    if (!QFile::exists(cache + QStringLiteral("/node_modules/pptxgenjs/package.json"))) {
        QDir().mkpath(cache);
        for (const char* name : {"package.json", "package-lock.json"}) {
            QFile::remove(cache + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(QFile::copy(source + QLatin1String(name),
                                cache + QLatin1Char('/') + QLatin1String(name)));
        }
        QProcess npm;
        npm.setWorkingDirectory(cache);
        // A registry that cannot be reached is given up on within the test's time.
        npm.start(QStringLiteral("npm"),
                  {QStringLiteral("ci"), QStringLiteral("--ignore-scripts"),
                   QStringLiteral("--no-audit"), QStringLiteral("--no-fund"),
                   QStringLiteral("--fetch-retries=1"), QStringLiteral("--fetch-timeout=30000")});
        if (!npm.waitForFinished(150000) || npm.exitStatus() != QProcess::NormalExit ||
            npm.exitCode() != 0) {
            npm.kill();
            npm.waitForFinished(5000);
            qWarning("npm could not install pptxgenjs: %s", npm.readAllStandardError().constData());
            return;
        }
    }
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NODE_PATH"), cache + QStringLiteral("/node_modules"));
    writer.setProcessEnvironment(environment);
    writer.start(QStringLiteral("node"), {source + QStringLiteral("write_pptx.js"), m_dir.path()});
    QVERIFY(writer.waitForFinished(60000));
    m_havePptxgenjs = writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0;
    if (!m_havePptxgenjs)
        qWarning("pptxgenjs did not write its files: %s",
                 writer.readAllStandardError().constData());
}

QString TestInterchange::writtenFile(const QString& name) {
    if (name.endsWith(QLatin1String(".odp")) && !m_haveOdfpy)
        return {};
    if (name.endsWith(QLatin1String(".pptx")) && !m_havePptxgenjs)
        return {};
    return m_dir.filePath(name);
}

void TestInterchange::independentlyWrittenDeck_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("boxX"); // the text box's left edge and width
    QTest::addColumn<double>("boxW");
    // 20 pt on the source's page, in the Deck's points (720 across the slide)
    QTest::addColumn<double>("boldSize");
    QTest::addColumn<QString>("transition");
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<bool>("pictureBehind"); // the second slide's background
    QTest::addColumn<double>("ellipseTurn");
    // 28 cm of page are 960 units; 13.33 inches are too.
    const double cm = 960 / 28.0;
    QTest::newRow("odp by odfpy") << "rich.odp" << cm << 20 * cm << 20 * 2.54 * cm / 72 * 0.75
                                  << "Fade"
                                  << "Grouped"
                                  << "Imported 2 slides; left out: 1 chart, 1 other shape" << false
                                  << 0.0;
    QTest::newRow("pptx by pptxgenjs")
        << "rich.pptx" << 72.0 << 576.0 << 15.0 << "None"
        << "Plain words"
        << "Imported 2 slides; left out: 1 chart, 1 table" << true << 30.0;
}

void TestInterchange::independentlyWrittenDeck() {
    QFETCH(QString, file);
    QFETCH(double, boxX);
    QFETCH(double, boxW);
    QFETCH(double, boldSize);
    QFETCH(QString, transition);
    QFETCH(QString, secondText);
    QFETCH(QString, summary);
    QFETCH(bool, pictureBehind);
    QFETCH(double, ellipseTurn);
    const QString path = writtenFile(file);
    if (path.isEmpty())
        QSKIP("its writer is not there (scripts/setup installs odfpy; pptxgenjs needs npm)");
    const ImportResult result = importPresentationFile(path);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.title, QStringLiteral("Quarterly review"));
    QCOMPARE(slidesOf(result).size(), 2);

    const QJsonObject first = slidesOf(result).at(0).toObject();
    QCOMPARE(first.value(QStringLiteral("bg")).toString(), QStringLiteral("#112233"));
    QCOMPARE(first.value(QStringLiteral("transition")).toString(), transition);
    QCOMPARE(first.value(QStringLiteral("notes")).toString(),
             QStringLiteral("Say hello\nThen the numbers"));

    const QJsonArray elements = elementsOf(result, 0);
    const QJsonObject text = firstOf(elements, QStringLiteral("text"));
    QCOMPARE(text.value(QStringLiteral("text")).toString(),
             QStringLiteral("Hello bold and italic markedsite\nFirst point\nDetail\nStep one\n"
                            "Step two"));
    QCOMPARE(qRound(text.value(QStringLiteral("x")).toDouble()), qRound(boxX));
    QCOMPARE(qRound(text.value(QStringLiteral("w")).toDouble()), qRound(boxW));
    const QJsonArray paragraphs = text.value(QStringLiteral("paragraphs")).toArray();
    QCOMPARE(paragraphs.size(), 5);
    const QJsonObject opening = paragraphs.at(0).toObject();
    QCOMPARE(opening.value(QStringLiteral("align")).toString(), QStringLiteral("center"));
    QVERIFY(!opening.contains(QStringLiteral("list")));
    const QJsonArray runs = opening.value(QStringLiteral("runs")).toArray();
    QHash<QString, QJsonObject> byWords;
    for (const QJsonValue& v : runs) {
        const QJsonObject run = v.toObject();
        const QString words = run.value(QStringLiteral("text")).toString();
        byWords.insert(words, run);
        if (words != QLatin1String("bold"))
            QVERIFY2(!run.contains(QStringLiteral("bold")), qPrintable(words));
    }
    const QJsonObject bold = byWords.value(QStringLiteral("bold"));
    const QJsonObject italic = byWords.value(QStringLiteral("italic"));
    const QJsonObject marked = byWords.value(QStringLiteral("marked"));
    const QJsonObject link = byWords.value(QStringLiteral("site"));
    QVERIFY(bold.value(QStringLiteral("bold")).toBool());
    QCOMPARE(bold.value(QStringLiteral("color")).toString(), QStringLiteral("#ff0000"));
    QCOMPARE(qRound(bold.value(QStringLiteral("size")).toDouble()), qRound(boldSize));
    QVERIFY(italic.value(QStringLiteral("italic")).toBool());
    QCOMPARE(italic.value(QStringLiteral("font")).toString(), QStringLiteral("DejaVu Serif"));
    QVERIFY(marked.value(QStringLiteral("underline")).toBool());
    QVERIFY(marked.value(QStringLiteral("strike")).toBool());
    QCOMPARE(link.value(QStringLiteral("link")).toString(), QStringLiteral("https://example.org/"));
    const auto listOf = [&](int i) {
        const QJsonObject p = paragraphs.at(i).toObject();
        return std::pair(p.value(QStringLiteral("list")).toString(),
                         p.value(QStringLiteral("level")).toInt());
    };
    QCOMPARE(listOf(1), std::pair(QStringLiteral("bullet"), 0));
    QCOMPARE(listOf(2), std::pair(QStringLiteral("bullet"), 1));
    QCOMPARE(listOf(3), std::pair(QStringLiteral("number"), 0));
    QCOMPARE(listOf(4), std::pair(QStringLiteral("number"), 0));
    QCOMPARE(text.value(QStringLiteral("style")).toObject().value(QStringLiteral("lineSpacing")),
             QJsonValue(1.5));

    const QJsonObject rect = firstOf(elements, QStringLiteral("shape"), QStringLiteral("rect"));
    QCOMPARE(rect.value(QStringLiteral("style")).toObject().value(QStringLiteral("fill")),
             QJsonValue(QStringLiteral("#c00000")));
    QCOMPARE(rect.value(QStringLiteral("style")).toObject().value(QStringLiteral("line")),
             QJsonValue(QStringLiteral("#0000ff")));
    const QJsonObject ellipse =
        firstOf(elements, QStringLiteral("shape"), QStringLiteral("ellipse"));
    QCOMPARE(ellipse.value(QStringLiteral("style")).toObject().value(QStringLiteral("fill")),
             QJsonValue(QStringLiteral("#00a000")));
    QCOMPARE(ellipse.value(QStringLiteral("rotation")).toDouble(), ellipseTurn);
    const QJsonObject line = firstOf(elements, QStringLiteral("shape"), QStringLiteral("line"));
    QCOMPARE(line.value(QStringLiteral("style")).toObject().value(QStringLiteral("fill")),
             QJsonValue(QStringLiteral("#333333")));

    // One picture shown twice is one picture to upload.
    QCOMPARE(result.pictures.size(), 1);
    QVERIFY(result.pictures.first().bytes.startsWith("\x89PNG"));
    int shown = 0;
    for (const QJsonValue& v : elements)
        shown += v.toObject().value(QStringLiteral("picture")).toString() ==
                 result.pictures.first().picture;
    QCOMPARE(shown, 2);

    // The second slide's text (in a group, where the writer makes one);
    // what was left out is named.
    QCOMPARE(firstOf(elementsOf(result, 1), QStringLiteral("text")).value(QStringLiteral("text")),
             QJsonValue(secondText));
    QCOMPARE(importSummary(result), summary);
    const QJsonObject behind = elementsOf(result, 1).at(0).toObject();
    QCOMPARE(behind.value(QStringLiteral("background")).toBool(), pictureBehind);
    if (pictureBehind) {
        QCOMPARE(behind.value(QStringLiteral("picture")).toString(),
                 result.pictures.first().picture);
        QCOMPARE(behind.value(QStringLiteral("w")).toDouble(), 960.0);
        QCOMPARE(behind.value(QStringLiteral("h")).toDouble(), 540.0);
    }
}

void TestInterchange::odpFrameStyleGivesItsTextALook() {
    const QString path = writtenFile(QStringLiteral("rich.odp"));
    if (path.isEmpty())
        QSKIP("python3-odf is not installed (scripts/setup installs it)");
    const ImportResult result = importPresentationFile(path);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QJsonObject big;
    for (const QJsonValue& v : elementsOf(result, 1))
        if (v.toObject().value(QStringLiteral("text")).toString() == QLatin1String("Big words"))
            big = v.toObject();
    const QJsonObject style = big.value(QStringLiteral("style")).toObject();
    QCOMPARE(qRound(style.value(QStringLiteral("size")).toDouble()),
             qRound(30 * 720 / (28 / 2.54 * 72)));
    QCOMPARE(style.value(QStringLiteral("color")).toString(), QStringLiteral("#00ff00"));
    QCOMPARE(style.value(QStringLiteral("align")).toString(), QStringLiteral("right"));
}

void TestInterchange::odpTurnedShapeKeepsItsPlaceAndTurn() {
    const QString path = writtenFile(QStringLiteral("rich.odp"));
    if (path.isEmpty())
        QSKIP("python3-odf is not installed (scripts/setup installs it)");
    const ImportResult result = importPresentationFile(path);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QJsonObject turned;
    for (const QJsonValue& v : elementsOf(result, 1))
        if (v.toObject().value(QStringLiteral("style")).toObject().value(QStringLiteral("fill")) ==
            QLatin1String("#0000aa"))
            turned = v.toObject();
    // 4 cm by 2 cm turned a quarter counter-clockwise about its corner, then
    // moved to (2 cm, 12 cm): unturned, its corner is at (1 cm, 9 cm).
    const double cm = 960 / 28.0;
    QCOMPARE(qRound(turned.value(QStringLiteral("x")).toDouble()), qRound(1 * cm));
    QCOMPARE(qRound(turned.value(QStringLiteral("y")).toDouble()), qRound(9 * cm));
    QCOMPARE(qRound(turned.value(QStringLiteral("w")).toDouble()), qRound(4 * cm));
    QCOMPARE(turned.value(QStringLiteral("rotation")).toDouble(), -90.0);
}

void TestInterchange::fourByThreeIsScaledToFitAndCentred_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("pictureBehind");
    QTest::newRow("odp by odfpy") << "fourthree.odp" << true;
    QTest::newRow("pptx by pptxgenjs") << "fourthree.pptx" << false;
}

void TestInterchange::fourByThreeIsScaledToFitAndCentred() {
    QFETCH(QString, file);
    const QString path = writtenFile(file);
    if (path.isEmpty())
        QSKIP("its writer is not there (scripts/setup installs odfpy; pptxgenjs needs npm)");
    const ImportResult result = importPresentationFile(path);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    const QJsonObject page = firstOf(elementsOf(result, 0), QStringLiteral("shape"));
    QCOMPARE(page.value(QStringLiteral("x")).toDouble(), 120.0);
    QCOMPARE(page.value(QStringLiteral("y")).toDouble(), 0.0);
    QCOMPARE(page.value(QStringLiteral("w")).toDouble(), 720.0);
    QCOMPARE(page.value(QStringLiteral("h")).toDouble(), 540.0);
    QCOMPARE(importSummary(result), QStringLiteral("Imported 1 slide."));
    // A picture behind the slide covers the page, where the page is.
    QFETCH(bool, pictureBehind);
    const QJsonObject behind = firstOf(elementsOf(result, 0), QStringLiteral("image"));
    QCOMPARE(behind.value(QStringLiteral("background")).toBool(), pictureBehind);
    if (pictureBehind) {
        QCOMPARE(behind.value(QStringLiteral("x")).toDouble(), 120.0);
        QCOMPARE(behind.value(QStringLiteral("w")).toDouble(), 720.0);
        QCOMPARE(behind.value(QStringLiteral("h")).toDouble(), 540.0);
        QCOMPARE(result.pictures.size(), 1);
    }
}

void TestInterchange::pptxPlaceholdersFollowLayoutMasterAndTheme() {
    const ImportResult result = importPresentation(pptxWithLayout());
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    const QJsonObject slide = slidesOf(result).at(0).toObject();
    QCOMPARE(slide.value(QStringLiteral("bg")).toString(), QStringLiteral("#00bb00"));
    const QJsonArray elements = elementsOf(result, 0);
    QCOMPARE(elements.size(), 3);
    const QJsonObject title = elements.at(0).toObject();
    QCOMPARE(title.value(QStringLiteral("text")).toString(), QStringLiteral("Title"));
    for (const auto& [key, value] :
         {std::pair("x", 72), std::pair("y", 36), std::pair("w", 720), std::pair("h", 72)})
        QCOMPARE(title.value(QLatin1String(key)).toDouble(), double(value));
    const QJsonObject titleStyle = title.value(QStringLiteral("style")).toObject();
    QCOMPARE(titleStyle.value(QStringLiteral("size")).toDouble(), 30.0);
    QCOMPARE(titleStyle.value(QStringLiteral("color")).toString(), QStringLiteral("#aa0000"));
    const QJsonObject body = elements.at(1).toObject();
    QCOMPARE(body.value(QStringLiteral("y")).toDouble(), 144.0);
    QCOMPARE(
        body.value(QStringLiteral("style")).toObject().value(QStringLiteral("size")).toDouble(),
        15.0);
    // A body placeholder's paragraphs are bulleted unless one says not.
    const QJsonArray paragraphs = body.value(QStringLiteral("paragraphs")).toArray();
    QCOMPARE(paragraphs.at(0).toObject().value(QStringLiteral("list")).toString(),
             QStringLiteral("bullet"));
    QVERIFY(!paragraphs.at(1).toObject().contains(QStringLiteral("list")));
    // The fallback of content for newer readers is read.
    QCOMPARE(elements.at(2)
                 .toObject()
                 .value(QStringLiteral("style"))
                 .toObject()
                 .value(QStringLiteral("fill")),
             QJsonValue(QStringLiteral("#123456")));
    QVERIFY(result.leftOut.isEmpty());
}

void TestInterchange::pptxTextWithoutColourTakesTheMasters_data() {
    QTest::addColumn<QByteArray>("colourMap");
    QTest::addColumn<QString>("body");
    QTest::newRow("text on the theme's dark colour") << QByteArray() << "#111111";
    QTest::newRow("dark master: text on the light colour")
        << QByteArray(R"(<p:clrMap bg1="dk1" tx1="lt1" bg2="dk2" tx2="lt2"/>)") << "#fafafa";
}

void TestInterchange::pptxTextWithoutColourTakesTheMasters() {
    QFETCH(QByteArray, colourMap);
    QFETCH(QString, body);
    const ImportResult result = importPresentation(pptxWithLayout(colourMap));
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    const QJsonArray elements = elementsOf(result, 0);
    const auto colourOf = [&](int i) {
        return elements.at(i)
            .toObject()
            .value(QStringLiteral("style"))
            .toObject()
            .value(QStringLiteral("color"))
            .toString();
    };
    QCOMPARE(colourOf(0), QStringLiteral("#aa0000")); // a colour of its own stays
    QCOMPARE(colourOf(1), body);
}

void TestInterchange::otherPictureFormatsStandAsPlaceholders() {
    const ImportResult result = importPresentation(
        odpWith("<draw:page><draw:frame svg:x=\"1cm\" svg:y=\"1cm\" svg:width=\"2cm\" "
                "svg:height=\"1cm\"><draw:image xlink:href=\"Pictures/chart.emf\"/></draw:frame>"
                "</draw:page>",
                {{QStringLiteral("Pictures/chart.emf"), QByteArray("\x01\0\0\0 an EMF file")}}));
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QVERIFY(result.pictures.isEmpty());
    const QJsonObject placeholder = elementsOf(result, 0).at(0).toObject();
    QCOMPARE(placeholder.value(QStringLiteral("type")).toString(), QStringLiteral("shape"));
    QCOMPARE(placeholder.value(QStringLiteral("placeholderFor")).toString(),
             QStringLiteral("chart.emf"));
    QCOMPARE(qRound(placeholder.value(QStringLiteral("w")).toDouble()), qRound(2 * 960 / 28.0));
    QCOMPARE(importSummary(result),
             QStringLiteral("Imported 1 slide; left out: 1 picture in another format"));
}

void TestInterchange::pptxTransitions_data() {
    QTest::addColumn<QByteArray>("markup");
    QTest::addColumn<QString>("transition");
    QTest::addColumn<int>("leftOut");
    QTest::newRow("none") << QByteArray() << "None" << 0;
    QTest::newRow("fade") << QByteArray("<p:transition><p:fade/></p:transition>") << "Fade" << 0;
    QTest::newRow("push") << QByteArray("<p:transition><p:push dir=\"u\"/></p:transition>")
                          << "Push" << 0;
    QTest::newRow("wipe") << QByteArray("<p:transition><p:wipe/></p:transition>") << "Wipe" << 0;
    QTest::newRow("cover") << QByteArray("<p:transition><p:cover/></p:transition>") << "Push" << 0;
    QTest::newRow("other") << QByteArray("<p:transition><p:split/></p:transition>") << "None" << 1;
    QTest::newRow("wrapped, with a fallback")
        << QByteArray("<mc:AlternateContent><mc:Choice Requires=\"p14\"><p:transition><p:prism/>"
                      "</p:transition></mc:Choice><mc:Fallback><p:transition><p:fade/>"
                      "</p:transition></mc:Fallback></mc:AlternateContent>")
        << "Fade" << 0;
}

void TestInterchange::pptxTransitions() {
    QFETCH(QByteArray, markup);
    QFETCH(QString, transition);
    QFETCH(int, leftOut);
    const ImportResult result = importPresentation(pptxWith(markup));
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(slidesOf(result).at(0).toObject().value(QStringLiteral("transition")).toString(),
             transition);
    QCOMPARE(result.leftOut.value(ImportLeftOut::kTransition), leftOut);
}

void TestInterchange::hostileFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("says");

    const QByteArray page = "<draw:page/>";
    const QByteArray valid = odpWith(page);
    QTest::newRow("renamed PDF") << QByteArray("%PDF-1.7\n1 0 obj <<>> endobj\n") << "PDF document";
    QTest::newRow("not a zip") << QByteArray("just some text") << "neither";
    QByteArray torn = valid;
    torn.chop(10); // the end of the central directory is gone
    QTest::newRow("torn directory") << torn << "directory";
    QByteArray damaged = valid;
    const qsizetype directory = damaged.lastIndexOf("PK\x01\x02");
    damaged.replace(directory + 20, 8, QByteArray(8, '\xff')); // its sizes now lie
    QTest::newRow("lying directory") << damaged << "member";
    QTest::newRow("climbs out") << odpWith(page, {{QStringLiteral("../../evil.png"), "x"}})
                                << "outside";
    QTest::newRow("absolute name")
        << odpWith(page, {{QStringLiteral("/etc/evil"), "x"}}) << "outside";
    QTest::newRow("zip bomb") << odpWith(page + "<!--" + QByteArray(8 << 20, ' ') + "-->")
                              << "zip bomb";
    QTest::newRow("doctype")
        << zipOf({{QStringLiteral("content.xml"),
                   QByteArray("<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaa\">"
                              "<!ENTITY b \"&a;&a;&a;&a;\">]>") +
                       kOdpHead + "<draw:page>&b;</draw:page>" + kOdpTail}})
        << "document type";
    QByteArray pages;
    for (int i = 0; i < 100000; ++i)
        pages += "<draw:page draw:name=\"" + QByteArray::number(i * 7919 % 100003) + "\"/>";
    QTest::newRow("100,000 slides") << odpWith(pages) << "100000 slides";
    QTest::newRow("too many shapes")
        << odpWith("<draw:page>" +
                   repeated("<draw:rect svg:width=\"1cm\" svg:height=\"1cm\"/>", 6000) +
                   "</draw:page>")
        << "more than 5000 shapes";
    const QByteArray picturePage =
        "<draw:page><draw:frame svg:width=\"1cm\" svg:height=\"1cm\"><draw:image "
        "xlink:href=\"Pictures/a.png\"/></draw:frame></draw:page>";
    QTest::newRow("picture header lies")
        << odpWith(picturePage, {{QStringLiteral("Pictures/a.png"), "GIF89a not a png at all"}})
        << "is not the PNG picture";
    // A PNG header that claims a picture of a billion pixels.
    const QByteArray huge = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"
                                                "000186a0000186a0080200000027309c9f"
                                                "000000004944415435af061e");
    QTest::newRow("picture too large")
        << odpWith(picturePage, {{QStringLiteral("Pictures/a.png"), huge}}) << "100000 × 100000";
    QTest::newRow("text document")
        << zipOf({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                  {QStringLiteral("content.xml"), "<x/>"}})
        << "not a presentation";
    Members many;
    for (int i = 0; i <= 20000; ++i)
        many.append({QStringLiteral("m%1").arg(i), QByteArray()});
    QTest::newRow("20,001 members") << zipOf(many) << "more than 20000 members";
    QTest::newRow("pptx part outside")
        << pptxWith({}, "../../../etc/passwd") << "refers outside the file";
    QTest::newRow("pptx missing slide") << pptxWith({}, "slides/nowhere.xml") << "lacks its part";
    QTest::newRow("broken xml") << odpWith("<draw:page>") << "not well-formed";
    QList<QByteArray> titles;
    for (int i = 0; i < 60; ++i)
        titles << "Slide " + QByteArray::number(i + 1);
    QTest::newRow("pptx slide 41 of 60 broken")
        << pptxOfSlides(titles, 40) << "slide41.xml is not well-formed";
    QTest::newRow("other archive") << zipOf({{QStringLiteral("readme.txt"), "hello"}}) << "neither";
}

void TestInterchange::hostileFilesAreRefused() {
    QFETCH(QByteArray, file);
    QFETCH(QString, says);
    QVERIFY(!file.isEmpty());
    const ImportResult result = importPresentation(file);
    QVERIFY2(result.error.contains(says), qPrintable(result.error));
    QVERIFY(result.deck.isEmpty());
    QVERIFY(result.pictures.isEmpty());
    QVERIFY(result.leftOut.isEmpty());
}

void TestInterchange::summaryNamesWhatWasLeftOut() {
    ImportResult result;
    QJsonArray slides;
    for (int i = 0; i < 24; ++i)
        slides.append(QJsonObject());
    result.deck.insert(QStringLiteral("zarovu"), slides);
    result.leftOut.insert(ImportLeftOut::kVideo, 1);
    result.leftOut.insert(ImportLeftOut::kChart, 2);
    QCOMPARE(importSummary(result),
             QStringLiteral("Imported 24 slides; left out: 2 charts, 1 video"));
}

// Slides are read ahead on other threads; the Deck holds them in the file's
// order, each with its own notes and the layout they share, what they left
// out is counted once each,
// and the pictures come in the order first shown, however many slides
// there are.
void TestInterchange::manySlidesKeepTheirOrderAndNotes() {
    QList<QByteArray> titles;
    for (int i = 0; i < 150; ++i)
        titles << "Slide " + QByteArray::number(i + 1);
    // One PNG of a pixel, told apart by what follows its end.
    const QByteArray png = QByteArray::fromHex(
        "89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c4890000000a49444154789c"
        "63000100000500010d0a2db40000000049454e44ae426082");
    const QList<QByteArray> pictures{png + "a", png + "b", png + "c"};
    const ImportResult result = importPresentation(pptxOfSlides(titles, -1, pictures));
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    const QJsonArray slides = slidesOf(result);
    QCOMPARE(slides.size(), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        const QJsonObject slide = slides.at(i).toObject();
        QCOMPARE(firstOf(elementsOf(result, i), QStringLiteral("text"))
                     .value(QStringLiteral("text"))
                     .toString(),
                 QString::fromLatin1(titles.at(i)));
        QCOMPARE(slide.value(QStringLiteral("notes")).toString(),
                 QStringLiteral("Notes %1").arg(i + 1));
        QCOMPARE(slide.value(QStringLiteral("bg")).toString(), QStringLiteral("#334455"));
        QCOMPARE(firstOf(elementsOf(result, i), QStringLiteral("image"))
                     .value(QStringLiteral("picture"))
                     .toString(),
                 i % 5 == 0 ? pictureNameOf(pictureHashOfBytes(pictures.at(i / 5 % 3)))
                            : QString());
    }
    QCOMPARE(result.leftOut, (QMap<QString, int>{{ImportLeftOut::kChart, 15}}));
    QStringList names;
    for (const ImportedPicture& picture : result.pictures)
        names << picture.name;
    QCOMPARE(names, (QStringList{QStringLiteral("image0.png"), QStringLiteral("image1.png"),
                                 QStringLiteral("image2.png")}));
}

// The same for the pages of an .odp, read side by side from one content.xml.
void TestInterchange::manyOdpPagesKeepTheirOrderAndNotes() {
    const QByteArray png = QByteArray::fromHex(
        "89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c4890000000a49444154789c"
        "63000100000500010d0a2db40000000049454e44ae426082");
    QByteArray pages;
    Members pictures;
    for (int k = 0; k < 3; ++k)
        pictures.append({QStringLiteral("Pictures/p%1.png").arg(k), png + QByteArray::number(k)});
    for (int i = 0; i < 120; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        pages += R"(<draw:page xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
                 R"(xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0">)"
                 R"(<draw:frame svg:x="1cm" svg:y="1cm" svg:width="10cm" svg:height="2cm">)"
                 R"(<draw:text-box><text:p>Page )" +
                 n + "</text:p></draw:text-box></draw:frame>";
        if (i % 5 == 0)
            pages += R"(<draw:frame svg:x="1cm" svg:y="4cm" svg:width="2cm" svg:height="2cm">)"
                     R"(<draw:image xlink:href="Pictures/p)" +
                     QByteArray::number(i / 5 % 3) + R"(.png"/></draw:frame>)";
        pages += R"(<presentation:notes><draw:frame presentation:class="notes" svg:width="1cm" )"
                 R"(svg:height="1cm"><draw:text-box><text:p>Notes )" +
                 n + "</text:p></draw:text-box></draw:frame></presentation:notes></draw:page>";
    }
    const ImportResult result = importPresentation(odpWith(pages, pictures));
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    const QJsonArray slides = slidesOf(result);
    QCOMPARE(slides.size(), 120);
    for (int i = 0; i < 120; ++i) {
        QCOMPARE(firstOf(elementsOf(result, i), QStringLiteral("text"))
                     .value(QStringLiteral("text"))
                     .toString(),
                 QStringLiteral("Page %1").arg(i + 1));
        QCOMPARE(slides.at(i).toObject().value(QStringLiteral("notes")).toString(),
                 QStringLiteral("Notes %1").arg(i + 1));
    }
    QStringList names;
    for (const ImportedPicture& picture : result.pictures)
        names << picture.name;
    QCOMPARE(names, (QStringList{QStringLiteral("p0.png"), QStringLiteral("p1.png"),
                                 QStringLiteral("p2.png")}));
}

QTEST_GUILESS_MAIN(TestInterchange)
#include "tst_interchange.moc"
