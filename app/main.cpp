#include "app/logindialog.h"
#include "app/startup.h"
#include "document/serviceconnection.h"
#include "document/session.h"
#include "document/startuptrace.h"
#include "window/mainwindow.h"
#include "window/windowplacement.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    StartupTrace::mark("main entered");
    // Package checks and bug reports ask an installed binary for its version
    // without a display or a window; any other arguments go to QApplication.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("zarovu " ZAROVU_VERSION);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora Zarovu"));

    // The window is built while the credential store is read; its requests
    // wait for the token, or for the sign-in when there is none.
    ServiceConnection::shared().holdSignedRequests();
    TokenReader reader;
    warmUp();
    MainWindow window(nullptr);
    traceWindowStartup(window);
    returnToSignInWhenSessionEnds(window);
    reader.wait();

    if (Session::token.isEmpty()) {
        LoginDialog login(nullptr);
        if (login.exec() != QDialog::Accepted)
            return 0;
    }
    ServiceConnection::shared().releaseSignedRequests();

    WindowPlacement::keep(window, QStringLiteral("Zarovu"));
    window.show();
    StartupTrace::mark("window shown");
    return QApplication::exec();
}
