#pragma once

#include <QString>

// The bearer token in the desktop credential store (the Secret Service on
// Linux): one entry, service "Velmora/Zarovu", key "token".
//
// Every call waits in place for the store with a bound. A store that fails,
// or does not answer within the bound, counts as absent for the rest of the
// process, so a dead keyring costs one wait at most.
class CredentialStore {
public:
    CredentialStore() = delete;

    enum class Status { Ok, NotFound, Unavailable };

    struct ReadResult {
        Status status = Status::Unavailable;
        QString token;
    };

    // Long enough for a person to answer the store's unlock prompt, short
    // enough that a store which never answers does not look like a hang.
    static constexpr int kWaitBoundMs = 30000;

    static ReadResult readToken();
    // True once the store holds the token.
    static bool writeToken(const QString& token);
    // True when the store no longer holds a token (also when it held none).
    static bool deleteToken();

    // Whether the store has failed or timed out in this process.
    static bool knownUnavailable();
};
