#include "render/pictureplaceholder.h"

#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QUrl>
#include <algorithm>

namespace {

const QColor kFill(0xf6, 0xf7, 0xf9);
const QColor kFrame(0xa8, 0xae, 0xb6);
const QColor kMark(0x8a, 0x91, 0x9a);
const QColor kCrack(0xc4, 0x3e, 0x1c);
// The mark stays legible in a small box and modest in a large one.
constexpr double kMarkShare = 0.4;
constexpr double kMaxMark = 64;
// The refusal mark, in slide units: seen at a glance, small beside a photo.
constexpr double kRefusedMark = 22;
constexpr double kRefusedMarkInset = 6;

// A picture frame with a hill and a sun, torn by a zigzag from top to bottom.
void paintBrokenPicture(QPainter& painter, const QRectF& mark) {
    QPen outline(kMark, 1.5);
    outline.setCosmetic(true);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(mark);

    const double s = mark.width();
    const QPointF o = mark.topLeft();
    QPainterPath hill(o + QPointF(0.08 * s, 0.85 * s));
    hill.lineTo(o + QPointF(0.35 * s, 0.5 * s));
    hill.lineTo(o + QPointF(0.55 * s, 0.72 * s));
    hill.lineTo(o + QPointF(0.7 * s, 0.58 * s));
    hill.lineTo(o + QPointF(0.92 * s, 0.85 * s));
    painter.drawPath(hill);
    painter.drawEllipse(o + QPointF(0.72 * s, 0.27 * s), 0.09 * s, 0.09 * s);

    QPen crack(kCrack, 2);
    crack.setCosmetic(true);
    painter.setPen(crack);
    const QPointF zigzag[] = {o + QPointF(0.45 * s, 0), o + QPointF(0.58 * s, 0.3 * s),
                              o + QPointF(0.42 * s, 0.55 * s), o + QPointF(0.56 * s, 0.8 * s),
                              o + QPointF(0.48 * s, s)};
    painter.drawPolyline(zigzag, int(std::size(zigzag)));
}

} // namespace

void paintPicturePlaceholder(QPainter& painter, const QRectF& box) {
    painter.save();
    QPen frame(kFrame, 1, Qt::DashLine);
    frame.setCosmetic(true);
    painter.setPen(frame);
    painter.setBrush(kFill);
    painter.drawRect(box);

    const double side = std::min({box.width() * kMarkShare, box.height() * kMarkShare, kMaxMark});
    if (side >= 4) {
        QRectF mark(0, 0, side, side);
        mark.moveCenter(box.center());
        paintBrokenPicture(painter, mark);
    }
    painter.restore();
}

QString picturePlaceholderTip(const QString& src, const QString& storedProblem) {
    const QString path = QUrl(src, QUrl::TolerantMode).toLocalFile();
    if (!storedProblem.isEmpty())
        return QCoreApplication::translate(
                   "PicturePlaceholder",
                   "Picture not shown: %1 is not on this computer, and its copy on "
                   "the service cannot be had: %2")
            .arg(path.isEmpty() ? src : path, storedProblem);
    if (path.isEmpty())
        return QCoreApplication::translate("PicturePlaceholder",
                                           "Picture not shown: “%1” is not a file on this computer")
            .arg(src);
    if (!QFileInfo::exists(path))
        return QCoreApplication::translate("PicturePlaceholder", "Picture file missing: %1")
            .arg(path);
    return QCoreApplication::translate("PicturePlaceholder",
                                       "Picture not shown: %1 is not a picture that can be shown")
        .arg(path);
}

QString picturePlaceholderFetchingTip(const QString& src) {
    const QString path = QUrl(src, QUrl::TolerantMode).toLocalFile();
    return QCoreApplication::translate(
               "PicturePlaceholder",
               "Picture not shown yet: %1 is not on this computer, and its copy is "
               "being fetched from the service")
        .arg(path.isEmpty() ? src : path);
}

void paintRefusedMark(QPainter& painter, const QRectF& box) {
    const double side = std::min({kRefusedMark, box.width(), box.height()});
    if (side < 4)
        return;
    const double inset =
        std::min(kRefusedMarkInset, (std::min(box.width(), box.height()) - side) / 2);
    const QRectF mark(box.topLeft() + QPointF(inset, inset), QSizeF(side, side));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen ring(Qt::white, 1.5);
    ring.setCosmetic(true);
    painter.setPen(ring);
    painter.setBrush(kCrack);
    painter.drawEllipse(mark);
    // An exclamation mark drawn as a bar and a dot, so no font is needed.
    const double s = mark.width();
    const QPointF o = mark.topLeft();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(o + QPointF(0.43 * s, 0.2 * s), QSizeF(0.14 * s, 0.4 * s)));
    painter.drawEllipse(QRectF(o + QPointF(0.42 * s, 0.67 * s), QSizeF(0.16 * s, 0.16 * s)));
    painter.restore();
}

QString picturePlaceholderRefusedTip(const QString& why) {
    return QCoreApplication::translate("PicturePlaceholder",
                                       "Not on the service, so other computers cannot show it: ") +
           why;
}
