// Presentations shared between accounts, over real HTTP: the velmora-server
// binary on 127.0.0.1 with a temporary database (SQLite, or the PostgreSQL
// database the with-postgresql wrapper hands over in VELMORA_TEST_DATABASE).
// Who may do what on every route, the list mixing one's own and shared
// presentations, the owner's quota, and the upgrade of a database made
// before shares existed.

#include "apiclient.h"
#include "support/serverprocess.h"
#include "support/testenv.h"
#include "testdatabase.h"
#include "testjson.h"
#include "testpictures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <csignal>
#include <memory>

namespace {

struct Person {
    QString email;
    QString name;
    QString token;
};

const QByteArray kPassword = "Shared-pass-7d21e";

QString documentPath(const QString& id) {
    return QStringLiteral("/api/documents/") + id;
}

QString sharePath(const QString& id, const QString& email) {
    return documentPath(id) + QStringLiteral("/shares/") +
           QString::fromLatin1(QUrl::toPercentEncoding(email));
}

QString hashOf(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QJsonObject deckNaming(const QString& hash, const QString& marker) {
    QJsonObject deck = markedDeck(marker);
    deck.insert(QStringLiteral("picture"), QString(QStringLiteral("sha256:") + hash));
    return deck;
}

QByteArray roleBody(const char* role) {
    return compactJson({{QStringLiteral("role"), QLatin1String(role)}});
}

} // namespace

class TestServerSharing : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<TestDatabase> db;
    ApiClient api;
    // The owner, an editor, a viewer, a stranger, one whose share was
    // removed, and one more account to share with.
    Person ada{QStringLiteral("ada@example.com"), QStringLiteral("Ada Lovelace"), {}};
    Person ben{QStringLiteral("ben@example.com"), QStringLiteral("Ben Okafor"), {}};
    Person cy{QStringLiteral("cy@example.com"), QStringLiteral("Cy Viewer"), {}};
    Person dan{QStringLiteral("dan@example.com"), QStringLiteral("Dan Stranger"), {}};
    Person eve{QStringLiteral("eve@example.com"), QStringLiteral("Eve Former"), {}};
    Person fay{QStringLiteral("fay@example.com"), QStringLiteral("Fay Extra"), {}};
    QByteArray picture = pictureBytes("png", 41);
    int marker = 0;

    const Person& who(const QString& name) const {
        if (name == QLatin1String("owner"))
            return ada;
        if (name == QLatin1String("editor"))
            return ben;
        if (name == QLatin1String("viewer"))
            return cy;
        if (name == QLatin1String("removed"))
            return eve;
        return dan;
    }

    QString create(const Person& owner, const QString& title, const QJsonObject& content) {
        const ApiClient::Answer a = api.post(QStringLiteral("/api/documents"), owner.token,
                                             {{QStringLiteral("app"), QStringLiteral("zarovu")},
                                              {QStringLiteral("title"), title},
                                              {QStringLiteral("content"), content}});
        return a.status == 201 ? a.json.value(QStringLiteral("id")).toString() : QString();
    }

    int share(const Person& owner, const QString& id, const Person& with, const char* role) {
        return api.send("PUT", sharePath(id, with.email), owner.token, roleBody(role)).status;
    }

    // A presentation of Ada's naming her picture, shared with Ben to edit
    // and Cy to view, and once with Eve, whose share was then removed.
    QString sharedDocument() {
        const QString id = create(ada, QStringLiteral("Q3 review"),
                                  deckNaming(hashOf(picture), QString::number(++marker)));
        if (id.isEmpty() || share(ada, id, ben, "edit") != 200 ||
            share(ada, id, cy, "view") != 200 || share(ada, id, eve, "edit") != 200 ||
            api.send("DELETE", sharePath(id, eve.email), ada.token).status != 200)
            return {};
        return id;
    }

    QJsonObject listEntry(const Person& p, const QString& id, const QString& query = {}) {
        const QJsonArray documents =
            api.get(QStringLiteral("/api/documents?app=slides") + query, p.token)
                .json.value(QStringLiteral("documents"))
                .toArray();
        for (const QJsonValue& v : documents) {
            if (v.toObject().value(QStringLiteral("id")).toString() == id)
                return v.toObject();
        }
        return {};
    }

