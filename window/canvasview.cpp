#include "window/canvasview.h"

#include "document/deck.h"
#include "document/deckreader.h"
#include "document/elementset.h"
#include "document/presentation.h"
#include "render/elementitem.h"
#include "window/textboxeditor.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>

using CanvasGeometry::Handle;

namespace {

// Handles are drawn and grabbed at the same size on screen at every scale.
constexpr double kHandleReach = 5;
// Viewport pixels. A handle is centred on its point, so it sticks out 4 pixels each way, just
// inside the reach of 5 given to the hit test.
constexpr double kHandleSize = 8;
const QColor kFrameColour(0x2b, 0x57, 0x9a);

// Opposite handles share a cursor, as they size along the same line. None leaves the switch and
// gets the plain arrow.
Qt::CursorShape cursorFor(Handle h) {
    switch (h) {
    case Handle::TopLeft:
    case Handle::BottomRight:
        return Qt::SizeFDiagCursor;
    case Handle::TopRight:
    case Handle::BottomLeft:
        return Qt::SizeBDiagCursor;
    case Handle::Left:
    case Handle::Right:
        return Qt::SizeHorCursor;
    case Handle::Top:
    case Handle::Bottom:
        return Qt::SizeVerCursor;
    case Handle::Body:
        return Qt::SizeAllCursor;
    case Handle::None:
        break;
    }
    return Qt::ArrowCursor;
}

// The selectable flag is what marks an item as an element; other items are passed over in hit
// tests. A null item is allowed and gives false.
bool isElementItem(const QGraphicsItem* item) {
    return item && (item->flags() & QGraphicsItem::ItemIsSelectable);
}

} // namespace

CanvasView::CanvasView(Presentation& presentation, PictureCache& pictures, QGraphicsScene* scene)
    : QGraphicsView(scene), presentation(presentation), pictures(pictures) {
    setObjectName(QStringLiteral("canvas"));
    // Fitted, the whole slide is in sight and there is nothing to scroll to;
    // zooming in brings the scroll bars.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUpZoom();
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
    // The handles reach past the items they surround: a new selection
    // repaints the whole view, so none are left behind.
    connect(scene, &QGraphicsScene::selectionChanged, viewport(), qOverload<>(&QWidget::update));
    connect(scene, &QGraphicsScene::selectionChanged, this, &CanvasView::onSceneSelectionChanged);
    connect(&presentation, &Presentation::deckChanged, this, &CanvasView::onDeckChanged);
    connect(&presentation, &Presentation::currentSlideChanged, this, &CanvasView::renderSlide);
    connect(&presentation, &Presentation::selectionChanged, this, &CanvasView::showSelection);
}

// The horizontal scale stands for both axes, which holds while the view is scaled evenly and not
// rotated. At 0.5 a box 200 units wide covers 100 pixels.
double CanvasView::slideScale() const {
    return transform().m11();
}

// Emitted after the base class has drawn, so a listener knows the pixels are done. It comes with
// each paint, partial repaints included.
void CanvasView::paintEvent(QPaintEvent* event) {
    QGraphicsView::paintEvent(event);
    emit painted();
}

void CanvasView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    // The fit comes first: it may change the view's transform, from which the editor's place,
    // width and font are worked out.
    fitSlide();
    layoutEditor();
}

void CanvasView::showEvent(QShowEvent* event) {
    QGraphicsView::showEvent(event);
    // The viewport may not have had its final size before it was shown, so the slide is fitted
    // again here.
    fitSlide();
}

// Gives an item only when the presentation and the scene agree on it: the index comes from the
// presentation, the item from the scene's own selection. Null therefore also covers a selected
// element that has no selected item in the scene.
QGraphicsItem* CanvasView::selectedItem() const {
    const int selEl = presentation.selectedElement();
    if (selEl < 0)
        return nullptr;
    const QList<QGraphicsItem*> selected = scene()->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (item->data(0).toInt() == selEl)
            return item;
    }
    return nullptr;
}

QGraphicsItem* CanvasView::topElementAt(QPoint pos) const {
    // Qt lists the items under a point from the topmost down, so the first element found is the
    // one the user sees there.
    const QList<QGraphicsItem*> under = items(pos);
    for (QGraphicsItem* item : under) {
        if (isElementItem(item))
            return item;
    }
    return nullptr;
}

