#pragma once

// Puts the stored bearer token into Session::token. The credential store is
// asked first; when it holds none, a clear-text "token" that an earlier
// installation left in the settings store is taken and moved into the
// credential store, and removed from the settings once the store holds it.
void restoreToken();

// restoreToken() on a worker thread, while this one loads what the window
// needs before it can paint and opens the connection to the service. Returns
// once the token is restored.
void restoreTokenWhileWarmingUp();

class MainWindow;

// With the start-up trace on, prints the window's milestones as they come:
// the list answered, the first presentation opened (or created, for an
// account that has none), and the canvas's first paint after that.
void traceWindowStartup(MainWindow& window);
