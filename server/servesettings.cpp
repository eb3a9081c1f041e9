#include "server/servesettings.h"

#include "server/clientaddress.h"
#include "server/router.h"

#include <QFileInfo>

namespace {

using Reader = std::function<QString(const QString& name, const QStringList& values)>;

// An empty defaultValue means no default at all: the parser then gives an empty list for an option
// that was left out, and that is what the readers test to leave a setting as it is.
QCommandLineOption declare(const QStringList& names, const char* valueName, const char* description,
                           const QString& defaultValue = QString()) {
    return QCommandLineOption(names, QString::fromUtf8(description), QString::fromLatin1(valueName),
                              defaultValue);
}

QCommandLineOption declare(const char* name, const char* valueName, const char* description,
                           const QString& defaultValue = QString()) {
    return declare(QStringList{QString::fromLatin1(name)}, valueName, description, defaultValue);
}

// What an option was given last, as QCommandLineParser::value() reads it.
QString lastOf(const QStringList& values) {
    return values.isEmpty() ? QString() : values.last();
}

// Both bounds are allowed values, and *out is written only on success. Empty text, trailing
// letters and numbers past 64 bits fail the conversion, so "16k" is refused and not read as 16.
bool parseCount(const QString& text, qint64 min, qint64 max, qint64* out) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < min || value > max)
        return false;
    *out = value;
    return true;
}

// A whole number from min to max; 0, when allowed, stands for no bound.
template <typename Number> Reader count(qint64 min, qint64 max, Number* out) {
    // The reader keeps the pointer, so what out points to must still exist when it runs. The
    // bounds must fit Number, since the checked value is converted without another test: count(1,
    // 1024, &f.threads) takes 1 and 1024 and refuses 0.
    return [min, max, out](const QString& name, const QStringList& values) {
        qint64 value = 0;
        if (!parseCount(lastOf(values), min, max, &value))
            return QStringLiteral("--%1 needs a number from %2 to %3")
                .arg(name, min == 0 ? QStringLiteral("0 (no bound)") : QString::number(min))
                .arg(max);
        *out = Number(value);
        return QString();
    };
}

// Seconds from min to max, kept in milliseconds.
Reader seconds(double min, double max, qint64* outMs) {
    // Fractions are taken and anything below a millisecond is dropped: 2.5 is kept as 2500, 1.2345
    // as 1234.
    return [min, max, outMs](const QString& name, const QStringList& values) {
        bool ok = false;
        const double value = lastOf(values).toDouble(&ok);
        // The upper bound is printed with format 'f' to stay in plain digits; the default format
        // may turn to an exponent for a number as large as 3153600000.
        if (!ok || value < min || value > max)
            return QStringLiteral("--%1 needs a number of seconds from %2 to %3")
                .arg(name)
                .arg(min)
                .arg(max, 0, 'f', 0);
        *outMs = qint64(value * 1000);
        return QString();
    };
}

// Bytes of memory, when given: at least the largest body and the largest
// picture, or such a body could never be sent.
Reader share(const FrontSettings* front, qint64* out) {
    // The limits are looked up through front when the reader runs, not when it is made, because
    // while the table is built no option has been read yet. With --max-body 1000000 and
    // --max-picture 5000000 the least value is 5000000.
    return [front, out](const QString& name, const QStringList& values) {
        const qint64 least = std::max(front->maxBody, front->maxPicture);
        // An option left out is no problem and keeps *out; otherwise parseCount writes it.
        if (values.isEmpty() || parseCount(values.last(), least, qint64(1) << 50, out))
            return QString();
        return QStringLiteral("--%1 needs a number of bytes, at least --max-body and "
                              "--max-picture")
            .arg(name);
    };
}

// IP addresses, each as often as the option is given.
Reader addresses(QStringList* out) {
    // canonicalAddress serves only as the test here: the address is kept as it was typed.
    // Addresses are appended, so those before a bad one stay in the list, and a second reading
    // would add them again.
    return [out](const QString& name, const QStringList& values) {
        for (const QString& address : values) {
            if (canonicalAddress(address).isEmpty())
                return QStringLiteral("--%1 needs an IP address, not %2").arg(name, address);
            *out << address;
        }
        return QString();
    };
}

