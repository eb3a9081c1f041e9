// The account button: its menu, the header filled from "/api/me" in every
// shape the service may answer, the accent colour and "Profile settings".
#include "account/accent.h"
#include "account/profilemenu.h"
#include "document/account.h"
#include "document/serviceconnection.h"
#include "openedurls.h"
#include "support/httpstub.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>
#include <memory>

// QTest keeps column values as QVariants, so Reply must be a type QMetaType knows before
// header_data can use it.
Q_DECLARE_METATYPE(HttpStub::Reply)

namespace {

// True once no request of account's is in flight any more.
bool idle(const Account& account) {
    return account.connection().callsInFlight() == 0;
}

// The account button on a window of its own.
struct Menu {
    // Kept for the wait in the destructor, whose body runs before the window member is destroyed.
    const Account& account;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // A child of window, which deletes it.
    QToolButton* button;

    // Inside the body the name account means the parameter, not the const member, so makeButton
    // gets an account it may change.
    explicit Menu(Account& account) : account(account) {
        button = qobject_cast<QToolButton*>(
            ProfileMenu::makeButton(window.get(), account, "Zarovu", "zarovu", "0.3.6"));
    }
    // The header's request is answered before the window goes: a request
    // cancelled in flight could still reach the service after the next test
    // has cleared what the service saw.
    ~Menu() {
        (void)QTest::qWaitFor([this] { return idle(account); }, 5000);
    }
    // Finds a label by object name, so these names are part of what the menu must keep.
    QLabel* label(const char* name) const { return button->menu()->findChild<QLabel*>(name); }
    QAction* action(const QString& text) const {
        for (QAction* a : button->menu()->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    // findChildren lists children in the order they were added, which lets the tests match a
    // swatch to kAccents by its index.
    QList<QToolButton*> swatches() const {
        return button->menu()->findChild<QWidget*>("swatches")->findChildren<QToolButton*>();
    }
};

// Reads through a new QSettings object. Within one process such objects share their values, so a
// value just set is seen here before it reaches the disk.
QString storedAccent() {
    return QSettings("Velmora", "Zarovu").value("accent").toString();
}

} // namespace

// All tests share one stub service and one signed-in client. init() resets the stub, the accent
// and the settings before each test, and cleanup() waits for open requests after it, so the tests
// do not depend on their order.
class TestProfileMenu : public QObject {
    Q_OBJECT

    HttpStub service;
    // Must stay below service: members are initialised in the order they are declared, and this
    // one needs the service's address.
    Account client{service.baseUrl()};

private slots:
    void initTestCase() {
        client.setToken("tok-ana");
        // Short, so the row without a reply ends by timeout well inside the 5000 ms that the tests
        // wait.
        client.connection().setTimeoutMs(300);
    }

    // Every test ends with its requests: none is left for the next one.
    void cleanup() { QTRY_VERIFY_WITH_TIMEOUT(idle(client), 5000); }

    // Runs before every test. The applied accent outlives a single menu and the stored one
    // outlives the process, so both are cleared; otherwise a colour picked in one test would break
    // the default colour checks in another.
    void init() {
        service.replyWith(HttpStub::json(200, "{}"));
        service.clearRequests();
        Accent::applyToApplication(QString());
        QSettings("Velmora", "Zarovu").clear();
    }

