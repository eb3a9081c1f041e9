// bench-export: the PDF of a 500-slide presentation (a title, eight points
// of text and two shapes a slide, a 3000 by 2000 photo on every fifth
// slide): pages per second and the peak memory, against drawing the same
// slides by the same code to 1920 by 1080 pictures (target: the PDF within
// 3 times that). Prints:
//   bench-export: pdf 500 pages X ms (P pages/s), F MB file, peak memory +M MB
//   bench-export: pictures of 500 slides Y ms; pdf/pictures ratio R (target <= 3)
#include "export/deckexport.h"
#include "export/exportedslide.h"
#include "procmemory.h"
#include "render/picturecache.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>

namespace {

constexpr int kSlides = 500;
constexpr int kPoints = 8;
constexpr int kPhotoEvery = 5;

// Gradients with grain, so the photo compresses like one.
QImage photo() {
    QImage image(3000, 2000, QImage::Format_RGB32);
    quint32 grain = 2654435761u;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            grain = grain * 1664525u + 1013904223u;
            const int noise = int(grain >> 28);
            line[x] = qRgb((x / 12 + noise) & 0xff, (y / 8 + noise) & 0xff, ((x + y) / 20) & 0xff);
        }
    }
    return image;
}

QJsonObject textBox(const QString& text, double y, double size) {
    return {{"type", "text"},
            {"x", 60},
            {"y", y},
            {"w", 520},
            {"h", 40},
            {"text", text},
            {"style", QJsonObject{{"size", size}}}};
}

QJsonArray benchSlides(const QString& photoUrl) {
    QJsonArray slides;
    for (int s = 0; s < kSlides; ++s) {
        QJsonArray elements{textBox(QStringLiteral("Review of region %1").arg(s + 1), 30, 32)};
        for (int p = 0; p < kPoints; ++p)
            elements.append(textBox(
                QStringLiteral("Point %1: figures of the quarter and the plan after it").arg(p + 1),
                110 + p * 48, 14));
        elements.append(QJsonObject{
            {"type", "shape"}, {"x", 620}, {"y", 60}, {"w", 300}, {"h", 8}, {"shape", "line"}});
        elements.append(QJsonObject{{"type", "shape"},
                                    {"x", 640},
                                    {"y", 380},
                                    {"w", 120},
                                    {"h", 120},
                                    {"shape", "ellipse"},
                                    {"style", QJsonObject{{"fill", "#1f77b4"}}}});
        if (s % kPhotoEvery == 0)
            elements.append(QJsonObject{{"type", "image"},
                                        {"x", 620},
                                        {"y", 100},
                                        {"w", 300},
                                        {"h", 200},
                                        {"src", photoUrl}});
        slides.append(QJsonObject{{"bg", s % 2 ? "#f2efe6" : "#ffffff"}, {"elements", elements}});
    }
    return slides;
}

double exportPdf(const QJsonArray& slides, const QString& path) {
    DeckExport* job =
        DeckExport::toPdf(slides, path, QStringLiteral("Bench"), QStringLiteral("bench-export"));
    QEventLoop loop;
    bool done = false;
    QObject::connect(job, &DeckExport::finished, &loop, [&](DeckExport::Result result) {
        done = result == DeckExport::Result::Done;
        loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    job->start();
    loop.exec();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    delete job;
    return done ? ms : -1;
}

// The same slides drawn by the same code to pictures, pictures decoded as
// for the PDF.
double drawPictures(const QJsonArray& slides) {
    PictureCache pictures(128 * 1024 * 1024);
    ExportedSlide slide(pictures);
    QImage image(kDefaultSlidePictureSize, QImage::Format_RGB32);
    QElapsedTimer timer;
    timer.start();
    for (const QJsonValue& value : slides) {
        if (!slide.build(value.toObject())) {
            QEventLoop loop;
            QObject::connect(&slide, &ExportedSlide::ready, &loop, &QEventLoop::quit);
            loop.exec();
        }
        image.fill(Qt::white);
        QPainter painter(&image);
        slide.paint(painter, QRectF(image.rect()));
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString photoPath = dir.filePath(QStringLiteral("photo.jpg"));
    if (!photo().save(photoPath, "JPEG", 90)) {
        std::fprintf(stderr, "bench-export: the photo could not be written\n");
        return 1;
    }
    const QJsonArray slides = benchSlides(QUrl::fromLocalFile(photoPath).toString());

    // Once before measuring, so fonts and plug-ins are loaded; a slide
    // without the photo, whose decoding counts in the peak.
    drawPictures(QJsonArray{slides.at(1)});
    const qint64 before = statusKb("VmRSS");
    resetPeakMemory();
    const QString pdf = dir.filePath(QStringLiteral("bench.pdf"));
    const double pdfMs = exportPdf(slides, pdf);
    const qint64 peak = statusKb("VmHWM");
    if (pdfMs < 0) {
        std::fprintf(stderr, "bench-export: the PDF export failed\n");
        return 1;
    }
    const double picturesMs = drawPictures(slides);
    std::printf("bench-export: pdf %d pages %.0f ms (%.0f pages/s), %.1f MB file, peak memory "
                "+%.1f MB\n",
                kSlides, pdfMs, kSlides * 1000.0 / pdfMs,
                double(QFileInfo(pdf).size()) / (1024.0 * 1024.0), double(peak - before) / 1024.0);
    std::printf(
        "bench-export: pictures of %d slides %.0f ms; pdf/pictures ratio %.2f (target <= 3)\n",
        kSlides, picturesMs, pdfMs / picturesMs);
    return 0;
}
