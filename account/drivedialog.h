#pragma once

#include "document/servicecall.h"

#include <QString>
#include <functional>

class QObject;
class ServiceConnection;
class QWidget;

// The dialog of the cloud file store, Stowra: import a stored file as a new
// presentation, or store the open presentation there. No instances; one call
// of show() lists, asks, performs the chosen request and returns.
class DriveDialog {
public:
    DriveDialog() = delete;

    using ImportCallback = std::function<void(QString)>;

    // What the dialog needs from the window it was opened on.
    struct Window {
        // Saves presentation docId as Save does and reports, once, whether
        // the service now holds it; Stowra copies what the service holds.
        // Unset: nothing is held outside the service.
        std::function<void(const QString& docId, std::function<void(bool)> done)> saveFirst;
        // Shows an outcome on the status line.
        std::function<void(const QString& text)> report;
        // Runs importNow once the open presentation may be replaced (at
        // once, later, or never when the user keeps it). Unset: at once.
        std::function<void(std::function<void()> importNow)> beforeImport;
    };

    static const QString kEmpty;
    static const QString kUnreachable;
    static const QString kSaved;
    static const QString kSaveFailed;
    static const QString kSaveFirstFailed;
    static const QString kImportFailed;

    // Nothing is touched and nothing called back once parent is destroyed.
    // service must outlive parent.
    static void show(QWidget* parent, ServiceConnection& service, const QString& appId,
                     const QString& docId, const QString& title, ImportCallback onImported,
                     const Window& window);

    // Waits in place until call has finished (within the connection's bound)
    // and returns its reply. When owner is destroyed meanwhile, or the
    // application quits, the call is ended and reported as cancelled.
    static ServiceReply syncJson(ServiceCall* call, QObject* owner);
};