    void buttonAndMenu() {
        const Menu account{client};
        QToolButton* button = account.button;
        QCOMPARE(button->parentWidget(), account.window.get());
        // Read before the event loop has run, so this is the placeholder shown while no reply has
        // arrived.
        QCOMPARE(button->text(), QStringLiteral("U"));
        QCOMPARE(button->toolTip(), QStringLiteral("Account"));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
        // A radius of 14 px on a fixed 28 px square draws the button as a circle.
        QCOMPARE(button->styleSheet(),
                 QStringLiteral("QToolButton{background:#C43E1C;color:white;font-weight:bold;"
                                "border:none;border-radius:14px;min-width:28px;max-width:28px;"
                                "min-height:28px;max-height:28px;}"
                                "QToolButton::menu-indicator{image:none;}"));

        const QList<QAction*> entries = button->menu()->actions();
        // Separators and embedded widgets are actions too: three text entries, two widget rows and
        // two separators make 7. The indexes below also fix their order.
        QCOMPARE(entries.size(), 7);
        QVERIFY(qobject_cast<QWidgetAction*>(entries[0]));
        QVERIFY(entries[1]->isSeparator());
        QCOMPARE(entries[2]->text(), QStringLiteral("Profile settings"));
        QCOMPARE(entries[3]->text(), QStringLiteral("Check for updates"));
        QVERIFY(qobject_cast<QWidgetAction*>(entries[4]));
        QVERIFY(entries[5]->isSeparator());
        QCOMPARE(entries[6]->text(), QStringLiteral("Sign out"));

        QCOMPARE(account.label("accountName")->text(), QStringLiteral("<b>User</b>"));
        QCOMPARE(account.label("accountPlan")->styleSheet(),
                 QStringLiteral("color:#C43E1C;font-size:11px;font-weight:bold;"));
        const QWidget* header = qobject_cast<QWidgetAction*>(entries[0])->defaultWidget();
        QCOMPARE(header->layout()->contentsMargins(), QMargins(12, 8, 12, 8));

        // The swatches must follow the order of kAccents, since the accent test picks colours by
        // index: 1 for blue and 6 for the last one.
        const QList<QToolButton*> swatches = account.swatches();
        QCOMPARE(swatches.size(), 7);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(swatches[i]->toolTip(), QString(ProfileMenu::kAccents[i].name));
            QVERIFY(swatches[i]->styleSheet().startsWith(
                QStringLiteral("QToolButton{background:%1;").arg(ProfileMenu::kAccents[i].colour)));
        }
        QCOMPARE(swatches[1]->toolTip(), QStringLiteral("Blue"));
        QCOMPARE(QString(ProfileMenu::kAccents[1].colour), QStringLiteral("#2F6FED"));
    }

