#pragma once

#include <QString>

// The velmora-server command line: "serve" and "user add".
int runCommandLine(int argc, char** argv);

// "HOST:PORT", "[v6-address]:PORT"; false when it is neither.
bool parseListenAddress(const QString& text, QString* host, int* port);
