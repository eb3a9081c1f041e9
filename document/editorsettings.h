#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// One value of the editor's settings (~/.config/Velmora/Zarovu.conf), read
// or written on its own.
inline QVariant editorSetting(const QString& key, const QVariant& fallback = {}) {
    return QSettings(QStringLiteral("Velmora"), QStringLiteral("Zarovu")).value(key, fallback);
}

inline void setEditorSetting(const QString& key, const QVariant& value) {
    QSettings(QStringLiteral("Velmora"), QStringLiteral("Zarovu")).setValue(key, value);
}

// Whether a show starts with the presenter's view when a second screen is
// attached; the menu's check box and the show both read it.
inline bool presenterOnSecondScreen() {
    return editorSetting(QStringLiteral("presenter/onSecondScreen"), false).toBool();
}

inline void setPresenterOnSecondScreen(bool on) {
    setEditorSetting(QStringLiteral("presenter/onSecondScreen"), on);
}
