// Load for bench-service that wrk cannot make, on 127.0.0.1 only:
//
//   bench-service-stress hold PORT IDLE SLOW SECONDS
//     keeps IDLE connections open without sending anything and SLOW ones
//     sending a header line every second, opening new ones as the server
//     closes them, for SECONDS; prints "reconnects <n>".
//   bench-service-stress signins PORT TOKEN COUNT
//     sends COUNT sign-ins at once (unknown e-mails, so each costs a password
//     check) and, until they are all answered, times GET /api/documents one
//     after the other; prints "p50 <ms> p99 <ms> gets <n> signins <s> s".
//   bench-service-stress slowposts PORT COUNT BYTES SECONDS
//     keeps COUNT connections sending POST /api/documents without a token,
//     declaring BYTES: all of the body but its last 200 bytes at once, then
//     a byte every 3 s, opening new ones as the server closes them, for
//     SECONDS; prints "reconnects <n>".
//   bench-service-stress bystander PORT TOKEN DOC SECONDS
//     every 100 ms lists the presentations, opens DOC and saves it, each
//     timed, for SECONDS; prints "list <p50> <p99> open <p50> <p99> save
//     <p50> <p99> rounds <n> errors <n>" (milliseconds).

#include "loopbacksocket.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Reads one answer framed by Content-Length; its status, or 0.
int readAnswer(int fd, int timeoutMs) {
    std::string data;
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < end) {
        const size_t head = data.find("\r\n\r\n");
        if (head != std::string::npos) {
            size_t length = 0;
            const size_t at = data.find("Content-Length: ");
            if (at != std::string::npos && at < head)
                length = size_t(std::atol(data.c_str() + at + 16));
            if (data.size() >= head + 4 + length)
                return data.size() > 12 ? std::atoi(data.c_str() + 9) : 0;
        }
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char buffer[65536];
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return 0;
        data.append(buffer, size_t(n));
    }
    return 0;
}

int hold(int port, int idle, int slow, int seconds) {
    struct Held {
        int fd = -1;
        bool slow = false;
    };
    std::vector<Held> held(size_t(idle + slow));
    for (size_t i = 0; i < held.size(); ++i)
        held[i].slow = int(i) >= idle;
    long reconnects = -long(held.size());
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    auto nextLine = Clock::now();
    while (Clock::now() < end) {
        std::vector<pollfd> polls;
        for (Held& h : held) {
            if (h.fd < 0) {
                h.fd = connectLoopback(port);
                ++reconnects;
                if (h.fd >= 0 && h.slow)
                    sendAll(h.fd, "GET /api/health HTTP/1.1\r\nHost: bench\r\n");
            }
            polls.push_back({h.fd, POLLIN, 0});
        }
        poll(polls.data(), polls.size(), 100);
        for (size_t i = 0; i < held.size(); ++i) {
            if (held[i].fd >= 0 && (polls[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                close(held[i].fd); // the server answered (408) or closed
                held[i].fd = -1;
            }
        }
        if (Clock::now() >= nextLine) {
            nextLine += std::chrono::seconds(1);
            for (Held& h : held) {
                if (h.slow && h.fd >= 0)
                    sendAll(h.fd, "X-Slow: 1\r\n");
            }
        }
    }
    for (Held& h : held) {
        if (h.fd >= 0)
            close(h.fd);
    }
    std::printf("reconnects %ld\n", reconnects);
    return 0;
}

int signIns(int port, const char* token, int count) {
    std::vector<int> fds;
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        const std::string body =
            "{\"email\":\"flood" + std::to_string(i) + "@example.com\",\"password\":\"guess\"}";
        const int fd = connectLoopback(port);
        if (fd < 0)
            continue;
        sendAll(fd, "POST /api/auth/native-login HTTP/1.1\r\nHost: bench\r\n"
                    "Content-Type: application/json\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\n\r\n" + body);
        fds.push_back(fd);
    }
    const std::string get = std::string("GET /api/documents?app=slides HTTP/1.1\r\nHost: bench\r\n"
                                        "Authorization: Bearer ") +
                            token + "\r\n\r\n";
    std::vector<double> times;
    size_t answered = 0;
    std::vector<bool> done(fds.size(), false);
    const int list = connectLoopback(port);
    while (answered < fds.size() && Clock::now() - start < std::chrono::seconds(120)) {
        const auto t0 = Clock::now();
        if (list >= 0 && sendAll(list, get) && readAnswer(list, 30000) == 200)
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        for (size_t i = 0; i < fds.size(); ++i) {
            pollfd p{fds[i], POLLIN, 0};
            if (!done[i] && poll(&p, 1, 0) > 0) {
                done[i] = true;
                ++answered;
            }
        }
        usleep(20000);
    }
    const double flood = std::chrono::duration<double>(Clock::now() - start).count();
    for (int fd : fds)
        close(fd);
    if (list >= 0)
        close(list);
    if (times.empty()) {
        std::printf("p50 0 p99 0 gets 0 signins %.1f s\n", flood);
        return 1;
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double q) {
        return times[std::min(times.size() - 1, size_t(q * double(times.size())))];
    };
    std::printf("p50 %.1f p99 %.1f gets %zu signins %.1f s\n", at(0.5), at(0.99), times.size(),
                flood);
    return 0;
}

} // namespace

