// How a Deck names the pictures the service keeps: the name's form, and
// setting names on picture elements leaves everything else as it was.
#include "document/picturenames.h"

#include <QJsonArray>
#include <QTest>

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
        // Three elements share a.png, one of them a text box, while b.png gets no name below. This
        // tells apart a choice by source alone, by type alone and by both.
        const QJsonObject deck = deckOf({element(QStringLiteral("image"), QStringLiteral("file:///a.png")),
                                         element(QStringLiteral("text"), QStringLiteral("file:///a.png")),
                                         element(QStringLiteral("image"), QStringLiteral("file:///b.png")),
                                         element(QStringLiteral("image"), QStringLiteral("file:///a.png"))});
        // Each source is listed once, in the order of its first use, although a.png occurs again
        // after b.png.
        QCOMPARE(pictureSources(deck),
                 (QStringList{QStringLiteral("file:///a.png"), QStringLiteral("file:///b.png")}));
        const QString name = pictureNameOf(kHash);
        const QJsonObject named =
            withPictureNames(deck, {{QStringLiteral("file:///a.png"), name}});
        const QJsonArray elements = named["zarovu"][0]["elements"].toArray();
        QCOMPARE(elements[0]["picture"].toString(), name);
        QVERIFY(!elements[1].toObject().contains(QStringLiteral("picture")));
        QVERIFY(!elements[2].toObject().contains(QStringLiteral("picture")));
        QCOMPARE(elements[3]["picture"].toString(), name);
        QCOMPARE(elements[0]["peer"].toString(), QStringLiteral("kept"));
        QCOMPARE(named["other"], deck["other"]);
        // The slide is compared whole, so an empty "elements" array added to it would fail here.
        QCOMPARE(named["zarovu"][1], deck["zarovu"][1]);
        // Setting the same name a second time changes nothing.
        QCOMPARE(withPictureNames(named, {{QStringLiteral("file:///a.png"), name}}), named);
        QCOMPARE(withPictureNames(deck, {}), deck);
    }
};

QTEST_GUILESS_MAIN(TestPictureNames)
#include "tst_picturenames.moc"
