#include "document/insertcommands.h"

#include <QCoreApplication>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace InsertCommands {

namespace {

QJsonObject shape(const QString& kind, int x, int y, int w, int h) {
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("shape")},
                       {QStringLiteral("shape"), kind},
                       {QStringLiteral("x"), x},
                       {QStringLiteral("y"), y},
                       {QStringLiteral("w"), w},
                       {QStringLiteral("h"), h},
                       {QStringLiteral("style"),
                        QJsonObject{{QStringLiteral("fill"), QStringLiteral("#c43e1c")}}}};
}

} // namespace

QJsonObject textBox() {
    return QJsonObject{
        {QStringLiteral("type"), QStringLiteral("text")},
        {QStringLiteral("x"), 120},
        {QStringLiteral("y"), 120},
        {QStringLiteral("w"), 500},
        {QStringLiteral("h"), 90},
        {QStringLiteral("text"), QCoreApplication::translate("InsertCommands", "New text")},
        {QStringLiteral("style"), QJsonObject{{QStringLiteral("size"), 32}}}};
}

QJsonObject rectangle() {
    return shape(QStringLiteral("rect"), 240, 180, 260, 150);
}

QJsonObject ellipse() {
    return shape(QStringLiteral("ellipse"), 280, 180, 220, 150);
}

// A line is a shape like the others, so its box is its length by a height of 5 units.
QJsonObject line() {
    return shape(QStringLiteral("line"), 240, 260, 420, 5);
}

// The element refers to the file by a file URL and holds none of its data; the file is not opened
// here, so a path that does not exist still gives an element.
QJsonObject picture(const QString& path) {
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("image")},
                       {QStringLiteral("x"), 200},
                       {QStringLiteral("y"), 120},
                       {QStringLiteral("w"), 400},
                       {QStringLiteral("h"), 300},
                       {QStringLiteral("src"), QUrl::fromLocalFile(path).toString()}};
}

QJsonObject picture(const QString& path, QSize pictureSize) {
    QJsonObject element = picture(path);
    if (pictureSize.isEmpty())
        return element;
    const QSize box(element.value(QStringLiteral("w")).toInt(),
                    element.value(QStringLiteral("h")).toInt());
    // Scaled by the side that fits exactly; the other side rounds to the
    // nearest unit rather than down.
    const double scale = std::min(double(box.width()) / pictureSize.width(),
                                  double(box.height()) / pictureSize.height());
    const int w = std::clamp(int(std::lround(pictureSize.width() * scale)), 1, box.width());
    const int h = std::clamp(int(std::lround(pictureSize.height() * scale)), 1, box.height());
    element.insert(QStringLiteral("x"),
                   element.value(QStringLiteral("x")).toInt() + (box.width() - w) / 2);
    element.insert(QStringLiteral("y"),
                   element.value(QStringLiteral("y")).toInt() + (box.height() - h) / 2);
    element.insert(QStringLiteral("w"), w);
    element.insert(QStringLiteral("h"), h);
    return element;
}

QString pictureFilter() {
    return QCoreApplication::translate("InsertCommands", "Images (*.png *.jpg *.jpeg *.bmp *.gif)");
}

} // namespace InsertCommands
