#include "document/startuptrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <set>
#include <string>
#include <unistd.h>

namespace {

// The process's start in nanoseconds since boot, from field 22 of
// /proc/self/stat (clock ticks since boot); -1 when it cannot be read.
long long processStartNs() {
    std::FILE* file = std::fopen("/proc/self/stat", "re");
    if (!file)
        return -1;
    char buffer[1024];
    const size_t size = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    buffer[size] = '\0';
    // The command name, field 2, may hold spaces and parentheses: the
    // fields after it start past its last ')'.
    const char* p = std::strrchr(buffer, ')');
    if (!p)
        return -1;
    // p + 1 is the space before field 3; field 22 is 20 fields on.
    for (int field = 3; field <= 22; ++field) {
        p = std::strchr(p + 1, ' ');
        if (!p)
            return -1;
    }
    char* end = nullptr;
    const unsigned long long ticks = std::strtoull(p + 1, &end, 10);
    const long hz = sysconf(_SC_CLK_TCK);
    if (end == p + 1 || hz <= 0)
        return -1;
    return (long long)(ticks * (1000000000ULL / (unsigned long long)hz));
}

} // namespace

bool StartupTrace::enabled() {
    static const bool on = [] {
        const char* value = std::getenv("ZAROVU_TRACE_STARTUP");
        return value && *value && std::strcmp(value, "0") != 0;
    }();
    return on;
}

double StartupTrace::msSinceProcessStart() {
    static const long long start = processStartNs();
    timespec now{};
    if (start < 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    const long long nowNs = (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
    return double(nowNs - start) / 1e6;
}

void StartupTrace::mark(const char* milestone) {
    if (!enabled())
        return;
    static std::mutex lock;
    static std::set<std::string> reached;
    // Timed under the lock, so that milestones of two threads are printed
    // in the order of their times.
    const std::lock_guard<std::mutex> guard(lock);
    const double ms = msSinceProcessStart();
    if (!reached.insert(milestone).second)
        return;
    std::fprintf(stderr, "startup: %s %.1f ms\n", milestone, ms);
    std::fflush(stderr);
}
