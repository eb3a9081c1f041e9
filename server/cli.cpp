#include "server/cli.h"

#include "server/api.h"
#include "server/backup.h"
#include "server/clientaddress.h"
#include "server/credentials.h"
#include "server/database.h"
#include "server/httpfront.h"
#include "server/log.h"
#include "server/store.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <atomic>
#include <csignal>
#include <iostream>
#include <malloc.h>
#include <pthread.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

const char* const kUsage =
    "Usage:\n"
    "  velmora-server serve [--listen 127.0.0.1:8750] [--database sqlite:PATH | postgresql://...]\n"
    "                       [--latest-version " VELMORA_VERSION
    "] [--downloads DIR] [--max-body BYTES]\n"
    "                       [--threads N] [--io-threads N] [--sign-in-threads N]\n"
    "                       [--max-connections N] [--max-connections-per-address N]\n"
    "                       [--idle-timeout S] [--head-timeout S] [--body-timeout S]\n"
    "                       [--memory-budget BYTES] [--memory-per-address BYTES]\n"
    "                       [--memory-per-account BYTES] [--requests-per-account N]\n"
    "                       [--trusted-proxy ADDRESS]...\n"
    "                       [--token-idle S] [--token-lifetime S]\n"
    "                       [--write-limit N] [--write-window S] [--page-size N]\n"
    "                       [--quota-documents N] [--quota-bytes BYTES] [--quota-stowra-files N]\n"
    "  velmora-server user add --email E --name N [--plan TEXT] [--velmora-included]\n"
    "                          [--database ...]   (the password is read from standard input)\n"
    "  velmora-server user passwd --email E [--database ...]   (likewise)\n"
    "  velmora-server user revoke-tokens --email E [--database ...]\n"
    "  velmora-server user remove --email E [--database ...]\n"
    "  velmora-server user show --email E [--database ...] [--quota-... as for serve]\n"
    "  velmora-server backup --to FILE [--database ...]\n"
    "  velmora-server restore --from FILE [--database ...]   (into an empty database)\n";

int usageError(const QString& message) {
    std::cerr << "velmora-server: " << message.toStdString() << "\n\n" << kUsage;
    return 2;
}

void say(const QString& message) {
    writeLogLine("velmora-server: " + message.toUtf8());
}

const QCommandLineOption kDatabase(QStringLiteral("database"),
                                   QStringLiteral("sqlite:PATH or a postgresql:// URL."),
                                   QStringLiteral("url"));

// Parses the options after the command words; false after reporting a problem.
bool parseOptions(QCommandLineParser& parser, const QStringList& args, int* exitCode) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    if (!parser.parse(QStringList{QStringLiteral("velmora-server")} + args)) {
        *exitCode = usageError(parser.errorText());
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::cout << kUsage;
        *exitCode = 0;
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *exitCode = usageError(QStringLiteral("unexpected argument ") +
                               parser.positionalArguments().first());
        return false;
    }
    return true;
}

// Opens the database named on the command line and brings its schema up to
// date. A SQLite file that does not exist is created, unless it must exist.
bool openDatabase(const QCommandLineParser& parser, std::unique_ptr<Database>* out, int* exitCode,
                  bool mustExist = false) {
    DatabaseConfig config = DatabaseConfig::defaultConfig();
    QString error;
    if (parser.isSet(kDatabase) &&
        !DatabaseConfig::parse(parser.value(kDatabase), &config, &error)) {
        *exitCode = usageError(error);
        return false;
    }
    if (mustExist && config.kind == DatabaseConfig::Kind::Sqlite &&
        !QFileInfo::exists(config.path)) {
        say(QStringLiteral("there is no database %1").arg(config.describe()));
        *exitCode = 1;
        return false;
    }
    auto database = std::make_unique<Database>(config);
    if (database->migrate(&error) < 0) {
        say(QStringLiteral("cannot use the database %1: %2").arg(config.describe(), error));
        *exitCode = 1;
        return false;
    }
    *out = std::move(database);
    return true;
}