    qint64 storedBytes(const Person& p) {
        return db
            ->value(QStringLiteral("SELECT u.content_bytes FROM account_usage u JOIN "
                                   "accounts a ON a.id = u.account_id WHERE a.email = ?"),
                    {p.email})
            .toLongLong();
    }

    bool signInAll() {
        for (Person* p : {&ada, &ben, &cy, &dan, &eve, &fay}) {
            p->token = api.signIn(p->email, QString::fromUtf8(kPassword));
            if (p->token.isEmpty())
                return false;
        }
        return true;
    }

private slots:
    void initTestCase() {
        server = std::make_unique<ServerProcess>(
            ServerProcess::testDatabase(TestEnv::root() + QStringLiteral("/sharing")));
        for (const Person* p : {&ada, &ben, &cy, &dan, &eve, &fay})
            QCOMPARE(server->addUser(p->email, p->name, kPassword + '\n'), 0);
        QVERIFY(server->start({QStringLiteral("--write-limit"), QStringLiteral("2000"),
                               QStringLiteral("--quota-bytes"), QStringLiteral("1000000")}));
        api.setBase(server->baseUrl());
        QVERIFY(signInAll());
        db = std::make_unique<TestDatabase>(server->database());
        QVERIFY(db->isOpen());
        QCOMPARE(
            api.send("PUT", QStringLiteral("/api/pictures/") + hashOf(picture), ada.token, picture)
                .status,
            201);
    }

    void cleanupTestCase() {
        api.dropConnections();
        if (server)
            QVERIFY2(server->stop(SIGTERM), "the server did not exit with code 0");
    }

