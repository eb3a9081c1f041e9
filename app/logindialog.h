#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class ServiceCall;

// Exchanges a work e-mail and password for a bearer token. Accepted means
// Session::token (and the credential store, when there is one) holds it.
class LoginDialog : public QDialog {
public:
    explicit LoginDialog(QWidget* parent);
    ~LoginDialog() override;

    // One sign-in attempt; waits for the service in place.
    void doLogin();

private:
    QLineEdit* emailEdit;
    QLineEdit* passwordEdit;
    QLabel* errorLabel;
    QPushButton* signInButton;
    QPointer<ServiceCall> pending; // the attempt being waited for
};