QJsonObject CanvasView::selectedElement() const {
    // With nothing selected the index is negative, for which a QJsonArray gives an undefined
    // value, and so an empty object here.
    return slideElements().at(presentation.selectedElement()).toObject();
}

// A box 100 by 20 whose text is drawn 50 high from the same corner gets a frame 100 by 50. The
// item's bounds include any preview transform, which is why a running gesture uses the frames
// saved at the press instead.
QRectF CanvasView::frameOf(QGraphicsItem* item, const QJsonObject& element) const {
    // The box the Deck holds, grown to what is drawn: a text's lines may
    // run past its "h", and a thin line is drawn thicker than it is.
    return CanvasGeometry::boxOf(element).normalized().united(item->sceneBoundingRect());
}

QRectF CanvasView::currentFrame() const {
    // A gesture that has not started is ignored, so a mere press leaves the frame where it was. A
    // move shifts the saved frame by the distance the box went: a box from x 100 to 130 takes a
    // frame at 95 to 125.
    if (gesture && gesture->started) {
        if (gesture->handle == Handle::Body)
            return gesture->frame.translated(QPointF(gesture->result.topLeft()) -
                                             gesture->box.topLeft());
        return QRectF(gesture->result);
    }
    // The editor is a child of the viewport, so its geometry is in viewport pixels and has to be
    // mapped back to the scene.
    if (textEdit.editor)
        return QRectF(mapToScene(textEdit.editor->geometry()).boundingRect());
    QGraphicsItem* item = selectedItem();
    return item ? frameOf(item, selectedElement()) : QRectF();
}

// The counterpart of currentFrame for several elements, with the same order of cases. In a move
// all saved frames get one shared shift, so they keep their distances from each other.
QList<QRectF> CanvasView::selectionFrames() const {
    if (gesture && gesture->started) {
        if (gesture->handle != Handle::Body)
            return {QRectF(gesture->result)};
        QList<QRectF> frames;
        const QPointF shift = QPointF(gesture->result.topLeft()) - gesture->box.topLeft();
        for (const QRectF& frame : std::as_const(gesture->frames))
            frames.append(frame.translated(shift));
        return frames;
    }
    if (textEdit.editor)
        return {currentFrame()};
    QList<QRectF> frames;
    const QJsonArray elements = slideElements();
    for (QGraphicsItem* item : selectedItemsInOrder())
        frames.append(frameOf(item, elements.at(item->data(0).toInt()).toObject()));
    return frames;
}

Handle CanvasView::handleUnder(QPoint pos) const {
    // Only one element alone has handles: several are moved, not sized.
    QGraphicsItem* item = selectedItem();
    if (!item || textEdit.editor || presentation.selectedElements().size() != 1)
        return Handle::None;
    // Tested in viewport pixels, not scene units, so that the reach stays the same at any zoom.
    const QRectF frame = viewportTransform().mapRect(frameOf(item, selectedElement()));
    return CanvasGeometry::handleAt(frame, QPointF(pos), kHandleReach);
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
    // Has to come before the hit test: committing may redraw the slide, and an item found earlier
    // could be gone by then.
    commitText();
    const QPoint pos = event->position().toPoint();
    QGraphicsItem* top = topElementAt(pos);
    const int topIndex = top ? top->data(0).toInt() : -1;
    if (event->button() == Qt::RightButton && !gesture && !band) {
        // The menu acts on the selection; a click outside it selects what
        // is under the pointer, or nothing.
        if (!presentation.isSelected(topIndex))
            presentation.select(topIndex);
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton || gesture || band) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    // The scene never sees a left press: the selection is the
    // presentation's, and the scene shows it.
    event->accept();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    // Shift on a handle keeps the ratio while sizing; elsewhere it adds.
    const Handle handle = ctrl ? Handle::None : handleUnder(pos);
    // Handles are tried before elements because they are drawn on top and reach past their own
    // element, so one may lie over a neighbour.
    if (handle != Handle::None && handle != Handle::Body) {
        startGesture(handle, pos);
    } else if (ctrl || (mods & Qt::ShiftModifier)) {
        if (top) {
            // The click may just have taken the element out of the selection, so a drag is
            // prepared only if it is selected afterwards.
            toggleSelected(topIndex);
            if (presentation.isSelected(topIndex))
                startGesture(Handle::Body, pos);
        } else {
            startBand(pos, true);
        }
    } else if (top && presentation.isSelected(topIndex)) {
        // The press cannot tell yet whether a click or a drag will follow, so the whole selection
        // is kept for now and narrowed on release if no drag came.
        startGesture(Handle::Body, pos);
        if (presentation.selectedElements().size() > 1)
            gesture->clickedAlone = topIndex;
    } else if (!top && handle == Handle::Body) {
        // Nothing is drawn under the pointer, but it lies within the selected element's frame, as
        // in an empty part of a text box. That drags the element rather than starting a band.
        startGesture(Handle::Body, pos);
    } else if (top) {
        // A click on another element selects it and may drag it at once.
        presentation.select(topIndex);
        // Must follow the selection, since the gesture collects its elements from what is selected
        // at that moment.
        startGesture(Handle::Body, pos);
    } else {
        presentation.select(-1);
        startBand(pos, false);
    }
}