    // Every route as each of the five sees it, each on a fresh presentation.
    void whoMayDoWhat_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("person");
        QTest::addColumn<int>("status");
        const QStringList people{QStringLiteral("owner"), QStringLiteral("editor"),
                                 QStringLiteral("viewer"), QStringLiteral("stranger"),
                                 QStringLiteral("removed")};
        const QList<std::pair<const char*, QList<int>>> table{
            {"read", {200, 200, 200, 404, 404}},
            {"save", {200, 200, 403, 404, 404}},
            {"rename", {200, 200, 403, 404, 404}},
            {"delete", {204, 403, 403, 404, 404}},
            {"list shares", {200, 200, 200, 404, 404}},
            {"add share", {200, 404, 404, 404, 404}},
            {"add share of no account", {404, 404, 404, 404, 404}},
            {"remove share", {200, 404, 404, 404, 404}},
            {"picture through the presentation", {200, 200, 200, 404, 404}},
            {"picture without it", {200, 404, 404, 404, 404}},
            {"store picture for the presentation", {201, 201, 403, 404, 404}},
            {"save to Stowra", {201, 201, 201, 404, 404}},
            {"listed", {1, 1, 1, 0, 0}},
        };
        for (const auto& [action, statuses] : table) {
            for (int i = 0; i < people.size(); ++i) {
                QTest::addRow("%s by %s", action, qPrintable(people.at(i)))
                    << QString::fromLatin1(action) << people.at(i) << statuses.at(i);
            }
        }
    }

    void whoMayDoWhat() {
        QFETCH(QString, action);
        QFETCH(QString, person);
        QFETCH(int, status);
        const QString id = sharedDocument();
        QVERIFY(!id.isEmpty());
        const Person& p = who(person);
        const QString hash = hashOf(picture);
        ApiClient::Answer a;
        if (action == QLatin1String("read")) {
            a = api.get(documentPath(id), p.token);
        } else if (action == QLatin1String("save")) {
            a = api.put(documentPath(id), p.token,
                        {{QStringLiteral("title"), QStringLiteral("Q3 review")},
                         {QStringLiteral("content"), deckNaming(hash, QStringLiteral("saved"))}});
        } else if (action == QLatin1String("rename")) {
            a = api.send("PATCH", documentPath(id), p.token,
                         compactJson({{QStringLiteral("title"), QStringLiteral("Renamed")}}));
        } else if (action == QLatin1String("delete")) {
            a = api.send("DELETE", documentPath(id), p.token);
        } else if (action == QLatin1String("list shares")) {
            a = api.get(documentPath(id) + QStringLiteral("/shares"), p.token);
        } else if (action == QLatin1String("add share")) {
            a = api.send("PUT", sharePath(id, fay.email), p.token, roleBody("view"));
        } else if (action == QLatin1String("add share of no account")) {
            a = api.send("PUT", sharePath(id, QStringLiteral("nobody@example.com")), p.token,
                         roleBody("view"));
            // Only the owner learns that there is no such account.
            QCOMPARE(a.detail(), person == QLatin1String("owner")
                                     ? QStringLiteral("No account with that e-mail")
                                     : QStringLiteral("There is no presentation with this id."));
        } else if (action == QLatin1String("remove share")) {
            a = api.send("DELETE", sharePath(id, cy.email), p.token);
        } else if (action == QLatin1String("picture through the presentation")) {
            a = api.get(QStringLiteral("/api/pictures/") + hash + QStringLiteral("?document=") + id,
                        p.token);
            if (a.status == 200)
                QCOMPARE(a.body, picture);
        } else if (action == QLatin1String("picture without it")) {
            a = api.get(QStringLiteral("/api/pictures/") + hash, p.token);
        } else if (action == QLatin1String("store picture for the presentation")) {
            const QByteArray bytes = pictureBytes("gif", 1000 + marker);
            a = api.send("PUT",
                         QStringLiteral("/api/pictures/") + hashOf(bytes) +
                             QStringLiteral("?document=") + id,
                         p.token, bytes);
            if (a.status == 201) {
                // Stored for the owner: readable through the presentation
                // once it names the picture, by the owner too.
                QCOMPARE(api.put(documentPath(id), p.token,
                                 {{QStringLiteral("title"), QStringLiteral("Q3 review")},
                                  {QStringLiteral("content"),
                                   deckNaming(hashOf(bytes), QStringLiteral("with gif"))}})
                             .status,
                         200);
                const ApiClient::Answer back =
                    api.get(QStringLiteral("/api/pictures/") + hashOf(bytes) +
                                QStringLiteral("?document=") + id,
                            ada.token);
                QCOMPARE(back.status, 200);
                QCOMPARE(back.body, bytes);
            }
        } else if (action == QLatin1String("save to Stowra")) {
            const auto saveToStowra = [&](const QString& docId) {
                return api.post(QStringLiteral("/api/drive/save"), p.token,
                                {{QStringLiteral("doc_id"), docId},
                                 {QStringLiteral("title"), QStringLiteral("My copy")}});
            };
            a = saveToStowra(id);
            if (a.status == 201) {
                // A copy of the presentation as stored, in the saver's own Stowra.
                const QString fileId = a.json.value(QStringLiteral("id")).toString();
                const QJsonArray files =
                    api.get(QStringLiteral("/api/drive/files?app=zarovu"), p.token)
                        .json.value(QStringLiteral("files"))
                        .toArray();
                QVERIFY(std::any_of(files.begin(), files.end(), [&](const QJsonValue& f) {
                    return f[QStringLiteral("id")].toString() == fileId &&
                           f[QStringLiteral("title")].toString() == QStringLiteral("My copy");
                }));
                QCOMPARE(db->value(QStringLiteral("SELECT COUNT(*) FROM files f JOIN documents d"
                                                  " ON d.id = ? JOIN accounts a ON a.id ="
                                                  " f.account_id WHERE f.id = ? AND a.email = ?"
                                                  " AND f.content = d.content"),
                                   {id, fileId, p.email})
                             .toInt(),
                         1);
            } else if (a.status == 404) {
                QCOMPARE(a.body,
                         saveToStowra(QStringLiteral("0123456789abcdef0123456789abcdef")).body);
            }
        } else if (action == QLatin1String("listed")) {
            const QJsonObject entry = listEntry(p, id);
            QCOMPARE(int(!entry.isEmpty()), status);
            if (person == QLatin1String("owner")) {
                QVERIFY(!entry.contains(QStringLiteral("owner")));
                QVERIFY(!entry.contains(QStringLiteral("role")));
            } else if (status == 1) {
                QCOMPARE(entry.value(QStringLiteral("owner")).toString(), ada.name);
                QCOMPARE(entry.value(QStringLiteral("role")).toString(),
                         person == QLatin1String("editor") ? QStringLiteral("edit")
                                                           : QStringLiteral("view"));
                // With shared=0, only one's own.
                QVERIFY(listEntry(p, id, QStringLiteral("&shared=0")).isEmpty());
            }
            return;
        }
        QCOMPARE(a.status, status);
        if (status == 403)
            QVERIFY(!a.json.value(QStringLiteral("error")).toString().isEmpty());
        // A stranger's 404 is exactly an unknown presentation's (or picture's).
        if (status == 404 && person != QLatin1String("owner")) {
            const bool aboutPicture = action.startsWith(QLatin1String("picture"));
            const ApiClient::Answer unknown = api.get(
                aboutPicture ? QStringLiteral("/api/pictures/") + hashOf("never stored")
                             : documentPath(QStringLiteral("0123456789abcdef0123456789abcdef")),
                p.token);
            QCOMPARE(a.body, unknown.body);
        }
    }

    // What each sees of the shares: the owner and editors everyone, a
    // viewer the owner and itself.
    void sharesAsSeen() {
        const QString id = sharedDocument();
        QVERIFY(!id.isEmpty());
        const auto seen = [&](const Person& p) {
            const ApiClient::Answer a =
                api.get(documentPath(id) + QStringLiteral("/shares"), p.token);
            QStringList lines{a.json.value(QStringLiteral("owner"))
                                  .toObject()
                                  .value(QStringLiteral("email"))
                                  .toString()};
            for (const QJsonValue& v : a.json.value(QStringLiteral("shares")).toArray()) {
                const QJsonObject s = v.toObject();
                lines << s.value(QStringLiteral("email")).toString() + QLatin1Char(' ') +
                             s.value(QStringLiteral("name")).toString() + QLatin1Char(' ') +
                             s.value(QStringLiteral("role")).toString();
            }
            return lines;
        };
        const QStringList everyone{ada.email, QStringLiteral("ben@example.com Ben Okafor edit"),
                                   QStringLiteral("cy@example.com Cy Viewer view")};
        QCOMPARE(seen(ada), everyone);
        QCOMPARE(seen(ben), everyone);
        QCOMPARE(seen(cy), QStringList({ada.email, everyone.at(2)}));

        // A change of role, by an e-mail written otherwise, and the
        // refusals only the owner meets.
        QCOMPARE(api.send("PUT", sharePath(id, QStringLiteral(" BEN@Example.com")), ada.token,
                          roleBody("view"))
                     .status,
                 200);
        QCOMPARE(seen(ada).at(1), QStringLiteral("ben@example.com Ben Okafor view"));
        QCOMPARE(api.put(documentPath(id), ben.token,
                         {{QStringLiteral("title"), QStringLiteral("x")},
                          {QStringLiteral("content"), markedDeck(QStringLiteral("x"))}})
                     .status,
                 403);
        QCOMPARE(share(ada, id, ada, "edit"), 400);
        QCOMPARE(api.send("PUT", sharePath(id, ben.email), ada.token, roleBody("owner")).status,
                 400);
        QCOMPARE(api.send("PUT", sharePath(id, ben.email), ada.token,
                          compactJson({{QStringLiteral("role"), QStringLiteral("edit")},
                                       {QStringLiteral("x"), 1}}))
                     .status,
                 400);
    }

    // At most 100 shares a presentation; the 101st is refused and nothing
    // changes, while a change of role of one of the 100 still goes in.
    void atMostHundredShares() {
        const QString id = create(ada, QStringLiteral("Crowded"), markedDeck(QStringLiteral("c")));
        QVERIFY(!id.isEmpty());
        QCOMPARE(share(ada, id, ben, "view"), 200);
        for (int i = 1; i < 100; ++i) {
            const QString accountId = QStringLiteral("%1").arg(i, 32, 16, QLatin1Char('0'));
            QVERIFY(db->exec(QStringLiteral("INSERT INTO accounts (id, email, email_key, name, "
                                            "plan, velmora_included, password_hash, created_at) "
                                            "VALUES (?, ?, ?, ?, 'Personal', 0, 'x', 0)"),
                             {accountId, QStringLiteral("p%1@example.com").arg(i),
                              QStringLiteral("p%1@example.com").arg(i), QStringLiteral("P")}));
            QVERIFY(db->exec(QStringLiteral("INSERT INTO shares (document_id, account_id, role, "
                                            "created_at) VALUES (?, ?, 'view', 0)"),
                             {id, accountId}));
        }
        const ApiClient::Answer over =
            api.send("PUT", sharePath(id, cy.email), ada.token, roleBody("view"));
        QCOMPARE(over.status, 409);
        QVERIFY(over.detail().contains(QLatin1String("100")));
        QCOMPARE(
            db->value(QStringLiteral("SELECT COUNT(*) FROM shares WHERE document_id = ?"), {id})
                .toInt(),
            100);
        QCOMPARE(share(ada, id, ben, "edit"), 200);
        // Deleting the presentation takes its shares with it.
        QCOMPARE(api.send("DELETE", documentPath(id), ada.token).status, 204);
        QCOMPARE(
            db->value(QStringLiteral("SELECT COUNT(*) FROM shares WHERE document_id = ?"), {id})
                .toInt(),
            0);
        QVERIFY(db->exec(QStringLiteral("DELETE FROM accounts WHERE email LIKE 'p%@example.com'")));
    }

    // Pages of a list mixing Fay's own presentations with Ada's shared with
    // her follow one order, each entry once; shared=0 pages her own alone.
    void pagingOfAMixedList() {
        QStringList own;
        QStringList sharedIds;
        for (int i = 0; i < 5; ++i) {
            own << create(fay, QStringLiteral("Fay %1").arg(i), markedDeck(QStringLiteral("f")));
            sharedIds << create(ada, QStringLiteral("Ada %1").arg(i),
                                markedDeck(QStringLiteral("a")));
            QCOMPARE(share(ada, sharedIds.last(), fay, i % 2 ? "edit" : "view"), 200);
        }
        const auto pages = [&](const QString& query) {
            QStringList ids;
            QString after;
            for (int page = 0; page < 20; ++page) {
                QString path = QStringLiteral("/api/documents?app=slides&limit=3") + query;
                if (!after.isEmpty())
                    path += QStringLiteral("&after=") + after;
                const ApiClient::Answer a = api.get(path, fay.token);
                if (a.status != 200)
                    return QStringList{QStringLiteral("status %1").arg(a.status)};
                for (const QJsonValue& v : a.json.value(QStringLiteral("documents")).toArray()) {
                    const QJsonObject d = v.toObject();
                    ids << d.value(QStringLiteral("id")).toString();
                    if (own.contains(ids.last()) == d.contains(QStringLiteral("owner")))
                        return QStringList{QStringLiteral("owner member wrong")};
                }
                after = a.json.value(QStringLiteral("next")).toString();
                if (after.isEmpty())
                    break;
            }
            return ids;
        };
        const QStringList all = pages({});
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
        // Other tests shared presentations with Fay too: those aside.
        QStringList mixed;
        for (const QString& id : all) {
            if (own.contains(id) || sharedIds.contains(id))
                mixed << id;
        }
        // Newest saved first; presentations saved in the same millisecond
        // (two accounts' saves may be) come in the order of their ids.
        const ApiClient::Answer whole =
            api.get(QStringLiteral("/api/documents?app=slides&limit=1000"), fay.token);
        QHash<QString, QString> savedAt;
        for (const QJsonValue& v : whole.json.value(QStringLiteral("documents")).toArray())
            savedAt.insert(v[QStringLiteral("id")].toString(),
                           v[QStringLiteral("saved_at")].toString());
        QStringList expected = own + sharedIds;
        std::sort(expected.begin(), expected.end(), [&](const QString& a, const QString& b) {
            return savedAt.value(a) != savedAt.value(b) ? savedAt.value(a) > savedAt.value(b)
                                                        : a < b;
        });
        QCOMPARE(mixed, expected);
        QStringList ownExpected = own;
        std::reverse(ownExpected.begin(), ownExpected.end());
        QCOMPARE(pages(QStringLiteral("&shared=0")), ownExpected);
        QCOMPARE(api.get(QStringLiteral("/api/documents?app=slides&shared=2"), fay.token).status,
                 400);
    }

    // What an editor saves counts against the owner's quota, never its own.
    void quotaChargedToOwner() {
        const QString id = create(ada, QStringLiteral("Big"), markedDeck(QStringLiteral("b")));
        QVERIFY(!id.isEmpty());
        QCOMPARE(share(ada, id, ben, "edit"), 200);
        const qint64 adaBefore = storedBytes(ada);
        const qint64 benBefore = storedBytes(ben);
        QJsonObject deck = markedDeck(QStringLiteral("grown"));
        deck.insert(QStringLiteral("notes"), QString(20000, QLatin1Char('n')));
        const ApiClient::Answer saved = api.put(
            documentPath(id), ben.token,
            {{QStringLiteral("title"), QStringLiteral("Big")}, {QStringLiteral("content"), deck}});
        QCOMPARE(saved.status, 200);
        QCOMPARE(storedBytes(ben), benBefore);
        QVERIFY(storedBytes(ada) >= adaBefore + 20000);
        // Past the owner's room (a million bytes), however little Ben stores.
        deck.insert(QStringLiteral("notes"), QString(1000000, QLatin1Char('n')));
        const ApiClient::Answer over = api.put(
            documentPath(id), ben.token,
            {{QStringLiteral("title"), QStringLiteral("Big")}, {QStringLiteral("content"), deck}});
        QCOMPARE(over.status, 507);
        QVERIFY(over.detail().contains(QLatin1String("owner")));
        QCOMPARE(storedBytes(ben), benBefore);
        QCOMPARE(api.send("DELETE", documentPath(id), ada.token).status, 204);
    }

    // A copy saved to Stowra by a person the presentation is shared with is
    // theirs: it counts against their quotas, never the owner's, and past
    // their own room it is refused and nothing is stored.
    void stowraCopyChargedToSaver() {
        QJsonObject deck = markedDeck(QStringLiteral("handout"));
        deck.insert(QStringLiteral("notes"), QString(600000, QLatin1Char('n')));
        const QString id = create(ada, QStringLiteral("Handout"), deck);
        QVERIFY(!id.isEmpty());
        QCOMPARE(share(ada, id, cy, "view"), 200);
        const auto stowraFiles = [&](const Person& p) {
            return db
                ->value(QStringLiteral("SELECT COUNT(*) FROM files f JOIN accounts a ON a.id ="
                                       " f.account_id WHERE a.email = ?"),
                        {p.email})
                .toInt();
        };
        const auto saveToStowra = [&] {
            return api.post(QStringLiteral("/api/drive/save"), cy.token,
                            {{QStringLiteral("doc_id"), id},
                             {QStringLiteral("title"), QStringLiteral("Handout")}});
        };
        const qint64 adaBefore = storedBytes(ada);
        const qint64 cyBefore = storedBytes(cy);
        const int adaFiles = stowraFiles(ada);
        const int cyFiles = stowraFiles(cy);

        QCOMPARE(saveToStowra().status, 201);
        QCOMPARE(storedBytes(ada), adaBefore);
        QCOMPARE(stowraFiles(ada), adaFiles);
        QVERIFY(storedBytes(cy) >= cyBefore + 600000);
        QCOMPARE(stowraFiles(cy), cyFiles + 1);

        // A second copy is past Cy's million bytes, not Ada's.
        const qint64 cyAfterOne = storedBytes(cy);
        QCOMPARE(saveToStowra().status, 507);
        QCOMPARE(storedBytes(cy), cyAfterOne);
        QCOMPARE(stowraFiles(cy), cyFiles + 1);
        QCOMPARE(api.send("DELETE", documentPath(id), ada.token).status, 204);
    }

    // A backup carries the shares, and a restore brings them back.
    void backupCarriesShares() {
        const QString id = sharedDocument();
        QVERIFY(!id.isEmpty());
        const int shares = db->value(QStringLiteral("SELECT COUNT(*) FROM shares")).toInt();
        QVERIFY(shares >= 2);
        const QString dir = TestEnv::root() + QStringLiteral("/sharing-backup");
        QVERIFY(QDir().mkpath(dir));
        const QString file = dir + QStringLiteral("/backup.db");
        QCOMPARE(server->command({QStringLiteral("backup"), QStringLiteral("--to"), file}), 0);
        ServerProcess restored(QStringLiteral("sqlite:") + dir + QStringLiteral("/restored.db"));
        QCOMPARE(restored.command({QStringLiteral("restore"), QStringLiteral("--from"), file}), 0);
        TestDatabase back(restored.database());
        QCOMPARE(back.value(QStringLiteral("SELECT COUNT(*) FROM shares")).toInt(), shares);
        QCOMPARE(back.value(QStringLiteral("SELECT role FROM shares s JOIN accounts a ON a.id = "
                                           "s.account_id WHERE s.document_id = ? AND a.email = ?"),
                            {id, cy.email})
                     .toString(),
                 QStringLiteral("view"));
    }

    // A database as the server made it before shares existed is upgraded
    // with every row, and sharing works on it.
    void upgradeFromBeforeShares() {
        QString dir;
        QString database =
            ServerProcess::testDatabase(TestEnv::root() + QStringLiteral("/upgrade"), &dir);
        if (dir.isEmpty()) {
            // On PostgreSQL, a database of its own in the suite's cluster.
            QVERIFY(db->execStatement(QStringLiteral("CREATE DATABASE velmora_upgrade")));
            QUrl url(database);
            url.setPath(QStringLiteral("/velmora_upgrade"));
            database = url.toString();
        }
        ServerProcess old(database);
        QCOMPARE(old.addUser(ada.email, ada.name, kPassword + '\n'), 0);
        QCOMPARE(old.addUser(ben.email, ben.name, kPassword + '\n'), 0);
        QVERIFY(old.start());
        ApiClient client;
        client.setBase(old.baseUrl());
        const QString token = client.signIn(ada.email, QString::fromUtf8(kPassword));
        const ApiClient::Answer created = client.post(
            QStringLiteral("/api/documents"), token,
            {{QStringLiteral("app"), QStringLiteral("zarovu")},
             {QStringLiteral("title"), QStringLiteral("Kept")},
             {QStringLiteral("content"), deckNaming(hashOf(picture), QStringLiteral("k"))}});
        QCOMPARE(created.status, 201);
        const QString id = created.json.value(QStringLiteral("id")).toString();
        QCOMPARE(
            client.send("PUT", QStringLiteral("/api/pictures/") + hashOf(picture), token, picture)
                .status,
            201);
        client.dropConnections();
        QVERIFY(old.stop(SIGTERM));
        // Back to the schema before shares.
        QVERIFY(TestDatabase(database).backToSchema(
            5, {QStringLiteral("creation_keys"), QStringLiteral("shares")}));
        QVERIFY(old.start());
        client.setBase(old.baseUrl());
        const QString again = client.signIn(ada.email, QString::fromUtf8(kPassword));
        QVERIFY(!again.isEmpty());
        const ApiClient::Answer read = client.get(documentPath(id), again);
        QCOMPARE(read.status, 200);
        QCOMPARE(read.json.value(QStringLiteral("content")).toObject(),
                 deckNaming(hashOf(picture), QStringLiteral("k")));
        QCOMPARE(client.send("PUT", sharePath(id, ben.email), again, roleBody("view")).status, 200);
        const QString benToken = client.signIn(ben.email, QString::fromUtf8(kPassword));
        QCOMPARE(client
                     .get(QStringLiteral("/api/pictures/") + hashOf(picture) +
                              QStringLiteral("?document=") + id,
                          benToken)
                     .body,
                 picture);
        client.dropConnections();
        QVERIFY(old.stop(SIGTERM));
        TestDatabase after(database);
        QCOMPARE(after.value(QStringLiteral("SELECT version FROM schema_version")).toInt(), 7);
    }

    // Removing an account removes its shares and the presentations it owns.
    void accountRemoval() {
        const QString id = sharedDocument();
        QVERIFY(!id.isEmpty());
        const QString benOwn =
            create(ben, QStringLiteral("Ben's"), markedDeck(QStringLiteral("o")));
        QCOMPARE(share(ben, benOwn, cy, "edit"), 200);
        QCOMPARE(
            server->userCommand({QStringLiteral("remove"), QStringLiteral("--email"), ben.email}),
            0);
        QCOMPARE(api.get(documentPath(benOwn), cy.token).status, 404);
        QCOMPARE(db->value(QStringLiteral("SELECT COUNT(*) FROM shares s JOIN accounts a ON "
                                          "a.id = s.account_id WHERE a.email = ?"),
                           {ben.email})
                     .toInt(),
                 0);
        QCOMPARE(
            db->value(QStringLiteral("SELECT COUNT(*) FROM shares WHERE document_id = ?"), {benOwn})
                .toInt(),
            0);
        QCOMPARE(
            server->userCommand({QStringLiteral("remove"), QStringLiteral("--email"), ada.email}),
            0);
        QCOMPARE(api.get(documentPath(id), cy.token).status, 404);
        QVERIFY(listEntry(cy, id).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestServerSharing)
#include "tst_server_sharing.moc"
