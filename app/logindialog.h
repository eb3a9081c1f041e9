#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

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
};
