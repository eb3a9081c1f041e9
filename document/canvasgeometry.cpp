#include "document/canvasgeometry.h"

#include <QtMath>
#include <algorithm>
#include <array>

namespace CanvasGeometry {

namespace {

constexpr double kSlideWidth = 960;
constexpr double kSlideHeight = 540;

bool movesLeft(Handle h) {
    return h == Handle::TopLeft || h == Handle::Left || h == Handle::BottomLeft;
}
bool movesRight(Handle h) {
    return h == Handle::TopRight || h == Handle::Right || h == Handle::BottomRight;
}
bool movesTop(Handle h) {
    return h == Handle::TopLeft || h == Handle::Top || h == Handle::TopRight;
}
bool movesBottom(Handle h) {
    return h == Handle::BottomLeft || h == Handle::Bottom || h == Handle::BottomRight;
}

// The range of a moved edge that keeps min(size, kKeepOnSlide) on the slide.
int clampEdge(int edge, double size, double slide) {
    const double keep = std::min<double>(std::max(size, 0.0), kKeepOnSlide);
    const int lo = qCeil(keep - std::max(size, 0.0));
    const int hi = qFloor(slide - keep);
    return std::clamp(edge, lo, hi);
}

// Rounds the edges of one axis; the moving edge gives way to keep a size of
// at least 1.
void roundAxis(double low, double high, bool lowMoves, int& start, int& size) {
    int a = qRound(low);
    int b = qRound(high);
    if (b - a < 1) {
        if (lowMoves)
            a = b - 1;
        else
            b = a + 1;
    }
    start = a;
    size = b - a;
}

// Gives one axis the size: from its fixed edge when the other edge moves,
// around the centre line when neither does.
void fitAxis(bool lowMoves, bool highMoves, double centre, double size, double& low, double& high) {
    if (lowMoves) {
        low = high - size;
    } else if (highMoves) {
        high = low + size;
    } else {
        low = centre - size / 2;
        high = low + size;
    }
}

} // namespace

QRectF boxOf(const QJsonObject& element) {
    // A Deck may hold any number; rounding one past an int's range to whole
    // units would be undefined.
    const auto read = [&](QLatin1String key) {
        return std::clamp(element.value(key).toDouble(), -kMaxUnits, kMaxUnits);
    };
    return QRectF(read(QLatin1String("x")), read(QLatin1String("y")), read(QLatin1String("w")),
                  read(QLatin1String("h")));
}

QPointF handlePoint(const QRectF& frame, Handle h) {
    const double x = movesLeft(h)    ? frame.left()
                     : movesRight(h) ? frame.right()
                                     : frame.center().x();
    const double y = movesTop(h)      ? frame.top()
                     : movesBottom(h) ? frame.bottom()
                                      : frame.center().y();
    return QPointF(x, y);
}

Handle handleAt(const QRectF& frame, QPointF pos, double reach) {
    // Where handles would cover the whole of a thin or small frame, its
    // inside moves it; the handles still reach out around it.
    const bool small = frame.width() < 4 * reach || frame.height() < 4 * reach;
    if (small && frame.contains(pos))
        return Handle::Body;
    // The corners come first, except on a small frame, where they overlap
    // the edges' handles and an edge is what is meant (a thin line is made
    // longer, not taller).
    static constexpr std::array kCornersFirst{
        Handle::TopLeft, Handle::TopRight, Handle::BottomRight, Handle::BottomLeft,
        Handle::Top,     Handle::Right,    Handle::Bottom,      Handle::Left};
    static constexpr std::array kEdgesFirst{
        Handle::Right,   Handle::Left,     Handle::Top,         Handle::Bottom,
        Handle::TopLeft, Handle::TopRight, Handle::BottomRight, Handle::BottomLeft};
    for (Handle h : small ? kEdgesFirst : kCornersFirst) {
        const QPointF c = handlePoint(frame, h);
        if (std::abs(pos.x() - c.x()) <= reach && std::abs(pos.y() - c.y()) <= reach)
            return h;
    }
    return frame.contains(pos) ? Handle::Body : Handle::None;
}

QRect movedBox(const QRectF& box, QPointF delta) {
    const int x = clampEdge(qRound(box.x() + delta.x()), box.width(), kSlideWidth);
    const int y = clampEdge(qRound(box.y() + delta.y()), box.height(), kSlideHeight);
    return QRect(x, y, qRound(box.width()), qRound(box.height()));
}

QRect resizedBox(const QRectF& box, Handle h, QPointF delta, bool keepAspect) {
    double left = box.left() + (movesLeft(h) ? delta.x() : 0);
    double right = box.right() + (movesRight(h) ? delta.x() : 0);
    double top = box.top() + (movesTop(h) ? delta.y() : 0);
    double bottom = box.bottom() + (movesBottom(h) ? delta.y() : 0);
    // A dragged edge stops one unit before the opposite one.
    if (movesLeft(h))
        left = std::min(left, right - 1);
    if (movesRight(h))
        right = std::max(right, left + 1);
    if (movesTop(h))
        top = std::min(top, bottom - 1);
    if (movesBottom(h))
        bottom = std::max(bottom, top + 1);

    const double w = box.width();
    const double hgt = box.height();
    const bool horizontal = movesLeft(h) || movesRight(h);
    const bool vertical = movesTop(h) || movesBottom(h);
    if (keepAspect && w >= 1 && hgt >= 1 && (horizontal || vertical)) {
        double factor = 0;
        if (horizontal)
            factor = (right - left) / w;
        if (vertical)
            factor = std::max(factor, (bottom - top) / hgt);
        factor = std::max({factor, 1 / w, 1 / hgt});
        const double nw = w * factor;
        const double nh = hgt * factor;
        fitAxis(movesLeft(h), movesRight(h), box.center().x(), nw, left, right);
        fitAxis(movesTop(h), movesBottom(h), box.center().y(), nh, top, bottom);
    }

    QRect out;
    int x = 0, y = 0, nw = 0, nh = 0;
    roundAxis(left, right, movesLeft(h), x, nw);
    roundAxis(top, bottom, movesTop(h), y, nh);
    out.setRect(x, y, nw, nh);
    return out;
}

QJsonObject withBox(QJsonObject element, const QRect& box, bool sized) {
    element.insert(QLatin1String("x"), box.x());
    element.insert(QLatin1String("y"), box.y());
    if (sized) {
        element.insert(QLatin1String("w"), box.width());
        element.insert(QLatin1String("h"), box.height());
    }
    return element;
}

} // namespace CanvasGeometry
