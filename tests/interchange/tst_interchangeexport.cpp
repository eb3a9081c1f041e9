#include "interchange/presentationexport.h"
#include "interchange/presentationimport.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

QByteArray png() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 255));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

ExportInfo info() {
    ExportInfo out;
    out.title = QStringLiteral("Quarterly review");
    out.creator = QStringLiteral("Ada Example");
    const QByteArray dot = png();
    out.pictureBytes = [dot](const QJsonObject& element) {
        return element.value(QStringLiteral("src")).toString() == QLatin1String("dot")
                   ? dot
                   : QByteArray();
    };
    return out;
}

// Two slides: text with runs, a link and lists; each shape kind; one picture
// shown twice; notes; a transition; a text whose paragraphs another client
// left behind when it changed the text.
QJsonObject deck() {
    QFile file(QStringLiteral(ZAROVU_INTERCHANGE_TESTS "/exported.json"));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}

} // namespace

class TestInterchangeExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(!deck().isEmpty());
    }
    void readByAnotherReader_data();
    void readByAnotherReader();
    void readsBackAsItWas_data();
    void readsBackAsItWas();
    void failedExportLeavesNothing();

private:
    QTemporaryDir m_dir;
};

// The export its file name asks for.
ExportResult exportAs(const QString& path) {
    return path.endsWith(QLatin1String(".pptx")) ? exportPptx(deck(), info(), path)
                                                 : exportOdp(deck(), info(), path);
}

void formats() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reader");
    QTest::newRow("odp, read by odfpy") << "odfpy.odp"
                                        << "read_odp.py";
    QTest::newRow("pptx, read by Python's zipfile and ElementTree") << "python.pptx"
                                                                    << "read_pptx.py";
}

void TestInterchangeExport::readByAnotherReader_data() {
    formats();
}

void TestInterchangeExport::readByAnotherReader() {
    QFETCH(QString, name);
    QFETCH(QString, reader);
    const QString path = m_dir.filePath(name);
    const ExportResult result = exportAs(path);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.picturesLeftOut, 1);
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(ZAROVU_INTERCHANGE_TESTS "/") + reader, path});
    QVERIFY(python.waitForFinished(60000));
    const QByteArray errors = python.readAllStandardError();
    if (python.exitCode() != 0 && errors.contains("No module named 'odf'"))
        QSKIP("python3-odf is not installed (scripts/setup installs it)");
    QVERIFY2(python.exitCode() == 0, errors.constData());
    const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    QCOMPARE(read.value(QStringLiteral("title")).toString(), QStringLiteral("Quarterly review"));
    QCOMPARE(read.value(QStringLiteral("creator")).toString(), QStringLiteral("Ada Example"));
    QCOMPARE(read.value(QStringLiteral("pictures")).toArray().size(), 1);

    const QJsonArray pages = read.value(QStringLiteral("pages")).toArray();
    QCOMPARE(pages.size(), 2);
    const QJsonObject first = pages.at(0).toObject();
    QCOMPARE(first.value(QStringLiteral("notes")).toString(),
             QStringLiteral("Say hello\nThen the numbers"));
    const QJsonArray shapes = first.value(QStringLiteral("shapes")).toArray();
    QStringList kinds;
    for (const QJsonValue& s : shapes)
        kinds << s.toObject().value(QStringLiteral("kind")).toString();
    QCOMPARE(kinds, QStringList({"text", "rect", "ellipse", "line", "image", "image"}));
    QCOMPARE(shapes.at(4).toObject().value(QStringLiteral("href")),
             shapes.at(5).toObject().value(QStringLiteral("href")));

    const QJsonArray paragraphs =
        shapes.at(0).toObject().value(QStringLiteral("paragraphs")).toArray();
    QStringList texts;
    QList<int> levels;
    for (const QJsonValue& p : paragraphs) {
        texts << p.toObject().value(QStringLiteral("text")).toString();
        levels << p.toObject().value(QStringLiteral("level")).toInt();
    }
    QCOMPARE(texts, QStringList({"Hello bold and italic", "First", "Detail", "Step one"}));
    QCOMPARE(levels, QList<int>({-1, 0, 1, 0}));
    const QJsonArray runs = paragraphs.at(0).toObject().value(QStringLiteral("runs")).toArray();
    QCOMPARE(runs.size(), 4);
    QVERIFY(runs.at(1).toObject().value(QStringLiteral("bold")).toBool());
    QVERIFY(!runs.at(0).toObject().value(QStringLiteral("bold")).toBool());
    QVERIFY(runs.at(3).toObject().value(QStringLiteral("italic")).toBool());
    QVERIFY(runs.at(3).toObject().value(QStringLiteral("underline")).toBool());

    QCOMPARE(pages.at(1).toObject().value(QStringLiteral("notes")).toString(),
             QStringLiteral("Bell rings"));
    // The text another client changed is written as it now reads.
    const QJsonObject changed =
        pages.at(1).toObject().value(QStringLiteral("shapes")).toArray().at(0).toObject();
    QCOMPARE(changed.value(QStringLiteral("paragraphs"))
                 .toArray()
                 .at(0)
                 .toObject()
                 .value(QStringLiteral("text"))
                 .toString(),
             QStringLiteral("Changed  elsewhere"));
}

