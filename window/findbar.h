#pragma once

#include "document/textfinder.h"

#include <QFrame>

class MainWindow;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// The bar floating over the canvas's top right corner that finds text across every slide's text
// boxes and speaker notes, and replaces it. It stays open while the user edits: Return and
// Shift+Return step to the next and previous match, each shown selected on its slide (the slide
// made current, the text box opened with the match selected in it, or the match selected in the
// notes), Escape closes it. Each replacement, and "Replace All", is one undo step.
class FindBar : public QFrame {
    Q_OBJECT

public:
    explicit FindBar(MainWindow& window);

    // Shows the bar with the find field focused and its text selected; with
    // replacing, the replace row too.
    void open(bool replacing);
    void close();

    QLineEdit* findField() const { return m_find; }
    QLineEdit* replaceField() const { return m_replace; }
    QCheckBox* matchCase() const { return m_matchCase; }
    QCheckBox* wholeWords() const { return m_wholeWords; }
    // "3 of 12", "12 matches", "No matches"...
    QString statusText() const;
    TextFinder& finder() { return m_finder; }

    void next();
    void previous();
    void replaceCurrent();
    void replaceAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void search();
    void showStatus();
    // Selects the current match's characters where it is shown.
    void showCurrent();
    // Closes the text box the bar opened to show a match, as typed.
    void closeShownBox();
    void followFocus(QWidget* now);

    MainWindow& m_window;
    TextFinder m_finder;
    QLineEdit* m_find;
    QLineEdit* m_replace;
    QCheckBox* m_matchCase;
    QCheckBox* m_wholeWords;
    QLabel* m_status;
    QPushButton* m_replaceOne;
    QPushButton* m_replaceAll;
    QWidget* m_replaceRow;
    // The status after "Replace All", until the next search.
    QString m_replacedText;
    // True while the bar itself steps or replaces: no selection of its own
    // is shown in between.
    bool m_stepping = false;
    // The text box the bar opened, which it closes again before it moves on.
    bool m_openedBox = false;
};
