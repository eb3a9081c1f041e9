#include "server/cli.h"

#include "server/api.h"
#include "server/backup.h"
#include "server/credentials.h"
#include "server/database.h"
#include "server/httpfront.h"
#include "server/listensocket.h"
#include "server/liverelay.h"
#include "server/log.h"
#include "server/metricslistener.h"
#include "server/servesettings.h"
#include "server/store.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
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
    "                       [--max-picture BYTES]\n"
    "                       [--threads N] [--io-threads N] [--sign-in-threads N]\n"
    "                       [--max-connections N] [--max-connections-per-address N]\n"
    "                       [--idle-timeout S] [--head-timeout S] [--body-timeout S]\n"
    "                       [--memory-budget BYTES] [--memory-per-address BYTES]\n"
    "                       [--memory-per-account BYTES] [--requests-per-account N]\n"
    "                       [--trusted-proxy ADDRESS]...\n"
    "                       [--token-idle S] [--token-lifetime S]\n"
    "                       [--write-limit N] [--write-window S] [--page-size N]\n"
    "                       [--quota-documents N] [--quota-bytes BYTES] [--quota-stowra-files N]\n"
    "                       [--quota-pictures N]\n"
    "                       [--metrics-listen 127.0.0.1:9750] [--document-cache BYTES]\n"
    "                       [--streams-per-account N] [--streams-per-address N]\n"
    "                       [--stream-keep-alive S] [--stream-lifetime S] [--stream-buffer BYTES]\n"
    "  velmora-server user add --email E --name N [--plan TEXT] [--velmora-included]\n"
    "                          [--database ...]   (the password is read from standard input)\n"
    "  velmora-server user passwd --email E [--database ...]   (likewise)\n"
    "  velmora-server user revoke-tokens --email E [--database ...]\n"
    "  velmora-server user remove --email E [--database ...]\n"
    "  velmora-server user show --email E [--database ...] [--quota-... as for serve]\n"
    "  velmora-server usage verify [--repair] [--database ...]\n"
    "  velmora-server backup --to FILE [--database ...]\n"
    "  velmora-server restore --from FILE [--database ...]   (into an empty database)\n"
    "  velmora-server pictures gc [--older-than S] [--database ...]\n";

// Returns the exit code for wrong usage, so that a command can report and leave in one statement.
int usageError(const QString& message) {
    std::cerr << "velmora-server: " << message.toStdString() << "\n\n" << kUsage;
    return 2;
}

void say(const QString& message) {
    writeLogLine("velmora-server: " + message.toUtf8());
}

// Parses the options after the command words; false after reporting a
// problem, or after showing the usage for --help.
bool parseOptions(QCommandLineParser& parser, const QStringList& args, int* exitCode) {
    bool help = false;
    QString problem;
    if (!parseArguments(parser, args, &help, &problem)) {
        *exitCode = usageError(problem);
        return false;
    }
    // Help also answers false, but with exit code 0: the caller returns *exitCode in both cases
    // and need not tell them apart.
    if (help) {
        std::cout << kUsage;
        *exitCode = 0;
        return false;
    }
    return true;
}

// Opens the database and brings its schema up to date. A SQLite file that
// does not exist is created, unless it must exist.
bool openDatabase(const DatabaseConfig& config, std::unique_ptr<Database>* out, int* exitCode,
                  bool mustExist = false) {
    QString error;
    // Has to be asked before the database is opened, since opening would create the file. It
    // concerns SQLite alone; a PostgreSQL database is not a file to look for here.
    if (mustExist && config.kind == DatabaseConfig::Kind::Sqlite &&
        !QFileInfo::exists(config.path)) {
        say(QStringLiteral("there is no database %1").arg(config.describe()));
        *exitCode = 1;
        return false;
    }
    auto database = std::make_unique<Database>(config);
    // A negative result means that the schema could not be brought up to date. *out is set only
    // after this has succeeded, so a caller that gets true has a database ready for use.
    if (database->migrate(&error) < 0) {
        say(QStringLiteral("cannot use the database %1: %2").arg(config.describe(), error));
        *exitCode = 1;
        return false;
    }
    *out = std::move(database);
    return true;
}

