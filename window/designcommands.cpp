#include "document/designcommands.h"

#include "document/editorsettings.h"
#include "document/themetext.h"
#include "show/presentershow.h"
#include "show/zarovushow.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>

void MainWindow::applyTheme(const QString& color) {
    QJsonArray edited = m_presentation.slides();
    DesignCommands::applyTheme(edited, color);
    QJsonObject next = m_presentation.deck();
    next.insert(QStringLiteral("zarovu"), edited);
    m_presentation.change(next);
    status->setText(tr("  Theme applied to all slides"));
}

void MainWindow::applyThemeColours() {
    QJsonArray edited = m_presentation.slides();
    if (ThemeText::applyThemeColours(edited) == 0) {
        status->setText(tr("  Text already has the theme colours"));
        return;
    }
    QJsonObject next = m_presentation.deck();
    next.insert(QStringLiteral("zarovu"), edited);
    m_presentation.change(next);
    status->setText(tr("  Theme colours applied to text"));
}

void MainWindow::setBackground(const QString& color) {
    withCur([&color](QJsonObject& slide) { slide.insert(QStringLiteral("bg"), color); });
    status->setText(tr("  Background set"));
}

void MainWindow::setTransition(const QString& name) {
    withCur([&name](QJsonObject& slide) { slide.insert(QStringLiteral("transition"), name); });
    status->setText(tr("  Transition: %1")
                        .arg(QCoreApplication::translate("Transition", name.toUtf8().constData())));
}

void MainWindow::showFromStart() {
    startShow(0);
}

void MainWindow::showFromCurrent() {
    startShow(m_presentation.currentSlide());
}

void MainWindow::startShow(int from) {
    // What is being typed on the canvas is shown as typed.
    canvas->commitText();
    if (presenterOnSecondScreen() && QGuiApplication::screens().size() >= 2)
        PresenterShow::start(this, pictures, m_presentation.slides(), from);
    else
        ZarovUhow::present(this, pictures, m_presentation.slides(), from);
}

// Opens the presenter view whatever the number of screens, from the current slide.
void MainWindow::startPresenterView() {
    canvas->commitText();
    PresenterShow::start(this, pictures, m_presentation.slides(), m_presentation.currentSlide());
}
