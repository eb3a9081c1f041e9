#include "slidefixture.h"

#include "render/elementitem.h"
#include "window/mainwindow.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>

namespace SlideFixture {

QJsonObject slideOf(const QJsonArray& elements) {
    return QJsonObject{{"elements", elements}};
}

void show(MainWindow& w, const QJsonArray& slides) {
    w.presentation().setDeck(QJsonObject{{"theme", "office"}, {"zarovu", slides}});
}

QGraphicsItem* itemFor(QGraphicsScene* scene, int index) {
    const QList<QGraphicsItem*> items = scene->items();
    for (QGraphicsItem* item : items) {
        // The background has no data, which also reads as 0; the flag keeps it from passing for
        // element 0.
        if ((item->flags() & QGraphicsItem::ItemIsSelectable) && item->data(0).toInt() == index)
            return item;
    }
    return nullptr;
}

QImage renderScene(QGraphicsScene* scene) {
    QImage image(kSlideRect.size().toSize(), QImage::Format_RGB32);
    // Makes spots the scene leaves unpainted stand out.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), kSlideRect);
    return image;
}

} // namespace SlideFixture
