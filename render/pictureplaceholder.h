#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// What the canvas shows in place of a picture whose file cannot be shown, so
// the element stays in reach: it can still be selected, moved and deleted.

// A light dashed frame over box with a broken-picture mark in its middle.
void paintPicturePlaceholder(QPainter& painter, const QRectF& box);

// The tool tip that says why the picture named by src is not shown: its
// file is missing, src names no file on this computer, or the file is not a
// picture that can be shown; and, when storedProblem is given, why the copy
// the service keeps cannot be had either.
QString picturePlaceholderTip(const QString& src, const QString& storedProblem = {});
