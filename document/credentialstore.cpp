#include "document/credentialstore.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("Velmora/Zarovu");
const QString kKey = QStringLiteral("token");

// Starts job and waits for it in a local event loop, at most kWaitBoundMs.
// Returns false on a time-out; the job then deletes itself whenever the store
// answers, with nobody listening. A job that finished is the caller's to
// release.
bool runBounded(QKeychain::Job* job) {
    job->setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(CredentialStore::kWaitBoundMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec();
    if (!finished)
        QObject::connect(job, &QKeychain::Job::finished, job, &QObject::deleteLater);
    return finished;
}

bool deleted(const QKeychain::Job& job) {
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

} // namespace

CredentialStore::ReadResult CredentialStore::readToken() {
    if (m_unavailable)
        return {};
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(kKey);
    if (!runBounded(job)) {
        m_unavailable = true;
        return {};
    }
    const std::unique_ptr<QKeychain::Job> done(job);
    switch (job->error()) {
    case QKeychain::NoError:
        return {Status::Ok, job->textData()};
    case QKeychain::EntryNotFound:
        return {Status::NotFound, {}};
    default:
        m_unavailable = true;
        return {};
    }
}

bool CredentialStore::writeToken(const QString& token) {
    if (m_unavailable)
        return false;
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setKey(kKey);
    job->setTextData(token);
    if (!runBounded(job)) {
        m_unavailable = true;
        return false;
    }
    const std::unique_ptr<QKeychain::Job> done(job);
    if (job->error() != QKeychain::NoError) {
        m_unavailable = true;
        return false;
    }
    return true;
}

bool CredentialStore::deleteToken() {
    if (m_unavailable)
        return false;
    auto* job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(kKey);
    if (!runBounded(job)) {
        m_unavailable = true;
        return false;
    }
    const std::unique_ptr<QKeychain::Job> done(job);
    if (deleted(*job))
        return true;
    m_unavailable = true;
    return false;
}

void CredentialStore::deleteToken(QObject* context, std::function<void(bool)> done) {
    if (m_unavailable) {
        done(false);
        return;
    }
    // The job deletes itself once it has finished, answered or not; the
    // first of its answer and the bound settles the outcome.
    auto* job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(kKey);
    const auto settled = std::make_shared<bool>(false);
    const auto settle = [this, settled, done = std::move(done)](bool ok) {
        if (*settled)
            return;
        *settled = true;
        if (!ok)
            m_unavailable = true;
        done(ok);
    };
    QObject::connect(job, &QKeychain::Job::finished, context,
                     [settle](QKeychain::Job* finished) { settle(deleted(*finished)); });
    auto* bound = new QTimer(job);
    bound->setSingleShot(true);
    QObject::connect(bound, &QTimer::timeout, context, [settle] { settle(false); });
    bound->start(kWaitBoundMs);
    job->start();
}