// The per-account quotas, shared by "serve" and "user show"; 0 for no bound.
// --max-stored-bytes is the older name of --quota-bytes.
const QCommandLineOption kQuotaDocuments(QStringLiteral("quota-documents"),
                                         QStringLiteral("Presentations an account may hold."),
                                         QStringLiteral("n"), QString::number(Quotas().documents));
const QCommandLineOption kQuotaBytes(
    QStringList{QStringLiteral("quota-bytes"), QStringLiteral("max-stored-bytes")},
    QStringLiteral("Content bytes an account may store in presentations and files together."),
    QStringLiteral("bytes"), QString::number(Quotas().bytes));
const QCommandLineOption kQuotaFiles(QStringLiteral("quota-stowra-files"),
                                     QStringLiteral("Stowra files an account may hold."),
                                     QStringLiteral("n"), QString::number(Quotas().stowraFiles));

bool parseCount(const QString& text, qint64 min, qint64 max, qint64* out) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < min || value > max)
        return false;
    *out = value;
    return true;
}

// Reads the quota options; false after reporting a bad value.
bool readQuotas(const QCommandLineParser& parser, Quotas* quotas, int* exitCode) {
    const struct {
        const QCommandLineOption& option;
        qint64 max;
        qint64* out;
    } options[] = {
        {kQuotaDocuments, 1000000000, &quotas->documents},
        {kQuotaBytes, qint64(1) << 50, &quotas->bytes},
        {kQuotaFiles, 1000000000, &quotas->stowraFiles},
    };
    for (const auto& o : options) {
        if (!parseCount(parser.value(o.option), 0, o.max, o.out)) {
            *exitCode = usageError(QStringLiteral("--%1 needs a number from 0 (no bound) to %2")
                                       .arg(o.option.names().first())
                                       .arg(o.max));
            return false;
        }
    }
    return true;
}

// Every connection holds a descriptor; the usual soft limit of 1024 would
// turn clients away long before --max-connections.
void raiseOpenFileLimit(int connections) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    const rlim_t wanted = rlim_t(connections) + 256;
    if (limit.rlim_cur >= wanted)
        return;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
}

