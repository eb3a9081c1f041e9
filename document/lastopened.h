#pragma once

#include <QString>

// The presentation the editor last opened on a service, so that the next
// start can ask for it while the list is still on its way.
QString lastOpenedId(const QString& base);
void rememberOpened(const QString& base, const QString& id);
