#include "app/startup.h"

#include "app/keyringsession.h"

#include "document/account.h"
#include "document/credentialstore.h"
#include "document/editorsettings.h"
#include "document/serviceconnection.h"
#include "document/startuptrace.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QUrl>
#include <memory>

void readStoredToken(CredentialStore& store, QObject* context,
                     std::function<void(const QString&)> done) {
    store.readToken(context, [&store, context,
                              done = std::move(done)](const CredentialStore::ReadResult& stored) {
        if (stored.status == CredentialStore::Status::Ok && !stored.token.isEmpty()) {
            done(stored.token);
            return;
        }
        const QString legacy = editorSetting(kLegacyTokenKey).toString();
        if (legacy.isEmpty()) {
            done({});
            return;
        }
        store.writeToken(legacy, context, [legacy, done](bool written) {
            // Without a credential store the key stays where it was: removing
            // it would sign the user out for good.
            if (written)
                removeEditorSetting(kLegacyTokenKey);
            done(legacy);
        });
    });
}

void traceWindowStartup(MainWindow& window) {
    if (!StartupTrace::enabled())
        return;
    // Connected after the window's own handlers, so a milestone is marked
    // once the window has applied what the reply brought.
    QObject::connect(window.documents, &DocumentClient::listed, &window,
                     [] { StartupTrace::mark("list answered"); });
    auto shown = std::make_shared<bool>(false);
    const auto answered = [shown, &window] {
        StartupTrace::mark("open answered");
        *shown = true;
        // A new presentation is drawn before the service answers its
        // creation: the canvas paints again, to mark it shown once answered.
        window.canvas->viewport()->update();
    };
    QObject::connect(window.documents, &DocumentClient::opened, &window, answered);
    QObject::connect(window.documents, &DocumentClient::created, &window, answered);
    QObject::connect(window.canvas, &CanvasView::painted, &window, [shown] {
        if (*shown)
            StartupTrace::mark("first slide painted");
    });
}

void warmUp(const Account& account) {
    QFontDatabase::families();
    QFontMetrics(QApplication::font()).height();
    QApplication::style();
    const QUrl base(account.base());
    QNetworkAccessManager* net = account.connection().manager();
    if (base.scheme() == QLatin1String("https"))
        net->connectToHostEncrypted(base.host(), quint16(base.port(443)));
    else if (base.scheme() == QLatin1String("http"))
        net->connectToHost(base.host(), quint16(base.port(80)));
}

TokenReader::TokenReader(CredentialStore& store) {
    // The store's session, opened since the process began, is used rather
    // than a second one opened beside it.
    waitForKeyringSession(kEarlySessionWaitMs);
    readStoredToken(store, &m_context, [this](const QString& token) {
        m_token = token;
        m_answered = true;
        StartupTrace::mark("credential store answered");
    });
}

void returnToSignInWhenSessionEnds(MainWindow& window, Account& account) {
    QObject::connect(&account.connection(), &ServiceConnection::sessionEnded, &window,
                     [&window, &account] {
                         window.keepEditsForRecovery();
                         account.signOut();
                     });
}

void restartWhenSignedOut(Account& account) {
    QObject::connect(&account, &Account::signedOut, &account, [] {
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
        QCoreApplication::quit();
    });
}
