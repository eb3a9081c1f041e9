#pragma once

#include <QObject>
#include <QString>
#include <functional>

class Account;
class CredentialStore;
class MainWindow;

// Reads the stored bearer token; done runs once with it, empty when there is
// none, from context's thread's event loop (see CredentialStore). The
// credential store is asked first; when it holds none, a clear-text "token"
// that an earlier installation left in the settings store is taken and moved
// into the credential store, and removed from the settings once the store
// holds it.
void readStoredToken(CredentialStore& store, QObject* context,
                     std::function<void(const QString&)> done);

// Reads the stored token (readStoredToken) from construction on, on the
// calling thread, whose event loop then carries the store's answer. The
// store's client library serves every request of the process through one
// queue that belongs to the thread it was first used on, so all of them stay
// on the GUI thread. store is the reader's until it has answered.
class TokenReader {
public:
    explicit TokenReader(CredentialStore& store);
    TokenReader(const TokenReader&) = delete;
    TokenReader& operator=(const TokenReader&) = delete;

    bool answered() const { return m_answered; }
    // The token once answered; empty when none is stored.
    const QString& token() const { return m_token; }

    // How long the read waits for the store's session opened at process
    // start before it goes on without it.
    static constexpr int kEarlySessionWaitMs = 1000;

private:
    QObject m_context; // ends the answer's delivery with the reader
    QString m_token;
    bool m_answered = false;
};

// Loads what the window needs before it can paint and can have before the
// token (the font database and the default font, the style), and opens the
// connection to the account's service.
void warmUp(const Account& account);

// When the service refuses the token (it expired or was revoked), keeps the
// window's unsaved edits for recovery and signs out.
void returnToSignInWhenSessionEnds(MainWindow& window, Account& account);

// Once the account has signed out, starts a fresh copy of the program, which
// then asks for a sign-in, and quits this one.
void restartWhenSignedOut(Account& account);

// With the start-up trace on, prints the window's milestones as they come:
// the list answered, the first presentation opened (or created, for an
// account that has none), and the canvas's first paint after that.
void traceWindowStartup(MainWindow& window);
