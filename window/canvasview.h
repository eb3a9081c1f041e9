#pragma once

#include "document/canvasgeometry.h"
#include "document/stacking.h"

#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineF>
#include <QPointer>
#include <optional>

class PictureCache;
class Presentation;
class QAction;
class QMimeData;
class TextBoxEditor;

// The view of the editor canvas. It draws the presentation's current slide,
// and again whenever the presentation says that slide changed, keeps the
// scene's selection and the presentation's selected element the same, fits
// the whole slide into the window unless the user zoomed, and turns the
// user's gestures on the selected elements into edits of the Deck:
// dragging their body or the handles of one, the arrow keys, Delete and
// Backspace, typing into a text box in place, the element clipboard and the
// stacking order. Shift or Ctrl and a click add or remove an element, a drag
// on an empty part selects by rubber band. A drag or resize snaps to the
// slide and the other elements. Each gesture is one change of the
// Deck, made when it ends. The scene's items are only moved for
// the preview while a drag lasts; the handles and the edit frame are drawn
// over the scene, never as items of it.
class CanvasView : public QGraphicsView {
    Q_OBJECT

public:
    CanvasView(Presentation& presentation, PictureCache& pictures, QGraphicsScene* scene);

    // Draws the current slide anew, its selected element selected.
    void renderSlide();
    // True while renderSlide rebuilds the scene.
    bool isRendering() const { return rendering; }

    // View pixels per slide unit.
    double slideScale() const;

    // Opens the in-place editor on the selected element when it is a text
    // box drawn on the canvas; false otherwise.
    bool editText();
    // Writes what was typed into the element (nothing when it is unchanged)
    // and closes the editor. Does nothing when no editor is open.
    void commitText();
    // Closes the editor and keeps the element as it was; undo brings back
    // what was typed.
    void cancelText();
    bool isEditingText() const;
    // The in-place editor while text is typed, else nullptr.
    TextBoxEditor* textEditor() const;
    // The Deck as a commit of the text being typed would make it; an empty
    // object when no editor is open or the typing changed nothing.
    QJsonObject deckWithTyping() const;
    // A printable key on the selected text box opens the in-place editor with
    // that character typed over the text (window/canvastyping.cpp); false
    // when the key is no such character or nothing opened.
    bool startTyping(const QKeyEvent* event);

    // The commands on the selected elements, in the canvas's right-click
    // menu and with their keys while the canvas has the focus
    // (window/canvasactions.cpp). The window's action registry makes them;
    // the canvas shows them.
    struct ElementActions {
        QAction* cut = nullptr;
        QAction* copy = nullptr;
        QAction* paste = nullptr;
        QAction* duplicate = nullptr;
        QAction* remove = nullptr;
        QAction* bringToFront = nullptr;
        QAction* bringForward = nullptr;
        QAction* sendBackward = nullptr;
        QAction* sendToBack = nullptr;
        QAction* selectAll = nullptr;
    };
    const ElementActions& elementActions() const { return actions; }
    void useActions(const ElementActions& given);

    // The element clipboard (window/canvasclipboard.cpp). Copied elements go
    // on the clipboard whole; a paste takes ours, a picture (its data or a
    // picture file) or plain text, onto the current slide, the pasted
    // elements selected.
    void copySelected();
    void cutSelected();
    void paste();
    // A paste of the selected elements, leaving the clipboard as it is.
    void duplicateSelected();
    void deleteSelected();
    // Whether data offers something of a kind a paste takes: our elements, a
    // picture, a file or text (which may still turn out unreadable).
    static bool canPaste(const QMimeData* data);
    // The same from data rather than the clipboard; false when it holds
    // nothing to paste.
    bool pasteFrom(const QMimeData& data);

    // Several elements (window/canvasselection.cpp).
    void selectAll();
    void restackSelected(Stacking::Move move);

