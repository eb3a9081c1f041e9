#include "window/canvasview.h"

#include "document/elementclipboard.h"
#include "document/elementset.h"
#include "document/insertcommands.h"
#include "document/presentation.h"
#include "window/pastedpictures.h"
#include "window/richclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

// The element clipboard on the canvas: copy, cut, paste and duplicate, and
// pasting what other programs put there: a picture or plain text.

namespace {

// Picture data as other programs offer it, in the order it is preferred:
// the file's own bytes rather than pixels encoded again.
const char* const kPictureTypes[] = {"image/png", "image/jpeg"};

} // namespace

void CanvasView::copySelected() {
    const QJsonArray copied = ElementSet::picked(slideElements(), presentation.selectedElements());
    if (copied.isEmpty())
        return;
    QMimeData* data =
        ElementClipboard::toMimeData({copied, presentation.id(), presentation.currentSlide()});
    // Other programs get the text boxes' rich text too.
    if (const QString html = htmlOfTextElements(copied); !html.isEmpty())
        data->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(data);
}

void CanvasView::cutSelected() {
    copySelected();
    deleteSelected();
}

void CanvasView::duplicateSelected() {
    const QJsonArray elements = slideElements();
    const QJsonArray copies = ElementSet::picked(elements, presentation.selectedElements());
    if (!copies.isEmpty())
        addPasted(ElementClipboard::placed(elements, copies, true));
}

void CanvasView::paste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !pasteFrom(*data))
        emit reported(tr("  Nothing to paste"));
}

bool CanvasView::canPaste(const QMimeData* data) {
    if (!data)
        return false;
    if (data->hasFormat(QLatin1String(ElementClipboard::kMimeType)) || data->hasImage())
        return true;
    for (const char* type : kPictureTypes) {
        if (data->hasFormat(QLatin1String(type)))
            return true;
    }
    if (data->hasText())
        return true;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

bool CanvasView::pasteFrom(const QMimeData& data) {
    if (const auto copied = ElementClipboard::fromMimeData(data)) {
        const bool ownSlide = copied->presentation == presentation.id() &&
                              copied->slide == presentation.currentSlide();
        addPasted(ElementClipboard::placed(slideElements(), copied->elements, ownSlide));
        return true;
    }
    // A copied picture file is kept as a copy, as its data would be.
    QList<PastedPictures::Kept> kept;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            kept.append(PastedPictures::keepFile(url.toLocalFile()));
    }
    if (kept.isEmpty()) {
        for (const char* type : kPictureTypes) {
            if (data.hasFormat(QLatin1String(type))) {
                kept.append(PastedPictures::keep(data.data(QLatin1String(type))));
                break;
            }
        }
    }
    if (kept.isEmpty() && data.hasImage())
        kept.append(PastedPictures::keepImage(qvariant_cast<QImage>(data.imageData())));
    QJsonArray pictures;
    QString problem;
    for (const PastedPictures::Kept& picture : std::as_const(kept)) {
        if (picture.path.isEmpty())
            problem = picture.problem;
        else
            pictures.append(InsertCommands::picture(picture.path, picture.size));
    }
    if (!pictures.isEmpty()) {
        addPasted(pictures);
        return true;
    }
    // Files that are not pictures paste as their names, as text would.
    if (data.hasText() && !data.text().isEmpty()) {
        QJsonObject box = InsertCommands::textBox();
        box.insert(QStringLiteral("text"), data.text());
        addPasted({box});
        return true;
    }
    if (!problem.isEmpty()) {
        emit reported(QStringLiteral("  ") + problem);
        return true;
    }
    return false;
}

void CanvasView::addPasted(const QJsonArray& pasted) {
    QJsonArray elements = slideElements();
    QList<int> selection;
    for (const QJsonValue& el : pasted) {
        selection.append(int(elements.size()));
        elements.append(el);
    }
    changeElements(elements, selection);
}
