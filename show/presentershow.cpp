#include "show/presentershow.h"

#include "document/editorsettings.h"
#include "show/fullscreenon.h"
#include "show/presenterview.h"
#include "show/zarovushow.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <utility>

namespace {

const QString kSwappedKey = QStringLiteral("presenter/swapScreens");

} // namespace

PresenterShow::Screens PresenterShow::choose(QScreen* windowScreen, const QList<QScreen*>& screens,
                                             bool swapped) {
    Screens chosen;
    if (screens.size() < 2 || !windowScreen)
        return chosen;
    qint64 largest = -1;
    for (QScreen* screen : screens) {
        const qint64 area = qint64(screen->geometry().width()) * screen->geometry().height();
        if (screen != windowScreen && area > largest) {
            largest = area;
            chosen.audience = screen;
        }
    }
    chosen.presenter = windowScreen;
    if (swapped)
        std::swap(chosen.audience, chosen.presenter);
    return chosen;
}

bool PresenterShow::swapped() {
    return editorSetting(kSwappedKey, false).toBool();
}

PresenterView* PresenterShow::start(QWidget* window, PictureCache& pictures,
                                    const QJsonArray& slides, int from) {
    QScreen* here = window->screen();
    const Screens screens = choose(here, QGuiApplication::screens(), swapped());
    ZarovUhow* show = nullptr;
    PresenterView* presenter = nullptr;
    if (screens.audience) {
        show = ZarovUhow::presentOn(window, pictures, slides, from, screens.audience,
                                    screens.audience->geometry(), true);
        if (!show)
            return nullptr;
        presenter = new PresenterView(show, pictures, window);
        showFullScreenOn(presenter, screens.presenter);
        presenter->offerSwap(true);
        const QPointer<ZarovUhow> shown(show);
        presenter->swapScreens = [presenter, shown] {
            const bool nowSwapped = !swapped();
            setEditorSetting(kSwappedKey, nowSwapped);
            if (!shown)
                return;
            // The two trade places: the audience's screen becomes the
            // presenter's and the other way round.
            QScreen* audience = presenter->screen();
            QScreen* mine = shown->screen();
            shown->moveToScreen(audience);
            showFullScreenOn(presenter, mine);
            presenter->activateWindow();
        };
    } else {
        // One screen: the slides on its left half, the presenter's view on
        // its right, both as windows.
        const QRect area = here->availableGeometry();
        const QRect left(area.topLeft(), QSize(area.width() / 2, area.height()));
        const QRect right(QPoint(left.right() + 1, area.top()),
                          QSize(area.width() - left.width(), area.height()));
        show = ZarovUhow::presentOn(window, pictures, slides, from, here, left, false);
        if (!show)
            return nullptr;
        presenter = new PresenterView(show, pictures, window);
        presenter->setGeometry(right);
        presenter->show();
    }
    // The presenter's keys are read in the presenter's window.
    presenter->activateWindow();
    presenter->setFocus();
    return presenter;
}
