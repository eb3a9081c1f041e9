#pragma once

#include <QString>

// The velmora-server command line: "serve", the "user" commands on accounts,
// "backup" and "restore".
int runCommandLine(int argc, char** argv);

// "HOST:PORT", "[v6-address]:PORT"; false when it is neither.
bool parseListenAddress(const QString& text, QString* host, int* port);
