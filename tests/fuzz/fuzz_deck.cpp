// The Deck as the editor receives it. The input is a reply body of the
// document service, then a script of editing commands, then one byte that
// says how long the script is. The body is stored where the window's own
// open request reads it (the service address is a file URL), so it is read,
// parsed and opened by the window's real code; every slide is then drawn on
// the canvas, in the slide list and in the show, and the script is run on
// the window as a user would run it: ribbon commands, undo and redo, picking
// slides and elements, keys, drags and typing on the canvas.

#include "document/account.h"
#include "fuzzinput.h"
#include "scratchdir.h"

#include "show/zarovushow.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"
#include "window/textboxeditor.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

// Pictures a Deck in the corpus can name, as "file:///tmp/zarovu-fuzz-pictures/red.png".
const QString kPictureDir = QStringLiteral("/tmp/zarovu-fuzz-pictures");
const QString kDocId = QStringLiteral("0123456789abcdef0123456789abcdef");
// A reply that takes longer than this to arrive means the open hangs, and
// so do pictures still decoding after as long.
constexpr int kOpenBoundMs = 10000;

struct Harness {
    ScratchDir root{QStringLiteral("zarovu-fuzz-deck")}; // HOME and the service's file tree
    Account* account = nullptr; // the file tree's, never destroyed like the window
    MainWindow* window = nullptr;
};

Harness* harness = nullptr;

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzz_deck: cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

// Several processes may write the pictures at once: each writes its own
// copy and renames it over the shared name, which replaces it whole.
void writePictures() {
    QDir().mkpath(kPictureDir);
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString own = QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
    for (const char* format : {"png", "jpg", "bmp"}) {
        const QString path = kPictureDir + QStringLiteral("/red.") + QLatin1String(format);
        if (!image.save(path + own, format) ||
            std::rename(QFile::encodeName(path + own).constData(),
                        QFile::encodeName(path).constData()) != 0) {
            std::fprintf(stderr, "fuzz_deck: cannot write %s\n", qPrintable(path));
            std::abort();
        }
    }
}

