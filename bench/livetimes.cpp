// bench-live: how soon a save reaches another editor's canvas.
//
// A velmora-server on a temporary SQLite database holds a presentation of 20
// slides of 10 text boxes. Two editor windows in this process, each with a
// connection of its own as two computers would have, open it and follow its
// event stream. They take turns: one moves a box of the slide both show and
// saves; the time runs from that save's reply reaching its editor to the
// other editor's first canvas paint after the change came in. 50 saves; the
// last line is
//   live: save to the other editor's repaint p50 X ms, p99 Y ms over 50 saves (target p99 < 250 ms)

#include "localservice.h"

#include "document/account.h"
#include "document/documentclient.h"
#include "document/documentevents.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int kSaves = 50;
constexpr int kWaitMs = 30000;

// Runs the event loop until done() holds or the bound passes.
bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > kWaitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

bool openListening(MainWindow& window, const QString& id) {
    if (!waitFor([&] { return !window.presentation().id().isEmpty(); }))
        return false;
    window.openDoc(id);
    return waitFor([&] {
        return window.presentation().id() == id && window.events->watched() == id &&
               window.events->isListening();
    });
}

// Milliseconds from the save reply of from to the repaint of to after the
// change came in; -1 when either did not come.
double timeSave(MainWindow& from, MainWindow& to, int step) {
    QElapsedTimer clock;
    clock.start();
    qint64 repliedNs = -1;
    qint64 paintedNs = -1;
    bool changed = false;
    const auto onSaved = QObject::connect(from.documents, &DocumentClient::saved, &from,
                                          [&] { repliedNs = clock.nsecsElapsed(); });
    const auto onChanged = QObject::connect(&to.presentation(), &Presentation::deckChanged, &to,
                                            [&] { changed = true; });
    const auto onPainted = QObject::connect(to.canvas, &CanvasView::painted, &to, [&] {
        if (changed && paintedNs < 0)
            paintedNs = clock.nsecsElapsed();
    });
    from.presentation().editCurrentSlide([step](QJsonObject& slide) {
        QJsonArray elements = slide.value(QStringLiteral("elements")).toArray();
        QJsonObject box = elements.at(step % elements.size()).toObject();
        box.insert(QStringLiteral("x"), 500 + step); // never where a box starts
        elements.replace(step % elements.size(), box);
        slide.insert(QStringLiteral("elements"), elements);
    });
    from.save();
    const bool done = waitFor([&] { return repliedNs >= 0 && paintedNs >= 0; });
    QObject::disconnect(onSaved);
    QObject::disconnect(onChanged);
    QObject::disconnect(onPainted);
    if (!done) {
        std::fprintf(stderr, "bench-live: save %d: reply %s, change %s, paint %s\n", step,
                     repliedNs >= 0 ? "came" : "missing", changed ? "came" : "missing",
                     paintedNs >= 0 ? "came" : "missing");
        return -1;
    }
    // The other editor may even repaint before the saving one reads its reply.
    return std::max<double>(0, double(paintedNs - repliedNs) / 1e6);
}

double percentile(QList<double> values, double p) {
    std::sort(values.begin(), values.end());
    const qsizetype at = qsizetype(std::ceil(p * double(values.size()))) - 1;
    return values.at(std::clamp<qsizetype>(at, 0, values.size() - 1));
}

} // namespace

int main(int argc, char* argv[]) {
    const QTemporaryDir home;
    useOwnDirectories(home.path());
    QApplication app(argc, argv);

    LocalService service;
    if (!service.start())
        return benchFailed("velmora-server did not start, or the sign-in failed");
    const QString id = service.store(benchDeck(20, 10));
    if (id.isEmpty())
        return benchFailed("the presentation was not stored");

    // Two editors as two computers: each its own connection.
    std::unique_ptr<Account> accounts[2];
    std::unique_ptr<MainWindow> windows[2];
    for (int i = 0; i < 2; ++i) {
        accounts[i] = std::make_unique<Account>(service.baseUrl());
        accounts[i]->setToken(service.account().token());
        windows[i] = std::make_unique<MainWindow>(*accounts[i]);
        windows[i]->show();
        if (!openListening(*windows[i], id))
            return benchFailed("an editor did not open the presentation or its events");
    }

    QList<double> times;
    for (int step = 0; step < kSaves; ++step) {
        MainWindow& from = *windows[step % 2];
        MainWindow& to = *windows[1 - step % 2];
        const double ms = timeSave(from, to, step);
        if (ms < 0)
            return benchFailed("a save did not reach the other editor");
        // The saving editor hears of its own save too; it is settled first.
        if (!waitFor([&] { return !from.isModified() && !to.isModified(); }))
            return benchFailed("an editor kept unsaved edits");
        times.append(ms);
    }
    std::printf("bench-live: slowest %.1f ms\n", percentile(times, 1.0));
    std::printf("live: save to the other editor's repaint p50 %.1f ms, p99 %.1f ms over %d saves "
                "(target p99 < 250 ms)\n",
                percentile(times, 0.5), percentile(times, 0.99), kSaves);
    return 0;
}
