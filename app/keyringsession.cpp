#include "app/keyringsession.h"

#include <chrono>
#include <condition_variable>
#include <dlfcn.h>
#include <mutex>
#include <thread>

namespace {

// secret_service_get_sync(SecretServiceFlags, GCancellable*, GError**), and
// its flag that opens the session as well as connecting.
using ServiceGetSync = void* (*)(int flags, void* cancellable, void** error);
constexpr int kOpenSession = 1 << 1;

struct SessionState {
    std::mutex lock;
    std::condition_variable done;
    bool started = false;
    bool finished = false;
};

// Never destroyed: a thread still waiting on a store that does not answer
// may touch it while the process exits.
SessionState& state() {
    static auto* shared = new SessionState;
    return *shared;
}

} // namespace

void openKeyringSessionEarly() {
    SessionState& s = state();
    {
        const std::lock_guard<std::mutex> guard(s.lock);
        if (s.started)
            return;
        s.started = true;
    }
    std::thread([&s] {
        // The same library the credential store loads later; it stays loaded,
        // with the service object it keeps for the process.
        if (void* library = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL)) {
            if (auto get =
                    reinterpret_cast<ServiceGetSync>(dlsym(library, "secret_service_get_sync")))
                get(kOpenSession, nullptr, nullptr);
        }
        {
            const std::lock_guard<std::mutex> guard(s.lock);
            s.finished = true;
        }
        s.done.notify_all();
    }).detach();
}

void waitForKeyringSession(int boundMs) {
    SessionState& s = state();
    std::unique_lock<std::mutex> guard(s.lock);
    if (!s.started)
        return;
    s.done.wait_for(guard, std::chrono::milliseconds(boundMs), [&s] { return s.finished; });
}
