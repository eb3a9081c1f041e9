#pragma once

#include <vector>

class MainWindow;

struct DragTimes {
    std::vector<double> moves; // milliseconds of each mouse move, its repaint included
    double release = 0;        // milliseconds of the release: the edit and the redraw
    bool rebuiltWhileDragging = false;
};

// Shows the window, selects element index (drawn at the top-left of its box)
// and drags it by the mouse across the canvas in runs moves, each followed by
// the repaint it causes, then releases it. Undoes the move afterwards.
DragTimes timeDrag(MainWindow& w, int index, int runs);
