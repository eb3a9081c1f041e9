#include "window/languagemenu.h"

#include "document/presentation.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QToolButton>

namespace {

const QString kLanguage = QStringLiteral("language");

void choose(Presentation& presentation, const QString& tag) {
    QJsonObject next = presentation.deck();
    if (tag.isEmpty())
        next.remove(kLanguage);
    else
        next.insert(kLanguage, tag);
    presentation.change(next);
}

void fill(QMenu* menu, Presentation& presentation, const QList<Dictionary>& installed) {
    menu->clear();
    const QString current = presentation.deck().value(kLanguage).toString().trimmed();
    auto* group = new QActionGroup(menu);
    const auto add = [&](const QString& text, const QString& tag) {
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(tag == current);
        action->setData(tag);
        // A presentation shared to view only keeps its language.
        action->setEnabled(!presentation.isReadOnly());
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu,
                         [&presentation, tag] { choose(presentation, tag); });
    };
    add(QCoreApplication::translate("LanguageMenu", "Desktop language"), QString());
    menu->addSeparator();
    if (installed.isEmpty())
        menu->addAction(QCoreApplication::translate("LanguageMenu", "No dictionaries installed"))
            ->setEnabled(false);
    for (const Dictionary& d : installed)
        add(LanguageMenu::nameOf(d.tag), d.tag);
    // A language the Deck names that has no dictionary here stays shown.
    if (!current.isEmpty() && !group->checkedAction())
        add(LanguageMenu::nameOf(current), current);
}

} // namespace

QString LanguageMenu::nameOf(const QString& tag) {
    const QLocale locale(tag);
    if (locale.language() == QLocale::C || tag.isEmpty())
        return tag;
    // Each language in its own words, as a speaker of it looks for it
    // whatever language the editor speaks.
    const QString language = locale.nativeLanguageName();
    // Only a tag that names a region gets one: "fr" is French alone.
    if (!tag.contains(QLatin1Char('-')) && !tag.contains(QLatin1Char('_')))
        return language;
    return QStringLiteral("%1 (%2)").arg(language, locale.nativeTerritoryName());
}

QMenu* LanguageMenu::make(Presentation& presentation, const QList<Dictionary>& installed,
                          QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("languageMenu"));
    fill(menu, presentation, installed);
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [menu, &presentation, installed] { fill(menu, presentation, installed); });
    return menu;
}

QToolButton* LanguageMenu::makeButton(Presentation& presentation,
                                      const QList<Dictionary>& installed) {
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("language"));
    button->setToolTip(QCoreApplication::translate(
        "LanguageMenu", "The language the presentation is written in, for spelling"));
    button->setAccessibleName(QCoreApplication::translate("LanguageMenu", "Language"));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(true);
    button->setMenu(make(presentation, installed, button));
    const auto showName = [button, &presentation] {
        const QString tag = presentation.deck().value(kLanguage).toString().trimmed();
        button->setText(tag.isEmpty()
                            ? QCoreApplication::translate("LanguageMenu", "Desktop language")
                            : nameOf(tag));
    };
    QObject::connect(&presentation, &Presentation::deckChanged, button, showName);
    showName();
    return button;
}