    void header_data() {
        QTest::addColumn<HttpStub::Reply>("reply");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("initials");

        QTest::newRow("complete")
            << HttpStub::json(200, R"({"user": {"name": "Ana Lee", "email": "ana@firm.example"},
                                       "plan_label": "Business", "velmora": {"included": true}})")
            << "<b>Ana Lee</b>"
            << "ana@firm.example"
            << "Business  ·  Velmora included"
            << "AL";
        // The label and the badge fall back differently: the name label shows "User", while the
        // initials come from the e-mail, x.y giving XY.
        QTest::newRow("no name")
            << HttpStub::json(200, R"({"user": {"email": "x.y@firm.example"}, "plan_label": "Free",
                                       "velmora": {"included": false}})")
            << "<b>User</b>"
            << "x.y@firm.example"
            << "Free"
            << "XY";
        // The name and e-mail labels are rich text, so their markup is escaped; the plan label is
        // plain text and keeps its tags as they came. The initials use the raw name: its first two
        // words are "<i>Bo</i>" and "&", which gives "<&".
        QTest::newRow("markup in the name, an ampersand in the e-mail")
            << HttpStub::json(200, R"({"user": {"name": "<i>Bo</i> & Co", "email": "a&b@x.example"},
                                       "plan_label": "<b>Pro</b>"})")
            << "<b>&lt;i&gt;Bo&lt;/i&gt; &amp; Co</b>"
            << "a&amp;b@x.example"
            << "<b>Pro</b>"
            << "<&";
        // The suffix is added whole even with no plan before it, so the text starts with the two
        // spaces of the separator.
        QTest::newRow("included with an empty plan")
            << HttpStub::json(200, R"({"user": {"name": "Ana"}, "velmora": {"included": true}})")
            << "<b>Ana</b>"
            << ""
            << "  ·  Velmora included"
            << "A";
        // Only a JSON true counts as included; the string "yes" adds nothing. The reply has no
        // user either, so name and badge keep their placeholders.
        QTest::newRow("included not a boolean")
            << HttpStub::json(200, R"({"plan_label": "Free", "velmora": {"included": "yes"}})")
            << "<b>User</b>"
            << ""
            << "Free"
            << "U";
        // The body is valid JSON, but the status decides: nothing of the error text reaches the
        // header.
        QTest::newRow("error status")
            << HttpStub::json(401, R"({"detail": [{"msg": "token revoked"}]})") << "<b>User</b>"
            << ""
            << ""
            << "U";
        QTest::newRow("not JSON") << HttpStub::json(200, "<html>busy</html>") << "<b>User</b>"
                                  << ""
                                  << ""
                                  << "U";
        // With no answer coming, the request ends through the client's 300 ms timeout, and the
        // header must stay as it was at the start.
        HttpStub::Reply never;
        never.never = true;
        QTest::newRow("no reply") << never << "<b>User</b>"
                                  << ""
                                  << ""
                                  << "U";
    }

    void header() {
        QFETCH(HttpStub::Reply, reply);
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, plan);
        QFETCH(QString, initials);
        // Set before the menu is made, because making the button already sends the request for the
        // header.
        service.replyWith(reply);

        const Menu account{client};
        // Until the request ends the labels hold their placeholders, so a check made earlier could
        // pass or fail for the wrong reason.
        QTRY_VERIFY_WITH_TIMEOUT(idle(client), 5000);
        QCOMPARE(account.label("accountName")->text(), name);
        QCOMPARE(account.label("accountEmail")->text(), email);
        QCOMPARE(account.label("accountPlan")->text(), plan);
        QCOMPARE(account.button->text(), initials);
        // Markup in the reply is shown as written.
        QCOMPARE(account.label("accountEmail")->textFormat(), Qt::RichText);
        // The formats belong with the escaping checked above: an escaped plan would show its
        // entities, and an unescaped e-mail would be read as markup.
        QCOMPARE(account.label("accountPlan")->textFormat(), Qt::PlainText);

        // init() emptied the list, so this single request is the one this menu made.
        QCOMPARE(service.requests().size(), 1);
        const HttpStub::Request& sent = service.requests().first();
        QCOMPARE(sent.method, QByteArray("GET"));
        QCOMPARE(sent.rawPath, QByteArray("/api/me"));
        QCOMPARE(sent.header("Authorization"), QByteArray("Bearer tok-ana"));
    }

    void accentIsPickedStoredAndAppliedAtTheNextStart() {
        {
            // The inner block destroys the first menu before the next start is played through.
            const Menu first{client};
            QVERIFY(Accent::applied().isEmpty());
            QVERIFY(first.button->styleSheet().contains("background:#C43E1C;"));

            // One click must do three things at once: store the colour, apply it and restyle the
            // button and plan label already on screen.
            first.swatches()[1]->click(); // "Blue"
            QCOMPARE(storedAccent(), QStringLiteral("#2F6FED"));
            QCOMPARE(Accent::applied(), QStringLiteral("#2F6FED"));
            // No style sheet reaches the rest of the application.
            QVERIFY(qApp->styleSheet().isEmpty());
            QVERIFY(first.button->styleSheet().contains("background:#2F6FED;"));
            QCOMPARE(first.label("accountPlan")->styleSheet(),
                     QStringLiteral("color:#2F6FED;font-size:11px;font-weight:bold;"));
        }

        // Plays a restart: the applied colour is dropped while the stored one stays, so the blue
        // seen below can only have come from the settings.
        Accent::applyToApplication(QString());
        const Menu next{client};
        QCOMPARE(Accent::applied(), QStringLiteral("#2F6FED"));
        QVERIFY(next.button->styleSheet().contains("background:#2F6FED;"));
        QCOMPARE(next.label("accountPlan")->styleSheet(), Accent::planStyle("#2F6FED"));

        // A second choice replaces the first in both places, also when the menu started with a
        // stored colour.
        next.swatches()[6]->click();
        QCOMPARE(Accent::applied(), QStringLiteral("#334155"));
        QCOMPARE(storedAccent(), QStringLiteral("#334155"));
    }

    // The accent is stored under the application's name, so a colour saved for "Zarovu" must not
    // colour the button of an application called "Other".
    void storedAccentOfAnotherApplicationName() {
        QSettings("Velmora", "Zarovu").setValue("accent", "#0F8F8F");
        QWidget window;
        // Made directly, because the Menu helper always passes "Zarovu" as the name.
        auto* button = qobject_cast<QToolButton*>(
            ProfileMenu::makeButton(&window, client, "Other", "zarovu", "0.3.6"));
        QVERIFY(button->styleSheet().contains("background:#C43E1C;"));
        QVERIFY(Accent::applied().isEmpty());
    }

    void profileSettingsOpensThePortal() {
        // Declared before the menu, so the handlers are in place for the trigger and no real
        // browser starts.
        const OpenedUrls browser;
        const Menu account{client};
        account.action("Profile settings")->trigger();
        // Comparing the whole list also proves that the address was opened exactly once.
        QCOMPARE(browser.urls, QList<QUrl>{QUrl(ZAROVU_PORTAL_URL)});
        // A path of "/" means the portal address must be configured with its closing slash;
        // without it QUrl reports an empty path.
        QCOMPARE(browser.urls.first().path(), QStringLiteral("/"));
        QCOMPARE(browser.urls.first().scheme(), QStringLiteral("https"));
        QVERIFY(!browser.urls.first().toString().contains("tok-ana"));
    }
};

QTEST_MAIN(TestProfileMenu)
#include "tst_profilemenu.moc"
