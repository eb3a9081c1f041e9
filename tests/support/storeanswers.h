#pragma once

#include "app/startup.h"
#include "document/account.h"
#include "document/credentialstore.h"

#include <QObject>
#include <QTest>
#include <optional>

// The credential store's answers, for a test that needs one before it goes
// on: each asks the store and waits for the answer through the event loop,
// within the store's own bound (and a little more). An answer that never
// comes reads as a failure.
namespace StoreAnswers {

// Runs ask(context, done) and waits for done's value.
template <typename T, typename Ask> std::optional<T> answerOf(Ask ask) {
    QObject context;
    std::optional<T> answer;
    ask(&context, [&answer](const T& value) { answer = value; });
    if (!QTest::qWaitFor([&answer] { return answer.has_value(); },
                         CredentialStore::kWaitBoundMs + 5000))
        return std::nullopt;
    return answer;
}

inline CredentialStore::ReadResult read(CredentialStore& store) {
    return answerOf<CredentialStore::ReadResult>(
               [&store](QObject* context, auto done) { store.readToken(context, done); })
        .value_or(CredentialStore::ReadResult{});
}

inline bool write(CredentialStore& store, const QString& token) {
    return answerOf<bool>(
               [&](QObject* context, auto done) { store.writeToken(token, context, done); })
        .value_or(false);
}

inline bool remove(CredentialStore& store) {
    return answerOf<bool>(
               [&store](QObject* context, auto done) { store.deleteToken(context, done); })
        .value_or(false);
}

// Signs account in with token; true once the credential store keeps it.
inline bool signIn(Account& account, const QString& token) {
    return answerOf<bool>(
               [&](QObject* context, auto done) { account.signIn(token, context, done); })
        .value_or(false);
}

// The token start-up reads (readStoredToken).
inline QString storedToken(CredentialStore& store) {
    return answerOf<QString>(
               [&store](QObject* context, auto done) { readStoredToken(store, context, done); })
        .value_or(QString());
}

} // namespace StoreAnswers
