#include "account/drivedialog.h"

#include "document/listpaging.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

const QString DriveDialog::kEmpty =
    QString::fromUtf8(QT_TRANSLATE_NOOP("DriveDialog", "No files in your Stowra yet."));
const QString DriveDialog::kUnreachable = QString::fromUtf8(
    QT_TRANSLATE_NOOP("DriveDialog", "Couldn't reach your Stowra. Try again later."));
const QString DriveDialog::kSaved =
    QString::fromUtf8(QT_TRANSLATE_NOOP("DriveDialog", "  Saved to Stowra"));
const QString DriveDialog::kSaveFailed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("DriveDialog", "  Couldn't save to Stowra"));
const QString DriveDialog::kSaveFirstFailed = QString::fromUtf8(
    QT_TRANSLATE_NOOP("DriveDialog", "  Couldn't save to Stowra: the presentation wasn't saved"));
const QString DriveDialog::kImportFailed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("DriveDialog", "  Couldn't open the file from Stowra"));

namespace {

// The texts above are the English ones, which tests compare; what is shown is
// their translation.
QString translated(const QString& text) {
    return DriveDialog::tr(text.toUtf8().constData());
}

} // namespace

DriveDialog* DriveDialog::show(QWidget* parent, ServiceConnection& service, const QString& appId,
                               const QString& docId, const QString& title,
                               ImportCallback onImported, const Window& window) {
    auto* dialog =
        new DriveDialog(parent, service, appId, docId, title, std::move(onImported), window);
    dialog->listFrom(QString(), 0);
    return dialog;
}

DriveDialog::DriveDialog(QWidget* parent, ServiceConnection& service, const QString& appId,
                         const QString& docId, const QString& title, ImportCallback onImported,
                         const Window& window)
    : QObject(parent), m_parent(parent), m_service(service), m_appId(appId), m_docId(docId),
      m_title(title), m_onImported(std::move(onImported)), m_window(window),
      m_files(QList<DriveFile>()) {
    // A quitting application ends the work where it stands, as closing the
    // window does.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { delete this; });
}

DriveDialog::~DriveDialog() {
    // The dialog belongs to the parent widget; it goes with the work.
    delete m_dialog.data();
}

void DriveDialog::listFrom(const QString& after, int page) {
    ServiceCall* call = m_service.send(Drive::listRequest(m_appId, after), this);
    connect(call, &ServiceCall::finished, this, [this, after, page](const ServiceReply& listing) {
        // A page that fails makes the listing fail.
        const std::optional<QList<DriveFile>> more = Drive::filesOf(listing);
        if (!more) {
            m_files.reset();
            ask();
            return;
        }
        *m_files += *more;
        const QString next = Drive::nextPage(listing);
        if (ListPaging::endsAt(next, after, page + 1))
            ask();
        else
            listFrom(next, page + 1);
    });
}

// The dialog, a child of the parent widget, listing files (or saying why
// there are none); its buttons record the user's choice and accept.
void DriveDialog::ask() {
    auto* dialog = new QDialog(m_parent);
    m_dialog = dialog;
    dialog->setWindowTitle(QStringLiteral("Stowra"));
    dialog->resize(430, 460);
    auto* layout = new QVBoxLayout(dialog);

    auto* list = new QListWidget(dialog);
    list->setObjectName(QStringLiteral("files"));
    for (const DriveFile& file : m_files.value_or(QList<DriveFile>())) {
        auto* row = new QListWidgetItem(file.title, list);
        row->setData(Qt::UserRole, file.id);
    }
    if (list->count() == 0) {
        auto* label = new QLabel(translated(m_files ? kEmpty : kUnreachable), dialog);
        label->setObjectName(QStringLiteral("empty"));
        label->setWordWrap(true);
        layout->addWidget(label, 0);
        list->hide();
    } else {
        layout->addWidget(list, 1);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
    QPushButton* open = buttons->addButton(tr("Open"), QDialogButtonBox::AcceptRole);
    QPushButton* save =
        buttons->addButton(tr("Save current to Drive"), QDialogButtonBox::ActionRole);
    save->setEnabled(!m_docId.isEmpty());
    layout->addWidget(buttons);

    auto choose = [this, dialog](Choice::Action action, const QString& fileId) {
        m_choice = {action, fileId};
        dialog->accept();
    };
    connect(open, &QPushButton::clicked, dialog, [list, choose] {
        // The list makes its first row current when it takes the focus; only
        // a row the user picked counts.
        QListWidgetItem* row = list->currentItem();
        if (row && row->isSelected())
            choose(Choice::Open, row->data(Qt::UserRole).toString());
    });
    connect(list, &QListWidget::itemDoubleClicked, dialog, [choose](QListWidgetItem* row) {
        choose(Choice::Open, row->data(Qt::UserRole).toString());
    });
    connect(save, &QPushButton::clicked, dialog, [choose] { choose(Choice::Save, {}); });
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    connect(dialog, &QDialog::finished, this, &DriveDialog::onAnswered);

    // Modal to the user, as exec() would be, without a loop of its own.
    dialog->setModal(true);
    dialog->show();
}

void DriveDialog::onAnswered(int result) {
    m_dialog->deleteLater();
    if (result != QDialog::Accepted || m_choice.action == Choice::None) {
        end();
    } else if (m_choice.action == Choice::Open) {
        // The import opens a new presentation in place of the open one.
        if (!m_window.beforeImport) {
            importFile(m_choice.fileId);
            return;
        }
        const QPointer<DriveDialog> self(this);
        m_window.beforeImport(
            [self, fileId = m_choice.fileId] {
                if (self)
                    self->importFile(fileId);
            },
            [self] {
                if (self)
                    self->end();
            });
    } else if (m_docId.isEmpty()) {
        end();
    } else if (!m_window.saveFirst) {
        saveToStowra(); // nothing held outside the service
    } else {
        // Stowra copies what the service holds, so the edits go there first.
        const QPointer<DriveDialog> self(this);
        m_window.saveFirst(m_docId, [self](bool stored) {
            if (self)
                self->onSavedFirst(stored);
        });
    }
}

void DriveDialog::importFile(const QString& fileId) {
    ServiceCall* call = m_service.send(Drive::importRequest(fileId), this);
    connect(call, &ServiceCall::finished, this, [this](const ServiceReply& reply) {
        const QString id = Drive::importedId(reply);
        // Opening the import may take the window, and this with it.
        const QPointer<DriveDialog> self(this);
        if (id.isEmpty())
            report(translated(kImportFailed));
        else if (m_onImported)
            m_onImported(id);
        if (self)
            end();
    });
}

void DriveDialog::onSavedFirst(bool stored) {
    if (!stored) {
        report(translated(kSaveFirstFailed));
        end();
        return;
    }
    saveToStowra();
}

void DriveDialog::saveToStowra() {
    ServiceCall* call = m_service.send(Drive::saveRequest(m_docId, m_title), this);
    connect(call, &ServiceCall::finished, this, [this](const ServiceReply& reply) {
        report(translated(reply.accepted() ? kSaved : kSaveFailed));
        end();
    });
}

void DriveDialog::report(const QString& text) {
    if (m_window.report)
        m_window.report(text);
}

void DriveDialog::end() {
    // Out of the parent's children at once: a later show() finds only its own.
    setParent(nullptr);
    emit finished();
    deleteLater();
}
