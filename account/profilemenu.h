#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>

class Account;
class QWidget;

// The account button in the main window's toolbar: a round badge with the
// user's initials on the accent colour, whose menu shows who is signed in and
// offers the account portal, the update check, the accent colours and
// sign-out. No instances.
class ProfileMenu {
    Q_DECLARE_TR_FUNCTIONS(ProfileMenu)

public:
public:
    ProfileMenu() = delete;

    struct NamedColour {
        const char* name;
        const char* colour;
    };

    // The accent swatches, left to right.
    static constexpr std::array<NamedColour, 7> kAccents{{
        {"Orange", "#C43E1C"},
        {"Blue", "#2F6FED"},
        {"Green", "#107C41"},
        {"Red", "#C62F22"},
        {"Purple", "#6D3BD1"},
        {"Teal", "#0F8F8F"},
        {"Slate", "#334155"},
    }};

    // Builds the button and its menu, applies the stored accent and asks the
    // service who is signed in; the answer fills the menu header and the
    // initials later. settingsApp names the settings store that keeps the
    // accent; appId and clientVersion are for the update check. "Sign out"
    // asks account to sign out; account must outlive the button.
    static QWidget* makeButton(QWidget* parent, Account& account, const QString& settingsApp,
                               const QString& appId, const QString& clientVersion);

    // The badge's initials for a name and e-mail address (see ::initialsOf).
    static QString initialsOf(QString name, const QString& email);
};