// Takes whatever it is given; without a value or a default, *out becomes empty.
Reader text(QString* out) {
    return [out](const QString&, const QStringList& values) {
        *out = lastOf(values);
        return QString();
    };
}

// A directory that exists, when given; kept as an absolute path.
Reader directory(QString* out) {
    // A relative path is resolved against the working directory at this moment, so a later change
    // of that directory does not move it. A path to a plain file is refused like one that does not
    // exist.
    return [out](const QString& name, const QStringList& values) {
        if (values.isEmpty())
            return QString();
        const QFileInfo dir(values.last());
        if (!dir.isDir())
            return QStringLiteral("--%1: %2 is not a directory").arg(name, dir.filePath());
        *out = dir.absoluteFilePath();
        return QString();
    };
}

// The options of serve, read in this order: of several bad values, the
// first is reported. The memory options come after --max-body and
// --max-picture, which each of them must hold.
std::vector<OptionReading> serveOptions(ServeSettings* s) {
    FrontSettings& f = s->front;
    ApiSettings& a = s->api;
    constexpr double kCentury = 100 * 365 * 86400.0;
    std::vector<OptionReading> options = {
        {declare("listen", "host:port", "Address and port.", QStringLiteral("127.0.0.1:8750")),
         [s](const QString&, const QStringList& values) {
             s->listen = lastOf(values);
             return parseListenAddress(s->listen, &s->front.host, &s->front.port)
                        ? QString()
                        : QStringLiteral("--listen needs HOST:PORT, as in 127.0.0.1:8750");
         }},
        {declare("metrics-listen", "host:port",
                 "Address and port for GET /metrics (default: none). Loopback or an internal "
                 "address, never the public one: it has no token check."),
         [s](const QString&, const QStringList& values) {
             if (values.isEmpty() ||
                 parseListenAddress(values.last(), &s->metricsHost, &s->metricsPort))
                 return QString();
             return QStringLiteral("--metrics-listen needs HOST:PORT, as in 127.0.0.1:9750");
         }},
        {declare("max-body", "bytes", "Largest request body accepted, in bytes.",
                 QStringLiteral("33554432")),
         [&f](const QString& name, const QStringList& values) {
             return count(1, qint64(1) << 40, &f.maxBody)(name, values).isEmpty()
                        ? QString()
                        : QStringLiteral("--max-body needs a number of bytes");
         }},
        {declare("max-picture", "bytes",
                 "Largest picture accepted, in bytes (default: 32 MiB, or --max-body when "
                 "that is less)."),
         [&f](const QString& name, const QStringList& values) {
             if (values.isEmpty()) {
                 f.maxPicture = std::min(kDefaultPictureLimit, f.maxBody);
                 return QString();
             }
             return count(1, qint64(1) << 40, &f.maxPicture)(name, values).isEmpty()
                        ? QString()
                        : QStringLiteral("--max-picture needs a number of bytes");
         }},
        {declare("threads", "n", "Worker threads, each with its own database connection.",
                 QStringLiteral("16")),
         count(1, 1024, &f.threads)},
        {declare("io-threads", "n", "Threads that read and write the sockets.",
                 QStringLiteral("2")),
         count(1, 64, &f.ioThreads)},
        {declare("sign-in-threads", "n",
                 "Worker threads for sign-ins, each with its own database connection.",
                 QStringLiteral("2")),
         count(1, 64, &f.signInThreads)},
        {declare("max-connections", "n", "Open connections at most.", QStringLiteral("1024")),
         count(1, 1000000, &f.maxConnections)},
        {declare("max-connections-per-address", "n", "Open connections from one address at most.",
                 QStringLiteral("128")),
         count(1, 1000000, &f.maxConnectionsPerAddress)},
        {declare("idle-timeout", "seconds",
                 "Seconds a connection may stay silent before it is closed.", QStringLiteral("5")),
         count(1, 3600, &f.idleTimeoutSeconds)},
        {declare("requests-per-account", "n", "Requests of one account in progress at once.",
                 QStringLiteral("4")),
         count(1, 1024, &f.requestsPerAccount)},
        {declare("head-timeout", "seconds",
                 "Seconds a request's line and header may take to arrive.", QStringLiteral("10")),
         seconds(0.1, 3600, &f.headTimeoutMs)},
        {declare("body-timeout", "seconds", "Seconds a request's body may take to arrive.",
                 QStringLiteral("60")),
         seconds(0.1, 3600, &f.bodyTimeoutMs)},
        {declare("token-idle", "seconds", "Seconds a token stays valid after its last use.",
                 QStringLiteral("2592000")),
         seconds(1, kCentury, &a.tokens.idleMs)},
        {declare("token-lifetime", "seconds", "Seconds a token stays valid after its sign-in.",
                 QStringLiteral("31536000")),
         seconds(1, kCentury, &a.tokens.lifetimeMs)},
        {declare("write-window", "seconds", "The window of --write-limit, in seconds.",
                 QStringLiteral("60")),
         seconds(1, 86400, &a.writes.windowMs)},
        {declare("write-limit", "n", "Writes an account may make within --write-window.",
                 QStringLiteral("300")),
         count(1, 1000000, &a.writes.limit)},
        {declare("document-cache", "bytes",
                 "Bytes of presentation replies kept in memory for reads (0: none).",
                 QString::number(kDefaultDocumentCacheBytes)),
         [&a](const QString& name, const QStringList& values) {
             return count(0, qint64(1) << 40, &a.documentCacheBytes)(name, values).isEmpty()
                        ? QString()
                        : QStringLiteral("--document-cache needs a number of bytes, 0 for none");
         }},
        {declare("page-size", "n", "Entries of a list page when the request names no limit.",
                 QString::number(kDefaultPageSize)),
         count(1, kMaxPageSize, &a.pageSize)},
        {declare("creation-keys", "n",
                 "Idempotency-Keys of new presentations kept per account, the newest.",
                 QString::number(kDefaultCreationKeysPerAccount)),
         count(1, 100000, &a.creationKeysPerAccount)},
        {declare("streams-per-account", "n", "Event streams one account may hold open at once.",
                 QStringLiteral("8")),
         count(1, 10000, &f.streams.perAccount)},
        {declare("streams-per-address", "n",
                 "Event streams one client address may hold open at once.", QStringLiteral("16")),
         count(1, 100000, &f.streams.perAddress)},
        {declare("stream-keep-alive", "seconds",
                 "Seconds between the comment lines that keep an event stream open.",
                 QStringLiteral("25")),
         seconds(0.05, 3600, &f.streams.keepAliveMs)},
        {declare("stream-lifetime", "seconds",
                 "Seconds after which an event stream ends; the client opens it again.",
                 QStringLiteral("900")),
         seconds(1, 86400, &f.streams.lifetimeMs)},
        {declare("stream-buffer", "bytes",
                 "Bytes an event stream holds for a client that does not read, at most.",
                 QStringLiteral("65536")),
         count(16 * 1024, 16 * 1024 * 1024, &f.streams.buffer)},
    };
    const std::vector<OptionReading> quotas = quotaOptions(&s->quotas);
    options.insert(options.end(), quotas.begin(), quotas.end());
    options.insert(
        options.end(),
        {
            {declare("memory-budget", "bytes",
                     "Bytes of request bodies and replies held at once (default: a quarter of "
                     "the machine's memory)."),
             share(&f, &f.memoryBudget)},
            {declare("memory-per-address", "bytes",
                     "Of those, bytes for one client address (default: a quarter)."),
             share(&f, &f.memoryPerAddress)},
            {declare("memory-per-account", "bytes",
                     "Of those, bytes for one account (default: a quarter)."),
             share(&f, &f.memoryPerAccount)},
            {declare("trusted-proxy", "address",
                     "A reverse proxy whose X-Forwarded-For is believed (repeatable)."),
             addresses(&f.trustedProxies)},
            {declare("latest-version", "version", "The client version offered by the update check.",
                     QStringLiteral(VELMORA_VERSION)),
             text(&a.latestVersion)},
            {declare("downloads", "dir", "Directory of the client downloads."),
             directory(&a.downloadsDir)},
        });
    return options;
}

} // namespace

