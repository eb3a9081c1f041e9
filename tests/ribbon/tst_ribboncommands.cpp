#include "document/deck.h"
#include "document/insertcommands.h"
#include "ribbonfinder.h"
#include "support/silentservice.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Also takes JSON written with single quotes, which keeps fixtures readable
// inside the test class (moc misreads raw string literals there).
QJsonObject parse(QByteArray json) {
    // Every single quote is replaced, so a fixture's text cannot contain an apostrophe. JSON that
    // does not parse gives an empty object, and a typing mistake in a fixture therefore shows up
    // as a failed comparison later on.
    return QJsonDocument::fromJson(json.replace('\'', '"')).object();
}

// Three slides told apart by "id" and background, each with a text box and a
// rectangle, under a theme name the commands must leave alone.
const char* kThreeSlides = R"({"theme": "custom", "zarovu": [
  {"id": "P", "bg": "#111111", "transition": "Fade", "elements": [
    {"type": "text", "text": "p", "style": {"color": "#123456"}},
    {"type": "shape", "shape": "rect", "style": {"fill": "#654321"}}]},
  {"id": "Q", "bg": "#222222", "transition": "Fade", "elements": [
    {"type": "text", "text": "q", "style": {"color": "#123456"}},
    {"type": "shape", "shape": "rect", "style": {"fill": "#654321"}}]},
  {"id": "R", "bg": "#333333", "transition": "Fade", "elements": [
    {"type": "text", "text": "r", "style": {"color": "#123456"}},
    {"type": "shape", "shape": "rect", "style": {"fill": "#654321"}}]}]})";

// The insert templates, exactly.
const char* kTextBox = R"({"type": "text", "x": 120, "y": 120, "w": 500, "h": 90,
    "text": "New text", "style": {"size": 32}})";
// Compared as a whole object: the order of the keys is free, but a missing or extra key fails the
// test.
const char* kRectangle = R"({"type": "shape", "shape": "rect", "x": 240, "y": 180,
    "w": 260, "h": 150, "style": {"fill": "#c43e1c"}})";
const char* kEllipse = R"({"type": "shape", "shape": "ellipse", "x": 280, "y": 180,
    "w": 220, "h": 150, "style": {"fill": "#c43e1c"}})";
const char* kLine = R"({"type": "shape", "shape": "line", "x": 240, "y": 260,
    "w": 420, "h": 5, "style": {"fill": "#c43e1c"}})";

// Joins the ids in deck order, so "QPR" means that Q comes first. A slide without a string id,
// such as one made by New Slide, shows as "*".
QString idsOf(const MainWindow& w) {
    QString ids;
    for (const QJsonValue& slide : w.presentation().slides())
        ids += slide["id"].toString(QStringLiteral("*"));
    return ids;
}

// Keeps one entry per slide: a slide that lacks the key, or holds something other than a string
// there, gives an empty string.
QStringList valuesOf(const MainWindow& w, const QString& key) {
    QStringList values;
    for (const QJsonValue& slide : w.presentation().slides())
        values.append(slide[key].toString());
    return values;
}

// Reads the widget and not the deck, because the two can differ: right after start the deck has
// one slide while the list has no rows.
QStringList listRows(const MainWindow& w) {
    QStringList rows;
    for (int i = 0; i < w.slideList->count(); ++i)
        rows.append(w.slideList->item(i)->text());
    return rows;
}

// An index that names no slide or element ends in an empty object, so a wrong index fails the
// comparison instead of crashing the test.
QJsonObject element(const MainWindow& w, int slide, int index) {
    return w.presentation().slides().at(slide)["elements"][index].toObject();
}

