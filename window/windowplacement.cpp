#include "window/windowplacement.h"

#include "document/editorsettings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kMaximizedKey = QStringLiteral("window/maximized");

// Stores where its window is each time the window is closed (hidden by the
// program, not minimised).
class PlacementKeeper : public QObject {
public:
    PlacementKeeper(QWidget& window, const QString& settingsApp)
        : QObject(&window), window(window), settingsApp(settingsApp) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window && event->type() == QEvent::Hide && !event->spontaneous())
            store();
        return false;
    }

private:
    void store() const {
        QSettings settings = settingsStore(settingsApp);
        const bool maximized = window.isMaximized();
        // A maximised window is kept with the size it returns to.
        settings.setValue(kGeometryKey, maximized ? window.normalGeometry() : window.geometry());
        settings.setValue(kMaximizedKey, maximized);
    }

    QWidget& window;
    QString settingsApp;
};

// The screen that holds the largest part of rect, or nullptr when none
// holds any of it.
QScreen* screenMostOf(const QRect& rect) {
    QScreen* best = nullptr;
    qint64 bestArea = 0;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        const QRect common = screen->availableGeometry().intersected(rect);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

} // namespace

namespace WindowPlacement {

QRect within(const QRect& wanted, const QRect& area) {
    QRect placed(wanted.topLeft(), wanted.size().boundedTo(area.size()));
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() - placed.height() + 1));
    return placed;
}

void keep(QWidget& window, const QString& settingsApp) {
    const QSettings settings = settingsStore(settingsApp);
    const QRect stored = settings.value(kGeometryKey).toRect();
    QScreen* screen = stored.isValid() ? screenMostOf(stored) : nullptr;
    if (screen)
        window.setScreen(screen);
    else
        screen = window.screen();
    // The native window, made now rather than when shown, tells the frame
    // the platform puts around it where that is known before showing; the
    // frame must fit on the screen too.
    (void)window.winId();
    const QMargins frame =
        window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    const QRect area = screen->availableGeometry() - frame;

    QRect wanted = stored;
    if (!wanted.isValid()) {
        wanted = QRect(QPoint(0, 0), window.size());
        wanted.moveCenter(area.center());
    }
    window.setGeometry(within(wanted, area));
    if (stored.isValid() && settings.value(kMaximizedKey).toBool())
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    new PlacementKeeper(window, settingsApp);
}

} // namespace WindowPlacement
