// How a Deck names the pictures the service keeps: the name's form, setting
// names on picture elements leaves everything else as it was, which of them
// an opened presentation fetches, and what a save says of those not kept.
#include "document/picturenames.h"
#include "document/pictureuploads.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Sixty-four lower-case characters, the length of a SHA-256 digest in hex. The letter has an
// upper-case form, so toUpper() in the "capitals" row really gives another string.
const QString kHash = QString(64, QLatin1Char('a'));

// The "peer" member has no part in naming; it is there so that a test can see an edit keep what it
// does not know.
QJsonObject element(const QString& type, const QString& src) {
    return {{QStringLiteral("type"), type},
            {QStringLiteral("src"), src},
            {QStringLiteral("peer"), QStringLiteral("kept")}};
}

// The second slide has a "bg" but no "elements" array, so code that walks the slides also meets
// one with nothing to name.
QJsonObject deckOf(const QJsonArray& elements) {
    return {{QStringLiteral("theme"), QStringLiteral("office")},
            {QStringLiteral("other"), 1},
            {QStringLiteral("zarovu"),
             QJsonArray{QJsonObject{{QStringLiteral("elements"), elements}},
                        QJsonObject{{QStringLiteral("bg"), QStringLiteral("#ffffff")}}}}};
}

} // namespace

class TestPictureNames : public QObject {
    Q_OBJECT

private slots:
    void hashOfName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hash");
        QTest::newRow("a name") << QString(QStringLiteral("sha256:") + kHash) << kHash;
        QTest::newRow("capitals") << QString(QStringLiteral("sha256:") + kHash.toUpper())
                                  << QString();
        // The prefix is right and every character is a valid digit; only the length, 63, makes
        // this no name.
        QTest::newRow("short") << QString(QStringLiteral("sha256:") + kHash.chopped(1))
                               << QString();
        QTest::newRow("other digest") << QString(QStringLiteral("md5:") + kHash) << QString();
        QTest::newRow("a path") << QStringLiteral("../../etc/passwd") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void hashOfName() {
        QFETCH(QString, name);
        QFETCH(QString, hash);
        QCOMPARE(pictureHashOf(name), hash);
    }

    // Names go on picture elements with a named "src" only; other
    // elements, members and slides stay, and a Deck that gains no name is
    // returned as it was.
    void namesGoOnPictureElements() {
        const QJsonObject deck =
            deckOf({element(QStringLiteral("image"), QStringLiteral("file:///a.png")),
                    element(QStringLiteral("text"), QStringLiteral("file:///a.png")),
                    element(QStringLiteral("image"), QStringLiteral("file:///b.png")),
                    element(QStringLiteral("image"), QStringLiteral("file:///a.png"))});
        QCOMPARE(pictureSources(deck),
                 (QStringList{QStringLiteral("file:///a.png"), QStringLiteral("file:///b.png")}));
        const QString name = pictureNameOf(kHash);
        const QJsonObject named = withPictureNames(deck, {{QStringLiteral("file:///a.png"), name}});
        const QJsonArray elements = named["zarovu"][0]["elements"].toArray();
        QCOMPARE(elements[0]["picture"].toString(), name);
        QVERIFY(!elements[1].toObject().contains(QStringLiteral("picture")));
        QVERIFY(!elements[2].toObject().contains(QStringLiteral("picture")));
        QCOMPARE(elements[3]["picture"].toString(), name);
        QCOMPARE(elements[0]["peer"].toString(), QStringLiteral("kept"));
        QCOMPARE(named["other"], deck["other"]);
        QCOMPARE(named["zarovu"][1], deck["zarovu"][1]);
        QCOMPARE(withPictureNames(named, {{QStringLiteral("file:///a.png"), name}}), named);
        QCOMPARE(withPictureNames(deck, {}), deck);
    }

    // What an opened presentation fetches: the named pictures whose file is
    // not here, each once, the given slide's first; a picture whose file is
    // here for one element and gone for another is fetched.
    void picturesFromTheService() {
        QTemporaryDir dir;
        QFile here(dir.filePath(QStringLiteral("here.png")));
        QVERIFY(here.open(QIODevice::WriteOnly));
        const QString hereSrc = QUrl::fromLocalFile(here.fileName()).toString();
        const QString goneSrc =
            QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.png"))).toString();
        const auto named = [](const QString& src, QChar digit) {
            QJsonObject picture = element(QStringLiteral("image"), src);
            picture.insert(QStringLiteral("picture"), pictureNameOf(QString(64, digit)));
            return picture;
        };
        QJsonObject text = named(goneSrc, u'f');
        text.insert(QStringLiteral("type"), QStringLiteral("text"));
        const QJsonArray slides{
            QJsonObject{{QStringLiteral("elements"), QJsonArray{named(goneSrc, u'a'), text}}},
            QJsonObject{
                {QStringLiteral("elements"),
                 QJsonArray{named(hereSrc, u'b'), named(goneSrc, u'c'),
                            element(QStringLiteral("image"), goneSrc), named(goneSrc, u'b')}}},
            QJsonObject{
                {QStringLiteral("elements"),
                 QJsonArray{named(QStringLiteral("http://x/p.png"), u'd'), named(goneSrc, u'a')}}}};
        QCOMPARE(picturesFromService(slides, 1),
                 (QStringList{QString(64, u'c'), QString(64, u'b'), QString(64, u'a'),
                              QString(64, u'd')}));
        QCOMPARE(picturesFromService(slides, 0),
                 (QStringList{QString(64, u'a'), QString(64, u'c'), QString(64, u'b'),
                              QString(64, u'd')}));
    }

    // What a save says of pictures that did not go up: a refusal is never
    // promised for the next save, a failure that may pass is.
    void notUploadedNote_data() {
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("failed");
        QTest::addColumn<QString>("note");
        QTest::newRow("all up") << QStringList() << QStringList() << QString();
        QTest::newRow("refused") << QStringList{"a.png is too large"} << QStringList()
                                 << ", but 1 picture not uploaded (a.png is too large)";
        QTest::newRow("failed") << QStringList() << QStringList{"b.png: no answer", "c.png: 503"}
                                << ", but 2 pictures not uploaded (b.png: no answer; c.png: 503); "
                                   "they go up with the next save";
        QTest::newRow("both") << QStringList{"a.png is too large"}
                              << QStringList{"b.png: no answer"}
                              << ", but 2 pictures not uploaded (a.png is too large; b.png: no "
                                 "answer); 1 of them goes up with the next save";
    }
    void notUploadedNote() {
        QFETCH(QStringList, refused);
        QFETCH(QStringList, failed);
        QFETCH(QString, note);
        QCOMPARE(picturesNotUploadedNote(refused, failed), note);
    }
};

QTEST_GUILESS_MAIN(TestPictureNames)
#include "tst_picturenames.moc"
