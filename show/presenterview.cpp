#include "show/presenterview.h"

#include "document/deck.h"
#include "document/editorsettings.h"
#include "render/slideview.h"
#include "show/zarovushow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kNotesSizeKey = QStringLiteral("presenter/notesPointSize");
constexpr int kDefaultNotesSize = 22;
constexpr int kSmallestNotes = 8;
constexpr int kLargestNotes = 96;
constexpr int kNotesStep = 2;

// A still picture of one slide, drawn by the slide renderer as the show
// draws it.
SlideView* stillSlide(QWidget* parent, PictureCache& pictures, const QString& name) {
    auto* still = new SlideView(pictures, parent);
    still->setObjectName(name);
    still->setFocusPolicy(Qt::NoFocus);
    // Clicks and keys are the presenter window's, never the picture's.
    still->setAttribute(Qt::WA_TransparentForMouseEvents);
    return still;
}

QPushButton* flatButton(const QString& text, const QString& name) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    // The keys stay with the window, so Space steps the show rather than
    // pressing the button that was clicked last.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QString hoursMinutesSeconds(qint64 ms) {
    const qint64 seconds = ms / 1000;
    // In the locale's digits; the same as "%02d" in English and C.
    const QLocale locale;
    const QChar zero = locale.zeroDigit().at(0);
    return QStringLiteral("%L1:%L2:%L3")
        .arg(seconds / 3600, 2, 10, zero)
        .arg((seconds / 60) % 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

// The wall clock: 24-hour "HH:mm" in English and C, the locale's own short
// time elsewhere.
QString clockText(const QTime& time) {
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return time.toString(QStringLiteral("HH:mm"));
    return locale.toString(time, QLocale::ShortFormat);
}

} // namespace

PresenterView::PresenterView(ZarovUhow* show, PictureCache& pictures, QWidget* parent)
    : QWidget(parent), m_show(show) {
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("presenterView"));
    setWindowTitle(tr("Presenter View"));
    setFocusPolicy(Qt::StrongFocus);

    m_current = stillSlide(this, pictures, QStringLiteral("presenterCurrent"));
    m_next = stillSlide(this, pictures, QStringLiteral("presenterNext"));
    auto* end = new QLabel(tr("End of show"));
    end->setObjectName(QStringLiteral("presenterEnd"));
    end->setAlignment(Qt::AlignCenter);
    m_nextOrEnd = new QStackedWidget;
    m_nextOrEnd->addWidget(m_next);
    m_nextOrEnd->addWidget(end);

    m_shownState = new QLabel;
    m_shownState->setObjectName(QStringLiteral("presenterShownState"));
    m_notes = new QTextEdit;
    m_notes->setObjectName(QStringLiteral("presenterNotes"));
    m_notes->setReadOnly(true);
    m_notes->setFocusPolicy(Qt::NoFocus);
    m_notes->setPlaceholderText(tr("No notes for this slide"));
    setNotesPointSize(editorSetting(kNotesSizeKey, kDefaultNotesSize).toInt());

    m_position = new QLabel;
    m_position->setObjectName(QStringLiteral("presenterPosition"));
    m_elapsed = new QLabel;
    m_elapsed->setObjectName(QStringLiteral("presenterElapsed"));
    m_clock = new QLabel;
    m_clock->setObjectName(QStringLiteral("presenterClock"));
    QFont large = font();
    large.setPointSize(large.pointSize() * 2);
    for (QLabel* label : {m_position, m_elapsed, m_clock})
        label->setFont(large);
    m_pause = flatButton(tr("Pause"), QStringLiteral("presenterPause"));
    auto* reset = flatButton(tr("Reset"), QStringLiteral("presenterReset"));
    m_swap = flatButton(tr("Swap Screens"), QStringLiteral("presenterSwap"));
    auto* endShow = flatButton(tr("End Show"), QStringLiteral("presenterEndShow"));
    connect(m_pause, &QPushButton::clicked, this, &PresenterView::pauseOrResumeTimer);
    connect(reset, &QPushButton::clicked, this, &PresenterView::resetTimer);
    connect(m_swap, &QPushButton::clicked, this, [this] {
        if (swapScreens)
            swapScreens();
    });
    connect(endShow, &QPushButton::clicked, this, &QWidget::close);
    m_swap->hide();

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(tr("Next")));
    side->addWidget(m_nextOrEnd, 2);
    side->addWidget(m_notes, 3);
    auto* slides = new QHBoxLayout;
    auto* currentColumn = new QVBoxLayout;
    currentColumn->addWidget(m_current, 1);
    currentColumn->addWidget(m_shownState);
    slides->addLayout(currentColumn, 3);
    slides->addLayout(side, 2);
    auto* bar = new QHBoxLayout;
    bar->addWidget(m_position);
    bar->addStretch(1);
    bar->addWidget(m_elapsed);
    bar->addWidget(m_pause);
    bar->addWidget(reset);
    bar->addStretch(1);
    bar->addWidget(m_clock);
    bar->addSpacing(24);
    bar->addWidget(m_swap);
    bar->addWidget(endShow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(slides, 1);
    layout->addLayout(bar);

    m_ticker = new QTimer(this);
    m_ticker->setInterval(250);
    connect(m_ticker, &QTimer::timeout, this, &PresenterView::tick);
    m_ticker->start();
    m_running.start();

    // The show and this window end together, whichever goes first. A show
    // being destroyed is no longer one to close or to detach from.
    connect(show, &QObject::destroyed, this, [this] {
        m_show = nullptr;
        close();
    });
    show->slideShown = [this](int index) { follow(index); };
    follow(show->index);
    tick();
}

