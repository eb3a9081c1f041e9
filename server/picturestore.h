#pragma once

#include "server/storetypes.h"

#include <QPair>
#include <QSet>
#include <memory>

class PictureTouches;
struct PictureTouch;
class QSqlDatabase;
class SqlWork;
class UsageCounts;

// The accounts' pictures by their hash, the touches that keep them, and the
// collection of those nothing names any more. Each write is one
// transaction; every value reaches SQL as a bound parameter.
class PictureStore {
public:
    PictureStore(SqlWork& sql, UsageCounts& usage);
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // Stores a picture under its hash (lower-case hex SHA-256) unless the
    // account has it already; *created tells which. Either way the picture
    // counts as touched at now.
    Outcome storePicture(const QString& accountId, const QString& hash,
                         const QByteArray& contentType, const QByteArray& bytes, qint64 now,
                         bool* created);
    // The account's picture with the hash: its type and size, and its bytes
    // when withBytes. A look counts as a touch at now, written after the
    // read and at most once in kPictureTouchStepMs. NotFound for a picture
    // the account never stored, whoever else did.
    Outcome picture(const QString& accountId, const QString& hash, bool withBytes, qint64 now,
                    Picture* out);
    // Removes the pictures that no presentation or Stowra file of their
    // account names ("sha256:" and the hash, anywhere in its content) and
    // that were last touched before cutoff.
    Outcome collectPictures(qint64 cutoff, PictureCollection* out);

private:
    // Removes pictures of the account from *at on, with their sizes, in one
    // short transaction of at most kRemovalsPerBatch pictures and about
    // kRemovalBytesPerBatch bytes; *at moves past them.
    static constexpr int kRemovalsPerBatch = 100;
    static constexpr qint64 kRemovalBytesPerBatch = 1024 * 1024;
    Outcome removePictures(const QString& accountId, const QList<QPair<QString, qint64>>& pictures,
                           qint64 cutoff, qsizetype* at, PictureCollection* out);
    // The hashes of the pictures the account's presentations and files name.
    Outcome namedPictures(QSqlDatabase& db, const QString& accountId, QSet<QString>* out);
    // Writes touches of pictures in one transaction.
    bool writeTouches(const QList<PictureTouch>& touches);

    SqlWork& m_sql;
    UsageCounts& m_usage;
    // Last, so that its thread stops before anything else of the store goes.
    std::unique_ptr<PictureTouches> m_touches;
};
