#pragma once

#include <QString>
#include <QStringList>

// The options zarovu takes of its own; Qt's options (-platform, -style and
// the like) go to the application object, which takes them out.
namespace CommandLine {

// What zarovu --help prints: how to start the editor and the options.
QString usage();

// True when arguments (without the program's name) ask for the usage: -h or
// --help anywhere but as the value of an option.
bool asksForHelp(const QStringList& arguments);

} // namespace CommandLine
