#pragma once

#include <QJsonObject>
#include <QSize>
#include <QString>

// The elements the Insert tab adds, as fixed templates in slide units.
namespace InsertCommands {

QJsonObject textBox();
QJsonObject rectangle();
QJsonObject ellipse();
QJsonObject line();
// A picture referenced by the local-file URL of path; the file is not read.
QJsonObject picture(const QString& path);
// The same for a picture of pictureSize pixels: its box keeps the picture's
// proportions, as large as fits the template's box and centred in it (a
// 6000 by 4000 photo gets 400 by 267). An empty size gives the template's box.
QJsonObject picture(const QString& path, QSize pictureSize);

// The file-name filter of the picture dialog.
QString pictureFilter();

} // namespace InsertCommands
