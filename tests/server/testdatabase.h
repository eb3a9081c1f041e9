#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class Database;

// The database a test server runs on, opened by the test itself to set rows
// up as an attacker with many requests could, or to age them, and to look at
// what the server wrote.
class TestDatabase {
public:
    explicit TestDatabase(const QString& database);
    ~TestDatabase();

    bool isOpen() const { return m_database != nullptr; }
    bool isSqlite() const;
    // Runs one statement with bound values; false (and a warning) on failure.
    bool exec(const QString& sql, const QVariantList& values = {});
    // Runs one statement without binding, for those that cannot be
    // prepared (CREATE DATABASE); false (and a warning) on failure.
    bool execStatement(const QString& sql);
    // Takes the schema back to version, as an older server left it, by
    // dropping the tables added since: for tests of the upgrade.
    bool backToSchema(int version, const QStringList& tablesSince);
    // The first column of the first row; an invalid QVariant on failure.
    QVariant value(const QString& sql, const QVariantList& values = {});
    // Adds count pictures of size bytes each to the account, made in the
    // database as many uploads would, last touched at touchedAt. Their
    // hashes are the numbers 1 to count in hex, not the bytes' digests.
    bool addPictures(const QString& accountId, int count, int size, qint64 touchedAt);

private:
    std::unique_ptr<Database> m_database;
};
