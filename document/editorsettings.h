#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// The editor's settings store: organisation "Velmora", application "Zarovu"
// (~/.config/Velmora/Zarovu.conf in the platform's native format). Every
// access opens the store for itself, so nothing holds it open and each value
// is on disk once the access ends.

// The application name of the editor's own store. Tests and a second editor
// beside the first name another.
inline const QString kEditorSettingsApp = QStringLiteral("Zarovu");

// A bearer token in clear text that an earlier installation left in the
// editor's store: start-up moves it into the credential store, sign-out
// removes it.
inline const QString kLegacyTokenKey = QStringLiteral("token");

// The store of the given application name, opened for one access.
inline QSettings settingsStore(const QString& settingsApp = kEditorSettingsApp) {
    return QSettings(QStringLiteral("Velmora"), settingsApp);
}

// One value of the editor's store, read, written or removed on its own.
inline QVariant editorSetting(const QString& key, const QVariant& fallback = {}) {
    return settingsStore().value(key, fallback);
}

inline void setEditorSetting(const QString& key, const QVariant& value) {
    settingsStore().setValue(key, value);
}

inline void removeEditorSetting(const QString& key) {
    settingsStore().remove(key);
}
