#include "account/profilemenu.h"

#include <QToolButton>

QWidget* ProfileMenu::makeButton(QWidget* parent, const QString& settingsApp, const QString& appId,
                                 const QString& clientVersion) {
    // The menu, initials and accent arrive with the account work.
    Q_UNUSED(settingsApp);
    Q_UNUSED(appId);
    Q_UNUSED(clientVersion);
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("U"));
    button->setToolTip(QStringLiteral("Account"));
    return button;
}
