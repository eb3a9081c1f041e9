#include "document/credentialstore.h"

#include <QObject>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("Velmora/Zarovu");
const QString kKey = QStringLiteral("token");

// Starts job; settle runs once, in context, with the job when the store
// answers first and with nullptr when kWaitBoundMs passes first. The job
// deletes itself once it has finished, answered in time or not.
void runBounded(QKeychain::Job* job, QObject* context,
                std::function<void(const QKeychain::Job*)> settle) {
    job->setKey(kKey);
    const auto settled = std::make_shared<bool>(false);
    const auto once = [settled, settle = std::move(settle)](const QKeychain::Job* answered) {
        if (*settled)
            return;
        *settled = true;
        settle(answered);
    };
    QObject::connect(job, &QKeychain::Job::finished, context, once);
    auto* bound = new QTimer(job);
    bound->setSingleShot(true);
    QObject::connect(bound, &QTimer::timeout, context, [once] { once(nullptr); });
    bound->start(CredentialStore::kWaitBoundMs);
    job->start();
}

} // namespace

void CredentialStore::readToken(QObject* context, std::function<void(const ReadResult&)> done) {
    if (m_unavailable) {
        done({});
        return;
    }
    runBounded(new QKeychain::ReadPasswordJob(kService), context,
               [this, done = std::move(done)](const QKeychain::Job* job) {
                   const auto* read = static_cast<const QKeychain::ReadPasswordJob*>(job);
                   if (read && read->error() == QKeychain::NoError) {
                       done({Status::Ok, read->textData()});
                   } else if (read && read->error() == QKeychain::EntryNotFound) {
                       done({Status::NotFound, {}});
                   } else {
                       m_unavailable = true;
                       done({});
                   }
               });
}

void CredentialStore::writeToken(const QString& token, QObject* context,
                                 std::function<void(bool)> done) {
    if (m_unavailable) {
        done(false);
        return;
    }
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setTextData(token);
    runBounded(job, context, [this, done = std::move(done)](const QKeychain::Job* answered) {
        const bool written = answered && answered->error() == QKeychain::NoError;
        if (!written)
            m_unavailable = true;
        done(written);
    });
}

void CredentialStore::deleteToken(QObject* context, std::function<void(bool)> done) {
    if (m_unavailable) {
        done(false);
        return;
    }
    runBounded(new QKeychain::DeletePasswordJob(kService), context,
               [this, done = std::move(done)](const QKeychain::Job* answered) {
                   // Deleting a missing entry is not a failure.
                   const bool deleted = answered && (answered->error() == QKeychain::NoError ||
                                                     answered->error() == QKeychain::EntryNotFound);
                   if (!deleted)
                       m_unavailable = true;
                   done(deleted);
               });
}
