// Prints how long spelling takes with the system's dictionaries: loading a
// dictionary, finding the misspelt words of a text (each a median of
// several runs) and the corrections for one word.
#include "spelling/spellchecker.h"
#include "spelling/speller.h"
#include "spelling/spellingsession.h"
#include "spelling/wordranges.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

double medianMs(int runs, const std::function<void()>& fn) {
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        fn();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// paragraphs of sentences that mix words of the dictionary with misspelt ones.
QString sampleText(int paragraphs) {
    const QString sentence =
        QStringLiteral("The quarterly figures show a steady rise in subscribers, thogh the "
                       "margins remain under presure from rising costs and the new pricing. ");
    QString text;
    for (int p = 0; p < paragraphs; ++p) {
        for (int s = 0; s < 3; ++s)
            text += sentence;
        text += QLatin1Char('\n');
    }
    return text;
}

void printCheck(const char* what, const Speller& speller, const QString& text) {
    int misspelt = 0;
    const double ms = medianMs(9, [&] {
        misspelt = int(
            misspeltRanges(text, [&](const QString& w) { return !speller.isCorrect(w); }).size());
    });
    std::printf("  check %-26s %6lld words %5d misspelt %9.2f ms\n", what,
                static_cast<long long>(wordsOf(text).size()), misspelt, ms);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    {
        // A checker of a fresh session, as the notes pane and the canvas
        // make at start-up: setting its language loads nothing on the
        // calling thread; the first check loads the dictionary off it.
        SpellingSession fresh(QString::fromLatin1(kSystemDictionaryDir),
                              dir.filePath(QStringLiteral("fresh.txt")));
        SpellChecker checker(fresh);
        QElapsedTimer timer;
        timer.start();
        checker.setLanguage(QStringLiteral("en-US"));
        checker.check(QStringLiteral("Teh first check"));
        const double onCaller = double(timer.nsecsElapsed()) / 1e6;
        QEventLoop loop;
        QObject::connect(&checker, &SpellChecker::checked, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        std::printf("first check of a fresh session: %.2f ms on the calling thread, result in "
                    "%.2f ms (the dictionary loaded off the calling thread)\n",
                    onCaller, double(timer.nsecsElapsed()) / 1e6);
    }
    SpellingSession session(QString::fromLatin1(kSystemDictionaryDir),
                            dir.filePath(QStringLiteral("words.txt")));
    std::printf("bench-spelling: %lld dictionaries installed\n",
                static_cast<long long>(session.dictionaries().size()));
    for (const char* tag : {"en-US", "de-DE", "fr", "es"}) {
        QElapsedTimer timer;
        timer.start();
        const std::shared_ptr<const Speller> speller = session.spellerFor(QString::fromLatin1(tag));
        std::printf("load %-6s %s %8.2f ms\n", tag, speller ? "   " : "(none)",
                    double(timer.nsecsElapsed()) / 1e6);
    }

    const std::shared_ptr<const Speller> english = session.spellerFor(QStringLiteral("en-US"));
    if (!english) {
        std::printf("no English dictionary: nothing more to measure\n");
        return 0;
    }
    printCheck("notes of 30 paragraphs", *english, sampleText(30));
    printCheck("text of 300 paragraphs", *english, sampleText(300));
    for (const char* word : {"presure", "thogh", "recieve"}) {
        const double ms = medianMs(5, [&] { english->suggestions(QString::fromLatin1(word)); });
        std::printf("  suggestions for %-10s %9.2f ms\n", word, ms);
    }
    return 0;
}
