#include "app/commandlineimport.h"

#include "app/commandlineexport.h"
#include "document/account.h"
#include "interchange/serviceimport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <cstdio>

namespace {

const QString kImportOption = QStringLiteral("--import");

} // namespace

bool asksForImport(const QStringList& arguments) {
    return arguments.contains(kImportOption);
}

std::optional<QString> parseImportArguments(const QStringList& arguments, QString& error) {
    if (arguments.size() != 2 || arguments.at(0) != kImportOption || arguments.at(1).isEmpty()) {
        error = QCoreApplication::translate("CommandLineImport", "usage: zarovu --import FILE");
        return std::nullopt;
    }
    return arguments.at(1);
}

int runCommandLineImport(Account& account, const QString& file) {
    if (account.token().isEmpty()) {
        reportOnCommandLine(QCoreApplication::translate(
            "CommandLineImport", "not signed in; start zarovu and sign in first"));
        return 1;
    }
    QEventLoop loop;
    ServiceImport import(account.connection());
    QObject::connect(&import, &ServiceImport::finished, &loop,
                     [&loop](const QString& id, const QString&, const QString& summary) {
                         std::printf("%s\n", id.toLocal8Bit().constData());
                         std::fflush(stdout);
                         reportOnCommandLine(summary);
                         loop.exit(0);
                     });
    QObject::connect(&import, &ServiceImport::failed, &loop, [&loop, &file](const QString& error) {
        reportOnCommandLine(
            QCoreApplication::translate("CommandLineImport", "%1 was not imported: %2")
                .arg(file, error));
        loop.exit(1);
    });
    import.start(file);
    return loop.exec();
}

int importFromCommandLine(const QStringList& arguments) {
    QString error;
    const std::optional<QString> file = parseImportArguments(arguments, error);
    if (!file) {
        reportOnCommandLine(error);
        return 2;
    }
    return withStoredSignIn(
        [&file](Account& account) { return runCommandLineImport(account, *file); });
}
