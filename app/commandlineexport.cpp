#include "app/commandlineexport.h"

#include "app/startup.h"
#include "document/account.h"
#include "document/documentclient.h"
#include "document/exportplan.h"
#include "document/presentation.h"
#include "document/storedpictures.h"
#include "export/deckexport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringBuilder>
#include <cstdio>

namespace {

const QString kDocumentOption = QStringLiteral("--document");

struct ExportOption {
    QString option;
    CommandLineExport::Format format;
};
const ExportOption kExportOptions[] = {
    {QStringLiteral("--export-pdf"), CommandLineExport::Format::Pdf},
    {QStringLiteral("--export-pptx"), CommandLineExport::Format::Pptx},
    {QStringLiteral("--export-odp"), CommandLineExport::Format::Odp},
};

QString failureText(const ServiceReply& reply) {
    if (reply.status == 401)
        return QCoreApplication::translate(
            "CommandLineExport",
            "the service refused the stored sign-in; start zarovu and sign in");
    if (reply.status == 404)
        return QCoreApplication::translate("CommandLineExport",
                                           "the service has no such presentation");
    if (reply.status != 0)
        return QCoreApplication::translate("CommandLineExport",
                                           "the service answered with status %1")
            .arg(reply.status);
    if (reply.failure == ServiceReply::Failure::TimedOut)
        return QCoreApplication::translate("CommandLineExport",
                                           "the service did not answer in time");
    return QCoreApplication::translate("CommandLineExport", "the service could not be reached");
}

void report(const QString& message) {
    reportOnCommandLine(message);
}

QString creatorName() {
    return QStringLiteral("Velmora Zarovu " ZAROVU_VERSION);
}

// Lists, opens and exports, then quits its loop with the exit code.
class ExportRun : public QObject {
public:
    ExportRun(Account& account, const CommandLineExport& request, QEventLoop& loop)
        : client(account.connection()), stored(account.connection()), request(request), loop(loop) {
        connect(&client, &DocumentClient::listed, this, &ExportRun::onListed);
        connect(&client, &DocumentClient::opened, this, &ExportRun::onOpened);
        connect(
            &client, &DocumentClient::failed, this,
            [this](DocumentClient::Operation operation, const QString&, const ServiceReply& reply) {
                fail((operation == DocumentClient::Operation::List
                          ? QCoreApplication::translate(
                                "CommandLineExport",
                                "the list of presentations could not be read: %1")
                          : QCoreApplication::translate("CommandLineExport",
                                                        "the presentation could not be opened: %1"))
                         .arg(failureText(reply)));
            });
        client.list(false);
    }

private:
    void onListed(const QList<DocEntry>& documents) {
        for (const DocEntry& entry : documents) {
            if (request.document.isEmpty() || entry.id == request.document) {
                title = entry.title;
                client.open(entry.id);
                return;
            }
        }
        fail(request.document.isEmpty()
                 ? QCoreApplication::translate("CommandLineExport",
                                               "the account holds no presentation")
                 : QCoreApplication::translate("CommandLineExport",
                                               "no presentation with the id \"%1\"")
                       .arg(request.document));
    }

    void onOpened(const QString& id, const QJsonObject& content) {
        // Read as the window reads it: a Deck without slides gets a blank one.
        Presentation presentation;
        presentation.load(id, content);
        DeckExport* job = nullptr;
        switch (request.format) {
        case CommandLineExport::Format::Pdf:
            job =
                DeckExport::toPdf(presentation.slides(), request.file, title, creatorName(), this);
            break;
        case CommandLineExport::Format::Pptx:
        case CommandLineExport::Format::Odp:
            job = DeckExport::toPresentationFile(
                presentation.deck(),
                request.format == CommandLineExport::Format::Pptx ? DeckExport::FileFormat::Pptx
                                                                  : DeckExport::FileFormat::Odp,
                request.file, title.trimmed().isEmpty() ? DocumentClient::kUntitled : title,
                creatorName(), this);
            break;
        }
        // Pictures whose files are not here come from the service, as in the
        // window.
        job->setStoredPictures(&stored);
        connect(
            job, &DeckExport::finished, this,
            [this, job](DeckExport::Result result, const QString& error) {
                if (result == DeckExport::Result::Done) {
                    // The file is whole; what it lacks is said all the same.
                    if (job->missingPictures() > 0)
                        report(QCoreApplication::translate("CommandLineExport", "exported to %1")
                                   .arg(request.file) %
                               missingPicturesNote(job->missingPictures()));
                    return loop.exit(0);
                }
                fail(QCoreApplication::translate("CommandLineExport", "%1 could not be written: %2")
                         .arg(request.file, error));
            });
        job->start();
    }

    void fail(const QString& message) {
        report(message);
        loop.exit(1);
    }

    DocumentClient client;
    StoredPictures stored;
    CommandLineExport request;
    QEventLoop& loop;
    QString title;
};

} // namespace

QStringList exportOptions() {
    QStringList options;
    for (const ExportOption& o : kExportOptions)
        options << o.option;
    return options;
}

bool asksForExport(const QStringList& arguments) {
    for (const ExportOption& o : kExportOptions)
        if (arguments.contains(o.option))
            return true;
    return false;
}

std::optional<CommandLineExport> parseExportArguments(const QStringList& arguments,
                                                      QString& error) {
    CommandLineExport request;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        QString* value = option == kDocumentOption ? &request.document : nullptr;
        for (const ExportOption& o : kExportOptions) {
            if (option != o.option)
                continue;
            if (!request.file.isEmpty()) {
                error = QCoreApplication::translate(
                    "CommandLineExport",
                    "only one of --export-pdf, --export-pptx and --export-odp may be given");
                return std::nullopt;
            }
            value = &request.file;
            request.format = o.format;
        }
        if (!value) {
            error = QCoreApplication::translate("CommandLineExport", "unknown argument \"%1\"")
                        .arg(option);
            return std::nullopt;
        }
        if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()) {
            error =
                QCoreApplication::translate("CommandLineExport", "%1 needs a value").arg(option);
            return std::nullopt;
        }
        *value = arguments.at(++i);
    }
    if (request.file.isEmpty()) {
        error = QStringLiteral(
            "usage: zarovu --export-pdf|--export-pptx|--export-odp FILE [--document ID]");
        return std::nullopt;
    }
    return request;
}

int runCommandLineExport(Account& account, const CommandLineExport& request) {
    if (account.token().isEmpty()) {
        report(QCoreApplication::translate("CommandLineExport",
                                           "not signed in; start zarovu and sign in first"));
        return 1;
    }
    QEventLoop loop;
    ExportRun run(account, request, loop);
    return loop.exec();
}

int exportFromCommandLine(const QStringList& arguments) {
    QString error;
    const std::optional<CommandLineExport> request = parseExportArguments(arguments, error);
    if (!request) {
        report(error);
        return 2;
    }
    return withStoredSignIn(
        [&request](Account& account) { return runCommandLineExport(account, *request); });
}

int withStoredSignIn(const std::function<int(Account&)>& run) {
    Account account(Account::serviceBase(qEnvironmentVariable("VELMORA_API")));
    const TokenReader reader(account.credentials());
    while (!reader.answered())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    account.setToken(reader.token());
    return run(account);
}

void reportOnCommandLine(const QString& message) {
    std::fprintf(stderr, "zarovu: %s\n", message.toLocal8Bit().constData());
}
