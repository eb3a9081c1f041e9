#pragma once

#include <vector>

class MainWindow;

struct TypingTimes {
    std::vector<double> keys;      // milliseconds of each key with its repaint
    std::vector<double> underline; // milliseconds from each key until its underlines show
};

// Puts a slide with one text box of paragraphs paragraphs, some words
// misspelt, in front of the window, types runs keys into the middle of it,
// and times each key and, with spelling on, the check that follows it.
// Undoes nothing: the slide is the bench's own.
TypingTimes timeTyping(MainWindow& w, int paragraphs, int runs, bool spelling);

struct SlideSpellingTimes {
    double coldUnderlines = 0;      // ms from the first redraw until its underlines show
    std::vector<double> underlined; // ms of each redraw and paint, underlines kept
    std::vector<double> plain;      // the same with the slide's underlines turned off
};

// Redraws and paints a slide of boxes text boxes, each with a misspelt word,
// runs times with the canvas's underlines of text boxes on and as often off.
SlideSpellingTimes timeSpelledRedraws(MainWindow& w, int boxes, int runs);
