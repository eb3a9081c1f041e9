#pragma once

#include <functional>

class QWidget;

// "Sign out": revokes the token on the service, forgets it on this machine
// and restarts the program, which then asks for a sign-in. No instances.
class SignOut {
public:
    SignOut() = delete;

    // How long the service may take to revoke the token; its answer does not
    // matter, so sign-out never waits longer than this for it.
    static constexpr int kRevokeBoundMs = 3000;

    // Starts a fresh copy of the program and quits this one. Tests replace it.
    static std::function<void()> restart;

    static void run();

    // Decides whether window may be left: runs proceed at once, later or
    // never. The main window sets it to ask about unsaved edits; unset,
    // sign-out goes on at once.
    static std::function<void(QWidget* window, std::function<void()> proceed)> confirm;
    // "Sign out" as the menu starts it: confirm, then run.
    static void request(QWidget* window);
};
