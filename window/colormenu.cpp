#include "document/colourchoices.h"
#include "document/deckreader.h"
#include "document/formatcommands.h"

#include "window/mainwindow.h"

#include <QAction>
#include <QColorDialog>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

// The "Color" button's drop-down: a colour chosen by name or from the colour
// dialog, written where the button's cycle writes its colour. The cycle's
// place stays where it was.

namespace {

// A square of color, outlined so that white shows on a white menu.
QIcon swatch(const QString& color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor::fromString(color));
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x88, 0x88, 0x88));
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

void MainWindow::applyColor(const QString& color) {
    withSelection([&color](QJsonObject& element) { FormatCommands::applyColor(element, color); });
    status->setText(tr("  Color %1").arg(color));
}

void MainWindow::chooseColor() {
    // The dialog starts from the colour the element has where the choice goes.
    QColor current = Qt::black;
    const int selEl = m_presentation.selectedElement();
    if (selEl >= 0) {
        const QJsonObject slide =
            m_presentation.slides().at(m_presentation.currentSlide()).toObject();
        const ElementFields el =
            readElement(slide.value(QLatin1String("elements")).toArray().at(selEl).toObject());
        current = QColor::fromString(el.type == QLatin1String("shape") ? el.fill : el.color);
    }
    // Modal to the window; the choice comes back as a signal and is a
    // command of its own (nothing is applied when the dialog is cancelled).
    auto* dialog = new QColorDialog(current, this);
    dialog->setWindowTitle(tr("More Colours"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QColorDialog::colorSelected, this, [this](const QColor& chosen) {
        if (chosen.isValid())
            runCommand([this, &chosen] { applyColor(chosen.name()); });
    });
    dialog->open();
}

QMenu* MainWindow::buildColorMenu(QWidget* parent) {
    return buildColorMenu(parent, [this](const QString& color) {
        runCommand([this, &color] { applyColor(color); });
    });
}

QMenu* MainWindow::buildColorMenu(QWidget* parent,
                                  const std::function<void(const QString&)>& choose) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("colorMenu"));
    const auto addColours = [this, menu, choose](const QString& section,
                                                 const QList<ColourChoices::Named>& colours) {
        menu->addSection(section);
        for (const ColourChoices::Named& c : colours) {
            QAction* action = menu->addAction(swatch(c.color), c.name);
            action->setToolTip(c.color);
            connect(action, &QAction::triggered, this,
                    [choose, color = c.color] { choose(color); });
        }
    };
    addColours(tr("Colours"), ColourChoices::cycle());
    addColours(tr("Theme colours"), ColourChoices::themes());
    menu->addSeparator();
    QAction* more = menu->addAction(tr("More colours…"));
    connect(more, &QAction::triggered, this, command(&MainWindow::chooseColor));
    menu->addSeparator();
    menu->addAction(editorActions.applyThemeColours);
    return menu;
}
