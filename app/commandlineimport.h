#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Account;

// `zarovu --import FILE`: makes a .pptx or .odp file a new presentation on
// the service, with its pictures, without a window, for scripts. The new
// presentation's id goes to standard output, what was carried and left out
// to standard error.

// True when arguments (without the program's name) ask for an import.
bool asksForImport(const QStringList& arguments);

// The file arguments asks to import; nothing, with error set, when they are
// not "--import FILE".
std::optional<QString> parseImportArguments(const QStringList& arguments, QString& error);

// Imports file into the account's service; returns the exit code: 0 once
// the presentation is created, 1 with a message on standard error for every
// failure (not signed in, a file that cannot be read or is no presentation,
// a service that fails), when nothing is created.
int runCommandLineImport(Account& account, const QString& file);

// The whole import as start-up runs it; 2 for arguments that are not
// understood.
int importFromCommandLine(const QStringList& arguments);
