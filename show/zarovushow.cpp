#include "show/zarovushow.h"

#include "render/slideitems.h"

#include <QGraphicsItemGroup>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPainter>

namespace {

// Covers the whole show in one colour, whatever style the application has.
class ScreenCover : public QWidget {
public:
    explicit ScreenCover(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("showCover"));
    }
    void setColour(const QColor& colour) {
        m_colour = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

} // namespace

ZarovUhow::ZarovUhow(QWidget* parent, PictureCache& pictures) : SlideView(pictures, parent) {
    setWindowFlag(Qt::Window);
}

ZarovUhow::~ZarovUhow() {
    // The scene, and with it the group an animation drives, goes with this
    // object's children; the animation must not see it go.
    stopTransition();
}

void ZarovUhow::renderSlide(const QString& transition) {
    stopTransition();
    const SlideItems items = drawSlide(zarovu.at(index).toObject());
    auto* group = new QGraphicsItemGroup;
    for (QGraphicsItem* item : items.elements)
        group->addToGroup(item);
    scene()->addItem(group);
    playTransition(group, transition);
    if (slideShown)
        slideShown(index);
}

void ZarovUhow::nextSlide() {
    if (index + 1 >= zarovu.size()) {
        close();
        return;
    }
    ++index;
    renderSlide(zarovu.at(index).toObject().value(QLatin1String("transition")).toString());
}

void ZarovUhow::previousSlide() {
    if (index - 1 < 0)
        return;
    --index;
    renderSlide(zarovu.at(index).toObject().value(QLatin1String("transition")).toString());
}

void ZarovUhow::goToSlide(int to) {
    if (to < 0 || to >= zarovu.size() || to == index)
        return;
    index = to;
    renderSlide(zarovu.at(index).toObject().value(QLatin1String("transition")).toString());
}

void ZarovUhow::setBlank(Blank blank) {
    m_blank = blank;
    if (blank == Blank::None) {
        if (m_cover)
            m_cover->hide();
    } else {
        if (!m_cover)
            m_cover = new ScreenCover(this);
        static_cast<ScreenCover*>(m_cover)->setColour(blank == Blank::Black ? Qt::black
                                                                            : Qt::white);
        m_cover->setGeometry(rect());
        m_cover->raise();
        m_cover->show();
    }
    // The presenter's view says what the audience sees.
    if (slideShown)
        slideShown(index);
}

bool ZarovUhow::presenterKey(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // More digits than any deck has slides are not kept.
        if (m_typedNumber.size() < 6)
            m_typedNumber.append(QChar(u'0' + (key - Qt::Key_0)));
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_typedNumber.isEmpty()) {
        const int number = m_typedNumber.toInt();
        m_typedNumber.clear();
        goToSlide(number - 1);
        return true;
    }
    m_typedNumber.clear();
    if (key == Qt::Key_B || key == Qt::Key_Period) {
        setBlank(Blank::Black);
        return true;
    }
    if (key == Qt::Key_W || key == Qt::Key_Comma) {
        setBlank(Blank::White);
        return true;
    }
    return false;
}

void ZarovUhow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape && m_blank != Blank::None) {
        // A blank screen stays until any key, which does nothing else.
        setBlank(Blank::None);
        return;
    }
    if (presenterKey(event))
        return;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        nextSlide();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        previousSlide();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        QGraphicsView::keyPressEvent(event);
    }
}

void ZarovUhow::mouseReleaseEvent(QMouseEvent*) {
    // Any button steps on; the release is not handed to the scene. On a
    // blank screen it only brings the slide back.
    if (m_blank != Blank::None) {
        setBlank(Blank::None);
        return;
    }
    nextSlide();
}

void ZarovUhow::resizeEvent(QResizeEvent* event) {
    SlideView::resizeEvent(event);
    if (m_cover)
        m_cover->setGeometry(rect());
}
