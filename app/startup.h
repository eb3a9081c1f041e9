#pragma once

#include <memory>

class QThread;

// Puts the stored bearer token into Session::token. The credential store is
// asked first; when it holds none, a clear-text "token" that an earlier
// installation left in the settings store is taken and moved into the
// credential store, and removed from the settings once the store holds it.
void restoreToken();

// Runs restoreToken() on a worker thread from construction on: the
// credential store answers from another process, and meanwhile start-up
// builds the window. wait() (or destruction) returns once the token is
// restored.
class TokenReader {
public:
    TokenReader();
    ~TokenReader();
    TokenReader(const TokenReader&) = delete;
    TokenReader& operator=(const TokenReader&) = delete;

    void wait();

private:
    std::unique_ptr<QThread> m_thread;
};

// Loads what the window needs before it can paint and can have before the
// token (the font database and the default font, the style), and opens the
// connection to the service.
void warmUp();

class MainWindow;

// When the service refuses the token (it expired or was revoked), keeps the
// window's unsaved edits for recovery and signs out, which starts the program
// afresh at its sign-in, as for a start without a token.
void returnToSignInWhenSessionEnds(MainWindow& window);

// With the start-up trace on, prints the window's milestones as they come:
// the list answered, the first presentation opened (or created, for an
// account that has none), and the canvas's first paint after that.
void traceWindowStartup(MainWindow& window);
