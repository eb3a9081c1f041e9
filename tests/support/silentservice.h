#pragma once

#include "document/account.h"
#include "support/httpstub.h"

// A service on 127.0.0.1 that takes every request and never answers, and an
// account pointed at it. A window built on that account then sends its own
// start-up requests neither off the machine nor anywhere that changes what a
// test of the canvas or the ribbon looks at.
class SilentService {
public:
    SilentService() {
        HttpStub::Reply never;
        never.never = true;
        m_stub.replyWith(never);
    }

private:
    HttpStub m_stub; // declared first: it outlives the account's requests

public:
    Account account{m_stub.baseUrl()};
};
