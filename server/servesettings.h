#pragma once

#include "server/api.h"
#include "server/database.h"
#include "server/httpfront.h"
#include "server/store.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <functional>
#include <vector>

// What "serve" is told on its command line, read and checked.
struct ServeSettings {
    bool help = false; // --help: the usage is shown and nothing else done
    QString listen;    // --listen as given, for messages
    FrontSettings front;
    // --metrics-listen: where GET /metrics is served; no port (-1) for nowhere.
    QString metricsHost;
    int metricsPort = -1;
    ApiSettings api;
    Quotas quotas;
    DatabaseConfig database = DatabaseConfig::defaultConfig();
};

// Reads the options of "serve", those after the command word, into
// *settings. False with the problem, a sentence for the user, in *problem.
bool readServeSettings(const QStringList& args, ServeSettings* settings, QString* problem);

// An option and how its value is read: the reader gets its name and every
// value given (or its default; none when neither), and answers the problem
// with them or an empty string.
struct OptionReading {
    QCommandLineOption option;
    std::function<QString(const QString& name, const QStringList& values)> read;
};

// The quotas of each account, shared by "serve" and "user show".
std::vector<OptionReading> quotaOptions(Quotas* quotas);

// "HOST:PORT", "[v6-address]:PORT"; false when it is neither.
bool parseListenAddress(const QString& text, QString* host, int* port);

// Where the data lives, for every command.
QCommandLineOption databaseOption();
// Reads --database when given; false with the problem in *problem.
bool readDatabaseOption(const QCommandLineParser& parser, DatabaseConfig* config, QString* problem);

// Parses the options after the command words; false with the problem in
// *problem. *help tells whether --help was given.
bool parseArguments(QCommandLineParser& parser, const QStringList& args, bool* help,
                    QString* problem);
// Reads each option in turn, after parsing; the first problem, or an empty string.
QString readOptions(const QCommandLineParser& parser, const std::vector<OptionReading>& options);
