#pragma once

#include <QString>
#include <functional>

class QObject;

// The bearer token in the desktop credential store (the Secret Service on
// Linux): one entry, service "Velmora/Zarovu", key "token".
//
// Every wait on the store is bounded. A store that fails, or does not answer
// within the bound, counts as absent for the rest of this object's life, so
// a dead keyring costs one wait at most. The Account owns the application's
// store; one thread uses it at a time (start-up reads it on a worker thread
// and joins that thread before anything else asks).
class CredentialStore {
public:
    enum class Status { Ok, NotFound, Unavailable };

    struct ReadResult {
        Status status = Status::Unavailable;
        QString token;
    };

    // Long enough for a person to answer the store's unlock prompt, short
    // enough that a store which never answers does not look like a hang.
    static constexpr int kWaitBoundMs = 30000;

    // These wait in place, in a local event loop, for the store's answer.
    ReadResult readToken();
    // True once the store holds the token.
    bool writeToken(const QString& token);
    // True when the store no longer holds a token (also when it held none).
    bool deleteToken();

    // deleteToken without waiting: done runs once, with its outcome, when the
    // store has answered or the bound has passed, and never after context is
    // destroyed. A store known to be absent answers at once, before return.
    void deleteToken(QObject* context, std::function<void(bool deleted)> done);

    // Whether the store has failed or timed out.
    bool knownUnavailable() const { return m_unavailable; }

private:
    bool m_unavailable = false;
};