// Only takes a snapshot; nothing moves until the pointer has gone far enough. When no selected
// element is drawn, it returns without setting a gesture.
void CanvasView::startGesture(Handle handle, QPoint pos) {
    Gesture g;
    g.handle = handle;
    g.pressPos = pos;
    // Kept whole so that finishGesture can tell whether the slide's elements changed during the
    // drag.
    g.elements = slideElements();
    // Only elements drawn on the canvas are moved: what cannot be seen is
    // not dragged along.
    QList<QGraphicsItem*> items;
    if (handle == Handle::Body) {
        items = selectedItemsInOrder();
    } else if (QGraphicsItem* item = selectedItem()) {
        items = {item};
    }
    for (QGraphicsItem* item : std::as_const(items)) {
        const int index = item->data(0).toInt();
        const QJsonObject element = g.elements.at(index).toObject();
        const QRectF frame = frameOf(item, element);
        g.indices.append(index);
        g.frames.append(frame);
        g.frame = g.frame.isNull() ? frame : g.frame.united(frame);
    }
    if (g.indices.isEmpty())
        return;
    // One element keeps its box as the Deck reads it; several move as one.
    g.box = g.indices.size() == 1
                ? CanvasGeometry::boxOf(g.elements.at(g.indices.first()).toObject())
                : ElementSet::unitedBox(g.elements, g.indices);
    g.result = g.box.toRect();
    gesture = g;
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (band) {
        dragBand(pos);
        return;
    }
    if (!gesture) {
        updateCursor(pos);
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    // Small jitters stay a click: with a drag distance of 10, a move of 6 across and 3 down counts
    // as 9 and is ignored. Once started the test is skipped, so the box can be dragged back to
    // where it began.
    if (!gesture->started &&
        (pos - gesture->pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    dragTo(pos, event->modifiers());
}

// Works from the box at the press and the total distance, not from the previous result, so
// rounding does not add up over many moves.
void CanvasView::dragTo(QPoint pos, Qt::KeyboardModifiers modifiers) {
    QList<QGraphicsItem*> items;
    for (int index : std::as_const(gesture->indices)) {
        if (QGraphicsItem* item = itemFor(index))
            items.append(item);
    }
    // Some element no longer has an item, so the gesture is dropped without touching the Deck.
    if (items.size() != gesture->indices.size()) {
        gesture.reset();
        return;
    }
    // Taken before started and result change, as it must give the frame now on screen, which has
    // to be repainted too.
    const QRectF before = currentFrame();
    // Both points are mapped so that the distance is in slide units: at a scale of 0.5, 30 pixels
    // are 60 units.
    const QPointF delta = mapToScene(pos) - mapToScene(gesture->pressPos);
    const bool keepAspect = modifiers & Qt::ShiftModifier;
    gesture->started = true;
    gesture->result =
        gesture->handle == Handle::Body
            ? CanvasGeometry::movedBox(gesture->box, delta)
            : CanvasGeometry::resizedBox(gesture->box, gesture->handle, delta, keepAspect);
    // May replace the result, so it has to run before the items are previewed and the new frame is
    // repainted.
    snapGesture(modifiers);
    for (QGraphicsItem* item : std::as_const(items))
        previewItem(item, gesture->result);
    updateFrame(before);
    updateFrame(currentFrame());
}

// Shows the item at box without rebuilding it from the Deck: moved, or for
// a resize scaled (a text box wraps at the new width instead). Pictures are
// drawn from the pixmap the item already holds.
void CanvasView::previewItem(QGraphicsItem* item, const QRect& box) const {
    const QRectF from = gesture->box;
    // Measured from the box at the press. Each call replaces the item's transform instead of
    // adding to it, so repeated previews do not pile up.
    const QPointF shift = QPointF(box.topLeft()) - from.topLeft();
    if (gesture->handle == Handle::Body) {
        item->setTransform(QTransform::fromTranslate(shift.x(), shift.y()));
        return;
    }
    if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item)) {
        text->setTransform(QTransform::fromTranslate(shift.x(), shift.y()));
        text->setTextWidth(box.width());
        return;
    }
    // Dividing by a width or height near zero would give a huge or infinite scale, so a box this
    // thin is only moved in the preview.
    if (from.width() < 1 || from.height() < 1) {
        item->setTransform(QTransform::fromTranslate(shift.x(), shift.y()));
        return;
    }
    // Maps the old box onto the new one in scene units, expressed in the
    // item's own coordinates.
    const QTransform boxMap =
        QTransform::fromTranslate(-from.x(), -from.y()) *
        QTransform::fromScale(box.width() / from.width(), box.height() / from.height()) *
        QTransform::fromTranslate(box.x(), box.y());
    // Qt adds the item's position after its transform, so the position is put in before the map
    // and taken out after it. Take an item at x 100 and a box going from x 100, width 100, to x
    // 50, width 200: local 30 is 130 in the scene, maps to 110, and is stored as 10, to which Qt
    // adds 100 again.
    const QPointF p = item->pos();
    item->setTransform(QTransform::fromTranslate(p.x(), p.y()) * boxMap *
                       QTransform::fromTranslate(-p.x(), -p.y()));
}

void CanvasView::updateFrame(const QRectF& sceneFrame) {
    if (sceneFrame.isNull())
        return;
    // Covers the half of a handle outside the frame and the width of its outline, with some pixels
    // to spare.
    const double pad = kHandleSize + 2;
    // Only the part on screen is repainted; a frame far off it could lie
    // beyond the whole pixels an int holds.
    const QRectF onScreen = viewportTransform()
                                .mapRect(sceneFrame)
                                .adjusted(-pad, -pad, pad, pad)
                                .intersected(QRectF(viewport()->rect()));
    if (onScreen.isValid()) // not when NaN or nothing is left
        viewport()->update(onScreen.toAlignedRect());
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
    if (band && event->button() == Qt::LeftButton) {
        // The release may be at a point no move event reported, so the band is brought up to it
        // before it is finished.
        dragBand(event->position().toPoint());
        finishBand();
        return;
    }
    if (!gesture || event->button() != Qt::LeftButton) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    // Brings the result up to the release point. This may drop the gesture, which finishGesture
    // accepts; for a plain click finishGesture only clears it.
    if (gesture->started)
        dragTo(event->position().toPoint(), event->modifiers());
    else if (gesture->clickedAlone >= 0)
        presentation.select(gesture->clickedAlone);
    finishGesture();
}

void CanvasView::finishGesture() {
    if (!gesture)
        return;
    // The gesture is emptied before the Deck changes, so whatever redraws in response sees no drag
    // under way and uses the real elements.
    const Gesture done = *std::exchange(gesture, std::nullopt);
    if (!done.started)
        return;
    // An undo or a newly opened presentation during the drag leaves other
    // elements in their place: those are only redrawn.
    QJsonArray elements = slideElements();
    if (elements != done.elements) {
        renderSlide();
        return;
    }
    if (done.handle == Handle::Body) {
        elements = ElementSet::translated(elements, done.indices,
                                          QPointF(done.result.topLeft()) - done.box.topLeft());
    } else {
        const int index = done.indices.first();
        elements[index] = CanvasGeometry::withBox(elements.at(index).toObject(), done.result, true);
    }
    QJsonObject next = presentation.deck();
    editSlide(next, presentation.currentSlide(),
              [&](QJsonObject& slide) { slide.insert(QStringLiteral("elements"), elements); });
    // A drag that ends where it began changes nothing in the Deck, yet its items still carry
    // preview transforms; the redraw drops those.
    changeOrRedraw(next, presentation.currentSlide());
}

// Puts back the selection the band started from. The slide is redrawn only if a drag had started,
// since before that no item was transformed.
void CanvasView::cancelGesture() {
    const bool started = gesture && gesture->started;
    gesture.reset();
    if (band) {
        presentation.selectElements(band->before);
        band.reset();
        viewport()->update();
    }
    if (started)
        renderSlide();
}

void CanvasView::updateCursor(QPoint pos) {
    viewport()->setCursor(cursorFor(handleUnder(pos)));
}

void CanvasView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        QGraphicsItem* top = topElementAt(event->position().toPoint());
        // The first click of the pair has normally selected the element already. If it is not a
        // text box, editText gives false and the event goes to the base class.
        if (top && top == selectedItem() && editText())
            return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void CanvasView::keyPressEvent(QKeyEvent* event) {
    // While the mouse is dragging, keys other than Escape are swallowed: a nudge or a delete would
    // change the elements under the gesture.
    if (gesture || band) {
        if (event->key() == Qt::Key_Escape)
            cancelGesture();
        return;
    }
    if (!selectedItem()) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    // In slide units, so one step looks larger on screen when zoomed in.
    const int step = (event->modifiers() & Qt::ShiftModifier) ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        nudge(-step, 0);
        break;
    case Qt::Key_Right:
        nudge(step, 0);
        break;
    case Qt::Key_Up:
        nudge(0, -step);
        break;
    case Qt::Key_Down:
        nudge(0, step);
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        deleteSelected();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        editText();
        break;
    case Qt::Key_Escape:
        presentation.select(-1);
        break;
    default:
        if (startTyping(event))
            break;
        // The base class decides about keys not used here, so this returns before the event is
        // accepted below.
        QGraphicsView::keyPressEvent(event);
        return;
    }
    event->accept();
}

