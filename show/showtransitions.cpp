#include "show/zarovushow.h"

#include <QEasingCurve>
#include <QGraphicsItemGroup>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QVariantAnimation>

namespace {

constexpr int kTransitionMs = 400;
// A pushed slide's elements come in from the slide's right edge.
constexpr double kPushFromX = 960.0;
constexpr double kWipeFromOpacity = 0.2;
constexpr double kFadeFromOpacity = 0.0;

QAbstractAnimation* push(QGraphicsItemGroup* group, QObject* owner) {
    auto* animation = new QVariantAnimation(owner);
    animation->setStartValue(kPushFromX);
    animation->setEndValue(0.0);
    animation->setDuration(kTransitionMs);
    animation->setEasingCurve(QEasingCurve::OutQuad);
    // The group is no QObject; the animation is always stopped before the
    // group is deleted, so the animation itself is the right context.
    QObject::connect(animation, &QVariantAnimation::valueChanged, animation,
                     [group](const QVariant& x) { group->setX(x.toDouble()); });
    // The animation holds its start value already, so starting changes no
    // value and sends none: the group is put there here.
    group->setX(kPushFromX);
    return animation;
}

QAbstractAnimation* fadeIn(QGraphicsItemGroup* group, double from, QObject* owner) {
    // The group owns the effect, which stays on it at full opacity.
    auto* effect = new QGraphicsOpacityEffect;
    group->setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", owner);
    animation->setStartValue(from);
    animation->setEndValue(1.0);
    animation->setDuration(kTransitionMs);
    return animation;
}

} // namespace

void ZarovUhow::playTransition(QGraphicsItemGroup* group, const QString& name) {
    if (name.isEmpty() || name == QLatin1String("None"))
        return;
    QAbstractAnimation* animation = nullptr;
    if (name == QLatin1String("Push"))
        animation = push(group, this);
    else if (name == QLatin1String("Wipe"))
        animation = fadeIn(group, kWipeFromOpacity, this);
    else
        animation = fadeIn(group, kFadeFromOpacity, this);
    transition = animation;
    // The group is at its start value before anything is painted, never in
    // its final place or strength first.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ZarovUhow::stopTransition() {
    // Deleting a running animation stops it without a last update.
    delete transition.data();
}
