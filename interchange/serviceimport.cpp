#include "interchange/serviceimport.h"

#include "document/serviceconnection.h"
#include "interchange/presentationimport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringBuilder>

namespace {

// What the service takes as a title, in characters.
constexpr int kMaxTitleLength = 1000;

// Why a request to the service failed, for the user.
QString serviceFailure(const ServiceReply& reply) {
    const QString detail = reply.body.value(QStringLiteral("detail")).toString();
    if (reply.status == 401)
        return ServiceImport::tr("the service refused the sign-in; sign in again");
    if (reply.status != 0)
        return detail.isEmpty()
                   ? ServiceImport::tr("the service answered with status %1").arg(reply.status)
                   : detail;
    if (reply.failure == ServiceReply::Failure::TimedOut)
        return ServiceImport::tr("the service did not answer in time");
    return ServiceImport::tr("the service could not be reached");
}

} // namespace

ServiceImport::ServiceImport(ServiceConnection& connection, QObject* parent)
    : QObject(parent), m_connection(connection), m_uploads(connection) {
    m_reader.setMaxThreadCount(1);
    connect(&m_uploads, &PictureUploads::progress, this, [this](int done, int total) {
        if (m_running && total > 0)
            emit progress(tr("  Importing… (pictures %1 of %2)").arg(done).arg(total));
    });
    connect(&m_uploads, &PictureUploads::finished, this, &ServiceImport::onUploaded);
}

ServiceImport::~ServiceImport() {
    // A read still under way finishes into nothing.
    ++m_round;
    m_reader.waitForDone();
}

QString ServiceImport::titleFor(const QString& fileTitle, const QString& path) {
    QString title = fileTitle.simplified();
    if (title.isEmpty())
        title = QFileInfo(path).completeBaseName().simplified();
    if (title.isEmpty())
        title = QFileInfo(path).fileName();
    return title.left(kMaxTitleLength);
}

void ServiceImport::start(const QString& path) {
    if (m_running) {
        emit failed(tr("Another import is under way."));
        return;
    }
    m_running = true;
    const quint64 round = ++m_round;
    emit progress(tr("  Importing %1…").arg(QFileInfo(path).fileName()));
    // A large or hostile file takes a while to read and check: the caller's
    // thread goes on answering meanwhile.
    const QPointer<ServiceImport> self(this);
    m_reader.start([self, round, path] {
        const ImportResult result = importPresentationFile(path);
        QMetaObject::invokeMethod(
            self,
            [self, round, path, result] {
                if (self && self->m_round == round)
                    self->onRead(path, result);
            },
            Qt::QueuedConnection);
    });
}

void ServiceImport::onRead(const QString& path, const ImportResult& result) {
    if (!result.error.isEmpty())
        return fail(result.error);
    m_deck = result.deck;
    m_title = titleFor(result.title, path);
    m_summary = importSummary(result);
    QList<PictureUploads::Held> pictures;
    for (const ImportedPicture& picture : result.pictures)
        pictures.append({picture.name, picture.bytes});
    // The Deck names only pictures the service has once this is done.
    m_uploads.startHeld(pictures);
}

void ServiceImport::onUploaded(const QHash<QString, QString>&, const QStringList& failures,
                               const QHash<QString, QString>& refusals) {
    if (!m_running)
        return;
    // A picture that may go up on another try: nothing is created, so that
    // the import can simply be done again.
    if (!failures.isEmpty())
        return fail(
            (failures.size() == 1
                 ? tr("A picture could not be put on the service: %1.")
                 : tr("%1 pictures could not be put on the service: %2.").arg(failures.size()))
                .arg(failures.join(QStringLiteral("; "))));
    // One the service will never keep is shown as missing, and said so.
    if (!refusals.isEmpty()) {
        QStringList why = refusals.values();
        why.sort();
        if (m_summary.endsWith(QLatin1Char('.')))
            m_summary.chop(1);
        m_summary +=
            QStringLiteral("; ") %
            (why.size() == 1 ? tr("1 picture not kept by the service: %1")
                             : tr("%1 pictures not kept by the service: %2").arg(why.size()))
                .arg(why.join(QStringLiteral("; ")));
    }
    create();
}

void ServiceImport::create() {
    emit progress(tr("  Importing… (creating the presentation)"));
    ServiceCall* call = m_connection.send(
        ServiceConnection::creation({{QStringLiteral("app"), QStringLiteral("zarovu")},
                                     {QStringLiteral("title"), m_title},
                                     {QStringLiteral("content"), m_deck}}),
        this);
    const quint64 round = m_round;
    connect(call, &ServiceCall::finished, this, [this, round](const ServiceReply& reply) {
        if (round != m_round)
            return;
        const QString id = reply.ok ? reply.body.value(QStringLiteral("id")).toString() : QString();
        if (id.isEmpty())
            return fail(
                tr("The presentation could not be created: %1.")
                    .arg(reply.ok ? tr("the service gave it no id") : serviceFailure(reply)));
        m_running = false;
        m_deck = {};
        emit finished(id, m_title, m_summary);
    });
}

void ServiceImport::fail(const QString& error) {
    m_running = false;
    m_deck = {};
    emit failed(error);
}