    // Zooming (window/canvaszoom.cpp) by a step about the centre of the
    // view, and back to the whole slide fitted into the window, which it
    // then stays at any size. Zooming never changes the Deck.
    void zoomIn();
    void zoomOut();
    void zoomToFit();
    bool isZoomed() const { return zoom.has_value(); }

signals:
    // The view has drawn itself; for start-up and open measurements.
    void painted();
    // The in-place text editor opened or closed.
    void textEditingChanged(bool editing);
    // The text in the open editor changed.
    void typingChanged();
    // What a command did or why it could not, for the status line.
    void reported(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Gesture {
        CanvasGeometry::Handle handle;
        QPoint pressPos;      // viewport pixels
        QList<int> indices;   // the elements moved, or the one resized
        QJsonArray elements;  // the slide's elements as the Deck held them
        QRectF box;           // the box moved or resized: theirs together
        QRectF frame;         // the frame drawn around them when the drag began
        QList<QRectF> frames; // each one's frame when the drag began
        QRect result;         // the box the drag has reached
        bool started = false;
        // A click on one of several selected elements that does not become
        // a drag selects that one alone.
        int clickedAlone = -1;
        QList<QLineF> guides; // what result snapped to, in the scene
    };
    // A rubber band: the elements wholly inside it are selected, along with
    // those selected before when it was begun with Shift or Ctrl.
    struct Band {
        QPointF origin; // scene
        QRectF rect;    // scene
        QList<int> before;
        bool started = false;
    };
    struct TextEdit {
        QPointer<TextBoxEditor> editor;
        int cur = -1;
        int index = -1;
        QJsonObject original;
    };

    void fitSlide();
    // Follows the presentation (window/canvas.cpp).
    void onDeckChanged(int touched);
    void showSelection(int element);
    void onSceneSelectionChanged();
    // Makes next the Deck, as an edit of slide; draws the current slide
    // again when that changes nothing drawn, to drop a preview.
    void changeOrRedraw(const QJsonObject& next, int slide);
    QGraphicsItem* selectedItem() const;
    QGraphicsItem* topElementAt(QPoint pos) const;
    QJsonObject selectedElement() const;
    // Where the selected element's frame and handles are drawn, in the scene.
    QRectF frameOf(QGraphicsItem* item, const QJsonObject& element) const;
    QRectF currentFrame() const;
    // The frames drawn: one for each selected element, where it is seen.
    QList<QRectF> selectionFrames() const;
    CanvasGeometry::Handle handleUnder(QPoint pos) const;
    void startGesture(CanvasGeometry::Handle handle, QPoint pos);
    void dragTo(QPoint pos, Qt::KeyboardModifiers modifiers);
    void previewItem(QGraphicsItem* item, const QRect& box) const;
    void finishGesture();
    void cancelGesture();
    void updateFrame(const QRectF& sceneFrame);
    void updateCursor(QPoint pos);
    void nudge(int dx, int dy);
    // The current slide's elements, and the Deck with them replaced as one
    // change that selects selection.
    QJsonArray slideElements() const;
    void changeElements(const QJsonArray& elements, const QList<int>& selection);
    // Selecting (window/canvasselection.cpp).
    QGraphicsItem* itemFor(int element) const;
    QList<QGraphicsItem*> selectedItemsInOrder() const;
    void toggleSelected(int element);
    void startBand(QPoint pos, bool adding);
    void dragBand(QPoint pos);
    void finishBand();
    // Puts elements on the current slide, on top, selected.
    void addPasted(const QJsonArray& elements);
    void layoutEditor();
    void closeEditor();
    // Zooming (window/canvaszoom.cpp): the keys, and a zoom by factor that
    // keeps the scene point under anchor, a viewport pixel, in its place.
    void setUpZoom();
    void zoomAbout(double factor, QPointF anchor);
    // Snapping (window/canvassnapping.cpp): the gesture's result snapped
    // unless Alt is held, and the guides showing what it snapped to.
    void snapGesture(Qt::KeyboardModifiers modifiers);
    void drawGuides(QPainter* painter) const;

    Presentation& presentation;
    PictureCache& pictures;
    // Raised while the scene is rebuilt or its selection set from the
    // presentation's: neither is a selection by the user.
    bool rendering = false;
    std::optional<Gesture> gesture;
    std::optional<Band> band;
    TextEdit textEdit;
    ElementActions actions;
    // View pixels per slide unit chosen by zooming; none while fitted.
    std::optional<double> zoom;
};
