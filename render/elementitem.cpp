#include "render/elementitem.h"
// The canvas's prompts in empty layout boxes.
#include "render/textprompt.h"

#include "document/deckreader.h"
#include "document/picturenames.h"
#include "render/picturecache.h"
#include "render/pictureitem.h"
#include "render/richtextdocument.h"
#include "render/richtextitem.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QJsonObject>
#include <QPen>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

namespace {

// A line is a bar of the fill colour, kept visible however thin its box.
constexpr double kMinLineHeight = 3;

// Colour strings that do not parse give the invalid colour, used as it is.
QBrush solidBrush(const QString& colour) {
    return QBrush(QColor::fromString(colour));
}

QGraphicsItem* textItem(const ElementFields& el, const QJsonObject& element) {
    // Font and width are set on the empty item, so that the text is laid
    // out once, when it is set, rather than again for each of them.
    QGraphicsTextItem* item = hasRichText(element) ? new RichTextItem : new QGraphicsTextItem;
    item->setFont(textFontOf(el));
    item->setTextWidth(el.w);
    item->setDefaultTextColor(QColor::fromString(el.color));
    item->setPos(el.x, el.y);
    if (hasRichText(element)) {
        layOutElementText(*item->document(), element);
        return item;
    }
    // The text is plain: markup in it shows literally.
    item->setPlainText(el.text);
    return item;
}

// Shapes look the same on the canvas and in the show, so a slide on the
// projector is the slide that was edited.
QGraphicsItem* shapeItem(const ElementFields& el) {
    QRectF box(el.x, el.y, el.w, el.h);
    QAbstractGraphicsShapeItem* item = nullptr;
    if (el.shape == QLatin1String("ellipse")) {
        item = new QGraphicsEllipseItem(box);
    } else {
        if (el.shape == QLatin1String("line") && box.height() < kMinLineHeight)
            box.setHeight(kMinLineHeight);
        item = new QGraphicsRectItem(box);
    }
    item->setPen(Qt::NoPen);
    item->setBrush(solidBrush(el.fill));
    return item;
}

// A picture that cannot be shown, or not yet, is drawn as a placeholder
// everywhere, so the element stays in reach on the canvas and its place is
// seen in the show and in exports. Only the canvas marks a picture the
// service refused to keep: it is for the editor, not the audience.
QGraphicsItem* pictureItem(const ElementFields& el, const QString& storedHash, DrawRules rules,
                           PictureCache& pictures, const PictureResolution& resolution) {
    const std::optional<QSize> decoded = decodedPictureSize(el.w, el.h, resolution);
    if (!decoded)
        return nullptr;
    // Only a file URL names a picture; any other string, a bare path
    // included, gives an empty path.
    const QString path = QUrl(el.src, QUrl::TolerantMode).toLocalFile();
    const PictureCache::Lookup picture =
        pictures.request(path, storedHash, *decoded,
                         resolution.sourcePixels ? PictureFit::Within : PictureFit::Exactly);
    const QSize box = decoded->isEmpty() ? QSize(0, 0) : QSize(int(el.w), int(el.h));
    auto* item = new PictureItem(picture.key, box, el.src);
    if (picture.state == PictureCache::Lookup::State::NotAPicture)
        item->showUnreadable(pictures.problem(picture.key));
    else if (picture.state == PictureCache::Lookup::State::Fetching)
        item->showFetching();
    else
        item->setPixmap(picture.pixmap);
    if (rules == DrawRules::Canvas) {
        const QString refusal = pictures.refusal(el.src);
        if (!refusal.isEmpty())
            item->markRefused(refusal);
    }
    item->setPos(el.x, el.y);
    return item;
}

} // namespace

QGraphicsItem* buildElementItem(const QJsonObject& element, int index, DrawRules rules,
                                PictureCache& pictures, const PictureResolution& resolution) {
    // An empty layout box shows on the canvas alone, with its prompt.
    if (rules != DrawRules::Canvas && awaitsText(element))
        return nullptr;

    const ElementFields el = readElement(element);
    QGraphicsItem* item = nullptr;
    if (el.type == QLatin1String("text"))
        item = textItem(el, element);
    else if (el.type == QLatin1String("shape"))
        item = shapeItem(el);
    else if (el.type == QLatin1String("image"))
        item = pictureItem(el, pictureHashOf(element.value(QStringLiteral("picture")).toString()),
                           rules, pictures, resolution);
    if (!item)
        return nullptr;

    if (rules == DrawRules::Canvas) {
        item->setFlags(QGraphicsItem::ItemIsSelectable);
        item->setData(0, index);
        addTextPrompt(*item, element, pictures);
    } else {
        item->setFlags({});
    }
    return item;
}

QGraphicsRectItem* buildSlideBackground(const QString& bg) {
    auto* item = new QGraphicsRectItem(kSlideRect);
    item->setPen(Qt::NoPen);
    item->setBrush(solidBrush(bg));
    return item;
}

QFont textFontOf(const ElementFields& el, double scale) {
    QFont font;
    font.setPointSizeF(std::min(el.size, kMaxDrawnFontSize) * scale);
    font.setWeight(el.bold ? QFont::Bold : QFont::Normal);
    return font;
}
