#pragma once

#include "server/sqlwork.h"
#include "server/storetypes.h"

#include <QStringList>

class UsageCounts;

// Accounts, their bearer tokens and the sign-in failure counts, and what
// each account stores as the operator sees it. Each write is one
// transaction; every value reaches SQL as a bound parameter.
class AccountStore {
public:
    AccountStore(SqlWork& sql, UsageCounts& usage) : m_sql(sql), m_usage(usage) {}
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    // E-mails are compared trimmed and case-folded.
    static QString emailKey(const QString& email);
    // What the sign-in failure counts are kept under: a digest of the
    // e-mail's key, of the same size for any e-mail.
    static QString emailDigest(const QString& email);

    Outcome addAccount(const Account& account, const QByteArray& passwordHash, QString* id);
    Outcome accountByEmail(const QString& email, Account* account, QByteArray* passwordHash);
    // The account of a token that has not expired at now under rules; an
    // expired token is removed and answers NotFound.
    Outcome accountByToken(const QByteArray& tokenHash, qint64 now, const TokenRules& rules,
                           Account* account);
    // Also removes the account's tokens that have expired under rules.
    Outcome addToken(const QString& accountId, const QByteArray& tokenHash,
                     const TokenRules& rules = {});
    Outcome removeToken(const QByteArray& tokenHash);

    // Account management from the command line; NotFound for an unknown
    // e-mail. A new password revokes every token of the account; removing an
    // account removes its presentations, files and tokens with it.
    Outcome setPassword(const QString& email, const QByteArray& passwordHash);
    Outcome revokeTokens(const QString& email, int* revoked = nullptr);
    // Where the database keeps removed pages in a log (SQLite's write-ahead
    // log), the log is emptied after the removal, so that the account's
    // content is left in no file; *logEmptied is false when servers reading
    // at the time kept it from being emptied.
    Outcome removeAccount(const QString& email, bool* logEmptied = nullptr);
    // The account with the e-mail and what it stores: as counted with each
    // write, and, when recounted is given, as a count of its rows finds.
    Outcome accountUsage(const QString& email, Account* account, Usage* usage,
                         Usage* recounted = nullptr);
    // Compares every account's usage counts with a count of its rows; the
    // e-mails of the accounts where they differ go to *differing, and with
    // repair the counts are set to what was counted.
    Outcome verifyUsage(bool repair, QStringList* differing);

    // Counts an attempt as a failure before its password is checked, in one
    // transaction with the check of the limits, so that simultaneous
    // attempts cannot all pass the check. Refuses (and counts nothing) when
    // a limit is reached; otherwise says when the password may be checked.
    Outcome reserveSignIn(const QString& email, const QString& address, qint64 now,
                          const SignInRules& rules, SignInReservation* out);
    // The reserved attempt was right: the address's failures are cleared
    // and the attempt no longer counts against the e-mail.
    Outcome signInSucceeded(const QString& email, const QString& address);

private:
    // The account of the first row sql finds for key: its first five
    // columns; the values of any further columns go to *more.
    Outcome findAccount(const char* sql, const QString& key, Account* account, QVariantList* more);
    // Runs work on the account with the e-mail, in one write transaction;
    // NotFound when there is none.
    Outcome changeAccount(const QString& email, const SqlWork::NewRowWork& work);
    Outcome removeAccountRows(const QString& email);

    SqlWork& m_sql;
    UsageCounts& m_usage;
};
