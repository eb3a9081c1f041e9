#pragma once

#include <QToolBar>
#include <optional>

class MainWindow;
class QComboBox;
class QToolButton;

// The text formatting bar: font family, size, colour, the character flags,
// lists and indents, alignment, line spacing and "Shrink text on overflow".
// It follows the selection: the characters at the cursor while text is
// typed, else the selected text box. Its commands are the window's text
// actions (window/textactions.cpp).
class FormatBar : public QToolBar {
    Q_OBJECT

public:
    explicit FormatBar(MainWindow& window);

    // Shows what the selection has.
    void follow();

private:
    void fillFonts();
    void showFont(const QString& family);

    MainWindow& window;
    QComboBox* fontBox;
    QComboBox* sizeBox;
    QToolButton* colourButton;
    // The presentation's fonts the list was last filled with, once it was.
    std::optional<QStringList> listedFonts;
    bool following = false;
};
