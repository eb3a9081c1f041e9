// Pictures travel with the presentation, against our real velmora-server: a
// picture inserted and saved is put on the service and named in the Deck, so
// that with its file gone and the picture cache empty (another computer) the
// canvas and the show draw it from the service; a picture the service does
// not take leaves the save standing and says so.
#include "document/account.h"
#include "document/documentclient.h"
#include "document/picturenames.h"
#include "document/storedpictures.h"
#include "render/pictureitem.h"
#include "render/slideview.h"
#include "show/zarovushow.h"
#include "support/signedinservice.h"
#include "window/mainwindow.h"

#include <QBuffer>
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
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <csignal>
#include <sys/types.h>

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
        QTest::addColumn<QSize>("noise"); // the picture's pixels; none for a text file
        QTest::addColumn<QString>("why");
        QTest::addColumn<int>("sent"); // PUTs of the picture, on the first save only
        // Over the largest picture the service names: never sent, where the
        // service would close the connection before the client reads why.
        QTest::newRow("too large") << "noise.bmp" << QSize(320, 240)
                                   << "noise.bmp is too large for the service: 225 kB, at most "
                                      "200 kB"
                                   << 0;
        QTest::newRow("far too large")
            << "large.bmp" << QSize(2000, 2000)
            << "large.bmp is too large for the service: 11 MB, at most 200 kB" << 0;
        QTest::newRow("not a picture")
            << "notes.png" << QSize()
            << "notes.png is not a picture the service keeps (PNG, JPEG, GIF, BMP or WebP)" << 1;
    }

    void refusedPictureSaysWhyAndIsNotSentAgain() {
        QFETCH(QString, name);
        QFETCH(QSize, noise);
        QFETCH(QString, why);
        QFETCH(int, sent);
        const QString path = files.filePath(name);
        if (noise.isValid()) {
            // Three bytes of noise a pixel, which do not compress.
            QImage image(noise, QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, QRandomGenerator::global()->generate());
            QVERIFY(image.save(path));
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
            QCOMPARE(puts(), sentBefore + sent);
        }
    }

    // Last, as it takes the service away. Opening fetches every picture of
    // the presentation at once, so slides never shown still show theirs once
    // the service has stopped answering; a picture that can be had neither
    // way is the placeholder in the show, the presenter view and on the
    // canvas, at once while it is fetched, and every other fetch fails as
    // soon as one found the service silent.
    void picturesComeOnOpeningAndOutlastTheService() {
        const QColor colours[] = {QColor(0xc4, 0x3e, 0x1c), QColor(0x1c, 0x8e, 0x3e),
                                  QColor(0x1c, 0x4e, 0xc4), QColor(0xe0, 0xb0, 0x20),
                                  QColor(0x80, 0x20, 0xa0)};
        QJsonArray slides;
        for (const QColor& colour : colours) {
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(colour);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(image.save(&buffer, "PNG"));
            QVERIFY(service.putPicture(bytes));
            QJsonObject element = pictureElement(files.filePath(colour.name() + ".png"));
            element.insert(QStringLiteral("picture"), pictureNameOf(pictureHashOfBytes(bytes)));
            slides.append(QJsonObject{{"elements", QJsonArray{element}}});
        }
        DocumentClient client(service.account().connection());
        QSignalSpy created(&client, &DocumentClient::created);
        client.create(QJsonObject{{"zarovu", slides}}, false);
        QVERIFY(created.wait(20000));
        QVERIFY(QDir(StoredPictures::defaultDirectory()).removeRecursively());

        MainWindow w(service.account());
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Opened"), 10000);
        QCOMPARE(w.presentation().id(), created.at(0).at(0).toString());
        const auto cachedCount = [] {
            return QDir(StoredPictures::defaultDirectory()).entryList(QDir::Files).size();
        };
        QTRY_COMPARE_WITH_TIMEOUT(cachedCount(), qsizetype(std::size(colours)), 20000);
        QCOMPARE(w.presentation().currentSlide(), 0);

        // The service stops answering; what opening fetched is still shown.
        const pid_t server = pid_t(service.server().pid());
        QVERIFY(::kill(server, SIGSTOP) == 0);
        // Stopped, it would not end at the fixture's polite signal.
        const auto end = qScopeGuard([server] { ::kill(server, SIGKILL); });
        service.account().connection().setTimeoutMs(1500);
        w.startShow(0);
        auto* show = w.findChild<ZarovUhow*>();
        QVERIFY(show);
        show->goToSlide(3);
        QTRY_VERIFY_WITH_TIMEOUT(drawnPicture(show->scene()), 10000);
        const QImage drawn = drawnPicture(show->scene())->pixmap().toImage();
        QCOMPARE(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), colours[3]);
        show->close();
        QTRY_VERIFY(!w.findChild<ZarovUhow*>());

        // Neither the file nor a copy: the placeholder from the first frame,
        // and once the one fetch has found the service silent, the others
        // fail at once.
        QVERIFY(QDir(StoredPictures::defaultDirectory()).removeRecursively());
        w.startShow(1);
        show = w.findChild<ZarovUhow*>();
        QVERIFY(show);
        const auto pictureOf = [](QGraphicsScene* scene) {
            const QList<QGraphicsItem*> items = scene->items();
            for (QGraphicsItem* item : items)
                if (auto* picture = dynamic_cast<PictureItem*>(item))
                    return picture;
            return static_cast<PictureItem*>(nullptr);
        };
        QVERIFY(pictureOf(show->scene()) && pictureOf(show->scene())->isPlaceholder());
        QTRY_VERIFY_WITH_TIMEOUT(pictureOf(show->scene())->isMissing(), 15000);
        show->goToSlide(2);
        QVERIFY(pictureOf(show->scene())->isMissing());
        show->close();
        QTRY_VERIFY(!w.findChild<ZarovUhow*>());
        w.presentation().setCurrentSlide(4);
        QVERIFY(pictureOf(w.scene)->isMissing());
        QVERIFY2(pictureOf(w.scene)->toolTip().contains(QLatin1String("did not answer in time")),
                 qPrintable(pictureOf(w.scene)->toolTip()));
        // The presenter view's next slide, slide 5 after slide 4.
        w.presentation().setCurrentSlide(3);
        w.startPresenterView();
        auto* next = w.findChild<SlideView*>(QStringLiteral("presenterNext"));
        QVERIFY(next);
        QVERIFY(pictureOf(next->scene()) && pictureOf(next->scene())->isMissing());
        for (QWidget* view : w.findChildren<QWidget*>(QStringLiteral("presenterView")))
            view->close();
    }

private:
    SignedInService service;
    QTemporaryDir files;
};

QTEST_MAIN(TestPictureStoreEndToEnd)
#include "tst_picturestore_endtoend.moc"