int serve(const QStringList& args) {
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Address and port."),
                                    QStringLiteral("host:port"), QStringLiteral("127.0.0.1:8750"));
    const QCommandLineOption latest(
        QStringLiteral("latest-version"),
        QStringLiteral("The client version offered by the update check."),
        QStringLiteral("version"), QStringLiteral(VELMORA_VERSION));
    const QCommandLineOption downloads(QStringLiteral("downloads"),
                                       QStringLiteral("Directory of the client downloads."),
                                       QStringLiteral("dir"));
    const QCommandLineOption maxBody(QStringLiteral("max-body"),
                                     QStringLiteral("Largest request body accepted, in bytes."),
                                     QStringLiteral("bytes"), QStringLiteral("33554432"));
    const QCommandLineOption threads(
        QStringLiteral("threads"),
        QStringLiteral("Worker threads, each with its own database connection."),
        QStringLiteral("n"), QStringLiteral("16"));
    const QCommandLineOption ioThreads(QStringLiteral("io-threads"),
                                       QStringLiteral("Threads that read and write the sockets."),
                                       QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption signInThreads(
        QStringLiteral("sign-in-threads"),
        QStringLiteral("Worker threads for sign-ins, each with its own database connection."),
        QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption maxConnections(QStringLiteral("max-connections"),
                                            QStringLiteral("Open connections at most."),
                                            QStringLiteral("n"), QStringLiteral("1024"));
    const QCommandLineOption perAddress(
        QStringLiteral("max-connections-per-address"),
        QStringLiteral("Open connections from one address at most."), QStringLiteral("n"),
        QStringLiteral("128"));
    const QCommandLineOption idleTimeout(
        QStringLiteral("idle-timeout"),
        QStringLiteral("Seconds a connection may stay silent before it is closed."),
        QStringLiteral("seconds"), QStringLiteral("5"));
    const QCommandLineOption headTimeout(
        QStringLiteral("head-timeout"),
        QStringLiteral("Seconds a request's line and header may take to arrive."),
        QStringLiteral("seconds"), QStringLiteral("10"));
    const QCommandLineOption bodyTimeout(
        QStringLiteral("body-timeout"),
        QStringLiteral("Seconds a request's body may take to arrive."), QStringLiteral("seconds"),
        QStringLiteral("60"));
    const QCommandLineOption memoryBudget(
        QStringLiteral("memory-budget"),
        QStringLiteral("Bytes of request bodies and replies held at once (default: a quarter "
                       "of the machine's memory)."),
        QStringLiteral("bytes"));
    const QCommandLineOption memoryPerAddress(
        QStringLiteral("memory-per-address"),
        QStringLiteral("Of those, bytes for one client address (default: a quarter)."),
        QStringLiteral("bytes"));
    const QCommandLineOption memoryPerAccount(
        QStringLiteral("memory-per-account"),
        QStringLiteral("Of those, bytes for one account (default: a quarter)."),
        QStringLiteral("bytes"));
    const QCommandLineOption requestsPerAccount(
        QStringLiteral("requests-per-account"),
        QStringLiteral("Requests of one account in progress at once."), QStringLiteral("n"),
        QStringLiteral("4"));
    const QCommandLineOption trustedProxy(
        QStringLiteral("trusted-proxy"),
        QStringLiteral("A reverse proxy whose X-Forwarded-For is believed (repeatable)."),
        QStringLiteral("address"));
    const QCommandLineOption tokenIdle(
        QStringLiteral("token-idle"),
        QStringLiteral("Seconds a token stays valid after its last use."),
        QStringLiteral("seconds"), QStringLiteral("2592000"));
    const QCommandLineOption tokenLifetime(
        QStringLiteral("token-lifetime"),
        QStringLiteral("Seconds a token stays valid after its sign-in."), QStringLiteral("seconds"),
        QStringLiteral("31536000"));
    const QCommandLineOption writeLimit(
        QStringLiteral("write-limit"),
        QStringLiteral("Writes an account may make within --write-window."), QStringLiteral("n"),
        QStringLiteral("300"));
    const QCommandLineOption writeWindow(QStringLiteral("write-window"),
                                         QStringLiteral("The window of --write-limit, in seconds."),
                                         QStringLiteral("seconds"), QStringLiteral("60"));
    const QCommandLineOption pageSize(
        QStringLiteral("page-size"),
        QStringLiteral("Entries of a list page when the request names no limit."),
        QStringLiteral("n"), QString::number(kDefaultPageSize));
    QCommandLineParser parser;
    parser.addOptions({listen,         kDatabase,        latest,           downloads,
                       maxBody,        threads,          ioThreads,        signInThreads,
                       maxConnections, perAddress,       idleTimeout,      headTimeout,
                       bodyTimeout,    memoryBudget,     memoryPerAddress, memoryPerAccount,
                       requestsPerAccount, trustedProxy, tokenIdle,        tokenLifetime,
                       writeLimit,     writeWindow,      pageSize,         kQuotaDocuments,
                       kQuotaBytes,    kQuotaFiles});
    int exitCode = 0;
    if (!parseOptions(parser, args, &exitCode))
        return exitCode;

    FrontSettings front;
    if (!parseListenAddress(parser.value(listen), &front.host, &front.port))
        return usageError(QStringLiteral("--listen needs HOST:PORT, as in 127.0.0.1:8750"));
    qint64 count = 0;
    if (!parseCount(parser.value(maxBody), 1, qint64(1) << 40, &count))
        return usageError(QStringLiteral("--max-body needs a number of bytes"));
    front.maxBody = count;
    const struct {
        const QCommandLineOption& option;
        qint64 min;
        qint64 max;
        int* out;
    } counts[] = {
        {threads, 1, 1024, &front.threads},
        {ioThreads, 1, 64, &front.ioThreads},
        {signInThreads, 1, 64, &front.signInThreads},
        {maxConnections, 1, 1000000, &front.maxConnections},
        {perAddress, 1, 1000000, &front.maxConnectionsPerAddress},
        {idleTimeout, 1, 3600, &front.idleTimeoutSeconds},
        {requestsPerAccount, 1, 1024, &front.requestsPerAccount},
    };
    for (const auto& c : counts) {
        if (!parseCount(parser.value(c.option), c.min, c.max, &count))
            return usageError(QStringLiteral("--%1 needs a number from %2 to %3")
                                  .arg(c.option.names().first())
                                  .arg(c.min)
                                  .arg(c.max));
        *c.out = int(count);
    }
    ApiSettings settings;
    const struct {
        const QCommandLineOption& option;
        double min;
        double max;
        qint64* out;
    } durations[] = {
        {headTimeout, 0.1, 3600, &front.headTimeoutMs},
        {bodyTimeout, 0.1, 3600, &front.bodyTimeoutMs},
        {tokenIdle, 1, 100 * 365 * 86400.0, &settings.tokens.idleMs},
        {tokenLifetime, 1, 100 * 365 * 86400.0, &settings.tokens.lifetimeMs},
        {writeWindow, 1, 86400, &settings.writes.windowMs},
    };
    for (const auto& d : durations) {
        bool ok = false;
        const double seconds = parser.value(d.option).toDouble(&ok);
        if (!ok || seconds < d.min || seconds > d.max)
            return usageError(QStringLiteral("--%1 needs a number of seconds from %2 to %3")
                                  .arg(d.option.names().first())
                                  .arg(d.min)
                                  .arg(d.max, 0, 'f', 0));
        *d.out = qint64(seconds * 1000);
    }
    if (!parseCount(parser.value(writeLimit), 1, 1000000, &count))
        return usageError(QStringLiteral("--write-limit needs a number from 1 to 1000000"));
    settings.writes.limit = int(count);
    if (!parseCount(parser.value(pageSize), 1, kMaxPageSize, &count))
        return usageError(
            QStringLiteral("--page-size needs a number from 1 to %1").arg(kMaxPageSize));
    settings.pageSize = int(count);
    Quotas quotas;
    if (!readQuotas(parser, &quotas, &exitCode))
        return exitCode;
    // Each share must hold the largest body, or such a body could never be sent.
    for (const auto& [option, out] : {std::pair{&memoryBudget, &front.memoryBudget},
                                      std::pair{&memoryPerAddress, &front.memoryPerAddress},
                                      std::pair{&memoryPerAccount, &front.memoryPerAccount}}) {
        if (!parser.isSet(*option))
            continue;
        if (!parseCount(parser.value(*option), front.maxBody, qint64(1) << 50, out))
            return usageError(QStringLiteral("--%1 needs a number of bytes, at least --max-body")
                                  .arg(option->names().first()));
    }
    for (const QString& proxy : parser.values(trustedProxy)) {
        if (canonicalAddress(proxy).isEmpty())
            return usageError(
                QStringLiteral("--trusted-proxy needs an IP address, not %1").arg(proxy));
        front.trustedProxies << proxy;
    }
    raiseOpenFileLimit(front.maxConnections);
    settings.latestVersion = parser.value(latest);
    if (parser.isSet(downloads)) {
        const QFileInfo dir(parser.value(downloads));
        if (!dir.isDir())
            return usageError(
                QStringLiteral("--downloads: %1 is not a directory").arg(dir.filePath()));
        settings.downloadsDir = dir.absoluteFilePath();
    }

#ifdef __GLIBC__
    // Bodies and replies of large presentations take megabytes each. Blocks
    // of 4 MiB and more get their own mapping, returned to the system when
    // freed; smaller ones stay in the heap, which the front trims after
    // large requests. Few arenas: each one keeps freed memory of its own.
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
    mallopt(M_ARENA_MAX, 4);
#endif

    std::unique_ptr<Database> database;
    if (!openDatabase(parser, &database, &exitCode))
        return exitCode;
    database->releaseConnection();
    Store store(*database);
    store.setQuotas(quotas);
    Api api(store, settings);

    // SIGINT and SIGTERM are taken by one thread that stops the server; every
    // other thread, the workers included, inherits this mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    HttpFront http(api, front);
    const int port = http.bind();
    if (port < 0) {
        say(QStringLiteral("cannot listen on %1").arg(parser.value(listen)));
        return 1;
    }
    const QString host = front.host.contains(QLatin1Char(':'))
                             ? QLatin1Char('[') + front.host + QLatin1Char(']')
                             : front.host;
    say(QStringLiteral("listening on http://%1:%2 (database %3, schema version %4)")
            .arg(host)
            .arg(port)
            .arg(database->config().describe())
            .arg(Database::schemaVersion()));

    std::atomic<bool> finished{false};
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        if (!finished)
            say(QStringLiteral("stopping on %1").arg(signal == SIGINT ? "SIGINT" : "SIGTERM"));
        http.stop();
    });
    const bool served = http.serve();
    finished = true;
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    if (!served) {
        say(QStringLiteral("stopped: the listening socket failed"));
        return 1;
    }
    say(QStringLiteral("stopped"));
    return 0;
}

