#pragma once

#include <QString>

class Database;

// What a backup holds, or a restore brought back.
struct BackupCounts {
    qint64 accounts = 0;
    qint64 documents = 0;
    qint64 files = 0;
    qint64 pictures = 0;
    qint64 shares = 0;
};

// Writes the accounts (with their password hashes), the presentations (with
// their versions), the Stowra files and the pictures of source into a new SQLite file at
// path, all as of one moment, while servers may go on writing to source.
// Tokens and sign-in failure counts are left out. Refuses an existing path;
// on failure nothing is left at path and *error says why.
bool backupDatabase(Database& source, const QString& path, BackupCounts* counts, QString* error);

// Copies what a backup file holds into target, in one transaction. Refuses a
// target that already holds an account, presentation, file or picture.
bool restoreDatabase(const QString& path, Database& target, BackupCounts* counts, QString* error);
