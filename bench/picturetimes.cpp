// bench-pictures: pictures that travel with the presentation.
//
// A velmora-server on a temporary SQLite database; 20 photos of about 3 MB
// each (JPEG of noise, which compresses as badly as a photo) on the first
// slide of a presentation. An editor window opens it and saves it twice:
// the first save puts every photo on the service, the second finds them all
// there (and hashes nothing again). Then the photo files and the editor's
// picture cache are removed, as on another computer, and a new window opens
// the presentation: the time from the open's reply to the first paint of the
// slide (budget: one frame, the pictures come in after it) and until every
// picture is drawn. The last line is
//   pictures: 20 photos of M MB; save first X ms, second Y ms; empty cache:
//   first paint P ms after the reply, all pictures in A ms
// (one line).

#include "localservice.h"

#include "document/documentclient.h"
#include "document/storedpictures.h"
#include "render/picturecache.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <cstdio>

namespace {

constexpr int kPhotos = 20;
constexpr int kWaitMs = 120000;

// A JPEG of noise of about 3 MB; returns its size in bytes, 0 on failure.
qint64 writePhoto(const QString& path, quint32 seed) {
    QImage image(2400, 1600, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    if (!image.save(path, "JPEG", 85))
        return 0;
    return QFileInfo(path).size();
}

// The first slide holds every photo in a grid of 5 by 4.
QJsonObject photoDeck(const QStringList& paths) {
    QJsonArray elements;
    for (int i = 0; i < paths.size(); ++i) {
        elements.append(QJsonObject{{"type", "image"},
                                    {"x", 10 + (i % 5) * 190},
                                    {"y", 10 + (i / 5) * 130},
                                    {"w", 180},
                                    {"h", 120},
                                    {"src", QUrl::fromLocalFile(paths.at(i)).toString()}});
    }
    const QJsonObject slide{{"bg", "#ffffff"}, {"elements", elements}};
    return QJsonObject{
        {"theme", "office"},
        {"zarovu", QJsonArray{slide, QJsonObject{{"bg", "#ffffff"}, {"elements", QJsonArray{}}}}}};
}

// Milliseconds from save() until the service stored the presentation; -1
// when it did not.
double timeSave(MainWindow& window) {
    QEventLoop loop;
    QElapsedTimer clock;
    double ms = -1;
    QObject::connect(window.documents, &DocumentClient::saved, &loop, [&] {
        ms = double(clock.nsecsElapsed()) / 1e6;
        loop.quit();
    });
    QObject::connect(window.documents, &DocumentClient::failed, &loop, &QEventLoop::quit);
    QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
    clock.start();
    window.save();
    loop.exec();
    return ms;
}

struct Opened {
    double firstPaintMs = -1;
    double allInMs = -1;
};

// Opens id in window: milliseconds from the open's reply to the first paint
// of the slide, and to the moment every photo was decoded.
Opened timeOpenWithPictures(MainWindow& window, const QString& id) {
    QEventLoop loop;
    QElapsedTimer clock;
    Opened out;
    QSet<QString> ready;
    QObject::connect(window.documents, &DocumentClient::opened, &loop, [&] { clock.start(); });
    QObject::connect(window.canvas, &CanvasView::painted, &loop, [&] {
        if (clock.isValid() && out.firstPaintMs < 0)
            out.firstPaintMs = double(clock.nsecsElapsed()) / 1e6;
    });
    QObject::connect(&window.pictures, &PictureCache::pictureReady, &loop, [&](const QString& key) {
        ready.insert(key);
        if (ready.size() >= kPhotos && clock.isValid()) {
            out.allInMs = double(clock.nsecsElapsed()) / 1e6;
            loop.quit();
        }
    });
    QObject::connect(window.documents, &DocumentClient::failed, &loop, &QEventLoop::quit);
    QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
    window.openDoc(id);
    loop.exec();
    return out;
}

} // namespace

int main(int argc, char* argv[]) {
    const QTemporaryDir home;
    useOwnDirectories(home.path());
    QApplication app(argc, argv);

    LocalService service;
    if (!service.start({QStringLiteral("--write-limit"), QStringLiteral("10000")}))
        return benchFailed("velmora-server did not start, or the sign-in failed");

    const QString photos = home.path() + QStringLiteral("/photos");
    QDir().mkpath(photos);
    QStringList paths;
    qint64 bytes = 0;
    for (int i = 0; i < kPhotos; ++i) {
        paths.append(photos + QStringLiteral("/photo%1.jpg").arg(i));
        const qint64 size = writePhoto(paths.last(), quint32(i + 1));
        if (size <= 0)
            return benchFailed("a photo could not be written");
        bytes += size;
    }
    const QString id = service.store(photoDeck(paths));
    if (id.isEmpty())
        return benchFailed("the presentation was not stored");

    double firstSave = -1;
    double secondSave = -1;
    {
        MainWindow window(service.account());
        window.show();
        if (timeOpenWithPictures(window, id).allInMs < 0)
            return benchFailed("the presentation did not open with its photos");
        firstSave = timeSave(window);
        secondSave = timeSave(window);
    }
    if (firstSave < 0 || secondSave < 0)
        return benchFailed("a save failed");

    // Another computer: neither the files nor the cache of fetched pictures.
    QDir(photos).removeRecursively();
    QDir(StoredPictures::defaultDirectory()).removeRecursively();
    MainWindow elsewhere(service.account());
    elsewhere.show();
    const Opened opened = timeOpenWithPictures(elsewhere, id);
    if (opened.firstPaintMs < 0 || opened.allInMs < 0)
        return benchFailed("the photos did not come from the service");

    std::printf("pictures: %d photos of %.1f MB; save first %.0f ms, second %.0f ms; empty "
                "cache: first paint %.1f ms after the reply, all pictures in %.0f ms\n",
                kPhotos, double(bytes) / kPhotos / (1024.0 * 1024.0), firstSave, secondSave,
                opened.firstPaintMs, opened.allInMs);
    return 0;
}
