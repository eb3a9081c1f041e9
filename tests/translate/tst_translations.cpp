// The editor in the user's language. The translation sources must hold a
// finished translation of every text the code wraps (lupdate is run into a
// copy, so a text added without its translations fails here); the window
// follows the desktop's language, and a right-to-left one mirrors the frame
// but never the slide.
#include "app/uilanguage.h"
#include "canvas/slidefixture.h"
#include "show/presenterview.h"
#include "show/zarovushow.h"
#include "support/elements.h"
#include "support/silentservice.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"
#include "window/opendialog.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context;
    QString source;
    QStringList translations; // one per plural form, or the one text
    QString type;             // "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;
};

QList<Message> readTs(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot be read");
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message m;
            m.context = context;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    m.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    m.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (m.numerus) {
                        while (xml.readNextStartElement())
                            m.translations.append(xml.readElementText());
                    } else {
                        m.translations.append(xml.readElementText());
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.append(m);
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// The placeholders a text fills in: %1..%99 and %n.
QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%L?(\\d+|n)"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(1));
    return found;
}

QStringList tabTexts(MainWindow& w) {
    QStringList texts;
    QTabBar* bar = w.findChild<QTabWidget*>()->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        texts.append(bar->tabText(i));
    return texts;
}

QStringList exportMenuTexts(MainWindow& w) {
    QStringList texts;
    auto* button = w.findChild<QToolButton*>(QStringLiteral("export"));
    if (!button || !button->menu())
        return texts;
    const QList<QAction*> actions = button->menu()->actions();
    for (QAction* action : actions)
        if (!action->isSeparator())
            texts.append(action->text());
    return texts;
}

// The presenter view's timer and clock, once w has started its show with it.
QStringList presenterTimes(MainWindow& w) {
    w.startPresenterView();
    auto* presenter = w.findChild<PresenterView*>();
    if (!presenter)
        return {};
    QStringList times;
    for (const char* name : {"presenterElapsed", "presenterClock"})
        times.append(presenter->findChild<QLabel*>(QLatin1String(name))->text());
    presenter->close();
    return times;
}

QJsonArray slideWithTextAndShape() {
    return {SlideFixture::slideOf(
        {TestElements::with(TestElements::textBox(QStringLiteral("Left aligned words")),
                            QStringLiteral("x"), 40),
         TestElements::shape(40, 300, 200, 100, QStringLiteral("#c43e1c"))})};
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // Every message of every language is finished, keeps the placeholders
    // of its source, and lupdate finds no text in the code that a .ts file
    // lacks.
    void sourcesAreCompleteAndCurrent() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess update;
        update.start(QStringLiteral(ZAROVU_SOURCE_DIR "/scripts/update-translations"),
                     {dir.path()});
        QVERIFY2(update.waitForFinished(60000), "lupdate did not finish");
        QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0,
                 update.readAllStandardError().constData());

        const QStringList files = QDir(dir.path()).entryList({QStringLiteral("zarovu_*.ts")});
        QVERIFY(files.size() >= 4);
        QStringList problems;
        for (const QString& name : files) {
            QString error;
            const QList<Message> messages = readTs(dir.filePath(name), &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QVERIFY2(messages.size() > 100, qPrintable(name));
            for (const Message& m : messages) {
                const QString where = name + QStringLiteral(" ") + m.context +
                                      QStringLiteral(" \"") + m.source + QStringLiteral("\": ");
                if (!m.type.isEmpty()) {
                    problems.append(where + m.type);
                    continue;
                }
                if (m.translations.isEmpty() || m.translations.contains(QString())) {
                    problems.append(where + QStringLiteral("empty"));
                    continue;
                }
                for (const QString& translation : m.translations)
                    if (placeholders(translation) != placeholders(m.source) &&
                        !(m.numerus &&
                          placeholders(translation) + QSet<QString>{"n"} == placeholders(m.source)))
                        problems.append(where + QStringLiteral("placeholders differ in \"") +
                                        translation + QStringLiteral("\""));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // Every source is built into the program.
        QStringList sources;
        for (const QString& name : files)
            sources.append(name.mid(7, name.size() - 10));
        QCOMPARE(UiLanguage::shipped(), sources);
        QVERIFY(sources.contains(QStringLiteral("de")));
    }

    // Which translation a desktop's list of languages gets.
    void choice_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QLocale::Language>("chosen");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << QLocale::German;
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << QLocale::German;
        QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr"} << QLocale::French;
        QTest::newRow("Japanese") << QStringList{"ja-JP"} << QLocale::Japanese;
        QTest::newRow("Mexican Spanish") << QStringList{"es-MX"} << QLocale::Spanish;
        QTest::newRow("untranslated, then Spanish")
            << QStringList{"pt-BR", "pt", "es"} << QLocale::Spanish;
        QTest::newRow("English before German") << QStringList{"en-GB", "de"} << QLocale::English;
        QTest::newRow("untranslated only") << QStringList{"ar-EG"} << QLocale::English;
        QTest::newRow("C") << QStringList{"C"} << QLocale::English;
        QTest::newRow("none") << QStringList{} << QLocale::English;
    }
    void choice() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QLocale::Language, chosen);
        QCOMPARE(UiLanguage::choose(uiLanguages).language(), chosen);
    }

    // In the C locale nothing is translated: the texts are the English ones.
    void englishInCLocale() {
        QVERIFY(!UiLanguage::install(*QCoreApplication::instance()));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        SilentService service;
        MainWindow w(service.account);
        QCOMPARE(tabTexts(w), (QStringList{QStringLiteral("Home"), QStringLiteral("Insert"),
                                           QStringLiteral("Design"), QStringLiteral("Transitions"),
                                           QStringLiteral("Slide Show")}));
        QCOMPARE(exportMenuTexts(w),
                 (QStringList{QStringLiteral("Export as PDF…"), QStringLiteral("Print…"),
                              QStringLiteral("Export slide as PNG…"),
                              QStringLiteral("Export as PowerPoint (.pptx)…"),
                              QStringLiteral("Export as OpenDocument (.odp)…")}));
        // The presenter's timer and clock as they always were.
        const QStringList times = presenterTimes(w);
        QCOMPARE(times.size(), 2);
        QCOMPARE(times.at(0), QStringLiteral("00:00:00"));
        QVERIFY2(
            QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(times.at(1)).hasMatch(),
            qPrintable(times.at(1)));
    }

    // LANGUAGE=de: tabs, menus and dialogs in German, Qt's own buttons too
    // where Qt's translations are installed.
    void german() {
        QVERIFY(UiLanguage::install(*QCoreApplication::instance()));
        SilentService service;
        MainWindow w(service.account);
        QCOMPARE(tabTexts(w), (QStringList{QStringLiteral("Start"), QStringLiteral("Einfügen"),
                                           QStringLiteral("Entwurf"), QStringLiteral("Übergänge"),
                                           QStringLiteral("Bildschirmpräsentation")}));
        QCOMPARE(exportMenuTexts(w),
                 (QStringList{QStringLiteral("Als PDF exportieren …"), QStringLiteral("Drucken …"),
                              QStringLiteral("Folie als PNG exportieren …"),
                              QStringLiteral("Als PowerPoint exportieren (.pptx) …"),
                              QStringLiteral("Als OpenDocument exportieren (.odp) …")}));
        // The Open dialog: its texts in German, the time in the German way.
        const QDateTime saved(QDate(2026, 3, 9), QTime(14, 5), Qt::LocalTime);
        OpenDialog dialog({{QStringLiteral("a"), QStringLiteral("Quartal"), saved}}, QString(), &w);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Präsentation öffnen"));
        auto* list = dialog.findChild<QTreeWidget*>();
        QVERIFY(list);
        QCOMPARE(list->headerItem()->text(1), QStringLiteral("Zuletzt gespeichert"));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("09.03.26 14:05"));
        // A count in the status line takes the plural form.
        QCOMPARE(QCoreApplication::translate("SlideCommands", "  %n slides pasted", nullptr, 3),
                 QStringLiteral("  3 Folien eingefügt"));
        // Qt's own texts, where Qt's translations are installed (scripts/setup
        // installs them).
        if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                          QStringLiteral("/qtbase_de.qm")))
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                     QStringLiteral("Abbrechen"));
    }

    // An Arabic desktop lays the window out right to left, with no
    // translation; the slide on the canvas is drawn exactly as in a
    // left-to-right window.
    void rightToLeft() {
        QVERIFY(!UiLanguage::install(*QCoreApplication::instance()));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        SilentService service;
        MainWindow w(service.account);
        w.resize(1200, 800);
        SlideFixture::show(w, slideWithTextAndShape());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.isRightToLeft());
        // The slide list leads, on the right.
        QVERIFY(w.slideList->mapTo(&w, QPoint(0, 0)).x() > w.canvas->mapTo(&w, QPoint(0, 0)).x());
        const QImage mirrored = w.canvas->viewport()->grab().toImage();
        // The slide is on the picture: the comparison below is not of two
        // empty views.
        bool shapeShown = false;
        for (int y = 0; y < mirrored.height() && !shapeShown; y += 2)
            for (int x = 0; x < mirrored.width() && !shapeShown; x += 2)
                shapeShown = mirrored.pixelColor(x, y) == QColor(QStringLiteral("#c43e1c"));
        QVERIFY(shapeShown);

        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QTRY_VERIFY_WITH_TIMEOUT(!w.isRightToLeft(), 5000);
        w.renderSlide();
        QCoreApplication::processEvents();
        const QImage straight = w.canvas->viewport()->grab().toImage();
        QCOMPARE(mirrored.size(), straight.size());
        QVERIFY2(mirrored == straight, "the slide is drawn differently right to left");

        // The presenter's timer counts in the locale's digits.
        const QString zero = QLocale().zeroDigit();
        QVERIFY(zero != QLatin1String("0"));
        const QStringList times = presenterTimes(w);
        QCOMPARE(times.size(), 2);
        QCOMPARE(times.at(0), QString(zero + zero + ':' + zero + zero + ':' + zero + zero));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
