#include "app/commandline.h"
#include "app/commandlineexport.h"
#include "app/commandlineimport.h"
#include "app/keyringsession.h"
#include "app/logindialog.h"
#include "app/startup.h"
#include "app/uilanguage.h"
#include "document/account.h"
#include "document/editorsettings.h"
#include "document/lastopened.h"
#include "document/serviceconnection.h"
#include "document/startuptrace.h"
#include "window/mainwindow.h"
#include "window/windowplacement.h"

#include <QApplication>
#include <QEventLoop>
#include <QStringList>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    StartupTrace::mark("main entered");
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Package checks and bug reports ask an installed binary for its version
    // or its usage without a display or a window; any other arguments go to
    // QApplication.
    if (CommandLine::asksForHelp(arguments)) {
        // In the user's language: an application object without a display
        // is enough for the translations.
        QCoreApplication help(argc, argv);
        UiLanguage::install(help);
        std::fputs(CommandLine::usage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("zarovu " ZAROVU_VERSION);
        return 0;
    }
    openKeyringSessionEarly();
    // An export or an import for a script needs no display.
    const bool importing = asksForImport(arguments);
    const bool exporting = !importing && asksForExport(arguments);
    if (exporting || importing)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora Zarovu"));
    UiLanguage::install(app);
    StartupTrace::mark("application made");
    if (exporting)
        return exportFromCommandLine(arguments);
    if (importing)
        return importFromCommandLine(arguments);
    // What the application object left of the arguments is no option of ours.
    const QStringList unknown = QCoreApplication::arguments().mid(1);
    if (!unknown.isEmpty()) {
        std::fprintf(stderr, "zarovu: unknown argument \"%s\"\n%s",
                     unknown.first().toLocal8Bit().constData(),
                     CommandLine::usage().toLocal8Bit().constData());
        return 2;
    }

    // The only reading of the service's address: everything else is handed
    // the account. Declared after the application object, it ends (with its
    // connection) before it; the window, declared after it, ends first.
    Account account(Account::serviceBase(qEnvironmentVariable("VELMORA_API")));
    restartWhenSignedOut(account);

    // The window is built before the token is known; its requests wait for
    // the token, or for the sign-in when there is none.
    account.connection().holdSignedRequests();
    warmUp(account);
    MainWindow window(account);
    // The list went out as the window was built; the presentation the last
    // start opened, which is most often the one the list puts first, goes
    // with it.
    window.documents->prefetch(lastOpenedId(account.base()));
    StartupTrace::mark("window built");
    traceWindowStartup(window);
    returnToSignInWhenSessionEnds(window, account);
    // The credential store answers through the event loop, within its bound.
    const TokenReader reader(account.credentials());
    while (!reader.answered())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    account.setToken(reader.token());

    if (account.token().isEmpty()) {
        LoginDialog login(account, nullptr);
        if (login.exec() != QDialog::Accepted)
            return 0;
    }
    account.connection().releaseSignedRequests();

    WindowPlacement::keep(window, kEditorSettingsApp);
    window.show();
    StartupTrace::mark("window shown");
    return QApplication::exec();
}
