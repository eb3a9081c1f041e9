#pragma once

#include <QCoreApplication>
#include <QString>

class Account;
class QWidget;

// "Check for updates": asks the service which client version is current,
// says whether this one is, and on the user's word opens the download in the
// browser. Every message box has parent as its parent, and the replies are
// handled only while parent lives; account must outlive parent. No
// instances.
class UpdateCheck {
    Q_DECLARE_TR_FUNCTIONS(UpdateCheck)

public:
public:
    UpdateCheck() = delete;

    static void start(QWidget* parent, Account& account, const QString& appId,
                      const QString& clientVersion);

private:
    static void askForDownload(QWidget* parent, Account& account, const QString& appId);
};
