#include "app/commandline.h"

#include <QCoreApplication>

namespace {

// Options that take the next argument as their value.
bool takesValue(const QString& option) {
    return option == QLatin1String("--export-pdf") || option == QLatin1String("--export-pptx") ||
           option == QLatin1String("--export-odp") || option == QLatin1String("--import") ||
           option == QLatin1String("--document");
}

} // namespace

QString CommandLine::usage() {
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: zarovu [QT-OPTION...]\n"
        "       zarovu --export-pdf|--export-pptx|--export-odp FILE [--document ID]\n"
        "       zarovu --import FILE\n"
        "       zarovu --version | --help\n"
        "\n"
        "Velmora Zarovu, the presentation editor of a Velmora service.\n"
        "\n"
        "Without options it opens the editor window. When no sign-in is kept in the\n"
        "desktop credential store, it first asks for your work e-mail and password;\n"
        "the sign-in is then kept there for the next start.\n"
        "\n"
        "Options:\n"
        "  --export-pdf FILE   write a presentation to FILE as PDF, without a window,\n"
        "                      signed in with the kept sign-in, and exit: 0 once the\n"
        "                      file is in place, 1 when it failed, 2 for arguments\n"
        "                      that are not understood\n"
        "  --export-pptx FILE  the same as a PowerPoint presentation (.pptx), and\n"
        "  --export-odp FILE   as an OpenDocument presentation (.odp): editable text,\n"
        "                      shapes, pictures and notes\n"
        "  --document ID       with an export: the presentation with this id\n"
        "                      (default: the first one the service lists)\n"
        "  --import FILE       make the .pptx or .odp FILE a new presentation on the\n"
        "                      service, with its pictures, and exit: its id goes to\n"
        "                      standard output and what was left out to standard\n"
        "                      error; exit codes as for --export-pdf\n"
        "  --version           print the version and exit\n"
        "  -h, --help          print this help and exit\n"
        "\n"
        "Qt's own options, such as -platform NAME or -style NAME, are accepted too.\n"
        "\n"
        "Environment:\n"
        "  VELMORA_API         base URL of the service, for example\n"
        "                      http://127.0.0.1:8750 (default: the built-in one)\n"
        "  ZAROVU_TRACE_STARTUP  when set (and not 0), print start-up milestones on\n"
        "                      standard error\n");
}

bool CommandLine::asksForHelp(const QStringList& arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return true;
        if (takesValue(argument))
            ++i;
    }
    return false;
}
