#include "account/drivedialog.h"

void DriveDialog::show(QWidget* parent, const QString& appId, const QString& docId,
                       const QString& title, ImportCallback onImported) {
    // The dialog arrives with the Drive work.
    Q_UNUSED(parent);
    Q_UNUSED(appId);
    Q_UNUSED(docId);
    Q_UNUSED(title);
    Q_UNUSED(onImported);
}
