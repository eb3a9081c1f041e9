#include "window/notesdock.h"

#include "document/editorsettings.h"
#include "window/notespane.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QStyle>
#include <QToolButton>

namespace {

const QString kVisibleKey = QStringLiteral("notes/visible");
const QString kHeightKey = QStringLiteral("notes/height");

// Stores the dock's height, and that it is hidden when the user closes it.
class HeightKeeper : public QObject {
public:
    explicit HeightKeeper(QDockWidget& dock) : QObject(&dock), m_dock(dock) {
        dock.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_dock)
            return false;
        // The height is kept as the dock goes out of sight (with the window
        // or on its own), not on every step of a resize.
        if (event->type() == QEvent::Hide && m_dock.height() > 0)
            setEditorSetting(kHeightKey, m_dock.height());
        else if (event->type() == QEvent::Close)
            setEditorSetting(kVisibleKey, false);
        return false;
    }

private:
    QDockWidget& m_dock;
};

// The dock's title: its name, then actions as buttons and a close button.
QWidget* titleBar(QDockWidget* dock, const QList<QAction*>& actions) {
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(6, 2, 2, 2);
    layout->addWidget(new QLabel(dock->windowTitle()));
    layout->addStretch(1);
    for (QAction* action : actions) {
        auto* button = new QToolButton;
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        layout->addWidget(button);
    }
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("notesClose"));
    close->setIcon(dock->style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setToolTip(QCoreApplication::translate("NotesDock", "Hide the speaker notes"));
    close->setAutoRaise(true);
    QObject::connect(close, &QToolButton::clicked, dock, &QWidget::close);
    layout->addWidget(close);
    return bar;
}

} // namespace

QDockWidget* NotesDock::add(QMainWindow& window, Presentation& presentation,
                            const QList<QAction*>& titleActions) {
    auto* dock =
        new QDockWidget(QCoreApplication::translate("NotesDock", "Speaker Notes"), &window);
    dock->setObjectName(QStringLiteral("notesDock"));
    dock->setAllowedAreas(Qt::BottomDockWidgetArea);
    dock->setFeatures(QDockWidget::DockWidgetClosable);
    dock->setWidget(new NotesPane(presentation));
    dock->setTitleBarWidget(titleBar(dock, titleActions));
    // The slide list keeps its whole side (the left, the right in a
    // right-to-left language); the notes sit under the canvas only.
    if (window.isRightToLeft())
        window.setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    else
        window.setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);

    const int height = editorSetting(kHeightKey, kDefaultHeight).toInt();
    window.resizeDocks({dock}, {height > 0 ? height : kDefaultHeight}, Qt::Vertical);
    dock->setVisible(editorSetting(kVisibleKey, true).toBool());
    // Only what the user does is remembered: the window hiding its docks as
    // it closes is no choice of theirs.
    QObject::connect(dock->toggleViewAction(), &QAction::triggered, dock,
                     [](bool shown) { setEditorSetting(kVisibleKey, shown); });
    new HeightKeeper(*dock);
    return dock;
}
