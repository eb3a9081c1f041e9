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

// The tool tip of the placeholder that stands in for a picture while its
// copy is fetched from the service.
QString picturePlaceholderFetchingTip(const QString& src);

// A picture the service refused to keep, so that only this computer shows
// it: a round warning mark in the top-left corner of box, and a tool tip
// that says why.
void paintRefusedMark(QPainter& painter, const QRectF& box);
QString picturePlaceholderRefusedTip(const QString& why);
