#pragma once

#include <QString>

// Opens a listening TCP socket on host:port (port 0: any free one),
// non-blocking and closed on exec. Returns the socket and puts the port it
// got in *boundPort; -1 when it cannot listen there.
int listenOn(const QString& host, int port, int* boundPort);

// "host:port" for messages, an IPv6 host in brackets.
QString hostAndPort(const QString& host, int port);
