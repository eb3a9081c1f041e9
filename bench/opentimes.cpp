// bench-open: how long the editor takes to open a presentation, from the open
// request to the first paint of its slide, against the bare fetch and parse of
// the same reply, and how much memory the open takes.
//
// A velmora-server on a temporary SQLite database holds a 20-slide and a
// 500-slide presentation of 40 text boxes a slide. An editor window in this
// process opens them in turn, several times; each time runs from
// MainWindow::openDoc to the canvas's first paint after the reply was applied.
// The bare figure is a GET of the 500-slide presentation with the headers the
// editor sends, through the same network manager, then QJsonDocument::fromJson.
// The memory figure is the peak resident size while the window, empty until
// then, opens the 500-slide presentation for the first time, over its size
// before. The last line is
//   open: 20 slides X ms, 500 slides Y ms, bare fetch+parse of 500 Z ms, ratio Y/Z;
//   peak memory over empty M MB for a J MB deck
// (one line) with medians; the lines before it give the largest times too,
// how long after the first paint the slide list's pictures in sight are
// drawn, and the same ratio for 500 slides of rich text (bulleted items
// with bold and italic runs) against the bare fetch and parse of that deck.

#include "localservice.h"
#include "procmemory.h"

#include "document/account.h"
#include "document/documentclient.h"
#include "document/serviceconnection.h"
#include "document/serviceurl.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <malloc.h>

namespace {

constexpr int kRuns = 7;
constexpr int kWaitMs = 60000;

// Runs the event loop for ms.
void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Fetched {
    double ms = -1;
    qint64 bytes = 0;
};

// GET of the presentation as the editor asks for it, read whole and parsed.
Fetched fetchAndParse(const Account& account, const QString& id) {
    QNetworkRequest request = account.authReq(
        serviceUrl(account.base(), QStringLiteral("/api/documents/") + pathSegment(id)));
    request.setDecompressedSafetyCheckThreshold(ServiceConnection::kMaxReplyBytes);
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QNetworkReply* reply = account.connection().manager()->get(request);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray data = reply->readAll();
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    Fetched out;
    if (reply->error() == QNetworkReply::NoError && doc.isObject())
        out = {double(clock.nsecsElapsed()) / 1e6, data.size()};
    reply->deleteLater();
    return out;
}

} // namespace

int main(int argc, char* argv[]) {
    // Settings and recovery files of this run stay in a directory of its own.
    const QTemporaryDir home;
    useOwnDirectories(home.path());
    QApplication app(argc, argv);

    LocalService service;
    if (!service.start())
        return benchFailed("velmora-server did not start, or the sign-in failed");
    const QString small = service.store(benchDeck(20, 40));
    const QString large = service.store(benchDeck(500, 40));
    const QString rich = service.store(richBenchDeck(500, 40));
    if (small.isEmpty() || large.isEmpty() || rich.isEmpty())
        return benchFailed("the presentations were not stored");

    // An empty window: signed out, its list fails and it opens nothing.
    Account editor(service.baseUrl());
    MainWindow window(editor);
    window.show();
    settle(500);
    // What setting up the service freed goes back to the system, so the
    // open's peak counts only what it touches.
    malloc_trim(0);
    const qint64 emptyKb = statusKb("VmRSS");
    const bool peakReset = resetPeakMemory();

    editor.setToken(service.account().token());
    const double first = timeOpen(window, large);
    const qint64 peakKb = statusKb("VmHWM");
    if (first < 0)
        return benchFailed("the 500-slide presentation did not open");
    std::printf("bench-open: first open of 500 slides %.1f ms\n", first);
    // The slide list's pictures come after the first paint, from the event
    // loop: how long until those of the rows in sight are all drawn.
    QElapsedTimer thumbnailClock;
    thumbnailClock.start();
    while (!window.thumbnails.isIdle() && thumbnailClock.elapsed() < kWaitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    std::printf("bench-open: the slide list's pictures in sight drawn %.1f ms after that paint\n",
                double(thumbnailClock.nsecsElapsed()) / 1e6);

    QList<double> smallMs, largeMs, bareMs, richMs, richBareMs;
    qint64 deckBytes = 0;
    for (int run = 0; run < kRuns; ++run) {
        smallMs.append(timeOpen(window, small));
        largeMs.append(timeOpen(window, large));
        const Fetched bare = fetchAndParse(editor, large);
        bareMs.append(bare.ms);
        deckBytes = bare.bytes;
    }
    // The rich deck on its own: opening a plain one right after it would
    // count letting the rich one go as part of that open.
    for (int run = 0; run < kRuns; ++run) {
        richMs.append(timeOpen(window, rich));
        richBareMs.append(fetchAndParse(editor, rich).ms);
    }
    for (const QList<double>* times : {&smallMs, &largeMs, &bareMs, &richMs, &richBareMs}) {
        if (times->contains(-1))
            return benchFailed("an open or a fetch failed");
    }
    std::printf("bench-open: 20 slides median %.1f ms, max %.1f ms\n", median(smallMs),
                largest(smallMs));
    std::printf("bench-open: 500 slides median %.1f ms, max %.1f ms\n", median(largeMs),
                largest(largeMs));
    std::printf("bench-open: bare fetch+parse of 500 median %.1f ms, max %.1f ms\n", median(bareMs),
                largest(bareMs));
    // The floor for the memory figure: the same reply fetched and parsed
    // alone, over what the process holds before.
    malloc_trim(0);
    const qint64 beforeBareKb = statusKb("VmRSS");
    resetPeakMemory();
    fetchAndParse(editor, large);
    std::printf("bench-open: bare fetch+parse of 500 peak memory %.1f MB\n",
                double(statusKb("VmHWM") - beforeBareKb) / 1024.0);
    if (!peakReset)
        std::printf("bench-open: the peak could not be reset; memory is the process's peak\n");

    const double y = median(largeMs);
    const double z = median(bareMs);
    std::printf("bench-open: 500 slides of rich text median %.1f ms, max %.1f ms; bare "
                "fetch+parse of it median %.1f ms; ratio %.2f (plain text %.2f)\n",
                median(richMs), largest(richMs), median(richBareMs),
                median(richMs) / median(richBareMs), y / z);
    std::printf("open: 20 slides %.1f ms, 500 slides %.1f ms, bare fetch+parse of 500 %.1f ms, "
                "ratio %.2f; peak memory over empty %.1f MB for a %.1f MB deck\n",
                median(smallMs), y, z, y / z, double(peakKb - emptyKb) / 1024.0,
                double(deckBytes) / (1024.0 * 1024.0));
    return 0;
}
