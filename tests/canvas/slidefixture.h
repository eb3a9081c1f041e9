#pragma once

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

class MainWindow;
class QGraphicsItem;
class QGraphicsScene;

// Helpers for the canvas tests: put one slide into a window and find what
// the canvas drew for it.
namespace SlideFixture {

// A slide with the given elements and no other member.
QJsonObject slideOf(const QJsonArray& elements);

// Makes slides the window's whole Deck, shows the first and redraws.
void show(MainWindow& w, const QJsonArray& slides);

// The item the canvas drew for element index, or nullptr.
QGraphicsItem* itemFor(QGraphicsScene* scene, int index);

// The scene drawn at one pixel per slide unit.
QImage renderScene(QGraphicsScene* scene);

} // namespace SlideFixture
