// bench-startup-times: starts the real editor N times against a local
// velmora-server, signed in through the credential store, with the start-up
// trace on, and a bare Qt window (bench-barewindow) as often, one after the
// other, and prints the medians of every milestone.
//
// It needs a session bus with an unlocked Secret Service, where it stores the
// account's token for the editor to find: bench/bench-startup runs it so.
//
//   bench-startup-times [runs]
//
// ZAROVU_BENCH_EDITOR names another editor binary to time instead of this
// build's, for a before and after in one sitting.
//
// The last line is
//   startup: first slide painted X ms (median of N), bare window first frame B ms, ratio X/B

#include "localservice.h"

#include "document/account.h"
#include "support/storeanswers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kWaitMs = 30000;

// Milestones of one run by name, in the order they came.
struct Trace {
    QStringList order;
    QHash<QString, double> ms;
};

// Runs program with the trace on until it prints last (then ends it), gives
// up after kWaitMs. An empty trace when last never came.
Trace traceRun(const QString& program, const QString& last) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZAROVU_TRACE_STARTUP"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.*=false"));
    process.setProcessEnvironment(env);
    process.setProgram(program);
    process.start();
    static const QRegularExpression line(QStringLiteral("^startup: (.+) ([0-9.]+) ms$"));
    Trace trace;
    QByteArray pending;
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    bool running = true;
    while (!done && running && clock.elapsed() < kWaitMs) {
        // What a program that ended wrote is still read, once.
        running = process.waitForReadyRead(100) || process.state() != QProcess::NotRunning;
        pending += process.readAllStandardError();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString text = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            const QRegularExpressionMatch match = line.match(text);
            if (!match.hasMatch())
                continue;
            trace.order.append(match.captured(1));
            trace.ms.insert(match.captured(1), match.captured(2).toDouble());
            done = done || match.captured(1) == last;
        }
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return done ? trace : Trace{};
}

// The milestones of several runs, in the order they first came.
struct Milestones {
    QStringList order;
    QHash<QString, QList<double>> ms;

    void add(const Trace& trace) {
        for (const QString& name : trace.order) {
            if (!order.contains(name))
                order.append(name);
            ms[name].append(trace.ms.value(name));
        }
    }
    void print(const char* program) const {
        for (const QString& name : order)
            std::printf("startup: %s %s median %.1f ms, max %.1f ms\n", program, qPrintable(name),
                        median(ms.value(name)), largest(ms.value(name)));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 10;
    // ZAROVU_BENCH_EDITOR times another build of the editor, for a before and after.
    const QString editor = qEnvironmentVariableIsEmpty("ZAROVU_BENCH_EDITOR")
                               ? QStringLiteral(ZAROVU_BINARY)
                               : qEnvironmentVariable("ZAROVU_BENCH_EDITOR");
    const QString bare = QStringLiteral(BARE_WINDOW_BINARY);
    const QString lastEditor = QStringLiteral("first slide painted");
    const QString lastBare = QStringLiteral("first frame painted");

    LocalService service;
    if (!service.start())
        return benchFailed("velmora-server did not start, or the sign-in failed");
    if (service.store(benchDeck(20, 40)).isEmpty())
        return benchFailed("the presentation was not stored");
    if (!StoreAnswers::write(service.account().credentials(), service.account().token()))
        return benchFailed("no credential store to hold the token: run bench/bench-startup");

    // One run of each first, so both start from warm caches.
    if (traceRun(editor, lastEditor).order.isEmpty() || traceRun(bare, lastBare).order.isEmpty())
        return benchFailed("the editor or the bare window did not reach its first paint");

    Milestones editorRuns;
    Milestones bareRuns;
    for (int run = 0; run < runs; ++run) {
        const Trace b = traceRun(bare, lastBare);
        const Trace e = traceRun(editor, lastEditor);
        if (b.order.isEmpty() || e.order.isEmpty())
            return benchFailed("a run did not reach its first paint");
        bareRuns.add(b);
        editorRuns.add(e);
    }
    bareRuns.print("bare window");
    editorRuns.print("editor");
    const double x = median(editorRuns.ms.value(lastEditor));
    const double b = median(bareRuns.ms.value(lastBare));
    std::printf("startup: first slide painted %.1f ms (median of %d), bare window first frame "
                "%.1f ms, ratio %.2f\n",
                x, runs, b, x / b);
    return 0;
}
