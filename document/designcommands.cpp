/*
 * Sets one background colour across a slides array in place, writing each changed slide copy back
 * by index.
 */
#include "document/designcommands.h"

#include <QJsonObject>

namespace DesignCommands {

void applyTheme(QJsonArray& slides, const QString& color) {
    for (qsizetype i = 0; i < slides.size(); ++i) {
        QJsonObject slide = slides.at(i).toObject();
        slide.insert(QStringLiteral("bg"), color);
        slides.replace(i, slide);
    }
}

} // namespace DesignCommands
