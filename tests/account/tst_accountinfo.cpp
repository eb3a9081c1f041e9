// The account's pure rules: the badge's initials and which download
// addresses may be opened.
#include "document/accountinfo.h"
#include "document/updates.h"

#include <QTest>

// Each test function runs once for each row of the _data function that shares its name. The rules
// need no widgets, so the program runs without a GUI application.
class TestAccountInfo : public QObject {
    Q_OBJECT

private slots:
    void initials_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("initials");
        QTest::newRow("low line") << "first_last"
                                  << ""
                                  << "FL";
        QTest::newRow("hyphens, third word ignored") << "first-middle-last"
                                                     << ""
                                                     << "FM";
        QTest::newRow("one word") << "single"
                                  << "s@x.example"
                                  << "S";
        // Leading separators and mixed runs make no empty words: the words are ana, maria and lee,
        // and the first two give AM.
        QTest::newRow("runs of separators") << "  ana .-_ maria lee "
                                            << ""
                                            << "AM";
        QTest::newRow("lower case") << "ana lee"
                                    << ""
                                    << "AL";
        // A name of white space counts as empty, so the part before the @ is used: x.y splits at
        // the dot into X and Y.
        QTest::newRow("blank name: e-mail local part") << " \t "
                                                       << "x.y@firm.example"
                                                       << "XY";
        // With no @ to cut at, the whole text is taken as one word.
        QTest::newRow("empty name: e-mail without @") << ""
                                                      << "noatsign"
                                                      << "N";
        // Dots are not white space, so the name is not blank and the e-mail is not tried; as no
        // word is left either, the result is the placeholder U.
        QTest::newRow("only separators: no e-mail fallback") << "..."
                                                             << "x.y@firm.example"
                                                             << "U";
        QTest::newRow("empty name and e-mail") << ""
                                               << ""
                                               << "U";
        QTest::newRow("tab around the name") << "\tana lee\n"
                                             << ""
                                             << "AL";
        QTest::newRow("accented") << "émile zola"
                                  << ""
                                  << "ÉZ";
        // This letter takes two UTF-16 units, a surrogate pair. The initial must keep both; taking
        // only the first QChar would leave half a character.
        QTest::newRow("outside the BMP") << "\U0001D49Cda lee"
                                         << ""
                                         << "\U0001D49CL";
    }

    void initials() {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, initials);
        QCOMPARE(initialsOf(name, email), initials);
    }

    void downloadAddress_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("opened"); // empty: refused
        const QString office = "https://office.velmora.example";
        QTest::newRow("a path") << office << "/downloads/zarovu-0.3.7.tar.gz"
                                << office + "/downloads/zarovu-0.3.7.tar.gz";
        QTest::newRow("a query") << office << "?file=zarovu" << office + "?file=zarovu";
        QTest::newRow("base with a path") << "http://127.0.0.1:8080/velmora"
                                          << "/downloads/z"
                                          << "http://127.0.0.1:8080/velmora/downloads/z";
        // 443 is the default port of https, so this is still the same server; the address keeps
        // the port as written.
        QTest::newRow("the scheme's own port") << office << ":443/x" << office + ":443/x";
        // Joined to the base, the text before the @ turns into a user name and host.example
        // becomes the host.
        QTest::newRow("@host") << office << "@host.example/x"
                               << "";
        // Joined, this lengthens the host name to office.velmora.example.host.example, a different
        // host.
        QTest::newRow(".host") << office << ".host.example/x"
                               << "";
        // The path is not resolved as a link: joined, the host would read
        // office.velmora.examplehttps.
        QTest::newRow("absolute URL elsewhere") << office << "https://host.example/x"
                                                << "";
        QTest::newRow("another port") << office << ":8443/x"
                                      << "";
        // The literal holds a single backslash, right after the host with no slash between.
        QTest::newRow("backslash") << office << "\\host.example/x"
                                   << "";
        QTest::newRow("port then @host") << "http://127.0.0.1:8080"
                                         << "@host.example/x"
                                         << "";
        // No path means no download; the bare base is not opened instead.
        QTest::newRow("empty") << office << ""
                               << "";
        // Joined, this is only a relative path, with neither scheme nor host to compare.
        QTest::newRow("base without a host") << "velmora"
                                             << "/downloads/z"
                                             << "";
    }

    void downloadAddress() {
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(QString, opened);
        // The leading :: is needed because the test function of the same name hides the free
        // function inside this class.
        const std::optional<QUrl> url = ::downloadAddress(base, path);
        // An empty expected address means refusal. This check comes first, so a row that wrongly
        // yields nothing fails here and the comparison below runs only on a real value.
        QCOMPARE(url.has_value(), !opened.isEmpty());
        if (url)
            QCOMPARE(url->toString(), opened);
    }
};

QTEST_GUILESS_MAIN(TestAccountInfo)
#include "tst_accountinfo.moc"
