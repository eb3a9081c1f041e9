#include "document/textformatting.h"

#include "window/canvasview.h"
#include "window/editoractions.h"
#include "window/mainwindow.h"
#include "window/textboxeditor.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>

// The formatting bar's commands. While text is typed they act on the editor
// without committing it; otherwise on the selected text boxes, one undo step.

using TextFormatting::Change;

namespace {

QAction* textAction(MainWindow& window, const QString& caption, const QString& tip,
                    const char* name, const Change& change, QList<QKeySequence> keys = {}) {
    auto* action = new QAction(caption, &window);
    action->setToolTip(tip);
    action->setObjectName(QLatin1String(name));
    // The canvas's keys: the editor inside it takes them first while typing.
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, change] { window.formatText(change); });
    return action;
}

QAction* checkable(QAction* action) {
    action->setCheckable(true);
    return action;
}

} // namespace

void makeTextActions(MainWindow& window, EditorActions& a) {
    using K = Change::Kind;
    const auto ctrl = [](Qt::Key key) { return QList<QKeySequence>{QKeySequence(Qt::CTRL | key)}; };
    // Shift with 8 or 7 types "*" or "&" on many keyboards: both are taken.
    const auto ctrlShift = [](Qt::Key digit, Qt::Key shifted) {
        return QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | digit),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | shifted)};
    };
    a.textBold = checkable(textAction(window, QCoreApplication::translate("TextActions", "B"),
                                      QCoreApplication::translate("TextActions", "Bold (Ctrl+B)"),
                                      "textBold", {K::Bold}, ctrl(Qt::Key_B)));
    a.textItalic =
        checkable(textAction(window, QCoreApplication::translate("TextActions", "I"),
                             QCoreApplication::translate("TextActions", "Italic (Ctrl+I)"),
                             "textItalic", {K::Italic}, ctrl(Qt::Key_I)));
    a.textUnderline =
        checkable(textAction(window, QCoreApplication::translate("TextActions", "U"),
                             QCoreApplication::translate("TextActions", "Underline (Ctrl+U)"),
                             "textUnderline", {K::Underline}, ctrl(Qt::Key_U)));
    a.textStrike = checkable(textAction(window, QCoreApplication::translate("TextActions", "S"),
                                        QCoreApplication::translate("TextActions", "Strikethrough"),
                                        "textStrike", {K::Strike}));
    a.bullets =
        checkable(textAction(window, QCoreApplication::translate("TextActions", "Bullets"),
                             QCoreApplication::translate("TextActions", "Bullets (Ctrl+Shift+8)"),
                             "bullets", {K::Bullets}, ctrlShift(Qt::Key_8, Qt::Key_Asterisk)));
    a.numbering =
        checkable(textAction(window, QCoreApplication::translate("TextActions", "Numbering"),
                             QCoreApplication::translate("TextActions", "Numbering (Ctrl+Shift+7)"),
                             "numbering", {K::Numbering}, ctrlShift(Qt::Key_7, Qt::Key_Ampersand)));
    a.decreaseIndent =
        textAction(window, QCoreApplication::translate("TextActions", "Decrease indent"),
                   QCoreApplication::translate("TextActions", "Decrease indent (Shift+Tab)"),
                   "decreaseIndent", {K::Outdent});
    a.increaseIndent =
        textAction(window, QCoreApplication::translate("TextActions", "Increase indent"),
                   QCoreApplication::translate("TextActions", "Increase indent (Tab)"),
                   "increaseIndent", {K::Indent});
    auto* aligns = new QActionGroup(&window);
    const auto align = [&](const QString& caption, const QString& tip, const char* name,
                           const char* value, Qt::Key key) {
        QAction* action = checkable(
            textAction(window, caption, tip, name, {K::Align, QLatin1String(value)}, ctrl(key)));
        aligns->addAction(action);
        return action;
    };
    a.alignLeft = align(QCoreApplication::translate("TextActions", "Left"),
                        QCoreApplication::translate("TextActions", "Align left (Ctrl+L)"),
                        "alignLeft", "left", Qt::Key_L);
    a.alignCenter = align(QCoreApplication::translate("TextActions", "Center"),
                          QCoreApplication::translate("TextActions", "Center (Ctrl+E)"),
                          "alignCenter", "center", Qt::Key_E);
    a.alignRight = align(QCoreApplication::translate("TextActions", "Right"),
                         QCoreApplication::translate("TextActions", "Align right (Ctrl+R)"),
                         "alignRight", "right", Qt::Key_R);
    a.alignJustify = align(QCoreApplication::translate("TextActions", "Justify"),
                           QCoreApplication::translate("TextActions", "Justify (Ctrl+J)"),
                           "alignJustify", "justify", Qt::Key_J);
    auto* spacings = new QActionGroup(&window);
    for (const char* spacing : {"1.0", "1.15", "1.5", "2.0"}) {
        const QString caption = QLatin1String(spacing);
        QAction* action = checkable(
            textAction(window, caption, QCoreApplication::translate("TextActions", "Line spacing"),
                       QByteArray("lineSpacing" + QByteArray(spacing)).constData(),
                       {K::LineSpacing, {}, caption.toDouble()}));
        spacings->addAction(action);
        a.lineSpacings.append(action);
    }
    a.shrinkOnOverflow = checkable(
        textAction(window, QCoreApplication::translate("TextActions", "Shrink text on overflow"),
                   QCoreApplication::translate("TextActions", "Shrink text on overflow"),
                   "shrinkOnOverflow", {K::Shrink}));
}

QList<QAction*> EditorActions::textGroup() const {
    QList<QAction*> out{textBold,   textItalic,     textUnderline,   textStrike, bullets,
                        numbering,  decreaseIndent, increaseIndent,  alignLeft,  alignCenter,
                        alignRight, alignJustify,   shrinkOnOverflow};
    out << lineSpacings;
    return out;
}

void MainWindow::formatText(const Change& change) {
    TextBoxEditor* editor = canvas->textEditor();
    const bool boxWide =
        change.kind == Change::Kind::LineSpacing || change.kind == Change::Kind::Shrink;
    if (editor && !boxWide) {
        editor->applyChange(change);
        return;
    }
    // A checkable action shows what it did once the bar follows the
    // selection again; the shrink command sets what its box now shows.
    Change boxChange = change;
    if (change.kind == Change::Kind::Shrink)
        boxChange.number = editorActions.shrinkOnOverflow->isChecked() ? 1 : 0;
    if (change.kind == Change::Kind::Bold) {
        runCommand([this] { toggleBold(); });
        return;
    }
    runCommand([this, &boxChange] {
        withSelection([&boxChange](QJsonObject& element) {
            if (element.value(QLatin1String("type")).toString() == QLatin1String("text"))
                TextFormatting::applyToBox(element, boxChange);
        });
    });
}
