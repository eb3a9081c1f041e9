#include "interchange/presentationimport.h"

#include <QBuffer>
#include <QHash>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <quazip.h>
#include <quazipfile.h>

namespace {

using Members = QList<std::pair<QString, QByteArray>>;

// A zip archive of the members given, written by QuaZip.
QByteArray zipOf(const Members& members) {
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        QuaZip zip(&buffer);
        zip.setUtf8Enabled(true);
        if (!zip.open(QuaZip::mdCreate))
            return {};
        for (const auto& [name, bytes] : members) {
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
                return {};
            file.write(bytes);
            file.close();
        }
        zip.close();
    }
    return buffer.data();
}

const char* kOdpHead =
    R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
    R"(xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" )"
    R"(xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" )"
    R"(xmlns:xlink="http://www.w3.org/1999/xlink"><office:body><office:presentation>)";
const char* kOdpTail = "</office:presentation></office:body></office:document-content>";

// An .odp whose content.xml holds the pages given, beside other members.
QByteArray odpWith(const QByteArray& pages, const Members& others = {}) {
    Members members{
        {QStringLiteral("mimetype"), QByteArray("application/vnd.oasis.opendocument.presentation")},
        {QStringLiteral("content.xml"), kOdpHead + pages + kOdpTail}};
    members += others;
    return zipOf(members);
}

QByteArray repeated(const QByteArray& piece, int times) {
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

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
    void odpFromAnIndependentWriter();
    void fourByThreeIsScaledToFitAndCentred();
    void hostileFilesAreRefused_data();
    void hostileFilesAreRefused();
    void summaryNamesWhatWasLeftOut();

private:
    QTemporaryDir m_dir;
    bool m_haveOdfpy = false;
};

void TestInterchange::initTestCase() {
    QVERIFY(m_dir.isValid());
    // Debian's python, which sees Debian's odfpy (the one on PATH may not).
    QProcess writer;
    writer.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(ZAROVU_INTERCHANGE_TESTS "/write_odp.py"), m_dir.path()});
    QVERIFY(writer.waitForFinished(60000));
    m_haveOdfpy = writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0;
    if (!m_haveOdfpy)
        qWarning("odfpy did not write its files: %s", writer.readAllStandardError().constData());
}

void TestInterchange::odpFromAnIndependentWriter() {
    if (!m_haveOdfpy)
        QSKIP("python3-odf is not installed (scripts/setup installs it)");
    const ImportResult result = importPresentationFile(m_dir.filePath(QStringLiteral("rich.odp")));
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.title, QStringLiteral("Quarterly review"));
    QCOMPARE(slidesOf(result).size(), 2);

    const QJsonObject first = slidesOf(result).at(0).toObject();
    QCOMPARE(first.value(QStringLiteral("bg")).toString(), QStringLiteral("#112233"));
    QCOMPARE(first.value(QStringLiteral("transition")).toString(), QStringLiteral("Fade"));
    QCOMPARE(first.value(QStringLiteral("notes")).toString(),
             QStringLiteral("Say hello\nThen the numbers"));

    const QJsonArray elements = elementsOf(result, 0);
    const QJsonObject text = firstOf(elements, QStringLiteral("text"));
    QCOMPARE(text.value(QStringLiteral("text")).toString(),
             QStringLiteral("Hello bold and italic markedsite\nFirst point\nDetail\nStep one\n"
                            "Step two"));
    // 28 cm maps onto 960 units: one centimetre is 960 / 28 of them.
    QCOMPARE(qRound(text.value(QStringLiteral("x")).toDouble()), qRound(960.0 / 28));
    QCOMPARE(qRound(text.value(QStringLiteral("w")).toDouble()), qRound(960.0 * 20 / 28));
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
    QCOMPARE(qRound(bold.value(QStringLiteral("size")).toDouble()),
             qRound(20 * 960 / (28 / 2.54 * 72)));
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

    // The group is flattened in place; the chart and the star are named.
    const QJsonArray second = elementsOf(result, 1);
    QVERIFY(!firstOf(second, QStringLiteral("shape"), QStringLiteral("rect")).isEmpty());
    QCOMPARE(firstOf(second, QStringLiteral("text")).value(QStringLiteral("text")).toString(),
             QStringLiteral("Grouped"));
    QCOMPARE(result.leftOut.value(ImportLeftOut::kChart), 1);
    QCOMPARE(result.leftOut.value(ImportLeftOut::kShape), 1);
    QCOMPARE(importSummary(result),
             QStringLiteral("Imported 2 slides; left out: 1 chart, 1 other shape"));
}

void TestInterchange::fourByThreeIsScaledToFitAndCentred() {
    if (!m_haveOdfpy)
        QSKIP("python3-odf is not installed (scripts/setup installs it)");
    const ImportResult result =
        importPresentationFile(m_dir.filePath(QStringLiteral("fourthree.odp")));
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    const QJsonObject page = firstOf(elementsOf(result, 0), QStringLiteral("shape"));
    QCOMPARE(page.value(QStringLiteral("x")).toDouble(), 120.0);
    QCOMPARE(page.value(QStringLiteral("y")).toDouble(), 0.0);
    QCOMPARE(page.value(QStringLiteral("w")).toDouble(), 720.0);
    QCOMPARE(page.value(QStringLiteral("h")).toDouble(), 540.0);
    QCOMPARE(result.title, QStringLiteral("fourthree"));
    QCOMPARE(importSummary(result), QStringLiteral("Imported 1 slide."));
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
    QTest::newRow("broken xml") << odpWith("<draw:page>") << "not well-formed";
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

QTEST_GUILESS_MAIN(TestInterchange)
#include "tst_interchange.moc"
