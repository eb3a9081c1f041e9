#include "server/log.h"

#include <cstdio>
#include <mutex>

namespace {
std::mutex logMutex;
}

void writeLogLine(const QByteArray& line) {
    QByteArray text = line;
    text.append('\n');
    const std::lock_guard<std::mutex> lock(logMutex);
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fflush(stderr);
}