// The same, for the database named on the command line.
bool openDatabase(const QCommandLineParser& parser, std::unique_ptr<Database>* out, int* exitCode,
                  bool mustExist = false) {
    // The default stays in place for a command given without --database.
    DatabaseConfig config = DatabaseConfig::defaultConfig();
    QString error;
    // A bad --database value is wrong usage and ends with 2, while a database that cannot be
    // opened ends with 1.
    if (!readDatabaseOption(parser, &config, &error)) {
        *exitCode = usageError(error);
        return false;
    }
    return openDatabase(config, out, exitCode, mustExist);
}

// Every connection holds a descriptor; the usual soft limit of 1024 would
// turn clients away long before --max-connections.
void raiseOpenFileLimit(int connections) {
    // Failing to read or raise the limit is not reported; the server then runs with the limit it
    // has.
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    // The 256 on top leave room for descriptors that are not client connections.
    const rlim_t wanted = rlim_t(connections) + 256;
    if (limit.rlim_cur >= wanted)
        return;
    // A process may raise its soft limit up to the hard one without privileges. For 5000
    // connections 5256 are wanted; with a hard limit of 4096 the result is 4096.
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
}

// Serves with the settings read, until SIGINT or SIGTERM.
int runServer(const ServeSettings& settings) {
    raiseOpenFileLimit(settings.front.maxConnections);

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
    int exitCode = 0;
    if (!openDatabase(settings.database, &database, &exitCode))
        return exitCode;
    database->releaseConnection();
    Store store(*database);
    store.setQuotas(settings.quotas);
    Api api(store, settings.api);

    // SIGINT and SIGTERM are taken by one thread that stops the server; every
    // other thread, the workers included, inherits this mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    // Several servers may share a PostgreSQL database: each hears the
    // others' events (on a thread that inherits the mask above).
    LiveRelay relay(*database, api.live());
    if (!database->isSqlite()) {
        QString problem;
        if (!relay.start(&problem)) {
            say(problem);
            return 1;
        }
    }

    HttpFront http(api, settings.front);
    const int port = http.bind();
    if (port < 0) {
        say(QStringLiteral("cannot listen on %1").arg(settings.listen));
        return 1;
    }
    say(QStringLiteral("listening on http://%1 (database %2, schema version %3)")
            .arg(hostAndPort(settings.front.host, port))
            .arg(database->config().describe())
            .arg(Database::schemaVersion()));
    MetricsListener metrics([&http] { return http.metricsText(); });
    if (settings.metricsPort >= 0) {
        const int metricsPort = metrics.start(settings.metricsHost, settings.metricsPort);
        if (metricsPort < 0) {
            say(QStringLiteral("cannot listen for metrics on %1")
                    .arg(hostAndPort(settings.metricsHost, settings.metricsPort)));
            return 1;
        }
        say(QStringLiteral("metrics on http://%1/metrics")
                .arg(hostAndPort(settings.metricsHost, metricsPort)));
    }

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

int serve(const QStringList& args) {
    ServeSettings settings;
    QString problem;
    // Settings are read and checked in full before the server touches the database or a socket.
    if (!readServeSettings(args, &settings, &problem))
        return usageError(problem);
    if (settings.help) {
        std::cout << kUsage;
        return 0;
    }
    return runServer(settings);
}

// The password comes from standard input, never from the command line; on a
// terminal it is typed without echo.
bool readPassword(QString* password) {
    // Input from a pipe or file gets no prompt, and there is no echo to turn off.
    const bool terminal = isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        std::cerr << "Password: " << std::flush;
        // The settings are kept to be put back as they were, rather than just switching echo on
        // afterwards.
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    // A last line without a newline still counts. An empty line also gives true, with an empty
    // password, which is why the callers test for that themselves.
    const bool got = bool(std::getline(std::cin, line)) || !line.empty();
    if (terminal) {
        // Runs whether or not a line was read, before anything can return. The newline typed by
        // the user was not echoed, so one is written here.
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::cerr << '\n';
    }
    // Input with Windows line ends leaves a carriage return, which would otherwise become part of
    // the password.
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
    parser.addOptions({email, name, plan, included, databaseOption()});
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
    switch (store.accounts.addAccount(account, hash, &id)) {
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
    case Outcome::OverPictures:
    case Outcome::NoAccount:
    case Outcome::Forbidden:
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
    // Added to what the caller has registered already: "user show" brings its quota options along
    // in the same parser.
    parser.addOptions({email, databaseOption()});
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
        outcome = store.accounts.setPassword(address, hash);
        done = QStringLiteral("changed the password of %1 and revoked its tokens");
        break;
    case AccountChange::RevokeTokens:
        outcome = store.accounts.revokeTokens(address, &revoked);
        done = QStringLiteral("revoked %2 tokens of %1");
        break;
    case AccountChange::Remove: {
        bool logEmptied = true;
        outcome = store.accounts.removeAccount(address, &logEmptied);
        done = QStringLiteral("removed the account %1 with its presentations, files, pictures "
                              "and tokens");
        if (!logEmptied)
            done += QStringLiteral("; servers reading at the time kept the database's "
                                   "write-ahead log from being emptied: it may hold pages of the "
                                   "account until their writes reuse it");
        break;
    }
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
    Quotas quotas;
    const std::vector<OptionReading> quotaReadings = quotaOptions(&quotas);
    QCommandLineParser parser;
    for (const OptionReading& o : quotaReadings)
        parser.addOption(o.option);
    QString address;
    int exitCode = 0;
    if (!parseAccountCommand(parser, args, &address, &exitCode))
        return exitCode;
    const QString problem = readOptions(parser, quotaReadings);
    if (!problem.isEmpty())
        return usageError(problem);
    std::unique_ptr<Database> database;
    if (!openDatabase(parser, &database, &exitCode))
        return exitCode;
    Store store(*database);
    Account account;
    Usage usage;
    Usage recounted;
    const Outcome found = store.accounts.accountUsage(address, &account, &usage, &recounted);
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
    line("pictures", QStringLiteral("%1, %2").arg(usage.pictures).arg(bytes(usage.pictureBytes)),
         quotas.pictures, QString::number(quotas.pictures));
    line("stored", bytes(usage.bytes), quotas.bytes, bytes(quotas.bytes));
    if (!sameUsage(usage, recounted)) {
        std::cout << QStringLiteral("the counts differ from a count of the rows: %1 presentations, "
                                    "%2 Stowra files, %3 pictures (%4 bytes), %5 bytes stored; "
                                    "\"velmora-server usage verify --repair\" sets them\n")
                         .arg(recounted.documents)
                         .arg(recounted.stowraFiles)
                         .arg(recounted.pictures)
                         .arg(recounted.pictureBytes)
                         .arg(recounted.bytes)
                         .toStdString();
        return 3;
    }
    return 0;
}

// "usage verify": compares every account's usage counts with a count of its
// rows, and with --repair sets the counts that differ.
int verifyUsage(const QStringList& args) {
    const QCommandLineOption repair(
        QStringLiteral("repair"), QStringLiteral("Set the counts that differ to the rows' count."));
    QCommandLineParser parser;
    parser.addOptions({repair, databaseOption()});
    int exitCode = 0;
    if (!parseOptions(parser, args, &exitCode))
        return exitCode;
    std::unique_ptr<Database> database;
    if (!openDatabase(parser, &database, &exitCode, true))
        return exitCode;
    Store store(*database);
    QStringList differing;
    if (store.accounts.verifyUsage(parser.isSet(repair), &differing) != Outcome::Ok) {
        say(QStringLiteral("the database failed"));
        return 1;
    }
    for (const QString& email : std::as_const(differing))
        std::cout << QStringLiteral("%1: the counts differ from a count of the rows%2\n")
                         .arg(email, parser.isSet(repair) ? QStringLiteral(", set") : QString())
                         .toStdString();
    say(QStringLiteral("%1 accounts whose counts differ").arg(differing.size()));
    return differing.isEmpty() || parser.isSet(repair) ? 0 : 3;
}

// "pictures gc": removes the pictures that nothing of their account names
// and that nobody uploaded or looked at for a while.
int collectPictures(const QStringList& args) {
    const QCommandLineOption olderThan(
        QStringLiteral("older-than"),
        QStringLiteral("Seconds since a picture was last uploaded or looked at."),
        QStringLiteral("seconds"), QStringLiteral("86400"));
    QCommandLineParser parser;
    parser.addOptions({olderThan, databaseOption()});
    int exitCode = 0;
    if (!parseOptions(parser, args, &exitCode))
        return exitCode;
    bool ok = false;
    const qint64 seconds = parser.value(olderThan).toLongLong(&ok);
    if (!ok || seconds < 0 || seconds > qint64(100) * 365 * 86400)
        return usageError(QStringLiteral("--older-than needs a number of seconds"));
    std::unique_ptr<Database> database;
    if (!openDatabase(parser, &database, &exitCode, true))
        return exitCode;
    Store store(*database);
    PictureCollection collected;
    // A look's touch is written only a step after the last one, and a moment
    // after the look: the cutoff leaves room for both, so that a picture read
    // within --older-than always stays.
    const qint64 cutoff =
        QDateTime::currentMSecsSinceEpoch() - seconds * 1000 - kPictureTouchSlackMs;
    if (store.pictures.collectPictures(cutoff, &collected) != Outcome::Ok) {
        say(QStringLiteral("the database failed; what was removed before stays removed"));
        return 1;
    }
    say(QStringLiteral("removed %1 pictures (%2 bytes) that nothing names; %3 pictures kept")
            .arg(collected.removed)
            .arg(collected.removedBytes)
            .arg(collected.kept));
    return 0;
}

QString describeCounts(const BackupCounts& counts) {
    return QStringLiteral("%1 accounts, %2 presentations, %3 Stowra files, %4 pictures")
        .arg(counts.accounts)
        .arg(counts.documents)
        .arg(counts.files)
        .arg(counts.pictures);
}

// "backup" and "restore": a consistent copy of a database in a SQLite file,
// and back into an empty database.
int backupOrRestore(const QStringList& args, bool backup) {
    // The two commands differ in the name of this option, and the error message below takes the
    // name from it.
    const QCommandLineOption file(
        QStringList{backup ? QStringLiteral("to") : QStringLiteral("from")},
        QStringLiteral("The backup file."), QStringLiteral("file"));
    QCommandLineParser parser;
    parser.addOptions({file, databaseOption()});
    int exitCode = 0;
    if (!parseOptions(parser, args, &exitCode))
        return exitCode;
    const QString path = parser.value(file);
    if (path.isEmpty())
        return usageError(QStringLiteral("--%1 needs the backup file").arg(file.names().first()));
    // Neither a backup of a database that is not there nor a restore from a
    // file that is not there creates an empty database.
    if (!backup && !QFileInfo(path).isFile()) {
        // Checked before the target is opened, because opening could already create it.
        say(QStringLiteral("nothing was restored: there is no file %1").arg(path));
        return 1;
    }
    std::unique_ptr<Database> database;
    // A backup needs an existing database, while a restore may create its target, which has to be
    // empty anyway.
    if (!openDatabase(parser, &database, &exitCode, backup))
        return exitCode;
    BackupCounts counts;
    QString error;
    // True on failure in both directions. Each function checks its own conditions, such as a
    // backup path already taken or a target with rows in it.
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
    if (args.size() >= 2 && args.at(0) == QLatin1String("usage") &&
        args.at(1) == QLatin1String("verify"))
        return verifyUsage(args.mid(2));
    if (args.first() == QLatin1String("backup"))
        return backupOrRestore(args.mid(1), true);
    if (args.first() == QLatin1String("restore"))
        return backupOrRestore(args.mid(1), false);
    if (args.size() >= 2 && args.at(0) == QLatin1String("pictures") &&
        args.at(1) == QLatin1String("gc"))
        return collectPictures(args.mid(2));
    return usageError(QStringLiteral("unknown command ") + args.join(QLatin1Char(' ')).left(80));
}
