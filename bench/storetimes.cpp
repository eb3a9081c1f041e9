// bench-service-store: what many stored pictures and a collection of them
// cost other writes.
//
// A velmora-server (the one given, or this build's) on a temporary SQLite
// database, or on the PostgreSQL database given as BENCH_DATABASE. For an
// account holding 0, 20,000 and 100,000 pictures (rows made in the
// database directly, 2 KiB each, as many uploads would leave them) at its
// picture quota: the median time of a refused picture upload and of a save
// of a small presentation by that account, and of a save by another
// account, one request at a time. Then an account with BENCH_GC_MB (default
// 256) MiB of unnamed pictures of 128 KiB is collected by "pictures gc"
// while a bystander saves one after the other: the bystander's p50, p99 and
// slowest save, beside the same without the collection, and how long the
// collection took. The lines are
//   store: N pictures: refused upload X ms, own save Y ms, other's save Z ms
//   store: bystander saves alone n, p50 P ms, p99 Q ms, max R ms
//   store: gc of M MiB in G s; bystander saves n (f failed), p50 P ms, p99 Q ms, max R ms
//
//   bench-service-store [path/to/velmora-server]

#include "server/database.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

QString server;
QString database;

int run(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(server, args + QStringList{QStringLiteral("--database"), database});
    if (!p.waitForStarted(10000))
        return -1;
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(-1);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

struct Http {
    QNetworkAccessManager net;
    QString base;

    // The status, and the JSON body's "id"/"token" when asked for.
    int send(const QByteArray& method, const QString& path, const QString& token,
             const QByteArray& body, QByteArray* reply = nullptr) {
        QNetworkRequest request(QUrl(base + path));
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        QNetworkReply* r = net.sendCustomRequest(request, method, body);
        QEventLoop loop;
        QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!r->isFinished())
            loop.exec();
        if (reply)
            *reply = r->readAll();
        const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        delete r;
        return status;
    }
};

QString field(const QByteArray& json, const char* name) {
    const QRegularExpression re(QStringLiteral("\"%1\":\\s*\"([^\"]+)\"").arg(QLatin1String(name)));
    return re.match(QString::fromUtf8(json)).captured(1);
}

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

double percentile(QList<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(std::min<qsizetype>(v.size() - 1, qsizetype(v.size() * p)));
}

