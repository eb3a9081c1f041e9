#pragma once

#include <vector>

class MainWindow;

// Puts a slide whose text box holds 30 rich paragraphs (bulleted and
// numbered, with bold and italic words) in front of the window, opens the
// box's editor and types keys characters into it, each with its repaint.
// Returns the milliseconds of each key.
std::vector<double> timeRichTyping(MainWindow& w, int keys);
