#pragma once

#include <QString>
#include <functional>

class QObject;

// The bearer token in the desktop credential store (the Secret Service on
// Linux): one entry, service "Velmora/Zarovu", key "token".
//
// Nothing here waits: each request to the store returns at once, and its
// answer comes through the event loop of the calling thread, to which the
// store's client library delivers it. done runs once, with the outcome, when
// the store has answered or kWaitBoundMs has passed, and never after context
// is destroyed; a store known to be absent answers at once, before return.
//
// A store that fails, or does not answer within the bound, counts as absent
// for the rest of this object's life, so a dead keyring costs one wait at
// most. The Account owns the application's store. The store's client library
// queues the requests of the whole process on the thread it was first used
// on, and a request from another thread there is never started: every
// request is made from the GUI thread.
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

    void readToken(QObject* context, std::function<void(const ReadResult&)> done);
    // written: the store holds the token.
    void writeToken(const QString& token, QObject* context, std::function<void(bool written)> done);
    // deleted: the store no longer holds a token (also when it held none).
    void deleteToken(QObject* context, std::function<void(bool deleted)> done);

    // Whether the store has failed or timed out.
    bool knownUnavailable() const { return m_unavailable; }

private:
    bool m_unavailable = false;
};