// Presses the button as a user would; false when the ribbon has no such button.
bool click(MainWindow& w, const QString& tab, const QString& caption, int occurrence = 0) {
    // The occurrence tells apart buttons that share a caption on one tab: "Accent" on Design is a
    // theme at 0 and a background at 1.
    QToolButton* button = RibbonFinder::button(w, tab, caption, occurrence);
    if (!button)
        return false;
    // The press and release are delivered before this returns, so the caller can check the result
    // on its next line. For Picture, that includes the whole time the dialog is open.
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Answers the picture dialog once it is up: chooses path, or cancels when
// path is empty. Records what the dialog looked like.
struct PictureDialogDriver {
    QString path;
    // Stays false when no file dialog was the active modal widget as the timer fired. The fields
    // below then still hold their defaults, so check this one first.
    bool seen = false;
    QString title;
    QStringList filters;
    // The default differs from the ExistingFile the test expects, so that check cannot pass
    // without a dialog.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;

    // Answers the file dialog the command has shown, as the user would.
    void answer() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        mode = dialog->fileMode();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        // QFileDialog narrows accept() to protected; it is QDialog's public slot.
        static_cast<QDialog*>(dialog)->accept();
    }
};

} // namespace

class TestRibbonCommands : public QObject {
    Q_OBJECT

private slots:
    // Runs in three stages: refusals on the start deck, New Slide on that same deck, then a chain
    // of commands on three slides.
    void slideCommandsClickThrough() {
        MainWindow w(silent.account);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // Right after start the deck holds one blank slide: all three refusals.
        const QJsonObject start = w.presentation().deck();
        QVERIFY(click(w, "Home", "Delete"));
        QCOMPARE(w.status->text(), QStringLiteral("  Can't delete last slide"));
        QVERIFY(click(w, "Home", "\u2191 Up"));
        QCOMPARE(w.status->text(), QStringLiteral("  Already first"));
        QVERIFY(click(w, "Home", "\u2193 Down"));
        QCOMPARE(w.status->text(), QStringLiteral("  Already last"));
        QCOMPARE(w.presentation().deck(), start);
        // A refusal does not draw the list either: it is still empty although the deck has a
        // slide.
        QCOMPARE(w.slideList->count(), 0);

        // The first successful command fills the list, with rows numbered from 1 while
        // currentSlide() counts from 0.
        QVERIFY(click(w, "Home", "New Slide"));
        QCOMPARE(w.presentation().slides().size(), 2);
        QCOMPARE(w.presentation().slides().at(1).toObject(), newSlide());
        QCOMPARE(w.presentation().currentSlide(), 1);
        QCOMPARE(listRows(w), (QStringList{"Slide 1", "Slide 2"}));
        QCOMPARE(w.slideList->currentRow(), 1);
        QCOMPARE(w.status->text(), QStringLiteral("  Slide added"));

        // An opened presentation of three slides with Q current and an
        // element selected before every command.
        w.presentation().setDeck(parse(kThreeSlides));
        w.presentation().setCurrentSlide(1);
        // Draws the rows for the new deck, so that list and deck agree before the first step.
        w.renderList();

        // One click and the state expected after it: the slide order, the current index, the
        // selected element and the status text.
        struct Step {
            const char* caption;
            const char* ids;
            int cur;
            int selEl; // -1 when the command succeeded
            const char* status;
        };
        // The order of the rows matters, as each starts from the deck the one before left. From
        // PQR with Q current, Up swaps Q with P and gives QPR at index 0; a second Up is refused.
        // Two Downs carry Q to index 2, giving PRQ. Duplicate puts the copy at 3 and makes it
        // current, and deleting that last slide moves the current index back to 2.
        const Step steps[] = {
            {"\u2191 Up", "QPR", 0, -1, "  Moved up"},
            {"\u2191 Up", "QPR", 0, 0, "  Already first"},
            {"\u2193 Down", "PQR", 1, -1, "  Moved down"},
            {"\u2193 Down", "PRQ", 2, -1, "  Moved down"},
            {"\u2193 Down", "PRQ", 2, 0, "  Already last"},
            {"Duplicate", "PRQQ", 3, -1, "  Duplicated"},
            {"Delete", "PRQ", 2, -1, "  Deleted"},
            {"Delete", "PR", 1, -1, "  Deleted"},
            {"New Slide", "PR*", 2, -1, "  Slide added"},
            {"Delete", "PR", 1, -1, "  Deleted"},
            {"Delete", "P", 0, -1, "  Deleted"},
            {"Delete", "P", 0, 0, "  Can't delete last slide"},
        };
        for (const Step& step : steps) {
            const QString where = QString::fromUtf8(step.caption) + QStringLiteral(" -> ") +
                                  QString::fromUtf8(step.ids);
            // Selecting an element first makes both outcomes visible: a successful command must
            // clear the selection to -1, and a refused one must leave it at 0.
            w.presentation().select(0);
            QVERIFY(click(w, "Home", QString::fromUtf8(step.caption)));
            // All steps fail on the same source line, so the message names the caption and the
            // expected order.
            QVERIFY2(idsOf(w) == QLatin1String(step.ids), qPrintable(where + " got " + idsOf(w)));
            QVERIFY2(w.presentation().currentSlide() == step.cur, qPrintable(where));
            QVERIFY2(w.presentation().selectedElement() == step.selEl, qPrintable(where));
            QCOMPARE(w.status->text(), QString::fromUtf8(step.status));
            // Holds after refusals too: the list has a row for each slide and marks the current
            // one.
            QCOMPARE(w.slideList->count(), w.presentation().slides().size());
            QCOMPARE(w.slideList->currentRow(), w.presentation().currentSlide());
        }
        QCOMPARE(w.presentation().deck()["theme"].toString(), QStringLiteral("custom"));
    }