PresenterView::~PresenterView() {
    // A window deleted together with its parent gets no close event, so the show is detached and
    // closed here too. The callback goes first, so that closing the show cannot call follow on an
    // object being destroyed.
    if (m_show) {
        m_show->slideShown = nullptr;
        m_show->close();
    }
}

void PresenterView::offerSwap(bool offered) {
    m_swap->setVisible(offered);
}

int PresenterView::notesPointSize() const {
    return m_notes->font().pointSize();
}

void PresenterView::setNotesPointSize(int size) {
    QFont font = m_notes->font();
    font.setPointSize(std::clamp(size, kSmallestNotes, kLargestNotes));
    m_notes->setFont(font);
}

// Time from finished runs plus the run going on now: 40 s banked and 5 s running make 45 s.
// Whether m_running is valid is also the only record of running or paused.
qint64 PresenterView::elapsedMs() const {
    return m_banked + (m_running.isValid() ? m_running.elapsed() : 0);
}

void PresenterView::pauseOrResumeTimer() {
    if (m_running.isValid()) {
        m_banked += m_running.elapsed();
        m_running.invalidate();
        m_pause->setText(tr("Resume"));
    } else {
        m_running.start();
        m_pause->setText(tr("Pause"));
    }
    tick();
}

void PresenterView::resetTimer() {
    m_banked = 0;
    // A running timer starts again from zero; a paused one stays paused at zero, and its button
    // keeps saying Resume.
    if (m_running.isValid())
        m_running.start();
    tick();
}

void PresenterView::follow(int index) {
    if (!m_show)
        return;
    const QJsonArray& slides = m_show->zarovu;
    m_current->showSlide(slides.at(index).toObject(), index);
    if (index + 1 < slides.size()) {
        m_next->showSlide(slides.at(index + 1).toObject(), index + 1);
        m_nextOrEnd->setCurrentIndex(0);
    } else {
        m_nextOrEnd->setCurrentIndex(1);
    }
    m_notes->setPlainText(notesOf(slides.at(index).toObject()));
    m_position->setText(tr("Slide %1 of %2").arg(index + 1).arg(slides.size()));
    switch (m_show->blank()) {
    case ZarovUhow::Blank::Black:
        m_shownState->setText(tr("The audience sees a black screen"));
        break;
    case ZarovUhow::Blank::White:
        m_shownState->setText(tr("The audience sees a white screen"));
        break;
    case ZarovUhow::Blank::None:
        m_shownState->clear();
        break;
    }
}

void PresenterView::tick() {
    m_elapsed->setText(hoursMinutesSeconds(elapsedMs()));
    m_clock->setText(clockText(QTime::currentTime()));
}

void PresenterView::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    // On many keyboards plus is Shift with the equals key, so taking both lets Control with that
    // key enlarge the notes with or without Shift.
    if (control && (event->key() == Qt::Key_Equal || event->key() == Qt::Key_Plus)) {
        setNotesPointSize(notesPointSize() + kNotesStep);
    } else if (control && event->key() == Qt::Key_Minus) {
        setNotesPointSize(notesPointSize() - kNotesStep);
    } else {
        // Every other key is the show's, as if pressed there.
        if (m_show)
            QCoreApplication::sendEvent(m_show, event);
        // Leaves before the setting is written, so only the keys that change the notes size store
        // it.
        return;
    }
    // Reads the size back from the font, so the clamped value is stored: a step up from 96 stores
    // 96, not 98.
    setEditorSetting(kNotesSizeKey, notesPointSize());
}

void PresenterView::closeEvent(QCloseEvent* event) {
    m_ticker->stop();
    if (m_show) {
        // Detached before it is closed, so the show cannot call follow while this window is
        // closing. m_show stays set until the show is really destroyed.
        m_show->slideShown = nullptr;
        m_show->close();
    }
    QWidget::closeEvent(event);
}
