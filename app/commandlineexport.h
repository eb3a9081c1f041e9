#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Account;

// `zarovu --export-pdf FILE [--document ID]`, and the same with
// --export-pptx or --export-odp: exports a presentation held on the service
// to a PDF or to a file other editors open, without a window, for scripts.
struct CommandLineExport {
    enum class Format { Pdf, Pptx, Odp };
    QString file;
    QString document; // empty: the first the service lists
    Format format = Format::Pdf;
};

// True when arguments (without the program's name) ask for an export, so
// start-up can pick the offscreen platform before any window system is met.
bool asksForExport(const QStringList& arguments);
// The options that ask for one.
QStringList exportOptions();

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

// Runs run with the account of VELMORA_API signed in with the stored token
// (empty when none is stored) and returns what it returns.
int withStoredSignIn(const std::function<int(Account&)>& run);
// Says message on standard error as "zarovu: message".
void reportOnCommandLine(const QString& message);
