// Times MainWindow::renderSlide on a slide of 40 elements, six of them
// 12-megapixel photos shown at 400 by 300: the first paint with the picture
// cache cold, and how long until every picture is decoded and in; redraws
// with the cache warm, and with the cache keeping nothing, so every redraw
// reads every picture again (timed until all of them are in).
// Then times a step of the slide show to that slide, with the cache warm, and
// a drag of one of the photos across the canvas: nearly every mouse move with
// its repaint must stay within one frame, and none may rebuild the slide.

#include "canvasdrag.h"
#include "canvastyping.h"
#include "document/account.h"
#include "richtyping.h"
#include "showstep.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPhotos = 6;
constexpr int kElements = 40;
constexpr int kWarmRuns = 300;
constexpr int kUncachedRuns = 15;
constexpr int kShowSteps = 200;
constexpr int kDragMoves = 400;
constexpr int kTypingParagraphs = 30;
constexpr int kTypedKeys = 200;
constexpr int kSpelledBoxes = 20;
constexpr int kSpelledRedraws = 200;
// One frame at 60 Hz: a drag that keeps within it follows the mouse, and a
// slide painted within it appears at once.
constexpr double kFrameMs = 16.0;

// A 4000 by 3000 picture with gradients and grain, so it compresses and
// decodes like a photo rather than like a flat colour.
QImage photo(int seed) {
    QImage image(4000, 3000, QImage::Format_RGB32);
    quint32 grain = 2654435761u * quint32(seed + 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            grain = grain * 1664525u + 1013904223u;
            const int noise = int(grain >> 27);
            line[x] = qRgb((x / 16 + seed * 40 + noise) & 0xff, (y / 12 + noise) & 0xff,
                           ((x + y) / 28 + seed * 15) & 0xff);
        }
    }
    return image;
}