// The defaults come from a fresh Quotas, not from what *quotas holds, so reading these options
// overwrites each of the four quotas even when none is given. A value of 0 lifts a quota.
std::vector<OptionReading> quotaOptions(Quotas* quotas) {
    // --max-stored-bytes is the older name of --quota-bytes.
    return {
        {declare("quota-documents", "n", "Presentations an account may hold.",
                 QString::number(Quotas().documents)),
         count(0, 1000000000, &quotas->documents)},
        {declare(QStringList{QStringLiteral("quota-bytes"), QStringLiteral("max-stored-bytes")},
                 "bytes",
                 "Bytes an account may store in presentations, files and pictures together.",
                 QString::number(Quotas().bytes)),
         count(0, qint64(1) << 50, &quotas->bytes)},
        {declare("quota-stowra-files", "n", "Stowra files an account may hold.",
                 QString::number(Quotas().stowraFiles)),
         count(0, 1000000000, &quotas->stowraFiles)},
        {declare("quota-pictures", "n", "Pictures an account may hold.",
                 QString::number(Quotas().pictures)),
         count(0, 1000000000, &quotas->pictures)},
    };
}

QCommandLineOption databaseOption() {
    return declare("database", "url", "sqlite:PATH or a postgresql:// URL.");
}

// The option must have been added to the parser before it parsed. The parser looks options up by
// name, so a newly made databaseOption() finds what was given for the one added. When it was left
// out this succeeds and *config keeps its default.
bool readDatabaseOption(const QCommandLineParser& parser, DatabaseConfig* config,
                        QString* problem) {
    const QCommandLineOption database = databaseOption();
    return !parser.isSet(database) ||
           DatabaseConfig::parse(parser.value(database), config, problem);
}

