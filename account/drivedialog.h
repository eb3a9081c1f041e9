#pragma once

#include "document/drive.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QWidget;
class ServiceConnection;

// The dialog of the cloud file store, Stowra: import a stored file as a new
// presentation, or store the open presentation there. One show() lists the
// files, asks, performs the chosen request and ends; each step starts when
// the one before has answered, so nothing waits in place.
class DriveDialog : public QObject {
    Q_OBJECT

public:
    using ImportCallback = std::function<void(QString)>;

    // What the dialog needs from the window it was opened on.
    struct Window {
        // Saves presentation docId as Save does and reports, once, whether
        // the service now holds it; Stowra copies what the service holds.
        // Unset: nothing is held outside the service.
        std::function<void(const QString& docId, std::function<void(bool)> done)> saveFirst;
        // Shows an outcome on the status line.
        std::function<void(const QString& text)> report;
        // Runs importNow once the open presentation may be replaced (at once
        // or later), or keep when the user keeps it. Unset: at once.
        std::function<void(std::function<void()> importNow, std::function<void()> keep)>
            beforeImport;
    };

    static const QString kEmpty;
    static const QString kUnreachable;
    static const QString kSaved;
    static const QString kSaveFailed;
    static const QString kSaveFirstFailed;
    static const QString kImportFailed;

    // Starts the dialog's work and returns at once; the dialog itself is
    // modal to the user. The returned object belongs to parent: once parent
    // is destroyed, or the application quits, its requests end and nothing
    // is touched or called back. service must outlive parent.
    static DriveDialog* show(QWidget* parent, ServiceConnection& service, const QString& appId,
                             const QString& docId, const QString& title, ImportCallback onImported,
                             const Window& window);

    ~DriveDialog() override;

signals:
    // The work has ended, whatever its outcome; the object then goes.
    void finished();

private:
    struct Choice {
        enum Action { None, Open, Save } action = None;
        QString fileId;
    };

    DriveDialog(QWidget* parent, ServiceConnection& service, const QString& appId,
                const QString& docId, const QString& title, ImportCallback onImported,
                const Window& window);

    // Reads the page of the listing after after, then the next.
    void listFrom(const QString& after, int page);
    void ask();
    void onAnswered(int result);
    void importFile(const QString& fileId);
    void saveToStowra();
    void onSavedFirst(bool stored);
    void report(const QString& text);
    void end();

    QWidget* m_parent;
    ServiceConnection& m_service;
    QString m_appId;
    QString m_docId;
    QString m_title;
    ImportCallback m_onImported;
    Window m_window;
    // Every page of the listing so far; none once a page failed.
    std::optional<QList<DriveFile>> m_files;
    Choice m_choice;
    QPointer<QDialog> m_dialog;
};
