// Pictures travel with the presentation, against our real velmora-server: a
// picture inserted and saved is put on the service and named in the Deck, so
// that with its file gone and the picture cache empty (another computer) the
// canvas and the show draw it from the service; a picture the service does
// not take leaves the save standing and says so.
#include "document/account.h"
#include "document/picturenames.h"
#include "document/storedpictures.h"
#include "show/zarovushow.h"
#include "support/signedinservice.h"
#include "window/mainwindow.h"
#include "window/pictureitem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

constexpr qint64 kMaxPicture = 200 * 1024;

// The first picture item of scene that has its pixels.
const PictureItem* drawnPicture(QGraphicsScene* scene) {
    const QList<QGraphicsItem*> items = scene->items();
    for (const QGraphicsItem* item : items) {
        const auto* picture = dynamic_cast<const PictureItem*>(item);
        if (picture && !picture->pixmap().isNull())
            return picture;
    }
    return nullptr;
}

QJsonObject pictureElement(const QString& path) {
    return {{QStringLiteral("type"), QStringLiteral("image")},
            {QStringLiteral("x"), 200},
            {QStringLiteral("y"), 120},
            {QStringLiteral("w"), 400},
            {QStringLiteral("h"), 300},
            {QStringLiteral("src"), QUrl::fromLocalFile(path).toString()}};
}

QString sha256Of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(
        QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
}

} // namespace

class TestPictureStoreEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(service.start({QStringLiteral("--max-picture"), QString::number(kMaxPicture)}));
        QVERIFY(files.isValid());
    }

    void pictureIsDrawnWhereItsFileIsNot() {
        const QString path = files.filePath(QStringLiteral("sunset.png"));
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor(0xc4, 0x3e, 0x1c));
        QVERIFY(image.save(path));
        const QString hash = sha256Of(path);
        QString id;
        {
            MainWindow w(service.account());
            QTRY_VERIFY_WITH_TIMEOUT(!w.presentation().id().isEmpty(), 10000);
            id = w.presentation().id();
            w.addElement(pictureElement(path));
            w.save();
            QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Saved"), 10000);
            QCOMPARE(w.presentation().slides().at(0)["elements"][0]["picture"].toString(),
                     pictureNameOf(hash));
            QVERIFY(!w.isModified());
        }
        ServiceConnection::Request head;
        head.verb = "HEAD";
        head.pathAndQuery = QStringLiteral("/api/pictures/") + hash;
        const ServiceReply there = service.send(head);
        QVERIFY2(there.accepted(), qPrintable(QString::number(there.status)));

        // Another computer: no file, nothing cached.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(StoredPictures::defaultDirectory()).removeRecursively());
        MainWindow again(service.account());
        QTRY_COMPARE_WITH_TIMEOUT(again.status->text(), QStringLiteral("  Opened"), 10000);
        QCOMPARE(again.presentation().id(), id);
        QTRY_VERIFY_WITH_TIMEOUT(drawnPicture(again.scene), 10000);
        const QImage drawn = drawnPicture(again.scene)->pixmap().toImage();
        QCOMPARE(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(0xc4, 0x3e, 0x1c));
        QVERIFY(QFile::exists(StoredPictures::defaultDirectory() + QLatin1Char('/') + hash));

        // The show, with the cache emptied again, fetches it too.
        QVERIFY(QDir(StoredPictures::defaultDirectory()).removeRecursively());
        again.startShow(0);
        auto* show = again.findChild<ZarovUhow*>();
        QVERIFY(show);
        QTRY_VERIFY_WITH_TIMEOUT(drawnPicture(show->scene()), 10000);
        show->close();
    }

    // A picture the service refuses for good (over its largest picture, or
    // not a picture it keeps) does not hold the save back: the Deck is
    // stored without naming it, the status line says why and promises
    // nothing, the canvas marks the picture, and the next save does not send
    // the same bytes again.
    void refusedPictureSaysWhyAndIsNotSentAgain_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        QTest::newRow("too large") << "noise.bmp"
                                   << "noise.bmp is too large for the service: 225 kB, at most "
                                      "200 kB";
        QTest::newRow("not a picture")
            << "notes.png"
            << "notes.png is not a picture the service keeps (PNG, JPEG, GIF, BMP or WebP)";
    }

    void refusedPictureSaysWhyAndIsNotSentAgain() {
        QFETCH(QString, name);
        QFETCH(QString, why);
        const QString path = files.filePath(name);
        if (name.endsWith(QLatin1String(".bmp"))) {
            // 320 x 240 x 3 bytes of noise, which does not compress.
            QImage noise(320, 240, QImage::Format_RGB32);
            for (int y = 0; y < noise.height(); ++y)
                for (int x = 0; x < noise.width(); ++x)
                    noise.setPixel(x, y, QRandomGenerator::global()->generate());
            QVERIFY(noise.save(path));
            QVERIFY(QFileInfo(path).size() > kMaxPicture);
        } else {
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a picture at all\n");
        }

        MainWindow w(service.account());
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Opened"), 10000);
        // A presentation of its own, with this picture alone.
        const QString opened = w.presentation().id();
        w.newDeck();
        QTRY_VERIFY_WITH_TIMEOUT(
            !w.presentation().id().isEmpty() && w.presentation().id() != opened, 10000);
        w.addElement(pictureElement(path));
        // The pictures sent, as the service's request log counts them.
        const auto puts = [this] {
            qsizetype sent = 0;
            for (const QByteArray& line : service.server().log().split('\n'))
                sent += line.contains("\"method\":\"PUT\"") &&
                        line.contains("\"route\":\"/api/pictures/");
            return sent;
        };
        const qsizetype sentBefore = puts();
        for (int save = 0; save < 2; ++save) {
            w.save();
            QTRY_VERIFY_WITH_TIMEOUT(w.status->text().startsWith(QStringLiteral("  Saved, but")),
                                     40000);
            QCOMPARE(w.status->text(),
                     QStringLiteral("  Saved, but 1 picture not uploaded (%1)").arg(why));
            QVERIFY(!w.isModified());
            const QJsonArray elements = w.presentation().slides().at(0)["elements"].toArray();
            QVERIFY(!elements.last().toObject().contains(QStringLiteral("picture")));
            auto* item = dynamic_cast<PictureItem*>(w.scene->items(QPointF(400, 270)).value(0));
            QVERIFY(item);
            QVERIFY(item->isMarkedRefused());
            QVERIFY2(item->toolTip().contains(why), qPrintable(item->toolTip()));
            // Sent with the first save only.
            QCOMPARE(puts(), sentBefore + 1);
        }
    }

private:
    SignedInService service;
    QTemporaryDir files;
};

QTEST_MAIN(TestPictureStoreEndToEnd)
#include "tst_picturestore_endtoend.moc"
