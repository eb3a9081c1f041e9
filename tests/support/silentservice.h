#pragma once

#include "support/httpstub.h"

// A service on 127.0.0.1 that takes every request and never answers, named in
// VELMORA_API while it lives. A window's own start-up requests then neither
// leave the machine nor change what a test of the canvas or the ribbon looks
// at.
class SilentService {
public:
    SilentService() {
        HttpStub::Reply never;
        never.never = true;
        m_stub.replyWith(never);
        qputenv("VELMORA_API", m_stub.baseUrl().toUtf8());
    }

private:
    HttpStub m_stub;
};
