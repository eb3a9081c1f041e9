#include "app/logindialog.h"
#include "app/startup.h"
#include "document/session.h"
#include "window/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora Zarovu"));

    restoreToken();

    if (Session::token.isEmpty()) {
        LoginDialog login(nullptr);
        if (login.exec() != QDialog::Accepted)
            return 0;
    }

    MainWindow window(nullptr);
    window.show();
    return QApplication::exec();
}
