/*
 * Turns the asynchronous QKeychain jobs into plain calls that return a result, for one fixed
 * entry. Each operation creates its job, passes it to runBounded and, if the job finished, takes
 * ownership and reads its outcome. The three share storeUnavailable: a time-out or a real error
 * sets it, nothing here clears it, and from then on they return at once without creating a job.
 */
#include "account/credentialstore.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("Velmora/Zarovu");
const QString kKey = QStringLiteral("token");

bool storeUnavailable = false;

// Starts job and waits for it in a local event loop, at most kWaitBoundMs.
// Returns false on a time-out; the job then deletes itself whenever the store
// answers, with nobody listening. A job that finished is the caller's to
// release.
bool runBounded(QKeychain::Job* job) {
    // With auto-delete on, a finished job would be freed before the caller could read its error
    // and text.
    job->setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    // The loop is the context object, so this connection ends with it and a late answer cannot
    // write to the local flag after the function has returned.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(CredentialStore::kWaitBoundMs, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish inside start(), when quit() has no running loop to end; entering exec()
    // then would wait out the whole bound.
    if (!finished)
        loop.exec();
    if (!finished)
        QObject::connect(job, &QKeychain::Job::finished, job, &QObject::deleteLater);
    return finished;
}

} // namespace

bool CredentialStore::knownUnavailable() {
    return storeUnavailable;
}

CredentialStore::ReadResult CredentialStore::readToken() {
    if (storeUnavailable)
        return {};
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(kKey);
    if (!runBounded(job)) {
        storeUnavailable = true;
        return {};
    }
    // Owned only from here on: after a time-out the job deletes itself, and a second owner would
    // free it twice.
    const std::unique_ptr<QKeychain::Job> done(job);
    switch (job->error()) {
    case QKeychain::NoError:
        return {Status::Ok, job->textData()};
    case QKeychain::EntryNotFound:
        return {Status::NotFound, {}};
    default:
        storeUnavailable = true;
        return {};
    }
}

bool CredentialStore::writeToken(const QString& token) {
    if (storeUnavailable)
        return false;
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setKey(kKey);
    job->setTextData(token);
    if (!runBounded(job)) {
        storeUnavailable = true;
        return false;
    }
    const std::unique_ptr<QKeychain::Job> done(job);
    if (job->error() != QKeychain::NoError) {
        storeUnavailable = true;
        return false;
    }
    return true;
}

bool CredentialStore::deleteToken() {
    if (storeUnavailable)
        return false;
    auto* job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(kKey);
    if (!runBounded(job)) {
        storeUnavailable = true;
        return false;
    }
    const std::unique_ptr<QKeychain::Job> done(job);
    // A missing entry is the wanted end state, so it neither fails the call nor marks the store
    // unavailable.
    if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound)
        return true;
    storeUnavailable = true;
    return false;
}