// Sends as much of text as the server takes within timeoutMs; false when
// the connection failed or the time ran out.
bool sendWithin(int fd, const char* data, size_t size, int timeoutMs) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    size_t done = 0;
    while (done < size) {
        const int left =
            int(std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
        pollfd p{fd, POLLOUT, 0};
        if (left <= 0 || poll(&p, 1, left) <= 0)
            return false;
        const ssize_t n = send(fd, data + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

int slowPosts(int port, int count, long long bytes, int seconds) {
    const std::string head = "POST /api/documents HTTP/1.1\r\nHost: bench\r\n"
                             "Content-Type: application/json\r\nContent-Length: " +
                             std::to_string(bytes) + "\r\n\r\n";
    const std::string block(65536, ' ');
    std::vector<int> fds(size_t(count), -1);
    long reconnects = -long(count);
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    auto nextByte = Clock::now();
    while (Clock::now() < end) {
        for (int& fd : fds) {
            if (fd >= 0 || Clock::now() >= end)
                continue;
            fd = connectLoopback(port);
            ++reconnects;
            if (fd < 0 || !sendWithin(fd, head.data(), head.size(), 1000))
                continue;
            // The body but its last 200 bytes, as far as the server takes it.
            for (long long sent = 0; sent + 200 < bytes;) {
                const size_t n = size_t(std::min<long long>(bytes - 200 - sent, 65536));
                if (!sendWithin(fd, block.data(), n, 1000))
                    break;
                sent += (long long)n;
            }
        }
        std::vector<pollfd> polls;
        for (int fd : fds)
            polls.push_back({fd, POLLIN, 0});
        poll(polls.data(), polls.size(), 100);
        for (size_t i = 0; i < fds.size(); ++i) {
            if (fds[i] >= 0 && (polls[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                close(fds[i]); // answered (401, 413, 408) or closed
                fds[i] = -1;
            }
        }
        if (Clock::now() >= nextByte) {
            nextByte += std::chrono::seconds(3);
            for (int fd : fds) {
                if (fd >= 0)
                    send(fd, " ", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            }
        }
    }
    for (int fd : fds) {
        if (fd >= 0)
            close(fd);
    }
    std::printf("reconnects %ld\n", reconnects);
    return 0;
}

int bystander(int port, const char* token, const char* doc, int seconds) {
    const std::string auth = std::string("Authorization: Bearer ") + token + "\r\n";
    const std::string body =
        "{\"title\":\"Bystander\",\"content\":{\"theme\":\"office\",\"zarovu\":[]}}";
    const std::string requests[] = {
        "GET /api/documents?app=slides HTTP/1.1\r\nHost: bench\r\n" + auth + "\r\n",
        std::string("GET /api/documents/") + doc + " HTTP/1.1\r\nHost: bench\r\n" + auth + "\r\n",
        std::string("PUT /api/documents/") + doc + " HTTP/1.1\r\nHost: bench\r\n" + auth +
            "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\n\r\n" + body,
    };
    const int expected[] = {200, 200, 200};
    std::vector<double> times[3];
    int errors = 0;
    int rounds = 0;
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        const auto round = Clock::now();
        for (int k = 0; k < 3; ++k) {
            const auto t0 = Clock::now();
            const int fd = connectLoopback(port);
            const bool ok =
                fd >= 0 && sendAll(fd, requests[k]) && readAnswer(fd, 30000) == expected[k];
            if (fd >= 0)
                close(fd);
            if (ok)
                times[k].push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            else
                ++errors;
        }
        ++rounds;
        std::this_thread::sleep_until(round + std::chrono::milliseconds(100));
    }
    const auto at = [](std::vector<double>& v, double q) {
        if (v.empty())
            return 0.0;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
    };
    std::printf("list %.1f %.1f open %.1f %.1f save %.1f %.1f rounds %d errors %d\n",
                at(times[0], 0.5), at(times[0], 0.99), at(times[1], 0.5), at(times[1], 0.99),
                at(times[2], 0.5), at(times[2], 0.99), rounds, errors);
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 6 && std::strcmp(argv[1], "hold") == 0)
        return hold(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if (argc == 5 && std::strcmp(argv[1], "signins") == 0)
        return signIns(std::atoi(argv[2]), argv[3], std::atoi(argv[4]));
    if (argc == 6 && std::strcmp(argv[1], "slowposts") == 0)
        return slowPosts(std::atoi(argv[2]), std::atoi(argv[3]), std::atoll(argv[4]),
                         std::atoi(argv[5]));
    if (argc == 6 && std::strcmp(argv[1], "bystander") == 0)
        return bystander(std::atoi(argv[2]), argv[3], argv[4], std::atoi(argv[5]));
    std::fprintf(stderr, "usage: bench-service-stress hold PORT IDLE SLOW SECONDS\n"
                         "       bench-service-stress signins PORT TOKEN COUNT\n"
                         "       bench-service-stress slowposts PORT COUNT BYTES SECONDS\n"
                         "       bench-service-stress bystander PORT TOKEN DOC SECONDS\n");
    return 2;
}
