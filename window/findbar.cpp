#include "window/findbar.h"

#include "document/presentation.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"
#include "window/notespane.h"
#include "window/textboxeditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPushButton* button(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    // Clicking one leaves the focus in the field typed in.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// Between the bar and the canvas's edges, in pixels.
constexpr int kMargin = 8;

bool isReturn(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

FindBar::FindBar(MainWindow& window)
    : QFrame(window.canvas), m_window(window), m_finder(window.presentation()) {
    setObjectName(QStringLiteral("findBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);

    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("findField"));
    m_find->setPlaceholderText(tr("Find"));
    m_find->setAccessibleName(tr("Find"));
    m_find->setClearButtonEnabled(true);
    m_replace = new QLineEdit(this);
    m_replace->setObjectName(QStringLiteral("replaceField"));
    m_replace->setPlaceholderText(tr("Replace with"));
    m_replace->setAccessibleName(tr("Replace with"));
    m_matchCase = new QCheckBox(tr("Match case"), this);
    m_matchCase->setObjectName(QStringLiteral("matchCase"));
    m_wholeWords = new QCheckBox(tr("Whole words"), this);
    m_wholeWords->setObjectName(QStringLiteral("wholeWords"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("findStatus"));
    m_status->setMinimumWidth(90);
    QPushButton* previousButton = button(tr("Previous"), QStringLiteral("findPrevious"), this);
    previousButton->setToolTip(tr("Previous match (Shift+Return)"));
    QPushButton* nextButton = button(tr("Next"), QStringLiteral("findNext"), this);
    nextButton->setToolTip(tr("Next match (Return)"));
    m_replaceOne = button(tr("Replace"), QStringLiteral("replaceOne"), this);
    m_replaceAll = button(tr("Replace All"), QStringLiteral("replaceAll"), this);
    auto* closeButton = new QToolButton(this);
    closeButton->setObjectName(QStringLiteral("closeFind"));
    closeButton->setText(QStringLiteral("\u00d7"));
    closeButton->setToolTip(tr("Close (Escape)"));
    closeButton->setAccessibleName(tr("Close"));
    closeButton->setAutoRaise(true);

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(m_find, 1);
    findRow->addWidget(previousButton);
    findRow->addWidget(nextButton);
    findRow->addWidget(m_matchCase);
    findRow->addWidget(m_wholeWords);
    findRow->addWidget(m_status);
    findRow->addWidget(closeButton);
    m_replaceRow = new QWidget(this);
    auto* replaceRow = new QHBoxLayout(m_replaceRow);
    replaceRow->setContentsMargins(0, 0, 0, 0);
    replaceRow->addWidget(m_replace, 1);
    replaceRow->addWidget(m_replaceOne);
    replaceRow->addWidget(m_replaceAll);
    replaceRow->addStretch(0);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(6, 4, 6, 4);
    rows->setSpacing(4);
    rows->addLayout(findRow);
    rows->addWidget(m_replaceRow);

    m_find->installEventFilter(this);
    m_replace->installEventFilter(this);
    connect(m_find, &QLineEdit::textChanged, this, &FindBar::search);
    connect(m_matchCase, &QCheckBox::toggled, this, &FindBar::search);
    connect(m_wholeWords, &QCheckBox::toggled, this, &FindBar::search);
    connect(previousButton, &QPushButton::clicked, this, &FindBar::previous);
    connect(nextButton, &QPushButton::clicked, this, &FindBar::next);
    connect(m_replaceOne, &QPushButton::clicked, this, &FindBar::replaceCurrent);
    connect(m_replaceAll, &QPushButton::clicked, this, &FindBar::replaceAll);
    connect(closeButton, &QToolButton::clicked, this, &FindBar::close);
    connect(&m_finder, &TextFinder::matchesChanged, this, &FindBar::showStatus);
    connect(&window.presentation(), &Presentation::readOnlyChanged, this, &FindBar::showStatus);
    connect(&m_finder, &TextFinder::currentChanged, this, [this] {
        showStatus();
        if (!m_stepping)
            showCurrent();
    });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { followFocus(now); });
    window.canvas->installEventFilter(this);
    hide();
}

void FindBar::place() {
    // At the canvas's top right corner, over the slide's margin as far as
    // the canvas is wide enough.
    QWidget* canvas = parentWidget();
    const int width = std::min(std::max(sizeHint().width(), 520), canvas->width() - 2 * kMargin);
    setGeometry(canvas->width() - width - kMargin, kMargin, width, sizeHint().height());
    raise();
}

void FindBar::open(bool replacing) {
    m_replaceRow->setVisible(replacing);
    show();
    place();
    // A selection in the text box being typed in is what the user looks for.
    if (QTextEdit* editor = m_window.canvas->textEditor()) {
        const QString selected = editor->textCursor().selectedText();
        if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator) &&
            selected != editor->toPlainText())
            m_find->setText(selected);
    }
    search();
    m_find->setFocus(Qt::ShortcutFocusReason);
    m_find->selectAll();
}