// One element is edited in place in its own box; several are moved together as a group, and the
// same indices are passed on so that they stay selected.
void CanvasView::nudge(int dx, int dy) {
    const QList<int> selected = presentation.selectedElements();
    if (selected.size() == 1) {
        presentation.editSelectedElement([&](QJsonObject& el) {
            el = CanvasGeometry::withBox(
                el, CanvasGeometry::movedBox(CanvasGeometry::boxOf(el), QPointF(dx, dy)), false);
        });
        return;
    }
    changeElements(ElementSet::movedTogether(slideElements(), selected, QPointF(dx, dy)), selected);
}

void CanvasView::deleteSelected() {
    // The new selection is empty because the old indices would point at other elements, or past
    // the end, after the removal.
    changeElements(ElementSet::removed(slideElements(), presentation.selectedElements()), {});
}

// Returns a value: changing the array does not change the Deck until it is handed to
// changeElements. A slide without an elements array gives an empty one.
QJsonArray CanvasView::slideElements() const {
    return presentation.slides()
        .at(presentation.currentSlide())
        .toObject()
        .value(QLatin1String("elements"))
        .toArray();
}

void CanvasView::changeElements(const QJsonArray& elements, const QList<int>& selection) {
    // A copy, so the presentation's Deck stays as it is until the edited one is handed over with
    // its selection.
    QJsonObject next = presentation.deck();
    const int cur = presentation.currentSlide();
    editSlide(next, cur,
              [&](QJsonObject& slide) { slide.insert(QStringLiteral("elements"), elements); });
    presentation.changeAndSelect(next, cur, selection);
}