    // The palette position belongs to the window, not to an element. Each Color click takes the
    // next colour, so the colours expected below depend on how many clicks came before.
    void formattingCommandsEditTheSelectedElement() {
        MainWindow w(silent.account);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.presentation().setDeck(parse(kThreeSlides));
        w.presentation().setCurrentSlide(2);

        // Nothing selected: nothing changes, but the palette still advances.
        const QJsonObject before = w.presentation().deck();
        QVERIFY(click(w, "Home", "B"));
        QCOMPARE(w.status->text(), QStringLiteral("  Select an element first"));
        QVERIFY(click(w, "Home", "A+"));
        QVERIFY(click(w, "Home", "A-"));
        QCOMPARE(w.status->text(), QStringLiteral("  Select an element first"));
        QVERIFY(click(w, "Home", "Color"));
        QCOMPARE(w.status->text(), QStringLiteral("  Color #c43e1c"));
        // This click used up #c43e1c although it had nothing to paint, which is why the text below
        // gets the second colour and the shape the third.
        QCOMPARE(w.colorIdx, 1);
        QCOMPARE(w.presentation().deck(), before);

        // The walk is shared across elements: text colour, then shape fill.
        w.presentation().select(0);
        QVERIFY(click(w, "Home", "Color"));
        QCOMPARE(w.status->text(), QStringLiteral("  Color #2b579a"));
        // The whole style is compared, so the new colour must replace #123456 without adding
        // another key.
        QCOMPARE(element(w, 2, 0)["style"].toObject(), parse("{'color': '#2b579a'}"));
        w.presentation().select(1);
        QVERIFY(click(w, "Home", "Color"));
        // For a shape the same button writes "fill" instead of "color".
        QCOMPARE(element(w, 2, 1)["style"].toObject(), parse("{'fill': '#217346'}"));
        QCOMPARE(w.status->text(), QStringLiteral("  Color #217346"));

        w.presentation().select(0);
        // The fixture's text has no size, so the steps count from a default: two up and one down
        // must end at 28.
        QVERIFY(click(w, "Home", "A+"));
        QVERIFY(click(w, "Home", "A+"));
        QVERIFY(click(w, "Home", "A-"));
        QVERIFY(click(w, "Home", "B"));
        QCOMPARE(element(w, 2, 0)["style"].toObject(),
                 parse("{'color': '#2b579a', 'size': 28, 'bold': true}"));
        // The selection and the current slide are kept; other slides are untouched.
        QCOMPARE(w.presentation().selectedElement(), 0);
        QCOMPARE(w.presentation().currentSlide(), 2);
        QCOMPARE(w.presentation().slides().at(0), before["zarovu"][0]);
        QCOMPARE(w.presentation().slides().at(1), before["zarovu"][1]);
        // Still the text of the last Color click: A+, A- and B report nothing when they succeed.
        QCOMPARE(w.status->text(), QStringLiteral("  Color #217346"));
    }

