#include "showfixture.h"

#include "show/zarovushow.h"
#include "window/mainwindow.h"

#include <QGraphicsItemGroup>
#include <QGraphicsScene>

namespace ShowFixture {

QJsonObject slide(const QString& bg, const QString& transition, const QJsonArray& elements) {
    QJsonObject s{{"bg", bg}, {"elements", elements}};
    // An empty transition leaves the key out altogether.
    if (!transition.isEmpty())
        s.insert(QStringLiteral("transition"), transition);
    return s;
}

void setSlides(MainWindow& w, const QJsonArray& slides) {
    const QJsonObject deck{{"theme", "office"}, {"zarovu", slides}};
    w.presentation().setDeck(deck);
    w.presentation().markStored(deck); // as if opened: closing the window asks nothing
}

ZarovUhow* openedShow(MainWindow& w) {
    const QList<ZarovUhow*> shows = w.findChildren<ZarovUhow*>(Qt::FindDirectChildrenOnly);
    // With several shows open, the child added last is taken.
    return shows.isEmpty() ? nullptr : shows.last();
}

QGraphicsItemGroup* slideGroup(ZarovUhow* show) {
    const QList<QGraphicsItem*> items = show->scene()->items();
    for (QGraphicsItem* item : items) {
        if (auto* group = qgraphicsitem_cast<QGraphicsItemGroup*>(item))
            return group;
    }
    return nullptr;
}

namespace {

WarningCatcher* catcher = nullptr;
QtMessageHandler handedOn = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (catcher && type != QtDebugMsg && type != QtInfoMsg)
        catcher->warnings.append(message);
    // Recorded messages still reach the earlier handler.
    if (handedOn)
        handedOn(type, context, message);
}

} // namespace

WarningCatcher::WarningCatcher() {
    catcher = this;
    previous = qInstallMessageHandler(collect);
    handedOn = previous;
}

WarningCatcher::~WarningCatcher() {
    // The handler is put back before the pointers it reads are cleared.
    qInstallMessageHandler(previous);
    catcher = nullptr;
    handedOn = nullptr;
}

} // namespace ShowFixture
