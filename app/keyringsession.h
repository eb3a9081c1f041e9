#pragma once

// The credential store reads the token through the Secret Service's client
// library, which keeps the bus connection and the encrypted session it opens
// for the rest of the process. Opening them is most of the read's time, and
// needs neither the application object nor anything of ours: start-up opens
// them on a thread of its own as the first thing it does, while the
// application object and the window are built.
//
// Without that library (another desktop's store, or none) this does nothing.

// Starts opening the session; returns at once. Once per process.
void openKeyringSessionEarly();

// Waits until the session opened above is ready (or failed), at most
// boundMs: a store that never answers is the credential store's to bound.
// Returns at once when openKeyringSessionEarly was not called.
void waitForKeyringSession(int boundMs);