// Paints widget whole, as the screen would show it, into one image kept for
// every paint: an image made anew each time would cost more than the paint.
// What an earlier paint left around the widget's part does not matter.
void paint(QWidget* widget) {
    static QImage image;
    if (image.width() < widget->width() || image.height() < widget->height())
        image =
            QImage(widget->size().expandedTo(image.size()), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    widget->render(&painter);
}

void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Opens the reply stored under kDocId as the user's choice would, and waits
// until the window has it or has reported the failure.
bool openReply(MainWindow& w, const QByteArray& body) {
    writeFile(harness->root.filePath(QStringLiteral("api/documents/")) + kDocId, body);
    QEventLoop loop;
    bool answered = false;
    bool opened = false;
    const QMetaObject::Connection onOpened =
        QObject::connect(w.documents, &DocumentClient::opened, &loop, [&] {
            answered = opened = true;
            loop.quit();
        });
    const QMetaObject::Connection onFailed =
        QObject::connect(w.documents, &DocumentClient::failed, &loop, [&] {
            answered = true;
            loop.quit();
        });
    QTimer::singleShot(kOpenBoundMs, &loop, &QEventLoop::quit);
    w.openDoc(kDocId);
    if (!answered)
        loop.exec();
    QObject::disconnect(onOpened);
    QObject::disconnect(onFailed);
    if (!answered) {
        std::fprintf(stderr, "fuzz_deck: the open was not answered within %d ms\n", kOpenBoundMs);
        std::abort();
    }
    return opened;
}

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Lets the pictures of what was just drawn finish decoding and go in, as
// they would before a later paint.
void settlePictures(MainWindow& w) {
    QElapsedTimer waited;
    waited.start();
    while (w.pictures.decodesInFlight() > 0) {
        if (waited.elapsed() > kOpenBoundMs) {
            std::fprintf(stderr, "fuzz_deck: pictures still decoding after %d ms\n", kOpenBoundMs);
            std::abort();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::processEvents();
}

// Runs the show from slide from to its end, painting every slide.
void runShow(MainWindow& w, bool fromCurrent) {
    if (fromCurrent)
        w.showFromCurrent();
    else
        w.showFromStart();
    QPointer<ZarovUhow> show = w.findChild<ZarovUhow*>();
    // Every step either shows the next slide or closes the show after the last.
    for (qsizetype step = 0; show && show->isVisible() && step <= w.presentation().slides().size();
         ++step) {
        settlePictures(w);
        paint(show);
        sendKey(show, Qt::Key_Right);
    }
    if (show && show->isVisible())
        sendKey(show, Qt::Key_Escape);
    flushDeletes();
}

// Every slide on the canvas and in the show, and the slide list.
void drawEverySlide(MainWindow& w) {
    paint(w.slideList);
    const int count = w.slideList->count();
    for (int row = 0; row < count; ++row) {
        w.slideList->setCurrentRow(row);
        settlePictures(w);
        paint(w.canvas);
    }
    runShow(w, false);
}

QGraphicsItem* selectableItem(MainWindow& w, int pick) {
    QList<QGraphicsItem*> items;
    for (QGraphicsItem* item : w.scene->items(Qt::AscendingOrder)) {
        if (item->flags() & QGraphicsItem::ItemIsSelectable)
            items.append(item);
    }
    return items.isEmpty() ? nullptr : items.at(pick % items.size());
}

QPoint pointIn(QWidget* widget, uint8_t x, uint8_t y) {
    return {x * widget->width() / 256, y * widget->height() / 256};
}

void typeInto(MainWindow& w, uint8_t key) {
    if (!w.canvas->editText())
        return;
    if (auto* editor = w.canvas->findChild<TextBoxEditor*>()) {
        static const QString kTyped[] = {QStringLiteral("a"), QStringLiteral("\u00e9"),
                                         QStringLiteral("\U0001F600"), QStringLiteral("\n")};
        const QString text = kTyped[key % 4];
        sendKey(editor, text == QStringLiteral("\n") ? Qt::Key_Return : Qt::Key_A, Qt::NoModifier,
                text);
        if (key & 0x80)
            sendKey(editor, Qt::Key_Backspace);
    }
    if (key & 0x40)
        w.canvas->cancelText();
    else
        w.canvas->commitText();
}

void runCommand(MainWindow& w, FuzzInput& script) {
    static const QString kColours[] = {QStringLiteral("#ffffff"), QStringLiteral("#1f1f1f"),
                                       QStringLiteral("#c43e1c"), QStringLiteral("#0f2b46"),
                                       QStringLiteral("#f2efe6")};
    static const QString kTransitions[] = {QStringLiteral("None"), QStringLiteral("Fade"),
                                           QStringLiteral("Push"), QStringLiteral("Wipe")};
    static const int kCanvasKeys[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                                      Qt::Key_Down, Qt::Key_Delete, Qt::Key_Backspace};
    switch (script.byte() % 26) {
    case 0:
        w.addSlide();
        break;
    case 1:
        w.duplicateSlide();
        break;
    case 2:
        w.deleteSlide();
        break;
    case 3:
        w.moveSlideUp();
        break;
    case 4:
        w.moveSlideDown();
        break;
    case 5:
        w.toggleBold();
        break;
    case 6:
        w.growFont();
        break;
    case 7:
        w.shrinkFont();
        break;
    case 8:
        w.nextColor();
        break;
    case 9:
        w.insertTextBox();
        break;
    case 10:
        w.insertRectangle();
        break;
    case 11:
        w.insertEllipse();
        break;
    case 12:
        w.insertLine();
        break;
    case 13:
        w.applyTheme(kColours[script.byte() % 5]);
        break;
    case 14:
        w.setBackground(kColours[script.byte() % 5]);
        break;
    case 15:
        w.setTransition(kTransitions[script.byte() % 4]);
        break;
    case 16:
        w.undo();
        break;
    case 17:
        w.redo();
        break;
    case 18:
        // Clicking an element on the canvas selects it.
        if (QGraphicsItem* item = selectableItem(w, script.byte())) {
            w.scene->clearSelection();
            item->setSelected(true);
        }
        break;
    case 19:
        if (const int count = w.slideList->count())
            w.slideList->setCurrentRow(script.byte() % count);
        break;
    case 20: {
        const uint8_t key = script.byte();
        sendKey(w.canvas, kCanvasKeys[key % 6], key & 0x80 ? Qt::ShiftModifier : Qt::NoModifier);
        break;
    }
    case 21: {
        // A drag on the canvas: press, one or two moves, release.
        QWidget* viewport = w.canvas->viewport();
        const QPoint from = pointIn(viewport, script.byte(), script.byte());
        const QPoint to = pointIn(viewport, script.byte(), script.byte());
        sendMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseMove, to, Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseButtonRelease, to, Qt::NoButton);
        break;
    }
    case 22: {
        QWidget* viewport = w.canvas->viewport();
        const QPoint at = pointIn(viewport, script.byte(), script.byte());
        sendMouse(viewport, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton);
        break;
    }
    case 23:
        typeInto(w, script.byte());
        break;
    case 24:
        runShow(w, true);
        break;
    case 25:
        paint(w.canvas);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The window runs offscreen, in a home of its own, and its service is the
    // file tree in which each input is stored as the reply.
    harness = new Harness;
    const QString root = harness->root.path();
    QDir().mkpath(root + QStringLiteral("/api/documents"));
    QDir().mkpath(root + QStringLiteral("/home"));
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/home/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/home/.local/share")));
    // A small screen: the show fills it, and every slide is painted there.
    const QString screen = root + QStringLiteral("/screen.json");
    writeFile(screen, R"({"screens":[{"name":"fuzz","x":0,"y":0,"width":480,"height":270,)"
                      R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen));
    qputenv("QT_LOGGING_RULES", "*=false");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");

    // Qt is given no arguments: those on the command line are the fuzzer's.
    static int argc = 1;
    static char name[] = "fuzz_deck";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own teardown has begun before it would be.
    static auto* app = new QApplication(argc, argv);
    Q_UNUSED(app);
    writePictures();
    harness->account = new Account(QUrl::fromLocalFile(root).toString());
    harness->window = new MainWindow(*harness->account);
    harness->window->resize(640, 400);
    harness->window->show();
    // The window's first list request finds no list and reports that.
    QEventLoop settle;
    QTimer::singleShot(50, &settle, &QEventLoop::quit);
    settle.exec();
    // Fonts and picture formats are loaded once, here, so that what they keep
    // for the whole process is not counted against the first input.
    openReply(
        *harness->window,
        R"({"content":{"zarovu":[{"elements":[{"type":"text","text":"x"},)"
        R"({"type":"image","w":9,"h":9,"src":"file:///tmp/zarovu-fuzz-pictures/red.jpg"}]}]}})");
    drawEverySlide(*harness->window);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MainWindow& w = *harness->window;
    FuzzInput input(data, size);
    const uint8_t scriptLength = input.backByte();
    const QByteArray scriptBytes = input.takeBack(scriptLength);
    const QByteArray body = input.rest();

    // The palette walk is the one state a window keeps across presentations.
    w.colorIdx = 0;
    if (!openReply(w, body)) {
        // A reply the window refuses leaves the presentation open before, which
        // would make this run depend on the previous input.
        openReply(w, QByteArrayLiteral("{\"content\":{}}"));
    }
    drawEverySlide(w);

    FuzzInput script(reinterpret_cast<const uint8_t*>(scriptBytes.constData()),
                     size_t(scriptBytes.size()));
    while (!script.atEnd())
        runCommand(w, script);
    settlePictures(w);
    paint(w.canvas);
    w.canvas->cancelText();
    // Recovery writes are timed; none may land in the next input's run.
    w.recovery.timer().stop();
    flushDeletes();
    return 0;
}