// The password comes from standard input, never from the command line; on a
// terminal it is typed without echo.
bool readPassword(QString* password) {
    const bool terminal = isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        std::cerr << "Password: " << std::flush;
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    const bool got = bool(std::getline(std::cin, line)) || !line.empty();
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::cerr << '\n';
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    *password = QString::fromStdString(line);
    return got;
}

int userAdd(const QStringList& args) {
    const QCommandLineOption email(QStringLiteral("email"), QStringLiteral("Sign-in e-mail."),
                                   QStringLiteral("email"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Display name."),
                                  QStringLiteral("name"));
    const QCommandLineOption plan(QStringLiteral("plan"),
                                  QStringLiteral("Plan shown in the account menu."),
                                  QStringLiteral("text"), QStringLiteral("Personal"));
    const QCommandLineOption included(QStringLiteral("velmora-included"),
                                      QStringLiteral("The plan includes Velmora."));
    QCommandLineParser parser;
    parser.addOptions({email, name, plan, included, kDatabase});
    int exitCode = 0;
    if (!parseOptions(parser, args, &exitCode))
        return exitCode;

    Account account;
    account.email = parser.value(email).trimmed();
    account.name = parser.value(name).trimmed();
    account.plan = parser.value(plan);
    account.velmoraIncluded = parser.isSet(included);
    const qsizetype at = account.email.indexOf(QLatin1Char('@'));
    if (at <= 0 || at == account.email.size() - 1 || account.email.contains(QLatin1Char(' ')) ||
        account.email.toUtf8().size() > kMaxEmailBytes)
        return usageError(QStringLiteral("--email needs an e-mail address of at most %1 bytes")
                              .arg(kMaxEmailBytes));
    if (account.name.isEmpty())
        return usageError(QStringLiteral("--name needs the account's display name"));

    QString password;
    if (!readPassword(&password) || password.isEmpty()) {
        say(QStringLiteral("no password on standard input; the account was not added"));
        return 1;
    }
    std::unique_ptr<Database> database;
    if (!openDatabase(parser, &database, &exitCode))
        return exitCode;
    Store store(*database);
    const QByteArray hash = Credentials::hashPassword(password);
    if (hash.isEmpty()) {
        say(QStringLiteral("could not hash the password; the account was not added"));
        return 1;
    }
    QString id;
    switch (store.addAccount(account, hash, &id)) {
    case Outcome::Ok:
        say(QStringLiteral("added the account %1").arg(account.email));
        return 0;
    case Outcome::Conflict:
        say(QStringLiteral("an account with the e-mail %1 already exists").arg(account.email));
        return 1;
    case Outcome::NotFound:
    case Outcome::Changed:
    case Outcome::OverBytes:
    case Outcome::OverDocuments:
    case Outcome::OverFiles:
    case Outcome::Failed:
        break;
    }
    say(QStringLiteral("the account was not added"));
    return 1;
}

// Parses the options of a command on one existing account, named by its
// e-mail, besides those already in parser; false after reporting a problem.
bool parseAccountCommand(QCommandLineParser& parser, const QStringList& args, QString* address,
                         int* exitCode) {
    const QCommandLineOption email(QStringLiteral("email"),
                                   QStringLiteral("The account's sign-in e-mail."),
                                   QStringLiteral("email"));
    parser.addOptions({email, kDatabase});
    if (!parseOptions(parser, args, exitCode))
        return false;
    *address = parser.value(email).trimmed();
    if (!address->isEmpty())
        return true;
    *exitCode = usageError(QStringLiteral("--email needs the account's e-mail address"));
    return false;
}

// What the commands on one existing account do with it.
enum class AccountChange { Password, RevokeTokens, Remove };

int changeAccount(const QStringList& args, AccountChange change) {
    QCommandLineParser parser;
    QString address;
    int exitCode = 0;
    if (!parseAccountCommand(parser, args, &address, &exitCode))
        return exitCode;

    QByteArray hash;
    if (change == AccountChange::Password) {
        QString password;
        if (!readPassword(&password) || password.isEmpty()) {
            say(QStringLiteral("no password on standard input; nothing was changed"));
            return 1;
        }
        hash = Credentials::hashPassword(password);
        if (hash.isEmpty()) {
            say(QStringLiteral("could not hash the password; nothing was changed"));
            return 1;
        }
    }
    std::unique_ptr<Database> database;
    if (!openDatabase(parser, &database, &exitCode))
        return exitCode;
    Store store(*database);
    int revoked = 0;
    Outcome outcome = Outcome::Failed;
    QString done;
    switch (change) {
    case AccountChange::Password:
        outcome = store.setPassword(address, hash);
        done = QStringLiteral("changed the password of %1 and revoked its tokens");
        break;
    case AccountChange::RevokeTokens:
        outcome = store.revokeTokens(address, &revoked);
        done = QStringLiteral("revoked %2 tokens of %1");
        break;
    case AccountChange::Remove:
        outcome = store.removeAccount(address);
        done = QStringLiteral("removed the account %1 with its presentations, files and tokens");
        break;
    }
    if (outcome == Outcome::Ok) {
        say(change == AccountChange::RevokeTokens ? done.arg(address).arg(revoked)
                                                  : done.arg(address));
        return 0;
    }
    if (outcome == Outcome::NotFound)
        say(QStringLiteral("there is no account with the e-mail %1").arg(address));
    else
        say(QStringLiteral("the database failed; nothing was changed"));
    return 1;
}

// "user show": the account and what it stores, against the quotas given as
// to "serve".
int userShow(const QStringList& args) {
    QCommandLineParser parser;
    parser.addOptions({kQuotaDocuments, kQuotaBytes, kQuotaFiles});
    QString address;
    int exitCode = 0;
    if (!parseAccountCommand(parser, args, &address, &exitCode))
        return exitCode;
    Quotas quotas;
    if (!readQuotas(parser, &quotas, &exitCode))
        return exitCode;
    std::unique_ptr<Database> database;
    if (!openDatabase(parser, &database, &exitCode))
        return exitCode;
    Store store(*database);
    Account account;
    Usage usage;
    const Outcome found = store.accountUsage(address, &account, &usage);
    if (found == Outcome::NotFound) {
        say(QStringLiteral("there is no account with the e-mail %1").arg(address));
        return 1;
    }
    if (found != Outcome::Ok) {
        say(QStringLiteral("the database failed"));
        return 1;
    }
    const QLocale c = QLocale::c();
    const auto bytes = [&](qint64 n) {
        const QString exact = QStringLiteral("%1 bytes").arg(n);
        return n < 1024 ? exact
                        : QStringLiteral("%1 (%2)").arg(
                              c.formattedDataSize(n, 1, QLocale::DataSizeIecFormat), exact);
    };
    const auto line = [](const char* what, const QString& used, qint64 bound,
                         const QString& boundText) {
        const QString of =
            bound > 0 ? QStringLiteral(" of ") + boundText : QStringLiteral(" (no quota)");
        std::cout << QStringLiteral("%1 %2%3\n")
                         .arg(QLatin1String(what), -14)
                         .arg(used, of)
                         .toStdString();
    };
    std::cout << QStringLiteral("%1 (%2), plan %3%4\n")
                     .arg(account.email, account.name, account.plan,
                          account.velmoraIncluded ? QStringLiteral(", Velmora included")
                                                  : QString())
                     .toStdString();
    line("presentations", QString::number(usage.documents), quotas.documents,
         QString::number(quotas.documents));
    line("stowra files", QString::number(usage.stowraFiles), quotas.stowraFiles,
         QString::number(quotas.stowraFiles));
    line("stored", bytes(usage.bytes), quotas.bytes, bytes(quotas.bytes));
    return 0;
}

QString describeCounts(const BackupCounts& counts) {
    return QStringLiteral("%1 accounts, %2 presentations, %3 Stowra files")
        .arg(counts.accounts)
        .arg(counts.documents)
        .arg(counts.files);
}

// "backup" and "restore": a consistent copy of a database in a SQLite file,
// and back into an empty database.
int backupOrRestore(const QStringList& args, bool backup) {
    const QCommandLineOption file(
        QStringList{backup ? QStringLiteral("to") : QStringLiteral("from")},
        QStringLiteral("The backup file."), QStringLiteral("file"));
    QCommandLineParser parser;
    parser.addOptions({file, kDatabase});
    int exitCode = 0;
    if (!parseOptions(parser, args, &exitCode))
        return exitCode;
    const QString path = parser.value(file);
    if (path.isEmpty())
        return usageError(QStringLiteral("--%1 needs the backup file").arg(file.names().first()));
    // Neither a backup of a database that is not there nor a restore from a
    // file that is not there creates an empty database.
    if (!backup && !QFileInfo(path).isFile()) {
        say(QStringLiteral("nothing was restored: there is no file %1").arg(path));
        return 1;
    }
    std::unique_ptr<Database> database;
    if (!openDatabase(parser, &database, &exitCode, backup))
        return exitCode;
    BackupCounts counts;
    QString error;
    if (backup ? !backupDatabase(*database, path, &counts, &error)
               : !restoreDatabase(path, *database, &counts, &error)) {
        say((backup ? QStringLiteral("the backup failed: ")
                    : QStringLiteral("nothing was restored: ")) +
            error);
        return 1;
    }
    if (backup)
        say(QStringLiteral("wrote %1 to %2").arg(describeCounts(counts), path));
    else
        say(QStringLiteral("restored %1 into %2; every user signs in again")
                .arg(describeCounts(counts), database->config().describe()));
    return 0;
}

} // namespace

