#include "render/pictureresolution.h"

#include "document/deckreader.h"

#include <QJsonObject>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Pixels are held as 32 bits each.
constexpr qint64 kBytesPerPixel = 4;

} // namespace

std::optional<QSize> decodedPictureSize(double w, double h, const PictureResolution& resolution) {
    if (!(w >= 1 && h >= 1))
        return QSize(0, 0);
    if (w * h > kMaxDrawnPixels)
        return std::nullopt;
    if (resolution.sourcePixels) {
        const double scale = std::clamp(resolution.factor, 0.0, 1.0);
        return QSize(std::max(1, int(resolution.screen.width() * scale)),
                     std::max(1, int(resolution.screen.height() * scale)));
    }
    // Both sides are at least 1 and their product is bounded, so each fits
    // an int; the conversion truncates.
    double width = int(w);
    double height = int(h);

    double scale = std::clamp(resolution.factor, 0.0, 1.0);
    if (!resolution.screen.isEmpty())
        scale = std::min(
            {scale, resolution.screen.width() / width, resolution.screen.height() / height});
    if (scale >= 1)
        return QSize(int(width), int(height));
    return QSize(std::max(1, int(width * scale)), std::max(1, int(height * scale)));
}

PictureResolution slidePictureResolution(const QJsonArray& elements, QSize screen,
                                         qint64 budgetBytes, bool sourcePixels) {
    const PictureResolution onScreen{screen, 1, sourcePixels};
    double bytes = 0;
    for (const QJsonValue& value : elements) {
        const ElementFields el = readElement(value.toObject());
        if (el.type != QLatin1String("image"))
            continue;
        if (const std::optional<QSize> size = decodedPictureSize(el.w, el.h, onScreen))
            bytes += double(size->width()) * size->height() * kBytesPerPixel;
    }
    if (bytes <= double(budgetBytes))
        return onScreen;
    // Each side shrinks by the square root, so the pixels shrink by the ratio;
    // sides are truncated, so the total stays within the budget (but for the
    // pixel every picture keeps at the least).
    return {screen, std::sqrt(double(budgetBytes) / bytes), sourcePixels};
}

QSize screenPixelsOf(const QWidget* widget) {
    const QScreen* screen = widget->screen();
    if (!screen)
        return {};
    return screen->geometry().size() * screen->devicePixelRatio();
}
