// bench-service-reads: what large reads of a few accounts cost another
// account's reads.
//
// A velmora-server (the one given, or this build's) on a temporary SQLite
// database with a memory budget of BENCH_BUDGET_MB (default 1024) MiB.
// BENCH_ACCOUNTS (default 4) accounts each store a presentation of
// BENCH_READ_MB (default 30) MB that does not compress, and read it again and
// again on BENCH_CONNECTIONS (default 40) connections each, as fast as the
// server answers, for BENCH_SECONDS (default 20) s. Meanwhile a bystander
// account reads its own small presentation every 20 ms on one connection.
// All come from 127.0.0.1, so the server takes up to 1,000 connections of
// one address. BENCH_SERVER_ARGS adds options of the server's own.
// The lines are
//   reads: bystander alone n, p50 P ms, p99 Q ms
//   reads: A accounts x C connections x M MB: bystander n (f failed), p50 P ms,
//          p99 Q ms, max R ms; large reads answered L, refused 503 B
//
//   bench-service-reads [path/to/velmora-server]

#include "loopbacksocket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

QString server;
QString database;
int port = 0;

int envInt(const char* name, int fallback) {
    const int v = qEnvironmentVariableIntValue(name);
    return v > 0 ? v : fallback;
}

int addAccount(const QString& email) {
    QProcess p;
    p.start(server, {"user", "add", "--email", email, "--name", "B", "--database", database});
    if (!p.waitForStarted(10000))
        return -1;
    p.write("pass-word\n");
    p.closeWriteChannel();
    p.waitForFinished(-1);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Reads one answer framed by Content-Length within timeoutMs; its status (0
// when it did not come), and its body when asked for (otherwise dropped).
int readAnswer(int fd, int timeoutMs, std::string* body = nullptr) {
    std::string head;
    std::vector<char> buffer(1 << 20);
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    size_t length = 0;
    size_t got = 0;
    bool inBody = false;
    int status = 0;
    while (Clock::now() < end) {
        if (inBody && got >= length)
            return status;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        const ssize_t n = recv(fd, buffer.data(), buffer.size(), 0);
        if (n <= 0)
            return 0;
        if (inBody) {
            got += size_t(n);
            if (body)
                body->append(buffer.data(), size_t(n));
            continue;
        }
        head.append(buffer.data(), size_t(n));
        const size_t at = head.find("\r\n\r\n");
        if (at == std::string::npos)
            continue;
        status = head.size() > 12 ? std::atoi(head.c_str() + 9) : 0;
        const size_t cl = head.find("Content-Length: ");
        length = cl != std::string::npos && cl < at ? size_t(std::atol(head.c_str() + cl + 16)) : 0;
        got = head.size() - at - 4;
        if (body)
            body->assign(head, at + 4);
        inBody = true;
    }
    return 0;
}

std::string request(const std::string& method, const std::string& path, const std::string& token,
                    const std::string& body = {}) {
    std::string r = method + " " + path + " HTTP/1.1\r\nHost: b\r\n";
    if (!token.empty())
        r += "Authorization: Bearer " + token + "\r\n";
    if (!body.empty() || method == "POST")
        r += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
             "\r\n";
    return r + "\r\n" + body;
}

// One request on a connection of its own; the answer's body.
std::string ask(const std::string& text) {
    const int fd = connectLoopback(port);
    std::string body;
    if (fd >= 0 && sendAll(fd, text))
        readAnswer(fd, 120000, &body);
    if (fd >= 0)
        close(fd);
    return body;
}

std::string field(const std::string& json, const char* name) {
    const QRegularExpression re(QStringLiteral("\"%1\":\\s*\"([^\"]+)\"").arg(QLatin1String(name)));
    return re.match(QString::fromStdString(json)).captured(1).toStdString();
}

std::string signIn(const std::string& email) {
    return field(ask(request("POST", "/api/auth/native-login", {},
                             "{\"email\": \"" + email + "\", \"password\": \"pass-word\"}")),
                 "token");
}

// A presentation of about bytes that does not compress; its id.
std::string createDeck(const std::string& token, qint64 bytes) {
    QByteArray noise(bytes * 3 / 4, Qt::Uninitialized);
    QRandomGenerator rng(7);
    for (qsizetype i = 0; i + 4 <= noise.size(); i += 4) {
        const quint32 v = rng.generate();
        std::memcpy(noise.data() + i, &v, 4);
    }
    const std::string body = "{\"app\": \"zarovu\", \"title\": \"Large\", \"content\": {\"s\": \"" +
                             noise.toBase64().toStdString() + "\"}}";
    return field(ask(request("POST", "/api/documents", token, body)), "id");
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.at(std::min(v.size() - 1, size_t(double(v.size()) * p)));
}

struct Bystander {
    std::vector<double> ms;
    int failed = 0;
};

// Reads path every 20 ms on one connection until stop, each timed.
Bystander readEvery20ms(const std::string& path, const std::string& token,
                        const std::atomic<bool>& stop) {
    Bystander b;
    int fd = connectLoopback(port);
    const std::string text = request("GET", path, token);
    while (!stop) {
        if (fd < 0)
            fd = connectLoopback(port);
        const auto t = Clock::now();
        const int status = fd >= 0 && sendAll(fd, text) ? readAnswer(fd, 30000) : 0;
        b.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
        if (status != 200) {
            ++b.failed;
            if (fd >= 0)
                close(fd);
            fd = -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (fd >= 0)
        close(fd);
    return b;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    server = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VELMORA_SERVER_BINARY);
    const int accounts = envInt("BENCH_ACCOUNTS", 4);
    const int connections = envInt("BENCH_CONNECTIONS", 40);
    const int readMb = envInt("BENCH_READ_MB", 30);
    const int seconds = envInt("BENCH_SECONDS", 20);
    const qint64 budget = qint64(envInt("BENCH_BUDGET_MB", 1024)) * 1024 * 1024;
    QTemporaryDir dir;
    database = QStringLiteral("sqlite:") + dir.path() + "/bench.db";
    for (int i = 0; i <= accounts; ++i)
        if (addAccount(QStringLiteral("r%1@example.com").arg(i)) != 0) {
            std::fprintf(stderr, "bench-service-reads: cannot add accounts\n");
            return 1;
        }

    QProcess serve;
    // The server's log goes to a file (BENCH_SERVER_LOG, or one in the
    // temporary directory): a pipe nobody reads while the load runs would
    // soon stop the server at its next log line.
    const QString logFile = qEnvironmentVariable("BENCH_SERVER_LOG", dir.path() + "/server.log");
    serve.setProcessChannelMode(QProcess::MergedChannels);
    serve.setStandardOutputFile(logFile);
    QStringList serveArgs = {"serve", "--listen", "127.0.0.1:0", "--database", database,
                             "--memory-budget", QString::number(budget), "--write-limit", "100000",
                             "--max-connections-per-address", "1000"};
    serveArgs += qEnvironmentVariable("BENCH_SERVER_ARGS").split(u' ', Qt::SkipEmptyParts);
    serve.start(server, serveArgs);
    QElapsedTimer started;
    started.start();
    QFile log(logFile);
    while (port == 0 && started.elapsed() < 30000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!log.isOpen() && !log.open(QIODevice::ReadOnly))
            continue;
        log.seek(0);
        const auto m = QRegularExpression(QStringLiteral("listening on http://[0-9.]+:([0-9]+)"))
                           .match(QString::fromUtf8(log.readAll()));
        if (m.hasMatch())
            port = m.captured(1).toInt();
    }
    if (port == 0) {
        std::fprintf(stderr, "bench-service-reads: the server did not start\n");
        return 1;
    }

    const std::string bystanderToken = signIn("r0@example.com");
    const std::string smallDeck =
        createDeck(bystanderToken, 16 * 1024); // a small presentation, below the counted size
    std::vector<std::string> tokens, decks;
    for (int i = 1; i <= accounts; ++i) {
        tokens.push_back(signIn("r" + std::to_string(i) + "@example.com"));
        decks.push_back(createDeck(tokens.back(), qint64(readMb) * 1000 * 1000));
    }
    if (bystanderToken.empty() || smallDeck.empty() ||
        std::count(decks.begin(), decks.end(), std::string()) > 0) {
        std::fprintf(stderr, "bench-service-reads: cannot store the presentations\n");
        return 1;
    }
    const std::string smallPath = "/api/documents/" + smallDeck;

    std::atomic<bool> stop{false};
    {
        Bystander alone;
        std::thread t([&] { alone = readEvery20ms(smallPath, bystanderToken, stop); });
        std::this_thread::sleep_for(std::chrono::seconds(3));
        stop = true;
        t.join();
        std::printf("reads: bystander alone %zu, p50 %.1f ms, p99 %.1f ms\n", alone.ms.size(),
                    percentile(alone.ms, 0.5), percentile(alone.ms, 0.99));
        std::fflush(stdout);
    }

    stop = false;
    std::atomic<int> answered{0}, refused{0};
    std::vector<std::thread> readers;
    for (int a = 0; a < accounts; ++a)
        for (int c = 0; c < connections; ++c)
            readers.emplace_back([&, a] {
                const std::string text =
                    request("GET", "/api/documents/" + decks[size_t(a)], tokens[size_t(a)]);
                int fd = -1;
                while (!stop) {
                    if (fd < 0)
                        fd = connectLoopback(port);
                    const int status = fd >= 0 && sendAll(fd, text) ? readAnswer(fd, 60000) : 0;
                    if (status == 200)
                        ++answered;
                    else if (status == 503)
                        ++refused;
                    if (status != 200 && fd >= 0) {
                        close(fd);
                        fd = -1;
                    }
                    if (status == 0 || status == 503)
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
                if (fd >= 0)
                    close(fd);
            });
    std::this_thread::sleep_for(std::chrono::seconds(2)); // the readers get going
    Bystander during;
    std::thread t([&] { during = readEvery20ms(smallPath, bystanderToken, stop); });
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    stop = true;
    t.join();
    for (std::thread& r : readers)
        r.join();
    std::printf("reads: %d accounts x %d connections x %d MB: bystander %zu (%d failed), "
                "p50 %.1f ms, p99 %.1f ms, max %.1f ms; large reads answered %d, refused 503 %d\n",
                accounts, connections, readMb, during.ms.size(), during.failed,
                percentile(during.ms, 0.5), percentile(during.ms, 0.99), percentile(during.ms, 1.0),
                answered.load(), refused.load());
    serve.terminate();
    serve.waitForFinished(30000);
    return 0;
}
