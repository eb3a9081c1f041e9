#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>

class Account;
class QLabel;
class QLineEdit;
class QPushButton;
class ServiceCall;
struct ServiceReply;

// Exchanges a work e-mail and password for a bearer token. Accepted means
// the account (and its credential store, when there is one) holds it.
class LoginDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(LoginDialog)

public:
public:
    LoginDialog(Account& account, QWidget* parent);
    ~LoginDialog() override;

    // Starts one sign-in attempt and returns at once. The dialog is
    // accepted once the service has given a token and the credential store
    // has answered; on a failure it shows why and is ready for another try.
    void doLogin();

private:
    void onAnswered(const ServiceReply& answer);

    Account& account;
    QLineEdit* emailEdit;
    QLineEdit* passwordEdit;
    QLabel* errorLabel;
    QPushButton* signInButton;
    QPointer<ServiceCall> pending; // the request of the attempt under way
    bool attempting = false;       // from the click to the attempt's outcome
};