// The command's own options must be added before this call, as the parser refuses names it does
// not know. When parsing fails, *help is left as it was.
bool parseArguments(QCommandLineParser& parser, const QStringList& args, bool* help,
                    QString* problem) {
    // Makes -threads 4 mean --threads 4; by default the parser would take it for a run of
    // one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    // The parser skips the first entry as the program's name. args has none, so without the added
    // one its first option would be lost. Unlike process(), parse() returns on an error and does
    // not end the program.
    if (!parser.parse(QStringList{QStringLiteral("velmora-server")} + args)) {
        *problem = parser.errorText();
        return false;
    }
    *help = parser.isSet(QStringLiteral("help"));
    // With --help a stray word is let through, since only the usage is wanted.
    if (!*help && !parser.positionalArguments().isEmpty()) {
        *problem = QStringLiteral("unexpected argument ") + parser.positionalArguments().first();
        return false;
    }
    return true;
}

// The readers run for options left out too, with the default or an empty list: this is how the
// defaults get into the settings.
QString readOptions(const QCommandLineParser& parser, const std::vector<OptionReading>& options) {
    for (const OptionReading& o : options) {
        // Messages use the first name of an option, so a bad --max-stored-bytes is reported as
        // --quota-bytes.
        const QString problem = o.read(o.option.names().first(), parser.values(o.option));
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}

// Splits at the last colon, since an IPv6 address has colons of its own. "[::1]:8750" gives ::1
// and 8750, while "::1:8750" is refused: without brackets nothing tells where the address ends.
// The host is not looked up, and *host and *port are written only on success.
bool parseListenAddress(const QString& text, QString* host, int* port) {
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    // Refuses text without a colon, and text such as ":8750" with nothing before it.
    if (colon <= 0)
        return false;
    QString h = text.left(colon);
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    else if (h.contains(QLatin1Char(':')))
        return false;
    bool ok = false;
    const int p = text.mid(colon + 1).toInt(&ok);
    // The host can be empty here only for "[]:8750". Port 0 is accepted.
    if (!ok || p < 0 || p > 65535 || h.isEmpty())
        return false;
    *host = h;
    *port = p;
    return true;
}

// The table is made first because the parser must know the options before it parses, and the
// readers need its result. Help returns before a value is checked, so "--help --threads 0"
// succeeds. --database is read last and only when the others were good, so its problem cannot
// replace theirs.
bool readServeSettings(const QStringList& args, ServeSettings* settings, QString* problem) {
    const std::vector<OptionReading> options = serveOptions(settings);
    QCommandLineParser parser;
    for (const OptionReading& o : options)
        parser.addOption(o.option);
    parser.addOption(databaseOption());
    if (!parseArguments(parser, args, &settings->help, problem))
        return false;
    if (settings->help)
        return true;
    *problem = readOptions(parser, options);
    return problem->isEmpty() && readDatabaseOption(parser, &settings->database, problem);
}
