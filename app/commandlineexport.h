#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Account;

// `zarovu --export-pdf FILE [--document ID]`: exports a presentation held on
// the service to a PDF without a window, for scripts.
struct CommandLineExport {
    QString file;
    QString document; // empty: the first the service lists
};

// True when arguments (without the program's name) ask for an export, so
// start-up can pick the offscreen platform before any window system is met.
bool asksForExport(const QStringList& arguments);

// The export arguments asks for; nothing, with error set, when they are not
// of the form above.
std::optional<CommandLineExport> parseExportArguments(const QStringList& arguments, QString& error);

// Signs in as the account's token allows, reads the presentation and writes
// its PDF; returns the exit code: 0 once the file is in place, 1 with a
// message on standard error for every failure (not signed in, an unknown
// id, a service that fails, a file that cannot be written).
int runCommandLineExport(Account& account, const CommandLineExport& request);

// The whole export as start-up runs it: the arguments read, the account of
// VELMORA_API with the stored token, the export; returns the exit code (2
// for arguments that are not understood).
int exportFromCommandLine(const QStringList& arguments);
