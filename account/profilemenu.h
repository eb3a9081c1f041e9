#pragma once

#include <QString>

class QWidget;

// The account button in the main window's toolbar. No instances.
class ProfileMenu {
public:
    ProfileMenu() = delete;

    static QWidget* makeButton(QWidget* parent, const QString& settingsApp, const QString& appId,
                               const QString& clientVersion);
};
