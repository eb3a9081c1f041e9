#include "document/lastopened.h"

#include "document/editorsettings.h"

namespace {

const QString kServiceKey = QStringLiteral("lastOpened/service");
const QString kIdKey = QStringLiteral("lastOpened/id");

} // namespace

QString lastOpenedId(const QString& base) {
    // Another service's id means nothing here.
    if (editorSetting(kServiceKey).toString() != base)
        return {};
    return editorSetting(kIdKey).toString();
}

void rememberOpened(const QString& base, const QString& id) {
    QSettings settings = settingsStore();
    if (settings.value(kServiceKey).toString() == base && settings.value(kIdKey).toString() == id)
        return;
    settings.setValue(kServiceKey, base);
    settings.setValue(kIdKey, id);
}