void TestInterchangeExport::readsBackAsItWas_data() {
    formats();
}

void TestInterchangeExport::readsBackAsItWas() {
    QFETCH(QString, name);
    const QString path = m_dir.filePath(QStringLiteral("again-") + name);
    const ExportResult result = exportAs(path);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    const ImportResult back = importPresentationFile(path);
    QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
    QCOMPARE(back.title, QStringLiteral("Quarterly review"));
    QCOMPARE(back.pictures.size(), 1);
    const QJsonArray slides = back.deck.value(QStringLiteral("zarovu")).toArray();
    const QJsonArray original = deck().value(QStringLiteral("zarovu")).toArray();
    QCOMPARE(slides.size(), 2);
    const QJsonObject first = slides.at(0).toObject();
    for (const char* key : {"bg", "transition", "notes"})
        QCOMPARE(first.value(QLatin1String(key)),
                 original.at(0).toObject().value(QLatin1String(key)));
    const QJsonArray elements = first.value(QStringLiteral("elements")).toArray();
    const QJsonArray sent = original.at(0).toObject().value(QStringLiteral("elements")).toArray();
    QCOMPARE(elements.size(), sent.size());
    for (qsizetype i = 0; i < sent.size(); ++i) {
        const QJsonObject a = elements.at(i).toObject(), b = sent.at(i).toObject();
        QCOMPARE(a.value(QStringLiteral("type")), b.value(QStringLiteral("type")));
        QCOMPARE(a.value(QStringLiteral("shape")), b.value(QStringLiteral("shape")));
        for (const char* key : {"x", "y", "w", "h"})
            QVERIFY2(qAbs(a.value(QLatin1String(key)).toDouble() -
                          b.value(QLatin1String(key)).toDouble()) < 0.5,
                     key);
        QCOMPARE(a.value(QStringLiteral("text")), b.value(QStringLiteral("text")));
        // A turn comes back as the same turn, whichever way round it is told.
        const double turn = a.value(QStringLiteral("rotation")).toDouble() -
                            b.value(QStringLiteral("rotation")).toDouble();
        QVERIFY2(qAbs(std::remainder(turn, 360.0)) < 0.01, qPrintable(QString::number(turn)));
        QCOMPARE(a.value(QStringLiteral("style")).toObject().value(QStringLiteral("fill")),
                 b.value(QStringLiteral("style")).toObject().value(QStringLiteral("fill")));
    }
    const QJsonArray paragraphs =
        elements.at(0).toObject().value(QStringLiteral("paragraphs")).toArray();
    const QJsonArray sentParagraphs =
        sent.at(0).toObject().value(QStringLiteral("paragraphs")).toArray();
    for (qsizetype i = 0; i < sentParagraphs.size(); ++i) {
        const QJsonObject a = paragraphs.at(i).toObject(), b = sentParagraphs.at(i).toObject();
        QCOMPARE(a.value(QStringLiteral("list")), b.value(QStringLiteral("list")));
        QCOMPARE(a.value(QStringLiteral("level")), b.value(QStringLiteral("level")));
    }
    const QJsonArray runs = paragraphs.at(0).toObject().value(QStringLiteral("runs")).toArray();
    QCOMPARE(runs.at(1).toObject().value(QStringLiteral("bold")), QJsonValue(true));
    QCOMPARE(runs.at(3).toObject().value(QStringLiteral("link")),
             QJsonValue(QStringLiteral("https://example.org/")));
    QCOMPARE(runs.at(3).toObject().value(QStringLiteral("size")), QJsonValue(28));
    QCOMPARE(elements.at(0)
                 .toObject()
                 .value(QStringLiteral("style"))
                 .toObject()
                 .value(QStringLiteral("lineSpacing")),
             QJsonValue(1.5));
}

void TestInterchangeExport::failedExportLeavesNothing() {
    const QString path = m_dir.filePath(QStringLiteral("missing/kept.odp"));
    const ExportResult result = exportOdp(deck(), info(), path);
    QVERIFY2(result.error.contains(QStringLiteral("kept.odp")), qPrintable(result.error));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("missing"))));
}

QTEST_GUILESS_MAIN(TestInterchangeExport)
#include "tst_interchangeexport.moc"
