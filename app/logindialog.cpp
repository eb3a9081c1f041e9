#include "app/logindialog.h"

#include "document/account.h"
#include "document/serviceconnection.h"

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char* const kUnreachable =
    QT_TRANSLATE_NOOP("LoginDialog", "Can't reach the server. Check your connection.");
const char* const kNoAnswer =
    QT_TRANSLATE_NOOP("LoginDialog", "The server didn't answer in time. Try again.");
} // namespace

LoginDialog::LoginDialog(Account& account, QWidget* parent) : QDialog(parent), account(account) {
    setWindowTitle(tr("Sign in - Velmora Zarovu"));
    setMinimumWidth(380);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(
        QStringLiteral("<b style='font-size:16px;color:#C43E1C'>Velmora Zarovu</b><br>") %
            tr("Sign in with your Orvane organization account"),
        this);
    heading->setWordWrap(true);
    layout->addWidget(heading);

    emailEdit = new QLineEdit(this);
    emailEdit->setObjectName(QStringLiteral("email"));
    emailEdit->setPlaceholderText(tr("Work email"));
    layout->addWidget(emailEdit);

    passwordEdit = new QLineEdit(this);
    passwordEdit->setObjectName(QStringLiteral("password"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setPlaceholderText(tr("Password"));
    layout->addWidget(passwordEdit);

    errorLabel = new QLabel(this);
    errorLabel->setObjectName(QStringLiteral("error"));
    errorLabel->setStyleSheet(QStringLiteral("color:#c62828"));
    errorLabel->setWordWrap(true);
    layout->addWidget(errorLabel);

    signInButton = new QPushButton(tr("Sign in"), this);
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
        attempting = false;
        if (pending)
            pending->cancel();
    });
}

LoginDialog::~LoginDialog() = default;

void LoginDialog::doLogin() {
    // Return in the password field while an attempt is out sends nothing more.
    if (attempting)
        return;
    if (emailEdit->text().isEmpty() || passwordEdit->text().isEmpty()) {
        errorLabel->setText(tr("Enter your email and password."));
        return;
    }
    attempting = true;
    signInButton->setEnabled(false);
    errorLabel->setText(tr("Signing in..."));

    // The call ends by itself within the connection's bound, or at once when
    // the dialog is closed meanwhile; the dialog stays responsive throughout.
    pending = account.requestToken(emailEdit->text().trimmed(), passwordEdit->text(), this);
    connect(pending, &ServiceCall::finished, this, &LoginDialog::onAnswered);
}

void LoginDialog::onAnswered(const ServiceReply& answer) {
    pending = nullptr;
    if (answer.failure == ServiceReply::Failure::Cancelled) {
        attempting = false; // the dialog was closed: it is already rejected
        return;
    }

    if (answer.ok) {
        const QString token = answer.body.value(QStringLiteral("token")).toString();
        if (!token.isEmpty()) {
            // Accepted once the credential store has answered, so a next
            // start finds the token there. Without a store the account alone
            // holds it. A dialog closed meanwhile stays rejected.
            account.signIn(token, this, [this](bool) {
                if (!attempting)
                    return;
                attempting = false;
                accept();
            });
            return;
        }
    }
    const QString detail = answer.body.value(QStringLiteral("detail")).toString();
    if (!detail.isEmpty())
        errorLabel->setText(detail);
    else if (answer.failure == ServiceReply::Failure::TimedOut)
        errorLabel->setText(tr(kNoAnswer));
    else
        errorLabel->setText(tr(kUnreachable));
    signInButton->setEnabled(true);
    attempting = false;
}
