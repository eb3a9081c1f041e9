#pragma once

#include <QJsonObject>
#include <QString>

// The elements the Insert tab adds, as fixed templates in slide units.
namespace InsertCommands {

QJsonObject textBox();
QJsonObject rectangle();
QJsonObject ellipse();
QJsonObject line();
// A picture referenced by the local-file URL of path; the file is not read.
QJsonObject picture(const QString& path);

// The file-name filter of the picture dialog.
QString pictureFilter();

} // namespace InsertCommands
