#include "document/insertcommands.h"

#include <QUrl>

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
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                       {QStringLiteral("x"), 120},
                       {QStringLiteral("y"), 120},
                       {QStringLiteral("w"), 500},
                       {QStringLiteral("h"), 90},
                       {QStringLiteral("text"), QStringLiteral("New text")},
                       {QStringLiteral("style"), QJsonObject{{QStringLiteral("size"), 32}}}};
}

QJsonObject rectangle() {
    return shape(QStringLiteral("rect"), 240, 180, 260, 150);
}

QJsonObject ellipse() {
    return shape(QStringLiteral("ellipse"), 280, 180, 220, 150);
}

QJsonObject line() {
    return shape(QStringLiteral("line"), 240, 260, 420, 5);
}

QJsonObject picture(const QString& path) {
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("image")},
                       {QStringLiteral("x"), 200},
                       {QStringLiteral("y"), 120},
                       {QStringLiteral("w"), 400},
                       {QStringLiteral("h"), 300},
                       {QStringLiteral("src"), QUrl::fromLocalFile(path).toString()}};
}

QString pictureFilter() {
    return QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.gif)");
}

} // namespace InsertCommands
