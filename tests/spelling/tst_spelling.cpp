#include "spelling/dictionaries.h"
#include "spelling/personalwords.h"
#include "spelling/spellchecker.h"
#include "spelling/speller.h"
#include "spelling/spellingsession.h"
#include "spelling/wordranges.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(TextRange)

namespace {

const QString kSystemDir = QString::fromLatin1(kSystemDictionaryDir);

void touch(const QString& path, const QByteArray& content = {}) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList tags(const QList<Dictionary>& dictionaries) {
    QStringList result;
    for (const Dictionary& d : dictionaries)
        result.append(d.tag);
    return result;
}

} // namespace

class TestSpelling : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        m_wordsPath = m_dir.filePath(QStringLiteral("config/words-%1.txt").arg(++m_case));
    }

    void installedDictionariesNeedBothFiles() {
        QTemporaryDir dir;
        for (const char* name :
             {"en_US.dic", "en_US.aff", "de_DE.dic", "de_DE.aff", "fr.dic", "fr.aff", "nl_NL.dic",
              "hyph_de_DE.dic", "hyph_de_DE.aff", "README.txt"})
            touch(dir.filePath(QString::fromLatin1(name)));
        const QList<Dictionary> found = installedDictionaries(dir.path());
        QCOMPARE(tags(found), (QStringList{"de-DE", "en-US", "fr"}));
        QCOMPARE(found.at(1).dicPath, dir.filePath(QStringLiteral("en_US.dic")));
        QCOMPARE(found.at(1).affPath, dir.filePath(QStringLiteral("en_US.aff")));
        QVERIFY(installedDictionaries(dir.filePath(QStringLiteral("missing"))).isEmpty());
    }

    void dictionaryForTag_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("exact") << "de-BE"
                               << "de-BE";
        QTest::newRow("underscore and case") << "en_us"
                                             << "en-US";
        QTest::newRow("language alone first") << "fr-CH-x"
                                              << "fr";
        QTest::newRow("region not installed") << "de-AT"
                                              << "de-DE";
        QTest::newRow("own region") << "es"
                                    << "es-ES";
        QTest::newRow("only other region") << "en-GB"
                                           << "en-US";
        QTest::newRow("language not installed") << "ja-JP"
                                                << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void dictionaryForTag() {
        QFETCH(QString, tag);
        QFETCH(QString, chosen);
        const QList<Dictionary> installed = {
            {"de-BE", {}, {}}, {"de-DE", {}, {}}, {"de-LU", {}, {}}, {"en-US", {}, {}},
            {"es-AR", {}, {}}, {"es-ES", {}, {}}, {"fr", {}, {}},    {"fr-CH", {}, {}}};
        const std::optional<Dictionary> found = dictionaryFor(tag, installed);
        QCOMPARE(found ? found->tag : QString(), chosen);
    }

    void languageOfDeck_data() {
        QTest::addColumn<QJsonObject>("deck");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("deck names it") << QJsonObject{{"language", "fr-FR"}} << "de_DE"
                                       << "fr-FR";
        QTest::newRow("absent") << QJsonObject{} << "de_DE"
                                << "de_DE";
        QTest::newRow("not a string") << QJsonObject{{"language", 3}} << "es_ES"
                                      << "es_ES";
        QTest::newRow("blank") << QJsonObject{{"language", " "}} << "en_US"
                               << "en_US";
        QTest::newRow("C locale") << QJsonObject{} << "C"
                                  << "";
    }
    void languageOfDeck() {
        QFETCH(QJsonObject, deck);
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(spellingLanguage(deck, QLocale(locale)), language);
    }

    void words_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("plain") << "The quick fox." << QStringList{"The", "quick", "fox"};
        QTest::newRow("apostrophe") << "don't 'quote'" << QStringList{"don't", "quote"};
        QTest::newRow("digits left out") << "v2 2024 A4 ok" << QStringList{"ok"};
        QTest::newRow("accents and lines") << "Café\nÜber" << QStringList{"Café", "Über"};
        QTest::newRow("none") << " ,. — " << QStringList{};
    }
    void words() {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QStringList found;
        const QList<TextRange> ranges = wordsOf(text);
        for (const TextRange& r : ranges)
            found.append(text.mid(r.start, r.length));
        QCOMPARE(found, words);
    }

    void wordAtPosition() {
        const QString text = QStringLiteral("one  two");
        QCOMPARE(wordAt(text, 0), (TextRange{0, 3}));
        QCOMPARE(wordAt(text, 3), (TextRange{0, 3}));
        QCOMPARE(wordAt(text, 4), std::nullopt);
        QCOMPARE(wordAt(text, 6), (TextRange{5, 3}));
    }

    void rangesFollowAnEdit_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("added");
        QTest::addColumn<QList<TextRange>>("shifted");
        // Misspelt words at 0..3, 10..14 and 20..23.
        QTest::newRow("typed between") << 6 << 0 << 2 << QList<TextRange>{{0, 3}, {12, 4}, {22, 3}};
        QTest::newRow("deleted between")
            << 15 << 3 << 0 << QList<TextRange>{{0, 3}, {10, 4}, {17, 3}};
        QTest::newRow("typed inside a word") << 11 << 0 << 1 << QList<TextRange>{{0, 3}, {21, 3}};
        QTest::newRow("typed at a word's end") << 3 << 0 << 1 << QList<TextRange>{{11, 4}, {21, 3}};
        QTest::newRow("replaced across words") << 2 << 12 << 1 << QList<TextRange>{{9, 3}};
    }
    void rangesFollowAnEdit() {
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(int, added);
        QFETCH(QList<TextRange>, shifted);
        QCOMPARE(shiftedRanges({{0, 3}, {10, 4}, {20, 3}}, position, removed, added), shifted);
    }

    void englishWords_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("correct") << "presentation" << true << "";
        QTest::newRow("capitalised") << "Slide" << true << "";
        QTest::newRow("contraction") << "doesn't" << true << "";
        QTest::newRow("swapped letters") << "teh" << false << "the";
        QTest::newRow("at a sentence's start") << "Teh" << false << "The";
        QTest::newRow("capitalised, its own") << "Pariss" << false << "Paris";
        QTest::newRow("missing letter") << "presentaton" << false << "presentation";
        QTest::newRow("doubled letter") << "recieve" << false << "receive";
        QTest::newRow("wrong vowel") << "seperate" << false << "separate";
        QTest::newRow("not a word") << "zxqvbn" << false << "";
    }
    void englishWords() {
        QFETCH(QString, word);
        QFETCH(bool, correct);
        QFETCH(QString, suggested);
        const std::shared_ptr<const Speller> speller = english();
        QVERIFY(speller);
        QCOMPARE(speller->isCorrect(word), correct);
        const QStringList suggestions = speller->suggestions(word);
        QVERIFY(suggestions.size() <= 5);
        if (!suggested.isEmpty())
            QVERIFY2(suggestions.contains(suggested), qPrintable(suggestions.join(", ")));
    }

    void eachLanguageItsDictionary_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("correct");
        QTest::newRow("French word in French") << "fr-FR"
                                               << "bibliothèque" << true;
        QTest::newRow("French accents") << "fr"
                                        << "élève" << true;
        QTest::newRow("French word in English") << "en-US"
                                                << "bibliothèque" << false;
        QTest::newRow("German") << "de-DE"
                                << "Straße" << true;
        QTest::newRow("Spanish") << "es"
                                 << "canción" << true;
    }
    void eachLanguageItsDictionary() {
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(bool, correct);
        SpellingSession session(kSystemDir, m_wordsPath);
        const std::shared_ptr<const Speller> speller = session.spellerFor(language);
        QVERIFY2(speller, qPrintable(language));
        QCOMPARE(speller->isCorrect(word), correct);
    }

    void missingDictionaryFilesGiveNoSpeller() {
        QVERIFY(!Speller::open({"xx", m_dir.filePath("none.aff"), m_dir.filePath("none.dic")}));
        SpellingSession session(m_dir.filePath(QStringLiteral("empty")), m_wordsPath);
        QVERIFY(session.dictionaries().isEmpty());
        QVERIFY(!session.spellerFor(QStringLiteral("en-US")));
    }

    void addedWordsArePersisted() {
        {
            SpellingSession session(kSystemDir, m_wordsPath);
            QSignalSpy changed(&session, &SpellingSession::acceptedWordsChanged);
            QVERIFY(session.addToDictionary(QStringLiteral("Zarovu")));
            QVERIFY(session.addToDictionary(QStringLiteral("Velmora")));
            QCOMPARE(changed.count(), 2);
            QVERIFY(!session.addToDictionary(QStringLiteral("two words")));
            QVERIFY(!session.addToDictionary(QString()));
            QVERIFY(session.isAccepted(QStringLiteral("Zarovu")));
        }
        SpellingSession again(kSystemDir, m_wordsPath);
        QVERIFY(again.isAccepted(QStringLiteral("Zarovu")));
        QVERIFY(again.isAccepted(QStringLiteral("Velmora")));
        QVERIFY(!again.isAccepted(QStringLiteral("zarovu")));
        QFile file(m_wordsPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("Velmora\nZarovu\n"));
    }

    void ignoredWordsLastTheSession() {
        {
            SpellingSession session(kSystemDir, m_wordsPath);
            QSignalSpy changed(&session, &SpellingSession::acceptedWordsChanged);
            session.ignoreAll(QStringLiteral("Qwzx"));
            QCOMPARE(changed.count(), 1);
            QVERIFY(session.isAccepted(QStringLiteral("Qwzx")));
        }
        SpellingSession next(kSystemDir, m_wordsPath);
        QVERIFY(!next.isAccepted(QStringLiteral("Qwzx")));
        QVERIFY(!QFile::exists(m_wordsPath));
    }

    void oversizedWordListIsNeverOverwritten() {
        QDir().mkpath(QFileInfo(m_wordsPath).absolutePath());
        const QByteArray big(5 * 1024 * 1024, 'a');
        touch(m_wordsPath, big);
        PersonalWords words(m_wordsPath);
        words.load();
        QVERIFY(words.words().isEmpty());
        QVERIFY(!words.add(QStringLiteral("word")));
        QCOMPARE(QFileInfo(m_wordsPath).size(), big.size());
    }

    void unwritableWordListFailsAndKeepsNoWord() {
        // The list's folder is a file: nothing can be written below it.
        touch(m_dir.filePath(QStringLiteral("blocked")));
        PersonalWords words(m_dir.filePath(QStringLiteral("blocked/words.txt")));
        words.load();
        QVERIFY(!words.add(QStringLiteral("word")));
        QVERIFY(!words.contains(QStringLiteral("word")));
    }

    void checkerFindsMisspeltWords() {
        SpellingSession session(kSystemDir, m_wordsPath);
        SpellChecker checker(session);
        checker.setLanguage(QStringLiteral("en-US"));
        QVERIFY(checker.isActive());
        QSignalSpy checked(&checker, &SpellChecker::checked);
        const QString text = QStringLiteral("Teh slide has a speling error.");
        checker.check(text);
        QVERIFY(checked.wait(10000));
        QCOMPARE(checked.at(0).at(0).toString(), text);
        QCOMPARE(checked.at(0).at(1).value<QList<TextRange>>(),
                 (QList<TextRange>{{0, 3}, {16, 7}}));

        // Ignoring a word checks the text again without it.
        session.ignoreAll(QStringLiteral("Teh"));
        QVERIFY(checked.wait(10000));
        QCOMPARE(checked.at(1).at(1).value<QList<TextRange>>(), (QList<TextRange>{{16, 7}}));
        QVERIFY(!checker.isMisspelt(QStringLiteral("Teh")));
        QVERIFY(checker.isMisspelt(QStringLiteral("speling")));
        QVERIFY(
            checker.suggestions(QStringLiteral("speling")).contains(QStringLiteral("spelling")));
    }

    void checkerDropsStaleResults() {
        SpellingSession session(kSystemDir, m_wordsPath);
        SpellChecker checker(session);
        checker.setLanguage(QStringLiteral("en-US"));
        QSignalSpy checked(&checker, &SpellChecker::checked);
        // A long text, so the first check is still running or queued when
        // the second is asked for.
        const QString longText = QStringLiteral("wrod ").repeated(20000);
        checker.check(longText);
        checker.check(QStringLiteral("fine wrod"));
        // Checks run in order on one thread, so a result of the first would
        // have arrived before that of the second.
        QVERIFY(checked.wait(20000));
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.at(0).at(0).toString(), QStringLiteral("fine wrod"));
        QCOMPARE(checked.at(0).at(1).value<QList<TextRange>>(), (QList<TextRange>{{5, 4}}));
    }

    void longTextIsCheckedWhole() {
        SpellingSession session(kSystemDir, m_wordsPath);
        SpellChecker checker(session);
        checker.setLanguage(QStringLiteral("en-US"));
        QSignalSpy checked(&checker, &SpellChecker::checked);
        const QString text = QStringLiteral("good wrod ").repeated(3000);
        checker.check(text);
        QVERIFY(checked.wait(30000));
        const auto misspelt = checked.at(0).at(1).value<QList<TextRange>>();
        QCOMPARE(misspelt.size(), 3000);
        QCOMPARE(misspelt.last(), (TextRange{int(text.size()) - 5, 4}));
    }

    void noDictionaryReportsNothing() {
        SpellingSession session(kSystemDir, m_wordsPath);
        SpellChecker checker(session);
        checker.setLanguage(QStringLiteral("ja-JP"));
        QVERIFY(!checker.isActive());
        QSignalSpy checked(&checker, &SpellChecker::checked);
        checker.check(QStringLiteral("wrod wrod"));
        QVERIFY(checked.wait(10000));
        QVERIFY(checked.at(0).at(1).value<QList<TextRange>>().isEmpty());
        QVERIFY(!checker.isMisspelt(QStringLiteral("wrod")));
        QVERIFY(checker.suggestions(QStringLiteral("wrod")).isEmpty());
    }

    void checkerGoneWhileChecking() {
        SpellingSession session(kSystemDir, m_wordsPath);
        const QString longText = QStringLiteral("wrod ").repeated(20000);
        auto checker = std::make_unique<SpellChecker>(session);
        checker->setLanguage(QStringLiteral("en-US"));
        checker->check(longText);
        checker.reset();
        // Nothing posted to the checker may arrive now.
        QCoreApplication::processEvents();
    }

private:
    std::shared_ptr<const Speller> english() {
        if (!m_english)
            m_english =
                std::make_unique<SpellingSession>(kSystemDir, m_dir.filePath("english.txt"));
        return m_english->spellerFor(QStringLiteral("en-US"));
    }

    QTemporaryDir m_dir;
    QString m_wordsPath;
    int m_case = 0;
    std::unique_ptr<SpellingSession> m_english;
};

QTEST_GUILESS_MAIN(TestSpelling)
#include "tst_spelling.moc"
