#include "account/drivedialog.h"

#include "document/drive.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <optional>

const QString DriveDialog::kEmpty = QStringLiteral("No files in your Stowra yet.");
const QString DriveDialog::kUnreachable =
    QStringLiteral("Couldn't reach your Stowra. Try again later.");
const QString DriveDialog::kSaved = QStringLiteral("  Saved to Stowra");
const QString DriveDialog::kSaveFailed = QStringLiteral("  Couldn't save to Stowra");
const QString DriveDialog::kSaveFirstFailed =
    QStringLiteral("  Couldn't save to Stowra: the presentation wasn't saved");
const QString DriveDialog::kImportFailed = QStringLiteral("  Couldn't open the file from Stowra");

namespace {

// Pages of the listing read at most, a safeguard against a service that
// never says the listing is over.
constexpr int kMostListPages = 1000;

struct Choice {
    enum Action { None, Open, Save } action = None;
    QString fileId;
};

// The dialog, a child of parent, listing files (or saying why there are
// none); its buttons write the user's choice into choice and accept.
QDialog* buildDialog(QWidget* parent, const std::optional<QList<DriveFile>>& files, bool canSave,
                     Choice& choice) {
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(QStringLiteral("Stowra"));
    dialog->resize(430, 460);
    auto* layout = new QVBoxLayout(dialog);

    auto* list = new QListWidget(dialog);
    list->setObjectName(QStringLiteral("files"));
    for (const DriveFile& file : files.value_or(QList<DriveFile>())) {
        auto* row = new QListWidgetItem(file.title, list);
        row->setData(Qt::UserRole, file.id);
    }
    if (list->count() == 0) {
        auto* label = new QLabel(files ? DriveDialog::kEmpty : DriveDialog::kUnreachable, dialog);
        label->setObjectName(QStringLiteral("empty"));
        label->setWordWrap(true);
        layout->addWidget(label, 0);
        list->hide();
    } else {
        layout->addWidget(list, 1);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
    QPushButton* open = buttons->addButton(QStringLiteral("Open"), QDialogButtonBox::AcceptRole);
    QPushButton* save =
        buttons->addButton(QStringLiteral("Save current to Drive"), QDialogButtonBox::ActionRole);
    save->setEnabled(canSave);
    layout->addWidget(buttons);

    auto choose = [dialog, &choice](Choice::Action action, const QString& fileId) {
        choice = {action, fileId};
        dialog->accept();
    };
    QObject::connect(open, &QPushButton::clicked, dialog, [list, choose] {
        // The list makes its first row current when it takes the focus; only
        // a row the user picked counts.
        QListWidgetItem* row = list->currentItem();
        if (row && row->isSelected())
            choose(Choice::Open, row->data(Qt::UserRole).toString());
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, dialog, [choose](QListWidgetItem* row) {
        choose(Choice::Open, row->data(Qt::UserRole).toString());
    });
    QObject::connect(save, &QPushButton::clicked, dialog, [choose] { choose(Choice::Save, {}); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return dialog;
}

// Has the window save docId first and waits for the outcome; nothing when
// owner went away or the application quit meanwhile.
std::optional<bool> saveFirst(const DriveDialog::Window& window, const QString& docId,
                              QObject* owner) {
    if (!window.saveFirst)
        return true; // nothing held outside the service
    // The answer may come after this wait has been given up.
    const auto outcome = std::make_shared<std::optional<bool>>();
    QEventLoop loop;
    const QPointer<QEventLoop> wake(&loop);
    window.saveFirst(docId, [outcome, wake](bool stored) {
        *outcome = stored;
        if (wake)
            wake->quit();
    });
    if (!outcome->has_value()) {
        if (owner)
            QObject::connect(owner, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return *outcome;
}

} // namespace

ServiceReply DriveDialog::syncJson(ServiceCall* call, QObject* owner) {
    std::optional<ServiceReply> answer;
    QEventLoop loop;
    QObject::connect(call, &ServiceCall::finished, &loop, [&](const ServiceReply& reply) {
        answer = reply;
        loop.quit();
    });
    if (owner)
        QObject::connect(owner, &QObject::destroyed, &loop, &QEventLoop::quit);
    const QPointer<ServiceCall> pending(call);
    loop.exec();
    if (!answer && pending)
        pending->cancel();
    if (answer)
        return *answer;
    ServiceReply cancelled;
    cancelled.failure = ServiceReply::Failure::Cancelled;
    return cancelled;
}

void DriveDialog::show(QWidget* parent, ServiceConnection& service, const QString& appId,
                       const QString& docId, const QString& title, ImportCallback onImported,
                       const Window& window) {
    // The window may be destroyed during any wait below; then nothing more
    // is touched, and no callback runs.
    const QPointer<QWidget> guard(parent);
    auto gone = [&] { return parent && !guard; };
    // Cancelled: the window went away or the application is quitting.
    auto abandoned = [&](const ServiceReply& reply) {
        return gone() || reply.failure == ServiceReply::Failure::Cancelled;
    };
    auto report = [&window](const QString& text) {
        if (window.report)
            window.report(text);
    };

    // Every page of the listing; a page that fails makes the listing fail.
    std::optional<QList<DriveFile>> files = QList<DriveFile>();
    QString after;
    for (int page = 0; page < kMostListPages; ++page) {
        const ServiceReply listing =
            syncJson(service.send(Drive::listRequest(appId, after)), parent);
        if (abandoned(listing))
            return;
        const std::optional<QList<DriveFile>> more = Drive::filesOf(listing);
        if (!more) {
            files.reset();
            break;
        }
        *files += *more;
        const QString next = Drive::nextPage(listing);
        if (next.isEmpty() || next == after)
            break;
        after = next;
    }

    Choice choice;
    QPointer<QDialog> dialog = buildDialog(parent, files, !docId.isEmpty(), choice);
    const int result = dialog->exec();
    delete dialog; // already gone when it went with its parent
    if (gone() || result != QDialog::Accepted)
        return;

    if (choice.action == Choice::Open) {
        // The import opens a new presentation in place of the open one.
        auto importNow = [guard, &service, hasParent = parent != nullptr, fileId = choice.fileId,
                          onImported, report = window.report] {
            if (hasParent && !guard)
                return;
            const ServiceReply reply = syncJson(service.send(Drive::importRequest(fileId)), guard);
            if ((hasParent && !guard) || reply.failure == ServiceReply::Failure::Cancelled)
                return;
            const QString id = Drive::importedId(reply);
            if (id.isEmpty()) {
                if (report)
                    report(kImportFailed);
            } else if (onImported) {
                onImported(id);
            }
        };
        if (window.beforeImport)
            window.beforeImport(importNow);
        else
            importNow();
    } else if (choice.action == Choice::Save && !docId.isEmpty()) {
        // Stowra copies what the service holds, so the edits go there first.
        const std::optional<bool> stored = saveFirst(window, docId, parent);
        if (gone() || !stored)
            return;
        if (!*stored) {
            report(kSaveFirstFailed);
            return;
        }
        const ServiceReply reply = syncJson(service.send(Drive::saveRequest(docId, title)), parent);
        if (abandoned(reply))
            return;
        report(reply.accepted() ? kSaved : kSaveFailed);
    }
}
