#pragma once

#include <QByteArray>
#include <QString>

// Password hashes, bearer tokens and random ids. Call Credentials::init() once
// before anything else here.
namespace Credentials {

bool init();

// An argon2id hash string (algorithm, parameters and salt included).
// Empty when the hash could not be computed (out of memory).
QByteArray hashPassword(const QString& password);
bool verifyPassword(const QString& password, const QByteArray& hash);
// Spends the same time as a real verification, for unknown e-mails, so the
// answer's timing does not tell which e-mails have an account.
void verifyNothing(const QString& password);

// 256 random bits, URL-safe base64 without padding (43 characters).
QString newToken();
// What the database keeps of a token: its SHA-256, hex-encoded.
QByteArray tokenHash(const QString& token);
// The SHA-256 of text, hex-encoded: 64 characters whatever its length.
QByteArray digest(const QString& text);

// 128 random bits as 32 lower-case hex digits: ids of accounts, documents and files.
QString newId();

} // namespace Credentials
