#pragma once

#include "document/canvasgeometry.h"

#include <QGraphicsView>
#include <QJsonObject>
#include <QPointer>
#include <optional>

class PictureCache;
class Presentation;
class TextBoxEditor;

// The view of the editor canvas. It draws the presentation's current slide,
// and again whenever the presentation says that slide changed, keeps the
// scene's selection and the presentation's selected element the same, fits
// the whole slide into the window and turns the user's gestures on the
// selected element into edits of the Deck:
// dragging its body or one of its handles, the arrow keys, Delete and
// Backspace, and typing into a text box in place. Each gesture is one
// change of the Deck, made when it ends. The scene's items are only moved for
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
    // Closes the editor and keeps the element as it was.
    void cancelText();
    bool isEditingText() const;
    // A printable key on the selected text box opens the in-place editor with
    // that character typed over the text (window/canvastyping.cpp); false
    // when the key is no such character or nothing opened.
    bool startTyping(const QKeyEvent* event);

signals:
    // The view has drawn itself; for start-up and open measurements.
    void painted();
    // The in-place text editor opened or closed.
    void textEditingChanged(bool editing);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    struct Gesture {
        CanvasGeometry::Handle handle;
        QPoint pressPos;     // viewport pixels
        QJsonObject element; // the element as the Deck held it
        QRectF box;          // its box
        QRectF frame;        // the frame drawn around it when the drag began
        QRect result;        // the box the drag has reached
        bool started = false;
        bool sceneHasPress = false; // the press went on to the scene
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
    CanvasGeometry::Handle handleUnder(QPoint pos) const;
    void startGesture(CanvasGeometry::Handle handle, QPoint pos, bool sceneHasPress);
    void dragTo(QPoint pos, bool keepAspect);
    void previewItem(QGraphicsItem* item, const QRect& box) const;
    void finishGesture();
    void cancelGesture();
    void updateFrame(const QRectF& sceneFrame);
    void updateCursor(QPoint pos);
    void nudge(int dx, int dy);
    void deleteSelected();
    void layoutEditor();
    void closeEditor();

    Presentation& presentation;
    PictureCache& pictures;
    // Raised while the scene is rebuilt or its selection set from the
    // presentation's: neither is a selection by the user.
    bool rendering = false;
    std::optional<Gesture> gesture;
    TextEdit textEdit;
};
