#pragma once

#include "support/httpstub.h"

#include <QString>

// Sends request on to the service at baseUrl ("http://127.0.0.1:<port>") and
// returns its answer as a stub reply, ETag included, so a stub handler can
// stand in front of our real service and change only when or whether the
// client hears the answer. Blocks until the service has answered; a service
// that does not answer within a few seconds gives a 504.
HttpStub::Reply forwardTo(const QString& baseUrl, const HttpStub::Request& request);
