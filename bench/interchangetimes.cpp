// bench-interchange: how long a 200-slide presentation with 40 pictures takes
// to export and to import again, as .pptx and as .odp, against opening the
// same presentation from the service in the editor as bench-open times it
// (from the open request to the canvas's first paint), and against writing
// and parsing the same Deck as JSON.
//
// Each slide holds a title, a bulleted body of five paragraphs with a bold
// run, two shapes and a picture; the 40 pictures (PNG, 256 x 192) are each
// shown on five slides, and are on the service for the open. Every figure is
// the median of 5 runs; the import does not count uploading the pictures.
// The last line is
//   interchange: pptx export X ms, import Y ms; odp export X ms, import Y ms;
//   open from the service O ms; JSON write+parse Z ms; ratios to the open:
//   pptx export X/O, import Y/O; odp export X/O, import Y/O
// (one line).

#include "localservice.h"

#include "document/account.h"
#include "document/picturenames.h"
#include "interchange/presentationexport.h"
#include "interchange/presentationimport.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kSlides = 200;
constexpr int kPictures = 40;
constexpr int kRuns = 5;

QByteArray picture(int i) {
    QImage image(256, 192, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           qRgb((x * 7 + i * 13) % 256, (y * 5 + i * 29) % 256, (i * 37) % 256));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

QJsonObject text(double y, const QJsonArray& paragraphs, const QString& plain, int size) {
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                       {QStringLiteral("x"), 60},
                       {QStringLiteral("y"), y},
                       {QStringLiteral("w"), 560},
                       {QStringLiteral("h"), 80},
                       {QStringLiteral("text"), plain},
                       {QStringLiteral("style"), QJsonObject{{QStringLiteral("size"), size}}},
                       {QStringLiteral("paragraphs"), paragraphs}};
}

// names: the "picture" of each of the pictures.
QJsonObject deck(const QStringList& names) {
    QJsonArray slides;
    for (int s = 0; s < kSlides; ++s) {
        QJsonArray elements;
        const QString title = QStringLiteral("Slide %1 of the quarter").arg(s + 1);
        elements.append(text(
            30,
            QJsonArray{QJsonObject{{QStringLiteral("runs"),
                                    QJsonArray{QJsonObject{{QStringLiteral("text"), title}}}}}},
            title, 40));
        QJsonArray body;
        QStringList lines;
        for (int p = 0; p < 5; ++p) {
            const QString words = QStringLiteral("Point %1 with some words, and ").arg(p + 1);
            body.append(QJsonObject{
                {QStringLiteral("list"), QStringLiteral("bullet")},
                {QStringLiteral("level"), p % 2},
                {QStringLiteral("runs"),
                 QJsonArray{QJsonObject{{QStringLiteral("text"), words}},
                            QJsonObject{{QStringLiteral("text"), QStringLiteral("bold")},
                                        {QStringLiteral("bold"), true}}}}});
            lines << words + QStringLiteral("bold");
        }
        elements.append(text(130, body, lines.join(QLatin1Char('\n')), 24));
        for (const char* kind : {"rect", "ellipse"})
            elements.append(
                QJsonObject{{QStringLiteral("type"), QStringLiteral("shape")},
                            {QStringLiteral("shape"), QLatin1String(kind)},
                            {QStringLiteral("x"), 660},
                            {QStringLiteral("y"), 60},
                            {QStringLiteral("w"), 200},
                            {QStringLiteral("h"), 100},
                            {QStringLiteral("style"),
                             QJsonObject{{QStringLiteral("fill"), QStringLiteral("#336699")}}}});
        elements.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("image")},
                                    {QStringLiteral("x"), 660},
                                    {QStringLiteral("y"), 300},
                                    {QStringLiteral("w"), 256},
                                    {QStringLiteral("h"), 192},
                                    {QStringLiteral("src"), QString::number(s % kPictures)},
                                    {QStringLiteral("picture"), names.at(s % kPictures)}});
        slides.append(
            QJsonObject{{QStringLiteral("bg"), QStringLiteral("#ffffff")},
                        {QStringLiteral("transition"), QStringLiteral("Fade")},
                        {QStringLiteral("notes"), QStringLiteral("Notes of slide %1").arg(s)},
                        {QStringLiteral("elements"), elements}});
    }
    return QJsonObject{{QStringLiteral("theme"), QStringLiteral("office")},
                       {QStringLiteral("zarovu"), slides}};
}

double median(const std::function<bool()>& run) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (!run())
            return -1;
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const QTemporaryDir home;
    useOwnDirectories(home.path());
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QList<QByteArray> pictures;
    QStringList names;
    for (int i = 0; i < kPictures; ++i) {
        pictures.append(picture(i));
        names << pictureNameOf(pictureHashOfBytes(pictures.last()));
    }
    ExportInfo info;
    info.title = QStringLiteral("Benchmark");
    info.creator = QStringLiteral("bench-interchange");
    info.pictureBytes = [&pictures](const QJsonObject& element) {
        return pictures.value(element.value(QStringLiteral("src")).toString().toInt());
    };
    const QJsonObject source = deck(names);

    // The same presentation opened from the service, as bench-open opens one.
    LocalService service;
    if (!service.start())
        return benchFailed("velmora-server did not start, or the sign-in failed");
    for (const QByteArray& bytes : pictures)
        if (!service.putPicture(bytes))
            return benchFailed("a picture was not stored");
    const QString id = service.store(source);
    if (id.isEmpty())
        return benchFailed("the presentation was not stored");
    MainWindow window(service.account());
    window.show();
    // The first open warms what every later one finds ready.
    timeOpen(window, id);
    QList<double> opens;
    for (int i = 0; i < kRuns; ++i)
        opens.append(timeOpen(window, id));
    if (opens.contains(-1))
        return benchFailed("the presentation did not open");
    const double open = ::median(opens);
    std::printf("open from the service: %.1f ms (%d slides)\n", open, kSlides);

    const double json = median([&] {
        const QByteArray bytes = QJsonDocument(source).toJson(QJsonDocument::Compact);
        return QJsonDocument::fromJson(bytes).isObject();
    });
    QString figures;
    QStringList ratios;
    for (const auto& [name, exporter] : {std::pair(QStringLiteral("pptx"), &exportPptx),
                                         std::pair(QStringLiteral("odp"), &exportOdp)}) {
        const QString path = dir.filePath(QStringLiteral("bench.") + name);
        const double write = median([&] { return exporter(source, info, path).error.isEmpty(); });
        int slides = 0;
        qsizetype pictureCount = 0;
        const double read = median([&] {
            const ImportResult result = importPresentationFile(path);
            slides = result.slideCount();
            pictureCount = result.pictures.size();
            return result.error.isEmpty();
        });
        std::printf("%s: export %.1f ms, import %.1f ms (%d slides, %lld pictures, %lld KB)\n",
                    qPrintable(name), write, read, slides, qlonglong(pictureCount),
                    qlonglong(QFileInfo(path).size() / 1024));
        figures += QStringLiteral("%1 export %2 ms, import %3 ms; ")
                       .arg(name)
                       .arg(write, 0, 'f', 1)
                       .arg(read, 0, 'f', 1);
        ratios << QStringLiteral("%1 export %2, import %3")
                      .arg(name)
                      .arg(write / open, 0, 'f', 2)
                      .arg(read / open, 0, 'f', 2);
    }
    std::printf("interchange: %sopen from the service %.1f ms; JSON write+parse %.1f ms; "
                "ratios to the open: %s\n",
                qPrintable(figures), open, json, qPrintable(ratios.join(QStringLiteral("; "))));
    return 0;
}
