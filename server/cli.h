#pragma once

#include <QString>

// The velmora-server command line: "serve", the "user" commands on accounts,
// "backup" and "restore".
int runCommandLine(int argc, char** argv);
