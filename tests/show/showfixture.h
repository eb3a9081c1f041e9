#pragma once

#include "support/elements.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QtMessageHandler>

class MainWindow;
class QGraphicsItemGroup;
class ZarovUhow;

// Helpers for the show tests: a window holding given slides, the show it
// opened, and what that show drew.
namespace ShowFixture {

// A slide of background bg whose elements are elements; transition, when
// not empty, is its "transition".
QJsonObject slide(const QString& bg, const QString& transition = {},
                  const QJsonArray& elements = {});

// A rectangle element, filled with fill.
using TestElements::shape;

// Makes slides the window's whole Deck, with the first slide current.
void setSlides(MainWindow& w, const QJsonArray& slides);

// The show the window opened last, or nullptr.
ZarovUhow* openedShow(MainWindow& w);

// The show's slide group, or nullptr.
QGraphicsItemGroup* slideGroup(ZarovUhow* show);

// Collects every warning, critical and fatal message while it lives, and
// still hands each message on.
class WarningCatcher {
public:
    WarningCatcher();
    ~WarningCatcher();
    WarningCatcher(const WarningCatcher&) = delete;
    WarningCatcher& operator=(const WarningCatcher&) = delete;

    QStringList warnings;

private:
    QtMessageHandler previous;
};

} // namespace ShowFixture
