#include "app/startup.h"

#include "account/credentialstore.h"
#include "account/signout.h"
#include "document/serviceconnection.h"
#include "document/session.h"
#include "document/startuptrace.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QThread>
#include <QUrl>
#include <memory>

void restoreToken() {
    const CredentialStore::ReadResult stored = CredentialStore::readToken();
    if (stored.status == CredentialStore::Status::Ok && !stored.token.isEmpty()) {
        Session::token = stored.token;
        return;
    }

    QSettings settings(QStringLiteral("Velmora"), QStringLiteral("Zarovu"));
    const QString legacy = settings.value(QStringLiteral("token")).toString();
    if (legacy.isEmpty())
        return;
    Session::token = legacy;
    // Without a credential store the key stays where it was: removing it
    // would sign the user out for good.
    if (CredentialStore::writeToken(legacy)) {
        settings.remove(QStringLiteral("token"));
        settings.sync();
    }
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

void warmUp() {
    QFontDatabase::families();
    QFontMetrics(QApplication::font()).height();
    QApplication::style();
    const QUrl base(Session::apiBase());
    QNetworkAccessManager* net = ServiceConnection::shared().manager();
    if (base.scheme() == QLatin1String("https"))
        net->connectToHostEncrypted(base.host(), quint16(base.port(443)));
    else if (base.scheme() == QLatin1String("http"))
        net->connectToHost(base.host(), quint16(base.port(80)));
}

TokenReader::TokenReader()
    : m_thread(QThread::create([] {
          restoreToken();
          StartupTrace::mark("credential store answered");
      })) {
    m_thread->start();
}

TokenReader::~TokenReader() {
    wait();
}

void TokenReader::wait() {
    m_thread->wait();
}

void returnToSignInWhenSessionEnds(MainWindow& window) {
    QObject::connect(&ServiceConnection::shared(), &ServiceConnection::sessionEnded, &window,
                     [&window] {
                         window.keepEditsForRecovery();
                         SignOut::run();
                     });
}