// Adds count pictures of size bytes to the account, in the database.
bool addPictures(Database& db, const QString& email, int from, int count, int size) {
    QSqlDatabase c = db.connection();
    QSqlQuery id(c);
    id.prepare(QStringLiteral("SELECT id FROM accounts WHERE email = ?"));
    id.addBindValue(email);
    if (!id.exec() || !id.next())
        return false;
    QSqlQuery q(c);
    const qint64 old = QDateTime::currentMSecsSinceEpoch() - qint64(48) * 3600 * 1000;
    if (db.isSqlite()) {
        q.prepare(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
            " INSERT INTO pictures (account_id, hash, content_type, bytes, size, created_at,"
            " touched_at) SELECT ?, printf('%064x', i), 'image/png', randomblob(?), ?, ?, ?"
            " FROM n"));
        for (const QVariant& v :
             QVariantList{from, from + count - 1, id.value(0), size, size, old, old})
            q.addBindValue(v);
    } else {
        q.prepare(QStringLiteral(
            "INSERT INTO pictures (account_id, hash, content_type, bytes, size, created_at,"
            " touched_at) SELECT ?, lpad(to_hex(i), 64, '0'), 'image/png',"
            " convert_to(repeat(md5(i::text), CAST(? AS integer) / 32), 'UTF8'), ?, ?, ?"
            " FROM generate_series(CAST(? AS integer), CAST(? AS integer)) AS i"));
        for (const QVariant& v :
             QVariantList{id.value(0), size, size, old, old, from, from + count - 1})
            q.addBindValue(v);
    }
    if (!q.exec()) {
        std::fprintf(stderr, "bench-service-store: %s\n", qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

QByteArray deck(int n) {
    return "{\"title\": \"D\", \"content\": {\"n\": " + QByteArray::number(n) + "}}";
}

// A PNG's signature and header, made unique by n; never decoded.
QByteArray png(int n) {
    return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x09\x08\x02\0\0\0\0\0\0\0",
                      33) +
           QByteArray::number(n) + QByteArray(200, 'x');
}

QString pathOf(const QByteArray& bytes) {
    return QStringLiteral("/api/pictures/") +
           QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    server = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VELMORA_SERVER_BINARY);
    QTemporaryDir dir;
    database = qEnvironmentVariable("BENCH_DATABASE",
                                    QStringLiteral("sqlite:") + dir.path() + "/bench.db");
    const int gcMb = qEnvironmentVariableIntValue("BENCH_GC_MB") > 0
                         ? qEnvironmentVariableIntValue("BENCH_GC_MB")
                         : 256;
    for (const char* who : {"crowded", "other", "collected"})
        if (run({"user", "add", "--email", QString::fromLatin1(who) + "@example.com", "--name",
                 "B"},
                "pass-word\n") != 0) {
            std::fprintf(stderr, "bench-service-store: cannot add accounts\n");
            return 1;
        }
    DatabaseConfig config;
    QString error;
    DatabaseConfig::parse(database, &config, &error);
    Database db(config);

    const auto serveWith = [&](const QStringList& extra, QProcess* p, Http* http) {
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(server, QStringList{"serve", "--listen", "127.0.0.1:0", "--database", database,
                                     "--write-limit", "100000"} +
                             extra);
        QElapsedTimer t;
        t.start();
        QByteArray log;
        while (t.elapsed() < 30000) {
            p->waitForReadyRead(1000);
            log += p->readAll();
            const auto m = QRegularExpression(QStringLiteral("listening on http://([0-9.:]+)"))
                               .match(QString::fromUtf8(log));
            if (m.hasMatch()) {
                http->base = QStringLiteral("http://") + m.captured(1);
                return true;
            }
        }
        return false;
    };
    const auto signIn = [](Http& http, const char* who) {
        QByteArray reply;
        http.send("POST", "/api/auth/native-login", {},
                  "{\"email\": \"" + QByteArray(who) +
                      "@example.com\", \"password\": "
                      "\"pass-word\"}",
                  &reply);
        return field(reply, "token");
    };

    int stored = 0;
    int next = 1;
    for (const int pictures : {0, 20000, 100000}) {
        if (pictures > stored) {
            if (!addPictures(db, QStringLiteral("crowded@example.com"), stored + 1,
                             pictures - stored, 2048))
                return 1;
            stored = pictures;
        }
        run({"usage", "verify", "--repair"}); // a server without counts says it does not know it
        QProcess serve;
        Http http;
        if (!serveWith({"--quota-pictures", QString::number(std::max(pictures, 1))}, &serve, &http))
            return 1;
        const QString crowded = signIn(http, "crowded");
        const QString other = signIn(http, "other");
        QByteArray reply;
        http.send("POST", "/api/documents", crowded, "{\"app\": \"zarovu\", " + deck(0).mid(1),
                  &reply);
        const QString own = field(reply, "id");
        http.send("POST", "/api/documents", other, "{\"app\": \"zarovu\", " + deck(0).mid(1),
                  &reply);
        const QString others = field(reply, "id");
        if (pictures == 0) // at the quota of one
            http.send("PUT", pathOf(png(0)), crowded, png(0));
        QList<double> refused, ownSaves, otherSaves;
        for (int i = 0; i < 100; ++i) {
            QElapsedTimer t;
            t.start();
            const QByteArray bytes = png(next++);
            http.send("PUT", pathOf(bytes), crowded, bytes);
            refused << t.nsecsElapsed() / 1e6;
            t.restart();
            http.send("PUT", "/api/documents/" + own, crowded, deck(i));
            ownSaves << t.nsecsElapsed() / 1e6;
            t.restart();
            http.send("PUT", "/api/documents/" + others, other, deck(i));
            otherSaves << t.nsecsElapsed() / 1e6;
        }
        std::printf("store: %d pictures: refused upload %.1f ms, own save %.1f ms, other's save "
                    "%.1f ms\n",
                    pictures, median(refused), median(ownSaves), median(otherSaves));
        std::fflush(stdout);
        http.net.clearConnectionCache();
        serve.terminate();
        serve.waitForFinished(30000);
    }

    // Only the collected account's pictures are old enough to go.
    {
        QSqlQuery keep(db.connection());
        keep.prepare(QStringLiteral("UPDATE pictures SET touched_at = ?"));
        keep.addBindValue(QDateTime::currentMSecsSinceEpoch());
        if (!keep.exec())
            return 1;
    }
    const int count = gcMb * 8; // 128 KiB each
    if (!addPictures(db, QStringLiteral("collected@example.com"), 1000000, count, 128 * 1024))
        return 1;
    db.releaseConnection();
    run({"usage", "verify", "--repair"});
    QProcess serve;
    Http http;
    if (!serveWith({"--quota-pictures", "0", "--quota-bytes", "0"}, &serve, &http))
        return 1;
    const QString other = signIn(http, "other");
    QByteArray reply;
    http.send("POST", "/api/documents", other, "{\"app\": \"zarovu\", " + deck(0).mid(1), &reply);
    const QString bystanders = field(reply, "id");
    // The bystander alone first, as the reference.
    QList<double> alone;
    for (int i = 0; i < 100; ++i) {
        QElapsedTimer t;
        t.start();
        http.send("PUT", "/api/documents/" + bystanders, other, deck(i));
        alone << t.nsecsElapsed() / 1e6;
    }
    std::printf("store: bystander saves alone %lld, p50 %.1f ms, p99 %.1f ms, max %.1f ms\n",
                qint64(alone.size()), median(alone), percentile(alone, 0.99),
                percentile(alone, 1.0));
    std::fflush(stdout);
    QProcess gc;
    gc.start(server, {"pictures", "gc", "--older-than", "0", "--database", database});
    QElapsedTimer gcTime;
    gcTime.start();
    QList<double> saves;
    int failed = 0;
    while (gc.state() != QProcess::NotRunning) {
        QElapsedTimer t;
        t.start();
        if (http.send("PUT", "/api/documents/" + bystanders, other, deck(saves.size())) != 200)
            ++failed;
        saves << t.nsecsElapsed() / 1e6;
        gc.waitForFinished(20);
    }
    const double gcSeconds = gcTime.elapsed() / 1000.0;
    std::printf("store: gc of %d MiB in %.1f s; bystander saves %lld (%d failed), p50 %.1f ms, "
                "p99 %.1f ms, max %.1f ms\n",
                gcMb, gcSeconds, qint64(saves.size()), failed, median(saves),
                percentile(saves, 0.99), saves.isEmpty() ? 0.0 : percentile(saves, 1.0));
    http.net.clearConnectionCache();
    serve.terminate();
    serve.waitForFinished(30000);
    return 0;
}