QJsonObject element(int i, const QStringList& photos) {
    const double x = (i % 8) * 115;
    const double y = (i / 8) * 105;
    if (i % 7 == 0 && i / 7 < photos.size())
        return QJsonObject{{"type", "image"}, {"src", photos.at(i / 7)},
                           {"x", x},          {"y", y},
                           {"w", 400},        {"h", 300}};
    switch (i % 4) {
    case 0:
        return QJsonObject{
            {"type", "text"}, {"text", QStringLiteral("Text box %1 with a few words").arg(i)},
            {"x", x},         {"y", y},
            {"w", 110},       {"style", QJsonObject{{"size", 14}, {"bold", i % 3 == 0}}}};
    case 1:
        return QJsonObject{{"type", "shape"}, {"x", x}, {"y", y}, {"w", 90}, {"h", 60}};
    case 2:
        return QJsonObject{{"type", "shape"}, {"shape", "ellipse"}, {"x", x}, {"y", y}, {"w", 90},
                           {"h", 60}};
    default:
        return QJsonObject{{"type", "shape"}, {"shape", "line"}, {"x", x},
                           {"y", y},          {"w", 100},        {"h", 0}};
    }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

void waitForPictures(MainWindow& w) {
    while (w.pictures.decodesInFlight() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Milliseconds of each of runs redraws, each until its pictures are in.
std::vector<double> timeRedraws(MainWindow& w, int runs) {
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        w.renderSlide();
        waitForPictures(w);
        ms.push_back(msSince(timer));
    }
    return ms;
}

struct ColdTimes {
    double firstPaint = 0;
    double allPictures = 0;
};

// The first redraw and paint of the slide with nothing decoded yet, and the
// time until every picture is decoded and painted. The slide is drawn once
// without its pictures first, so what is timed is the cold picture cache,
// not the process's first use of its fonts.
ColdTimes timeCold(MainWindow& w) {
    const QJsonObject deck = w.presentation().deck();
    QJsonArray withoutPictures;
    for (const QJsonValue& el : deck["zarovu"][0]["elements"].toArray())
        if (el["type"] != QLatin1String("image"))
            withoutPictures.append(el);
    w.presentation().setDeck(
        QJsonObject{{"zarovu", QJsonArray{QJsonObject{{"elements", withoutPictures}}}}});
    w.renderSlide();
    w.view->viewport()->repaint();
    w.presentation().setDeck(deck);

    ColdTimes cold;
    QElapsedTimer timer;
    timer.start();
    w.renderSlide();
    w.view->viewport()->repaint();
    cold.firstPaint = msSince(timer);
    waitForPictures(w);
    w.view->viewport()->repaint();
    cold.allPictures = msSince(timer);
    return cold;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "bench-canvas: no temporary directory\n");
        return 1;
    }
    // Offscreen by default; the window's own requests and settings stay on
    // this machine and in the temporary directory.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    QApplication app(argc, argv);

    QStringList photos;
    for (int i = 0; i < kPhotos; ++i) {
        const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
        if (!photo(i).save(path, "JPEG", 90)) {
            std::fprintf(stderr, "bench-canvas: cannot write %s\n", qPrintable(path));
            return 1;
        }
        photos.append(QUrl::fromLocalFile(path).toString());
    }

    QJsonArray elements;
    for (int i = 0; i < kElements; ++i)
        elements.append(element(i, photos));
    // The window's start-up list request goes to a closed loopback port.
    Account account(QStringLiteral("http://127.0.0.1:9"));
    MainWindow w(account);
    w.presentation().setDeck(QJsonObject{
        {"theme", "office"}, {"zarovu", QJsonArray{QJsonObject{{"elements", elements}}}}});
    w.presentation().setCurrentSlide(0);
    w.presentation().select(3);
    w.show();
    QApplication::processEvents();

    const ColdTimes cold = timeCold(w);
    const std::vector<double> warm = timeRedraws(w, kWarmRuns);
    w.pictures.setMaxBytes(0);
    const std::vector<double> uncached = timeRedraws(w, kUncachedRuns);

    w.pictures.setMaxBytes(PictureCache::kDefaultMaxBytes);
    w.renderSlide();
    const std::vector<double> steps = timeShowSteps(w, kShowSteps);
    const std::vector<double> presenterSteps = timeShowSteps(w, kShowSteps, true);
    if (steps.empty() || presenterSteps.empty()) {
        std::fprintf(stderr, "bench-canvas: no show opened\n");
        return 1;
    }

    const DragTimes drag = timeDrag(w, 0, kDragMoves);
    const TypingTimes plainTyping = timeTyping(w, kTypingParagraphs, kTypedKeys, false);
    const TypingTimes spelledTyping = timeTyping(w, kTypingParagraphs, kTypedKeys, true);
    const SlideSpellingTimes slideSpelling = timeSpelledRedraws(w, kSpelledBoxes, kSpelledRedraws);
    const std::vector<double> typing = timeRichTyping(w, kTypedKeys);
    if (plainTyping.keys.empty() || spelledTyping.keys.empty() ||
        slideSpelling.underlined.empty() || typing.empty()) {
        std::fprintf(stderr, "bench-canvas: no text box opened for typing\n");
        return 1;
    }

    const double warmMedian = median(warm);
    const double uncachedMedian = median(uncached);
    std::printf("%d elements, %d pictures of 4000x3000 drawn at 400x300; %d warm and %d "
                "uncached redraws\n",
                kElements, kPhotos, kWarmRuns, kUncachedRuns);
    std::printf("canvas cold: first paint %.1f ms, all pictures in %.1f ms (first paint budget "
                "%.0f ms: %s)\n",
                cold.firstPaint, cold.allPictures, kFrameMs,
                cold.firstPaint < kFrameMs ? "within" : "OVER");
    std::printf("canvas redraw: warm median %.2f ms, max %.2f ms; uncached median %.1f ms; "
                "speedup %.1fx\n",
                warmMedian, *std::max_element(warm.begin(), warm.end()), uncachedMedian,
                uncachedMedian / warmMedian);
    std::printf("show step: warm median %.2f ms, max %.2f ms\n", median(steps),
                *std::max_element(steps.begin(), steps.end()));
    std::printf("show step with the presenter view: warm median %.2f ms, max %.2f ms\n",
                median(presenterSteps),
                *std::max_element(presenterSteps.begin(), presenterSteps.end()));
    std::vector<double> sortedMoves = drag.moves;
    std::sort(sortedMoves.begin(), sortedMoves.end());
    const double dragP95 = sortedMoves[sortedMoves.size() * 95 / 100];
    const double dragMax = sortedMoves.back();
    std::printf("canvas drag: %d mouse moves of a 400x300 photo with repaints, median %.2f ms, "
                "95th percentile %.2f ms, max %.2f ms (budget %.0f ms: %s); slide rebuilt while "
                "dragging: %s; "
                "release %.2f ms\n",
                kDragMoves, median(drag.moves), dragP95, dragMax, kFrameMs,
                dragP95 <= kFrameMs ? "within" : "OVER", drag.rebuiltWhileDragging ? "YES" : "no",
                drag.release);
    const double spelledKey = median(spelledTyping.keys);
    std::printf("typing in a box of %d paragraphs, %d keys: spelling on, median %.2f ms a key "
                "(budget %.0f ms: %s), max %.2f ms, underlines shown a median %.2f ms after the "
                "key (%zu of %d checks in); spelling off, median %.2f ms a key\n",
                kTypingParagraphs, kTypedKeys, spelledKey, kFrameMs,
                spelledKey < kFrameMs ? "within" : "OVER",
                *std::max_element(spelledTyping.keys.begin(), spelledTyping.keys.end()),
                spelledTyping.underline.empty() ? 0.0 : median(spelledTyping.underline),
                spelledTyping.underline.size(), kTypedKeys, median(plainTyping.keys));
    const double underlinedRedraw = median(slideSpelling.underlined);
    std::printf("canvas redraw of %d text boxes with misspelt words: underlines on, median %.2f "
                "ms, max %.2f ms (budget %.0f ms: %s); underlines off, median %.2f ms; first "
                "check shown after %.2f ms\n",
                kSpelledBoxes, underlinedRedraw,
                *std::max_element(slideSpelling.underlined.begin(), slideSpelling.underlined.end()),
                kFrameMs, underlinedRedraw < kFrameMs ? "within" : "OVER",
                median(slideSpelling.plain), slideSpelling.coldUnderlines);
    const double typingMedian = median(typing);
    std::printf("typing in a box of 30 rich paragraphs: %d keys, median %.2f ms, max %.2f ms "
                "(budget %.0f ms a key: %s)\n",
                kTypedKeys, typingMedian, *std::max_element(typing.begin(), typing.end()), kFrameMs,
                typingMedian < kFrameMs ? "within" : "OVER");
    return 0;
}
