#include "app/logindialog.h"

#include "app/credentialstore.h"
#include "app/session.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kUnreachable = QStringLiteral("Can't reach the server. Check your connection.");
}

LoginDialog::LoginDialog(QWidget* parent) : QDialog(parent) {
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
    emailEdit->setPlaceholderText(QStringLiteral("Work email"));
    layout->addWidget(emailEdit);

    passwordEdit = new QLineEdit(this);
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setPlaceholderText(QStringLiteral("Password"));
    layout->addWidget(passwordEdit);

    errorLabel = new QLabel(this);
    errorLabel->setStyleSheet(QStringLiteral("color:#c62828"));
    errorLabel->setWordWrap(true);
    layout->addWidget(errorLabel);

    signInButton = new QPushButton(QStringLiteral("Sign in"), this);
    signInButton->setStyleSheet(
        QStringLiteral("background:#C43E1C;color:white;padding:8px;font-weight:600;"));
    layout->addWidget(signInButton);

    connect(signInButton, &QPushButton::clicked, this, &LoginDialog::doLogin);
    connect(passwordEdit, &QLineEdit::returnPressed, this, &LoginDialog::doLogin);
}

LoginDialog::~LoginDialog() = default;

void LoginDialog::doLogin() {
    if (emailEdit->text().isEmpty() || passwordEdit->text().isEmpty()) {
        errorLabel->setText(QStringLiteral("Enter your email and password."));
        return;
    }
    signInButton->setEnabled(false);
    errorLabel->setText(QStringLiteral("Signing in..."));

    QNetworkAccessManager net;
    QNetworkRequest req(serviceUrl(Session::apiBase(), QStringLiteral("/api/auth/native-login")));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QJsonObject body{{QStringLiteral("email"), emailEdit->text().trimmed()},
                           {QStringLiteral("password"), passwordEdit->text()}};
    QNetworkReply* reply = net.post(req, QJsonDocument(body).toJson(QJsonDocument::Indented));

    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();

    const QByteArray data = reply->readAll();
    const QNetworkReply::NetworkError error = reply->error();
    reply->deleteLater();
    const QJsonObject answer = QJsonDocument::fromJson(data).object();

    if (error == QNetworkReply::NoError) {
        const QString token = answer.value(QStringLiteral("token")).toString();
        if (!token.isEmpty()) {
            Session::token = token;
            CredentialStore::writeToken(token);
            accept();
            return;
        }
    }
    const QString detail = answer.value(QStringLiteral("detail")).toString();
    errorLabel->setText(detail.isEmpty() ? kUnreachable : detail);
    signInButton->setEnabled(true);
}
