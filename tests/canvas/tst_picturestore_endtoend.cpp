// Pictures travel with the presentation, against our real velmora-server: a
// picture inserted and saved is put on the service and named in the Deck, so
// that with its file gone and the picture cache empty (another computer) the
// canvas and the show draw it from the service; a picture the service does
// not take leaves the save standing and says so.
#include "document/account.h"
#include "document/picturenames.h"
#include "document/storedpictures.h"
#include "render/pictureitem.h"
#include "show/zarovushow.h"
#include "support/signedinservice.h"
#include "window/mainwindow.h"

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

    // A picture the service refuses (over its largest picture) does not
    // hold the save back: the Deck is stored without naming it, the status
    // line says which picture did not go up, and the canvas still draws it
    // from its file.
    void refusedPictureLeavesTheSaveStanding() {
        const QString path = files.filePath(QStringLiteral("noise.bmp"));
        QImage noise(320, 320, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, QRandomGenerator::global()->generate());
        QVERIFY(noise.save(path));
        QVERIFY(QFileInfo(path).size() > kMaxPicture);

        MainWindow w(service.account());
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Opened"), 10000);
        w.addElement(pictureElement(path));
        w.save();
        QTRY_VERIFY_WITH_TIMEOUT(w.status->text().startsWith(QStringLiteral("  Saved, but")),
                                 40000);
        QVERIFY2(w.status->text().contains(QStringLiteral("noise.bmp")),
                 qPrintable(w.status->text()));
        QVERIFY(!w.isModified());
        const QJsonArray elements = w.presentation().slides().at(0)["elements"].toArray();
        QVERIFY(!elements.last().toObject().contains(QStringLiteral("picture")));
        QTRY_VERIFY_WITH_TIMEOUT(drawnPicture(w.scene), 10000);
    }

private:
    SignedInService service;
    QTemporaryDir files;
};

QTEST_MAIN(TestPictureStoreEndToEnd)
#include "tst_picturestore_endtoend.moc"
