#include "localservice.h"

#include "document/account.h"
#include "document/documentclient.h"
#include "document/richtext.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <cstdio>

QString LocalService::store(const QJsonObject& content) {
    DocumentClient client(account().connection());
    QSignalSpy created(&client, &DocumentClient::created);
    client.create(content, false);
    if (!created.wait(60000))
        return QString();
    return created.at(0).at(0).toString();
}

QJsonObject benchDeck(int slides, int elements) {
    QJsonArray deck;
    for (int s = 0; s < slides; ++s) {
        QJsonArray boxes;
        for (int e = 0; e < elements; ++e) {
            const int row = e % 10;
            const int column = e / 10;
            boxes.append(QJsonObject{
                {QStringLiteral("type"), QStringLiteral("text")},
                {QStringLiteral("x"), 20 + column * 235},
                {QStringLiteral("y"), 20 + row * 50},
                {QStringLiteral("w"), 225},
                {QStringLiteral("h"), 45},
                {QStringLiteral("text"),
                 QStringLiteral("Slide %1, point %2: regional figures, the notes of the last "
                                "review and the plan for the release of next quarter")
                     .arg(s + 1)
                     .arg(e + 1)},
                {QStringLiteral("style"), QJsonObject{{QStringLiteral("size"), 12}}}});
        }
        deck.append(QJsonObject{{QStringLiteral("bg"), QStringLiteral("#ffffff")},
                                {QStringLiteral("elements"), boxes},
                                {QStringLiteral("transition"), QStringLiteral("None")}});
    }
    return QJsonObject{{QStringLiteral("theme"), QStringLiteral("office")},
                       {QStringLiteral("zarovu"), deck}};
}

QJsonObject richBenchDeck(int slides, int elements) {
    QJsonObject deck = benchDeck(slides, elements);
    QJsonArray slideArray = deck.value(QStringLiteral("zarovu")).toArray();
    for (qsizetype s = 0; s < slideArray.size(); ++s) {
        QJsonObject slide = slideArray.at(s).toObject();
        QJsonArray boxes = slide.value(QStringLiteral("elements")).toArray();
        for (qsizetype e = 0; e < boxes.size(); ++e) {
            QJsonObject box = boxes.at(e).toObject();
            QList<TextParagraph> items;
            for (int i = 0; i < 3; ++i) {
                TextParagraph item;
                item.list = QStringLiteral("bullet");
                item.level = i == 2 ? 1 : 0;
                TextRun lead, bold, italic;
                lead.text = QStringLiteral("Slide %1, point %2.%3: ").arg(s + 1).arg(e + 1).arg(i);
                bold.text = QStringLiteral("regional figures");
                bold.bold = true;
                italic.text = QStringLiteral(" and the plan for next quarter");
                italic.italic = true;
                item.runs = {lead, bold, italic};
                items.append(item);
            }
            setParagraphs(box, items);
            boxes.replace(e, box);
        }
        slide.insert(QStringLiteral("elements"), boxes);
        slideArray.replace(s, slide);
    }
    deck.insert(QStringLiteral("zarovu"), slideArray);
    return deck;
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

double largest(const QList<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

int benchFailed(const char* what) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), what);
    return 1;
}

void useOwnDirectories(const QString& root) {
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(var, (root + QLatin1Char('/') + QLatin1String(var)).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// How long an open may take before it counts as failed.
constexpr int kOpenWaitMs = 60000;

// Milliseconds from openDoc(id) to the canvas's first paint after the window
// applied the reply; -1 when it did not open.
double timeOpen(MainWindow& window, const QString& id) {
    QEventLoop loop;
    QElapsedTimer clock;
    bool opened = false;
    double ms = -1;
    const auto onOpened =
        QObject::connect(window.documents, &DocumentClient::opened, &loop, [&] { opened = true; });
    const auto onPainted = QObject::connect(window.canvas, &CanvasView::painted, &loop, [&] {
        if (opened && ms < 0) {
            ms = double(clock.nsecsElapsed()) / 1e6;
            loop.quit();
        }
    });
    const auto onFailed =
        QObject::connect(window.documents, &DocumentClient::failed, &loop, &QEventLoop::quit);
    QTimer::singleShot(kOpenWaitMs, &loop, &QEventLoop::quit);
    clock.start();
    window.openDoc(id);
    loop.exec();
    QObject::disconnect(onOpened);
    QObject::disconnect(onPainted);
    QObject::disconnect(onFailed);
    return ms;
}