    // With three elements selected, each command edits all three, each kind
    // as the command writes it, in one undo step that keeps the selection.
    void formattingActsOnEverySelectedElement_data() {
        QTest::addColumn<QString>("caption"); // a button, or a drop-down colour's name
        QTest::addColumn<bool>("fromDropDown");
        QTest::addColumn<QByteArray>("styles");
        QTest::newRow("B") << "B" << false
                           << QByteArray("[{'size':20,'color':'#123456','bold':true},"
                                         "{'fill':'#654321','bold':true},{'size':30,'bold':true}]");
        QTest::newRow("A+") << "A+" << false
                            << QByteArray("[{'size':24,'color':'#123456'},"
                                          "{'fill':'#654321','size':28},{'size':34,'bold':true}]");
        QTest::newRow("A-") << "A-" << false
                            << QByteArray("[{'size':16,'color':'#123456'},"
                                          "{'fill':'#654321','size':20},{'size':26,'bold':true}]");
        QTest::newRow("Color") << "Color" << false
                               << QByteArray("[{'size':20,'color':'#c43e1c'},{'fill':'#c43e1c'},"
                                             "{'size':30,'bold':true,'color':'#c43e1c'}]");
        QTest::newRow("drop-down")
            << "Blue" << true
            << QByteArray("[{'size':20,'color':'#2b579a'},{'fill':'#2b579a'},"
                          "{'size':30,'bold':true,'color':'#2b579a'}]");
    }

    void formattingActsOnEverySelectedElement() {
        QFETCH(QString, caption);
        QFETCH(bool, fromDropDown);
        QFETCH(QByteArray, styles);
        MainWindow w(silent.account);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QJsonObject slide = newSlide();
        slide.insert("elements",
                     QJsonArray{parse("{'type':'text','style':{'size':20,'color':'#123456'}}"),
                                parse("{'type':'shape','shape':'rect','style':{'fill':'#654321'}}"),
                                parse("{'type':'text','style':{'size':30,'bold':true}}")});
        w.presentation().setDeck(QJsonObject{{"zarovu", QJsonArray{slide}}});
        w.presentation().selectElements({2, 0, 1});
        const QJsonObject before = w.presentation().deck();
        const int steps = w.presentation().undoSteps();

        if (fromDropDown) {
            QToolButton* color = RibbonFinder::button(w, "Home", "Color");
            QAction* choice = nullptr;
            for (QAction* action : color->menu()->actions())
                if (action->text() == caption)
                    choice = action;
            QVERIFY(choice);
            choice->trigger();
        } else {
            QVERIFY(click(w, "Home", caption));
        }
        QJsonArray expected = QJsonDocument::fromJson(styles.replace('\'', '"')).array();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(element(w, 0, i)["style"].toObject(), expected.at(i).toObject());
        QCOMPARE(w.presentation().undoSteps(), steps + 1);
        QCOMPARE(w.presentation().selectedElements(), (QList<int>{2, 0, 1}));
        w.undo();
        QCOMPARE(w.presentation().deck(), before);
    }