void FindBar::close() {
    // The text box showing the match stays open to be typed in. The focus
    // goes there before the bar hides, which would hand it on to the next
    // widget in the window.
    m_openedBox = false;
    if (QTextEdit* editor = m_window.canvas->textEditor())
        editor->setFocus(Qt::OtherFocusReason);
    else
        m_window.canvas->setFocus(Qt::OtherFocusReason);
    hide();
    // A closed bar does not search the Deck again after every edit.
    m_finder.setQuery(QString(), {});
}

QString FindBar::statusText() const {
    return m_status->text();
}

void FindBar::search() {
    m_replacedText.clear();
    m_finder.setQuery(m_find->text(), {m_matchCase->isChecked(), m_wholeWords->isChecked()});
}

void FindBar::showStatus() {
    const qsizetype count = m_finder.matches().size();
    QString text;
    if (!m_replacedText.isEmpty())
        text = m_replacedText;
    else if (m_find->text().isEmpty())
        text.clear();
    else if (count == 0)
        text = tr("No matches");
    else if (m_finder.current() >= 0)
        text = tr("%1 of %2").arg(m_finder.current() + 1).arg(count);
    else if (count == 1)
        text = tr("1 match");
    else
        text = tr("%1 matches").arg(count);
    m_status->setText(text);
    // Nothing is replaced in a presentation shared to view only.
    const bool editable = !m_window.presentation().isReadOnly();
    m_replaceOne->setEnabled(count > 0 && editable);
    m_replaceAll->setEnabled(count > 0 && editable);
}

void FindBar::next() {
    closeShownBox();
    m_finder.next();
}

void FindBar::previous() {
    closeShownBox();
    m_finder.previous();
}

void FindBar::replaceCurrent() {
    closeShownBox();
    // The first press shows what the second replaces.
    if (m_finder.current() < 0) {
        m_finder.next();
        return;
    }
    m_window.runCommand([this] {
        m_stepping = true;
        m_finder.replaceCurrent(m_replace->text());
        m_stepping = false;
    });
    showCurrent();
}

void FindBar::replaceAll() {
    closeShownBox();
    int count = 0;
    m_window.runCommand([this, &count] { count = m_finder.replaceAll(m_replace->text()); });
    m_replacedText = count == 1 ? tr("1 replaced") : tr("%1 replaced").arg(count);
    showStatus();
}

void FindBar::showCurrent() {
    const std::optional<TextMatch> match = m_finder.currentMatch();
    if (!match)
        return;
    QTextCursor cursor;
    if (match->inNotes()) {
        auto* notes = m_window.findChild<NotesPane*>();
        if (!notes)
            return;
        // A match in hidden notes is shown where it can be seen.
        if (auto* dock = m_window.findChild<QDockWidget*>(QStringLiteral("notesDock"));
            dock && dock->isHidden())
            dock->show();
        const int end = notes->document()->characterCount() - 1;
        cursor = QTextCursor(notes->document());
        cursor.setPosition(std::min(match->offset, end));
        cursor.setPosition(std::min(match->offset + match->length, end), QTextCursor::KeepAnchor);
        notes->setTextCursor(cursor);
        notes->ensureCursorVisible();
        return;
    }
    CanvasView& canvas = *m_window.canvas;
    const Presentation& presentation = m_window.presentation();
    // A text box open for typing shows only a match of its own.
    if (canvas.isEditingText() && (presentation.currentSlide() != match->slide ||
                                   presentation.selectedElement() != match->element))
        return;
    if (!canvas.isEditingText()) {
        if (!canvas.editText())
            return;
        m_openedBox = true;
    }
    QTextEdit* editor = canvas.textEditor();
    const int end = editor->document()->characterCount() - 1;
    cursor = QTextCursor(editor->document());
    cursor.setPosition(std::min(match->offset, end));
    cursor.setPosition(std::min(match->offset + match->length, end), QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    // The text box keeps showing the match while the user goes on typing
    // in the bar: the bar takes the focus back as a popup would, which the
    // text box does not take for the end of its editing.
    if (isVisible())
        m_find->setFocus(Qt::PopupFocusReason);
}

void FindBar::closeShownBox() {
    if (m_window.canvas->isEditingText())
        m_window.canvas->commitText();
    m_openedBox = false;
}

void FindBar::followFocus(QWidget* now) {
    // The text box opened to show a match closes, as typed, once the user
    // goes somewhere other than the bar or that text box.
    if (!m_openedBox || !now || isAncestorOf(now))
        return;
    QTextEdit* editor = m_window.canvas->textEditor();
    if (editor && (now == editor || editor->isAncestorOf(now)))
        return;
    closeShownBox();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize && isVisible())
        place();
    if (event->type() == QEvent::KeyPress && (watched == m_find || watched == m_replace)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if (isReturn(key)) {
            if (watched == m_replace)
                replaceCurrent();
            else if (key->modifiers() & Qt::ShiftModifier)
                previous();
            else
                next();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