bool parseListenAddress(const QString& text, QString* host, int* port) {
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    QString h = text.left(colon);
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    else if (h.contains(QLatin1Char(':')))
        return false;
    bool ok = false;
    const int p = text.mid(colon + 1).toInt(&ok);
    if (!ok || p < 0 || p > 65535 || h.isEmpty())
        return false;
    *host = h;
    *port = p;
    return true;
}

int runCommandLine(int argc, char** argv) {
    // Files the server creates (the SQLite database among them) are for its
    // own user only.
    umask(077);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-server"));
    if (!Credentials::init()) {
        say(QStringLiteral("cannot initialise the cryptography library"));
        return 1;
    }
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") ||
        args.first() == QLatin1String("-h")) {
        std::cout << kUsage;
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == QLatin1String("--version")) {
        std::cout << "velmora-server " VELMORA_VERSION "\n";
        return 0;
    }
    if (args.first() == QLatin1String("serve"))
        return serve(args.mid(1));
    if (args.size() >= 2 && args.at(0) == QLatin1String("user")) {
        const QString& command = args.at(1);
        if (command == QLatin1String("add"))
            return userAdd(args.mid(2));
        if (command == QLatin1String("passwd"))
            return changeAccount(args.mid(2), AccountChange::Password);
        if (command == QLatin1String("revoke-tokens"))
            return changeAccount(args.mid(2), AccountChange::RevokeTokens);
        if (command == QLatin1String("remove"))
            return changeAccount(args.mid(2), AccountChange::Remove);
        if (command == QLatin1String("show"))
            return userShow(args.mid(2));
    }
    if (args.first() == QLatin1String("backup"))
        return backupOrRestore(args.mid(1), true);
    if (args.first() == QLatin1String("restore"))
        return backupOrRestore(args.mid(1), false);
    return usageError(QStringLiteral("unknown command ") + args.join(QLatin1Char(' ')).left(80));
}
