#pragma once

#include <QListWidget>
#include <QTimer>

class SlideThumbnails;

// The slide list's widget: one row per slide, and a row dragged with the
// mouse to another place, which the list only reports; the window moves the
// slide and the list is drawn again from the presentation. The drag is the
// list's own rather than a drag and drop, so nothing leaves the list and no
// row moves before the slide does.
class SlideListView : public QListWidget {
    Q_OBJECT

public:
    explicit SlideListView(QWidget* parent = nullptr);

    // Shows each row's slide as a small picture beside its text, from
    // thumbnails, which must outlive the list and hold the list's slides.
    void showThumbnails(SlideThumbnails* thumbnails);

signals:
    // The row from was dropped into the gap before row gap (gap == count()
    // drops it after the last row).
    void rowDropped(int from, int gap);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct RowDrag {
        int row = -1; // -1: no press on a row
        QPoint pressPos;
        bool started = false;
        int gap = -1; // -1: outside the list
        QPoint lastPos;
    };
    // The gap before the row under pos, or after it when pos is in its lower
    // half; -1 outside the list.
    int gapAt(QPoint pos) const;
    void endDrag();
    void scrollWhileDragging();

    RowDrag drag;
    QTimer scrollTimer;
};
