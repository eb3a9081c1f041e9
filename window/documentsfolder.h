#pragma once

#include <QDir>
#include <QStandardPaths>
#include <QString>

// Where file dialogs start: the user's documents folder, or their home
// when that folder does not exist (a dialog started in a missing folder
// shows the home with the folder's name as the file name, and saving there
// fails).
inline QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}
