#pragma once

#include <QDialog>
#include <QPointer>

class Account;
class QLabel;
class QLineEdit;
class QPushButton;
class ServiceCall;

// Exchanges a work e-mail and password for a bearer token. Accepted means
// the account (and its credential store, when there is one) holds it.
class LoginDialog : public QDialog {
public:
    LoginDialog(Account& account, QWidget* parent);
    ~LoginDialog() override;

    // One sign-in attempt; waits for the service in place.
    void doLogin();

private:
    Account& account;
    QLineEdit* emailEdit;
    QLineEdit* passwordEdit;
    QLabel* errorLabel;
    QPushButton* signInButton;
    QPointer<ServiceCall> pending; // the attempt being waited for
};
