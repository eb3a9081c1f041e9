#pragma once

#include <QString>
#include <functional>

class QWidget;

// The dialog of the cloud file store. No instances.
class DriveDialog {
public:
    DriveDialog() = delete;

    using ImportCallback = std::function<void(QString)>;

    static void show(QWidget* parent, const QString& appId, const QString& docId,
                     const QString& title, ImportCallback onImported);
};
