#include "app/logindialog.h"

#include "document/account.h"
#include "document/serviceconnection.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kUnreachable = QStringLiteral("Can't reach the server. Check your connection.");
const QString kNoAnswer = QStringLiteral("The server didn't answer in time. Try again.");
} // namespace

LoginDialog::LoginDialog(Account& account, QWidget* parent) : QDialog(parent), account(account) {
    setWindowTitle(QStringLiteral("Sign in - Velmora Zarovu"));
    setMinimumWidth(380);

    auto* layout = new QVBoxLayout(this);
    auto* heading =
        new QLabel(QStringLiteral("<b style='font-size:16px;color:#C43E1C'>Velmora Zarovu</b><br>"
                                  "Sign in with your Orvane organization account"),
                   this);
    heading->setWordWrap(true);
    layout->addWidget(heading);

    emailEdit = new QLineEdit(this);
    emailEdit->setObjectName(QStringLiteral("email"));
    emailEdit->setPlaceholderText(QStringLiteral("Work email"));
    layout->addWidget(emailEdit);

    passwordEdit = new QLineEdit(this);
    passwordEdit->setObjectName(QStringLiteral("password"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setPlaceholderText(QStringLiteral("Password"));
    layout->addWidget(passwordEdit);

    errorLabel = new QLabel(this);
    errorLabel->setObjectName(QStringLiteral("error"));
    errorLabel->setStyleSheet(QStringLiteral("color:#c62828"));
    errorLabel->setWordWrap(true);
    layout->addWidget(errorLabel);

    signInButton = new QPushButton(QStringLiteral("Sign in"), this);
    signInButton->setObjectName(QStringLiteral("signIn"));
    signInButton->setStyleSheet(
        QStringLiteral("background:#C43E1C;color:white;padding:8px;font-weight:600;"));
    layout->addWidget(signInButton);

    // Return in either field presses the default button, and only that: a
    // line edit's returnPressed as well would send the password twice, each
    // a failed attempt when it is wrong.
    signInButton->setDefault(true);
    connect(signInButton, &QPushButton::clicked, this, &LoginDialog::doLogin);
    // Closing the dialog (Escape, its close button) while an attempt waits
    // ends that attempt, so the program can end as it does when idle.
    connect(this, &QDialog::rejected, this, [this] {
        if (pending)
            pending->cancel();
    });
}

LoginDialog::~LoginDialog() = default;

void LoginDialog::doLogin() {
    // Return in the password field while an attempt is out sends nothing more.
    if (pending)
        return;
    if (emailEdit->text().isEmpty() || passwordEdit->text().isEmpty()) {
        errorLabel->setText(QStringLiteral("Enter your email and password."));
        return;
    }
    signInButton->setEnabled(false);
    errorLabel->setText(QStringLiteral("Signing in..."));

    ServiceCall* call =
        account.requestToken(emailEdit->text().trimmed(), passwordEdit->text(), this);
    pending = call;

    // Wait in place; the call ends by itself within the connection's bound,
    // or at once when the dialog is closed meanwhile.
    ServiceReply answer;
    QEventLoop loop;
    connect(call, &ServiceCall::finished, &loop, [&](const ServiceReply& reply) {
        answer = reply;
        loop.quit();
    });
    loop.exec();
    pending = nullptr;
    if (answer.failure == ServiceReply::Failure::Cancelled)
        return; // the dialog was closed: it is already rejected

    if (answer.ok) {
        const QString token = answer.body.value(QStringLiteral("token")).toString();
        if (!token.isEmpty()) {
            account.signIn(token);
            accept();
            return;
        }
    }
    const QString detail = answer.body.value(QStringLiteral("detail")).toString();
    if (!detail.isEmpty())
        errorLabel->setText(detail);
    else if (answer.failure == ServiceReply::Failure::TimedOut)
        errorLabel->setText(kNoAnswer);
    else
        errorLabel->setText(kUnreachable);
    signInButton->setEnabled(true);
}