    void insertTemplates_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("status");
        QTest::newRow("text box") << "Text Box" << QByteArray(kTextBox) << "  Text added";
        QTest::newRow("rectangle") << "Rectangle" << QByteArray(kRectangle) << "  Rectangle added";
        QTest::newRow("ellipse") << "Ellipse" << QByteArray(kEllipse) << "  Ellipse added";
        QTest::newRow("line") << "Line" << QByteArray(kLine) << "  Line added";
    }

    // The existing selected element shows that the template is added after it, not in its place,
    // and that the selection moves from 0 to 1.
    void insertTemplates() {
        QFETCH(QString, caption);
        QFETCH(QByteArray, expected);

        // Right after start, with an element already on the blank slide and selected.
        MainWindow w(silent.account);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QJsonObject existing{{"type", "text"}, {"text", "keep"}};
        w.addElement(existing);
        w.presentation().select(0);

        QVERIFY(click(w, "Insert", caption));
        const QJsonArray elements = w.presentation().slides().at(0)["elements"].toArray();
        QCOMPARE(elements.size(), 2);
        QCOMPARE(elements.at(0).toObject(), existing);
        QCOMPARE(elements.at(1).toObject(), parse(expected));
        QTEST(w.status->text(), "status");
        QCOMPARE(w.presentation().selectedElement(), 1); // the new element
        QCOMPARE(w.presentation().currentSlide(), 0);
        QCOMPARE(w.slideList->count(), 0); // the list is not redrawn
    }

    void pictureFromTheFileDialog() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("a picture.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not decoded here");
        file.close();

        MainWindow w(silent.account);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.slideList->setFocus();
        PictureDialogDriver driver;
        driver.path = path;
        QVERIFY(click(w, "Insert", "Picture"));
        driver.answer();
        QVERIFY(driver.seen);
        // The new picture is the canvas's to move, whatever had the focus.
        QTRY_COMPARE(w.focusWidget(), static_cast<QWidget*>(w.canvas));
        QCOMPARE(driver.title, QStringLiteral("Insert Picture"));
        QCOMPARE(driver.filters, QStringList{"Images (*.png *.jpg *.jpeg *.bmp *.gif)"});
        QCOMPARE(driver.mode, QFileDialog::ExistingFile);

        const QJsonObject expected{
            {"type", "image"}, {"x", 200}, {"y", 120},
            {"w", 400},        {"h", 300}, {"src", QUrl::fromLocalFile(path).toString()}};
        QCOMPARE(w.presentation().slides().at(0)["elements"].toArray(), QJsonArray{expected});
        QCOMPARE(w.status->text(), QStringLiteral("  Picture added"));
        QCOMPARE(w.presentation().selectedElement(), 0); // the new picture
    }

    void cancelledPictureDialogChangesNothing() {
        MainWindow w(silent.account);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.status->setText("  Earlier");
        const QJsonObject before = w.presentation().deck();
        PictureDialogDriver driver;
        QVERIFY(click(w, "Insert", "Picture"));
        driver.answer();
        QVERIFY(driver.seen);
        QCOMPARE(w.presentation().deck(), before);
        QCOMPARE(w.status->text(), QStringLiteral("  Earlier"));
    }

    void pictureSourceIsAFileUrl() {
        QCOMPARE(InsertCommands::picture("/tmp/a.png")["src"].toString(),
                 QStringLiteral("file:///tmp/a.png"));
    }

    // An inserted picture keeps its proportions, as large as fits the
    // template's 400 by 300 box and centred in it.
    void pictureKeepsItsProportions_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("box");
        // The width is the limit: 4000 * 400 / 6000 is 266.7, rounded to 267. The 33 units left
        // over put y at 120 + 16 = 136.
        QTest::newRow("photo, 3:2") << QSize(6000, 4000) << QRect(200, 136, 400, 267);
        // Here the height is the limit: 300 high makes 150 wide, and x is 200 + (400 - 150) / 2 =
        // 325.
        QTest::newRow("portrait") << QSize(1000, 2000) << QRect(325, 120, 150, 300);
        QTest::newRow("4:3") << QSize(640, 480) << QRect(200, 120, 400, 300);
        // The scaled height would be 0.04, but it must not drop below 1. Centring then gives 120 +
        // 149 = 269.
        QTest::newRow("a line of pixels") << QSize(10000, 1) << QRect(200, 269, 400, 1);
        // A default QSize is invalid, and the picture then takes the whole box.
        QTest::newRow("size unknown") << QSize() << QRect(200, 120, 400, 300);
    }
    void pictureKeepsItsProportions() {
        QFETCH(QSize, picture);
        QFETCH(QRect, box);
        const QJsonObject el = InsertCommands::picture("/tmp/a.png", picture);
        // toInt() gives 0 for a number with a fraction, so this also requires whole coordinates.
        QCOMPARE(QRect(el["x"].toInt(), el["y"].toInt(), el["w"].toInt(), el["h"].toInt()), box);
    }

    // Theme rows expect all three slides to change; background rows expect only the middle one to.
    void backgrounds_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<QStringList>("backgrounds");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("touched"); // the slide whose drawing is redone

        const QString theme = QStringLiteral("  Theme applied to all slides");
        const auto all = [](const char* color) { return QStringList{color, color, color}; };
        const int every = Presentation::kAllSlides;
        QTest::newRow("Office") << "Office" << 0 << all("#ffffff") << theme << every;
        QTest::newRow("Berlin") << "Berlin" << 0 << all("#1f1f1f") << theme << every;
        QTest::newRow("Accent theme") << "Accent" << 0 << all("#c43e1c") << theme << every;
        QTest::newRow("Ion") << "Ion" << 0 << all("#0f2b46") << theme << every;
        QTest::newRow("Madison") << "Madison" << 0 << all("#f2efe6") << theme << every;

        const QString set = QStringLiteral("  Background set");
        // The outer two colours are those of the fixture, so a background that reached a
        // neighbouring slide would fail.
        const auto second = [](const char* color) {
            return QStringList{"#111111", color, "#333333"};
        };
        QTest::newRow("White") << "White" << 0 << second("#ffffff") << set << 1;
        QTest::newRow("Dark") << "Dark" << 0 << second("#1f1f1f") << set << 1;
        QTest::newRow("Accent background") << "Accent" << 1 << second("#c43e1c") << set << 1;
        QTest::newRow("Light") << "Light" << 0 << second("#f1f1f1") << set << 1;
    }

    void backgrounds() {
        QFETCH(QString, caption);
        QFETCH(int, occurrence);

        MainWindow w(silent.account);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.presentation().setDeck(parse(kThreeSlides));
        w.presentation().setCurrentSlide(1);
        w.presentation().select(1);
        // Created after the setup, so that only signals from the click are counted. Even a theme
        // that changes three slides must send just one.
        QSignalSpy changes(&w.presentation(), &Presentation::deckChanged);

        QVERIFY(click(w, "Design", caption, occurrence));
        QTEST(valuesOf(w, "bg"), "backgrounds");
        QTEST(w.status->text(), "status");
        QCOMPARE(changes.size(), 1);
        QTEST(changes.first().first().toInt(), "touched");
        QCOMPARE(w.slideList->count(), 3);
        QCOMPARE(w.slideList->currentRow(), 1);
        QCOMPARE(w.presentation().currentSlide(), 1);
        QCOMPARE(w.presentation().selectedElement(), 1);
        // Only backgrounds change: element colours and the deck's theme stay.
        QJsonObject expected = parse(kThreeSlides);
        // Starts from a fresh fixture and copies in only the backgrounds, which were checked
        // above. Equality then proves that nothing else in the deck changed.
        QJsonArray slides = expected["zarovu"].toArray();
        for (qsizetype i = 0; i < slides.size(); ++i) {
            QJsonObject slide = slides.at(i).toObject();
            slide.insert("bg", w.presentation().slides().at(i)["bg"]);
            // toObject() returned a copy, so the edited slide has to be put back into the array.
            slides.replace(i, slide);
        }
        expected.insert("zarovu", slides);
        QCOMPARE(w.presentation().deck(), expected);
    }

    void transitions_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("None is stored as a string") << "None";
        QTest::newRow("Fade") << "Fade";
        QTest::newRow("Push") << "Push";
        QTest::newRow("Wipe") << "Wipe";
    }

    void transitions() {
        QFETCH(QString, name);

        MainWindow w(silent.account);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QJsonObject deck = parse(kThreeSlides);
        // Gives the middle slide a different transition from its neighbours, so that choosing Fade
        // is a real change too.
        editSlide(deck, 1, [](QJsonObject& slide) { slide.insert("transition", "Wipe"); });
        w.presentation().setDeck(deck);
        w.presentation().setCurrentSlide(1);
        w.presentation().select(0);

        QVERIFY(click(w, "Transitions", name));
        QCOMPARE(valuesOf(w, "transition"), (QStringList{"Fade", name, "Fade"}));
        QCOMPARE(w.transLabel->text(), QStringLiteral("Transition: ") + name);
        QCOMPARE(w.status->text(), QStringLiteral("  Transition: ") + name);
        QCOMPARE(w.presentation().currentSlide(), 1);
        QCOMPARE(w.presentation().selectedElement(), 0);
    }

private:
    // A member, so that it outlives the windows that the tests build on its account.
    SilentService silent;
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestRibbonCommands)
#include "tst_ribboncommands.moc"
