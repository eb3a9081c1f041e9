#include "document/account.h"
#include "document/documentcontroller.h"
#include "interchange/serviceimport.h"
#include "window/canvasview.h"
#include "window/documentsfolder.h"
#include "window/mainwindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QStringBuilder>
#include <QUrl>
#include <functional>
#include <utility>

// Presentations of other editors brought onto the service: chosen in a file
// dialog or dropped on the window, read, their pictures uploaded, created as
// a new presentation and opened, with what was left out said on the status
// line.

namespace {

// The first local .pptx or .odp file among the dropped ones; empty for none.
QString droppedPresentation(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        const QString suffix = QFileInfo(url.toLocalFile()).suffix().toLower();
        if (url.isLocalFile() &&
            (suffix == QLatin1String("pptx") || suffix == QLatin1String("odp")))
            return url.toLocalFile();
    }
    return {};
}

// Takes the drags of .pptx and .odp files on the widgets it watches, and
// hands a dropped one to import.
class PresentationDrops : public QObject {
public:
    PresentationDrops(QObject* parent, std::function<void(const QString&)> import)
        : QObject(parent), import(std::move(import)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (droppedPresentation(drag->mimeData()).isEmpty())
                break;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = droppedPresentation(drop->mimeData());
            if (path.isEmpty())
                break;
            drop->acceptProposedAction();
            import(path);
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const QString&)> import;
};

} // namespace

void MainWindow::importPresentation() {
    auto* dialog = new QFileDialog(this, tr("Import presentation"), documentsFolder());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters({tr("Presentations (*.pptx *.odp)"), tr("All files (*)")});
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const QStringList files = dialog->selectedFiles();
        if (!files.isEmpty())
            importPresentationFrom(files.constFirst());
    });
    dialog->open();
}

ServiceImport* MainWindow::importPresentationFrom(const QString& path) {
    if (!importer) {
        importer = new ServiceImport(account.connection(), this);
        connect(importer, &ServiceImport::progress, status, &QLabel::setText);
        connect(importer, &ServiceImport::failed, this, [this](const QString& error) {
            status->setText(tr("  Couldn't import the presentation: %1").arg(error));
            auto* box = new QMessageBox(QMessageBox::Warning, tr("Import presentation"),
                                        tr("The presentation was not imported. %1").arg(error),
                                        QMessageBox::Ok, this);
            box->setObjectName(QStringLiteral("importFailed"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        });
        connect(importer, &ServiceImport::finished, this, &MainWindow::openImported);
        // What the import carried is said once it is open, after "Opened".
        connect(controller, &DocumentController::opened, this, [this] {
            if (!importedSummary.first.isEmpty() && importedSummary.first == m_presentation.id())
                status->setText(QStringLiteral("  ") % std::exchange(importedSummary, {}).second);
        });
    }
    if (importer->isRunning()) {
        status->setText(tr("  An import is under way"));
        return nullptr;
    }
    importer->start(path);
    return importer;
}

void MainWindow::openImported(const QString& id, const QString& title, const QString& summary) {
    refreshList(false);
    // The presentation open now may have been edited while the file was
    // read: it is left only as the answer to the question says.
    whenDiscardable(
        [this, id, summary] {
            importedSummary = {id, summary};
            openDoc(id);
        },
        [this, title] {
            status->setText(
                tr("  Imported as “%1”; not opened, “%2” kept").arg(title, m_presentation.title()));
        });
}

void MainWindow::acceptPresentationDrops() {
    setAcceptDrops(true);
    auto* filter = new PresentationDrops(this, [this](const QString& path) {
        runCommand([this, path] { importPresentationFrom(path); });
    });
    // The canvas and the slide list take drags of their own: a presentation
    // file is taken before they see it; elsewhere it reaches the window.
    for (QWidget* target : {static_cast<QWidget*>(this), canvas->viewport(), slideList->viewport()})
        target->installEventFilter(filter);
}
