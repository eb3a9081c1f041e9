#pragma once

#include <vector>

class MainWindow;

// Opens a show on two copies of the window's current slide, each entered with
// a push, and steps back and forth between them runs times. Returns the
// milliseconds of each step: drawing the slide and starting its transition,
// and with withPresenter the presenter's view following it.
std::vector<double> timeShowSteps(MainWindow& w, int runs, bool withPresenter = false);