bool CanvasView::editText() {
    // A presentation shared to view only takes no typing.
    if (presentation.isReadOnly())
        return false;
    QGraphicsItem* item = selectedItem();
    auto* textItem = qgraphicsitem_cast<QGraphicsTextItem*>(item);
    if (!textItem || textEdit.editor)
        return false;
    textEdit.cur = presentation.currentSlide();
    textEdit.index = presentation.selectedElement();
    textEdit.original = selectedElement();

    auto* editor = new TextBoxEditor(viewport());
    textEdit.editor = editor;
    editor->load(textEdit.original, slideScale());
    editor->selectAll();
    connect(editor, &TextBoxEditor::commitRequested, this, &CanvasView::commitText);
    connect(editor, &TextBoxEditor::cancelRequested, this, &CanvasView::cancelText);
    connect(editor, &QTextEdit::textChanged, this, &CanvasView::typingChanged);
    // Hidden by opacity, not visibility: a hidden item would lose the
    // selection.
    textItem->setOpacity(0);
    layoutEditor();
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    viewport()->update();
    emit textEditingChanged(true);
    return true;
}

void CanvasView::layoutEditor() {
    if (!textEdit.editor)
        return;
    const ElementFields el = readElement(textEdit.original);
    // The box bounded, so that its place and width in pixels are whole numbers.
    const QRectF box = CanvasGeometry::boxOf(textEdit.original);
    const double scale = slideScale();
    // A zoom while typing: the typed text follows at the new size.
    textEdit.editor->rescale(scale);
    const QFont font = textFontOf(el, scale);
    const QPoint topLeft = viewportTransform().map(box.topLeft()).toPoint();
    // A box too narrow to type into is widened while it is edited.
    const int width = std::max(int(box.width() * scale), int(40 * scale) + 8);
    textEdit.editor->place(topLeft, width, font, QColor::fromString(el.color),
                           QTextDocument().documentMargin() * scale);
}

