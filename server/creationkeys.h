#pragma once

#include "server/storetypes.h"

#include <QByteArray>
#include <QString>

class QSqlDatabase;
class SqlWork;

// The client's names for its creations of presentations (Idempotency-Key):
// a request repeated under the same name, because its answer was lost, is
// answered with what the first one made instead of making another. Each
// account's names are its own; they last a day, and an account keeps at
// most a bounded number of them, the oldest going first.
constexpr qsizetype kMaxCreationKeyLength = 128;
constexpr qint64 kCreationKeyLifetimeMs = 24 * 60 * 60 * 1000;
constexpr int kDefaultCreationKeysPerAccount = 1000;

// 1 to kMaxCreationKeyLength of A-Z, a-z, 0-9, "_" and "-".
bool wellFormedCreationKey(const QByteArray& key);

// A creation to find or keep under its key.
struct CreationKey {
    QString accountId;
    QByteArray key; // empty: the creation has none
    int perAccount = kDefaultCreationKeysPerAccount;
};

// The presentation made under the key within its lifetime: Ok with its id
// in *documentId (it may have been removed since), NotFound, or Failed.
Outcome createdUnder(SqlWork& sql, QSqlDatabase& db, const CreationKey& key, QString* documentId);
// Keeps the key for documentId, in the creation's transaction, and drops
// keys past their lifetime and the account's oldest past its bound.
Outcome keepCreationKey(SqlWork& sql, QSqlDatabase& db, const CreationKey& key,
                        const QString& documentId);
