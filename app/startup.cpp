#include "app/startup.h"

#include "account/credentialstore.h"
#include "document/session.h"

#include <QSettings>

void restoreToken() {
    const CredentialStore::ReadResult stored = CredentialStore::readToken();
    if (stored.status == CredentialStore::Status::Ok && !stored.token.isEmpty()) {
        Session::token = stored.token;
        return;
    }

    QSettings settings(QStringLiteral("Velmora"), QStringLiteral("Zarovu"));
    const QString legacy = settings.value(QStringLiteral("token")).toString();
    if (legacy.isEmpty())
        return;
    Session::token = legacy;
    // Without a credential store the key stays where it was: removing it
    // would sign the user out for good.
    if (CredentialStore::writeToken(legacy)) {
        settings.remove(QStringLiteral("token"));
        settings.sync();
    }
}