bool CanvasView::isEditingText() const {
    return textEdit.editor;
}

TextBoxEditor* CanvasView::textEditor() const {
    return textEdit.editor;
}

// Needs an open editor. The text item is still transparent afterwards, so the caller has to see
// that the slide is redrawn. The remembered slide, index and element are left in place, as
// commitText still needs them.
void CanvasView::closeEditor() {
    TextBoxEditor* editor = textEdit.editor;
    // Cleared and disconnected before hiding: losing the focus could otherwise ask for a commit
    // again while this one is running.
    textEdit.editor = nullptr;
    editor->disconnect(this);
    // Read before hiding, which takes the focus away. Focus returns to the canvas only if the
    // editor had it, not when the user has moved on to another widget.
    const bool hadFocus = editor->hasFocus();
    editor->hide();
    // Deleted later because this may be running inside a signal the editor itself sent.
    editor->deleteLater();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    emit textEditingChanged(false);
}

QJsonObject CanvasView::deckWithTyping() const {
    if (!textEdit.editor)
        return {};
    const QJsonObject edited = textEdit.editor->typedInto(textEdit.original);
    // Written only into the element the editor was opened on, as it was
    // then: a Deck replaced meanwhile is not written into.
    QJsonObject next = presentation.deck();
    bool typed = false;
    editElement(next, textEdit.cur, textEdit.index, [&](QJsonObject& el) {
        if (el == textEdit.original && el != edited) {
            el = edited;
            typed = true;
        }
    });
    return typed ? next : QJsonObject();
}

void CanvasView::commitText() {
    if (!textEdit.editor)
        return;
    const QJsonObject typed = deckWithTyping();
    closeEditor();
    changeOrRedraw(typed.isEmpty() ? presentation.deck() : typed, textEdit.cur);
}

void CanvasView::cancelText() {
    if (!textEdit.editor)
        return;
    const QJsonObject typed = deckWithTyping();
    closeEditor();
    presentation.recordDropped(typed.isEmpty() ? presentation.deck() : typed);
    renderSlide();
}

void CanvasView::drawForeground(QPainter* painter, const QRectF& rect) {
    QGraphicsView::drawForeground(painter, rect);
    drawGuides(painter);
    const QList<QRectF> frames = selectionFrames();
    if (frames.isEmpty() && !band)
        return;
    painter->save();
    // From here on coordinates are viewport pixels, with frames mapped by hand, so that handles
    // keep their size at any zoom.
    painter->resetTransform();
    QPen pen(kFrameColour);
    pen.setCosmetic(true);
    painter->setPen(pen);
    if (band && band->started) {
        QColor fill = kFrameColour;
        fill.setAlpha(40);
        painter->setBrush(fill);
        painter->drawRect(viewportTransform().mapRect(band->rect));
    }
    // Clears the band's fill, which would otherwise tint the inside of the frames drawn next.
    painter->setBrush(Qt::NoBrush);
    for (const QRectF& frame : frames)
        painter->drawRect(viewportTransform().mapRect(frame));
    // Handles only on an element selected alone: several are moved, not sized.
    if (!textEdit.editor && frames.size() == 1 && presentation.selectedElements().size() == 1) {
        const QRectF px = viewportTransform().mapRect(frames.first());
        painter->setBrush(Qt::white);
        for (Handle h : {Handle::TopLeft, Handle::Top, Handle::TopRight, Handle::Right,
                         Handle::BottomRight, Handle::Bottom, Handle::BottomLeft, Handle::Left}) {
            const QPointF c = CanvasGeometry::handlePoint(px, h);
            // A handle at (100, 50) covers 96 to 104 across and 46 to 54 down.
            painter->drawRect(
                QRectF(c.x() - kHandleSize / 2, c.y() - kHandleSize / 2, kHandleSize, kHandleSize));
        }
    }
    painter->restore();
}
