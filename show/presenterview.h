#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <functional>

class PictureCache;
class QLabel;
class QPushButton;
class QScreen;
class QStackedWidget;
class QTextEdit;
class QTimer;
class SlideView;
class ZarovUhow;

// The presenter's own window beside a running show: the slide the audience
// sees, the next one (or "End of show"), the current slide's notes in a
// large font the presenter can change (Ctrl+= and Ctrl+-), the time since
// the show began (which can be paused and reset), the clock and "Slide N of
// M". The show's keys work here too; the two windows close together.
class PresenterView : public QWidget {
    Q_OBJECT

public:
    // Follows show, which draws pictures through pictures; parent owns both.
    PresenterView(ZarovUhow* show, PictureCache& pictures, QWidget* parent);
    ~PresenterView() override;

    ZarovUhow* slideShow() const { return m_show; }
    // The notes' point size now.
    int notesPointSize() const;
    void setNotesPointSize(int size);
    // The time the talk has taken so far, without pauses.
    qint64 elapsedMs() const;
    bool isTimerPaused() const { return !m_running.isValid(); }
    void pauseOrResumeTimer();
    void resetTimer();

    // Called after "Swap Screens" was pressed; hidden when unset.
    std::function<void()> swapScreens;
    void offerSwap(bool offered);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void follow(int index);
    void tick();

    QPointer<ZarovUhow> m_show;
    SlideView* m_current;
    SlideView* m_next;
    QStackedWidget* m_nextOrEnd;
    QLabel* m_shownState;
    QTextEdit* m_notes;
    QLabel* m_position;
    QLabel* m_elapsed;
    QLabel* m_clock;
    QPushButton* m_pause;
    QPushButton* m_swap;
    QTimer* m_ticker;
    // The running stretch of the timer (invalid while paused) and what the
    // stretches before it took.
    QElapsedTimer m_running;
    qint64 m_banked = 0;
};
