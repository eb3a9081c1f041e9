// The OpenDocument presentation: content.xml holds the pages, styles.xml
// the page size, master pages and named styles; lengths carry their unit.
#include "interchange/boundedzip.h"
#include "interchange/deckparts.h"
#include "interchange/formatreaders.h"
#include "interchange/importlimits.h"
#include "interchange/importreader.h"
#include "interchange/readahead.h"
#include "interchange/xmlnamespaces.h"
#include "interchange/xmltree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QRectF>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace Odf;

constexpr double kDefaultTextPoints = 18;

// A length such as "2.5cm" in points; 0 for anything else.
double points(const QString& length) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(-?[0-9]*\\.?[0-9]+)([a-z]*)\\s*$"));
    const QRegularExpressionMatch m = pattern.match(length);
    if (!m.hasMatch())
        return 0;
    const double v = m.captured(1).toDouble();
    const QString unit = m.captured(2);
    if (unit == QLatin1String("cm"))
        return v * 72 / 2.54;
    if (unit == QLatin1String("mm"))
        return v * 72 / 25.4;
    if (unit == QLatin1String("in"))
        return v * 72;
    if (unit == QLatin1String("pt"))
        return v;
    if (unit == QLatin1String("pc"))
        return v * 12;
    if (unit == QLatin1String("px"))
        return v * 0.75;
    return 0;
}

// text with each run of ASCII white space (spaces, tabs, line ends) as one
// space, as the format reads text: in one pass, for the many runs of a file.
QString collapsedSpaces(const QString& text) {
    const auto blank = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
    };
    QString out;
    out.reserve(text.size());
    bool inBlank = false;
    for (const QChar c : text) {
        if (blank(c)) {
            if (!inBlank)
                out.append(u' ');
            inBlank = true;
        } else {
            out.append(c);
            inBlank = false;
        }
    }
    return out;
}

struct Transform {
    bool placed = false; // whether draw:transform places the shape
    QPointF topLeft;     // points, of the box before its turn
    double rotation = 0; // clockwise degrees
};
Transform transformOf(const XmlNode& shape);

class OdpReader : ImportReader {
public:
    explicit OdpReader(BoundedZip& zip) : ImportReader(zip) {}
    ImportResult run();

private:
    bool load(const QString& name, XmlNode& into, bool required);
    void indexStyles(const XmlNode& root);
    // A property of the style's family properties element, following
    // parents; empty when none says.
    QString property(const QString& style, QStringView properties, QStringView uri,
                     QStringView name) const;
    bool readShapes(const XmlNode& parent, QJsonArray& elements, int depth);
    bool readShape(const XmlNode& shape, QJsonArray& elements, int depth);
    bool readFrame(const XmlNode& frame, QJsonArray& elements);
    // boxStyle is the style of the shape or frame the text is in, whose
    // text and paragraph properties hold where the paragraph's own do not.
    QList<TextParagraph> readText(const XmlNode& parent, const QString& boxStyle = {});
    void readParagraphs(const XmlNode& parent, QList<TextParagraph>& out, int listLevel,
                        const QString& listKind, const QString& boxStyle);
    void readRuns(const XmlNode& node, const TextRun& base, TextParagraph& paragraph);
    TextRun styledRun(const QString& style, TextRun run) const;
    QString graphicColour(const XmlNode& shape, QStringView mode, QStringView colour) const;
    bool picture(const QString& href, QString& picture);
    QRectF boxOf(const XmlNode& shape) const;

    // The page of content.xml read into the Deck's slide; false at a fault.
    bool readPage(const XmlNode& page, QJsonObject& slide);
    // The same on this reader's own state: a copy of the presentation's
    // reader, one for each worker, so the pages are read side by side.
    SlideReading readPageAhead(const XmlNode& page);

    SlideFrame m_frame;
    // Shared by the workers' copies of this reader, which only read them.
    std::shared_ptr<XmlNode> m_content = std::make_shared<XmlNode>();
    std::shared_ptr<XmlNode> m_styles = std::make_shared<XmlNode>();
    std::map<QString, const XmlNode*> m_styleByName; // style:style, text:list-style, fill images
    int m_shapes = 0;
};

bool OdpReader::load(const QString& name, XmlNode& into, bool required) {
    if (!m_zip.contains(name))
        return !required ||
               fail(QCoreApplication::translate("Interchange", "The file lacks its part %1.")
                        .arg(name));
    return readXml(name, into);
}

void OdpReader::indexStyles(const XmlNode& root) {
    for (const XmlNode& section : root.children) {
        if (!section.is(kOffice, u"styles") && !section.is(kOffice, u"automatic-styles") &&
            !section.is(kOffice, u"master-styles"))
            continue;
        for (const XmlNode& style : section.children) {
            QString name = style.attr(kStyle, u"name");
            if (style.is(kDraw, u"fill-image"))
                name = QStringLiteral("fill-image:") + style.attr(kDraw, u"name");
            else if (style.is(kStyle, u"master-page"))
                name = QStringLiteral("master:") + name;
            else if (style.is(kStyle, u"page-layout"))
                name = QStringLiteral("layout:") + name;
            if (!name.isEmpty())
                m_styleByName.emplace(name, &style);
        }
    }
}

QString OdpReader::property(const QString& style, QStringView properties, QStringView uri,
                            QStringView name) const {
    QString current = style;
    for (int step = 0; step < 16 && !current.isEmpty(); ++step) {
        const auto found = m_styleByName.find(current);
        if (found == m_styleByName.end())
            return {};
        if (const XmlNode* props = found->second->child(kStyle, properties))
            if (props->hasAttr(uri, name))
                return props->attr(uri, name);
        current = found->second->attr(kStyle, u"parent-style-name");
    }
    return {};
}

// A rotated shape is placed by draw:transform, "rotate (a) translate (x y)":
// its box, turned by a radians counter-clockwise about its top-left corner,
// then moved there. The box before the turn has the same centre.
Transform transformOf(const XmlNode& shape) {
    Transform out;
    const QString transform = shape.attr(kDraw, u"transform");
    if (transform.isEmpty())
        return out;
    static const QRegularExpression rotate(QStringLiteral("rotate\\s*\\(\\s*([-+0-9.eE]+)\\s*\\)"));
    static const QRegularExpression translate(
        QStringLiteral("translate\\s*\\(\\s*([^\\s,)]+)[\\s,]+([^\\s,)]+)\\s*\\)"));
    const double angle = rotate.match(transform).captured(1).toDouble();
    const QRegularExpressionMatch moved = translate.match(transform);
    if (!moved.hasMatch() || !std::isfinite(angle))
        return out;
    const double w = points(shape.attr(kSvg, u"width")), h = points(shape.attr(kSvg, u"height"));
    const double cx = points(moved.captured(1)) + w / 2 * std::cos(angle) + h / 2 * std::sin(angle);
    const double cy = points(moved.captured(2)) - w / 2 * std::sin(angle) + h / 2 * std::cos(angle);
    out.placed = true;
    out.topLeft = QPointF(cx - w / 2, cy - h / 2);
    out.rotation = std::remainder(-angle * 180 / M_PI, 360.0);
    return out;
}

QRectF OdpReader::boxOf(const XmlNode& shape) const {
    const Transform transform = transformOf(shape);
    const QPointF topLeft =
        transform.placed ? transform.topLeft
                         : QPointF(points(shape.attr(kSvg, u"x")), points(shape.attr(kSvg, u"y")));
    return m_frame.map(QRectF(
        topLeft, QSizeF(points(shape.attr(kSvg, u"width")), points(shape.attr(kSvg, u"height")))));
}

// A shape's own style: a drawing style, or a placeholder's presentation style.
QString styleOf(const XmlNode& shape) {
    const QString style = shape.attr(kDraw, u"style-name");
    return style.isEmpty() ? shape.attr(kPresentation, u"style-name") : style;
}

QString OdpReader::graphicColour(const XmlNode& shape, QStringView mode, QStringView colour) const {
    const QString style = styleOf(shape);
    const QString kind = property(style, u"graphic-properties", kDraw, mode);
    if (kind == QLatin1String("none"))
        return {};
    const QStringView uri = colour == u"stroke-color" ? QStringView(kSvg) : QStringView(kDraw);
    QString value = property(style, u"graphic-properties", uri, colour);
    // A fill or stroke that is asked for without a colour has the format's default.
    if (value.isEmpty() && !kind.isEmpty())
        value = colour == u"stroke-color" ? QStringLiteral("#000000") : QStringLiteral("#729fcf");
    return normalColour(value);
}

TextRun OdpReader::styledRun(const QString& style, TextRun run) const {
    const auto text = [&](QStringView uri, QStringView name) {
        return property(style, u"text-properties", uri, name);
    };
    if (const QString weight = text(kFo, u"font-weight"); !weight.isEmpty())
        run.bold = weight == QLatin1String("bold") || weight.toInt() >= 600;
    if (const QString italic = text(kFo, u"font-style"); !italic.isEmpty())
        run.italic = italic == QLatin1String("italic") || italic == QLatin1String("oblique");
    if (const QString u = text(kStyle, u"text-underline-style"); !u.isEmpty())
        run.underline = u != QLatin1String("none");
    if (const QString s = text(kStyle, u"text-line-through-style"); !s.isEmpty())
        run.strike = s != QLatin1String("none");
    if (const double size = points(text(kFo, u"font-size")); size > 0 && size < 4000)
        run.size = m_frame.fontSize(size);
    if (const QString colour = normalColour(text(kFo, u"color")); !colour.isEmpty())
        run.color = colour;
    QString font = text(kStyle, u"font-name");
    if (font.isEmpty())
        font = text(kFo, u"font-family");
    if (!font.isEmpty())
        run.font = font.remove(QLatin1Char('\'')).left(200);
    return run;
}

void OdpReader::readRuns(const XmlNode& node, const TextRun& base, TextParagraph& paragraph) {
    for (const XmlNode& c : node.children) {
        if (paragraph.runs.size() >= ImportLimits::kMaxParagraphs)
            return;
        if (c.isText()) {
            TextRun run = base;
            run.text = collapsedSpaces(c.text);
            paragraph.runs.append(run);
        } else if (c.is(kText, u"s")) {
            TextRun run = base;
            run.text = QString(qBound(1, c.attr(kText, u"c").toInt(), 100), QLatin1Char(' '));
            paragraph.runs.append(run);
        } else if (c.is(kText, u"tab")) {
            TextRun run = base;
            run.text = QStringLiteral("\t");
            paragraph.runs.append(run);
        } else if (c.is(kText, u"line-break")) {
            TextRun run = base;
            run.text = QStringLiteral(" ");
            paragraph.runs.append(run);
        } else if (c.is(kText, u"span")) {
            readRuns(c, styledRun(c.attr(kText, u"style-name"), base), paragraph);
        } else if (c.is(kText, u"a")) {
            TextRun linked = base;
            linked.link = safeLink(c.attr(kXlink, u"href"));
            readRuns(c, linked, paragraph);
        }
    }
}

void OdpReader::readParagraphs(const XmlNode& parent, QList<TextParagraph>& out, int listLevel,
                               const QString& listKind, const QString& boxStyle) {
    for (const XmlNode& c : parent.children) {
        if (out.size() >= ImportLimits::kMaxParagraphs)
            return;
        if (c.is(kText, u"p") || c.is(kText, u"h")) {
            TextParagraph paragraph;
            const QString style = c.attr(kText, u"style-name");
            QString align = property(style, u"paragraph-properties", kFo, u"text-align");
            if (align.isEmpty())
                align = property(boxStyle, u"paragraph-properties", kFo, u"text-align");
            if (align == QLatin1String("start") || align == QLatin1String("left"))
                paragraph.align = QStringLiteral("left");
            else if (align == QLatin1String("center"))
                paragraph.align = QStringLiteral("center");
            else if (align == QLatin1String("end") || align == QLatin1String("right"))
                paragraph.align = QStringLiteral("right");
            else if (align == QLatin1String("justify"))
                paragraph.align = QStringLiteral("justify");
            const QString height = property(style, u"paragraph-properties", kFo, u"line-height");
            if (height.endsWith(QLatin1Char('%')))
                paragraph.lineSpacing = qBound(0.5, height.chopped(1).toDouble() / 100, 5.0);
            if (listLevel >= 0) {
                paragraph.list = listKind;
                paragraph.level = qMin(listLevel, 4);
            }
            readRuns(c, styledRun(style, styledRun(boxStyle, TextRun())), paragraph);
            out.append(paragraph);
        } else if (c.is(kText, u"list")) {
            QString kind = listKind.isEmpty() ? QStringLiteral("bullet") : listKind;
            const auto style = m_styleByName.find(c.attr(kText, u"style-name"));
            if (style != m_styleByName.end()) {
                // The list style says per level whether it numbers or bullets.
                const int level = listLevel + 2;
                for (const XmlNode& l : style->second->children)
                    if (!l.isText() && l.attr(kText, u"level").toInt() == level)
                        kind = l.name == QLatin1String("list-level-style-number")
                                   ? QStringLiteral("number")
                                   : QStringLiteral("bullet");
            }
            for (const XmlNode* item : c.childrenNamed(kText, u"list-item"))
                readParagraphs(*item, out, listLevel + 1, kind, boxStyle);
            for (const XmlNode* header : c.childrenNamed(kText, u"list-header"))
                readParagraphs(*header, out, listLevel + 1, kind, boxStyle);
        }
    }
}

QList<TextParagraph> OdpReader::readText(const XmlNode& parent, const QString& boxStyle) {
    QList<TextParagraph> out;
    readParagraphs(parent, out, -1, QString(), boxStyle);
    if (out.size() == 1 && out.first().runs.isEmpty())
        out.clear();
    return out;
}

bool OdpReader::picture(const QString& href, QString& name) {
    name.clear();
    const QString clean =
        QDir::cleanPath(href.startsWith(QLatin1String("./")) ? href.mid(2) : href);
    if (href.contains(QLatin1String("://")) || !m_zip.contains(clean))
        return true; // linked from outside the file: a placeholder
    if (!isSafeMemberName(clean))
        return fail(
            QCoreApplication::translate("Interchange", "A picture is named outside the file: %1")
                .arg(href.left(200)));
    return pictureOf(clean, name);
}

bool OdpReader::readFrame(const XmlNode& frame, QJsonArray& elements) {
    const QRectF box = boxOf(frame);
    if (const XmlNode* image = frame.child(kDraw, u"image")) {
        const QString href = image->attr(kXlink, u"href");
        QString name;
        if (!picture(href, name))
            return false;
        if (name.isEmpty()) {
            count(ImportLeftOut::kPicture);
            elements.append(picturePlaceholder(box, QFileInfo(href).fileName()));
        } else {
            elements.append(pictureElement(box, name));
        }
        return true;
    }
    if (const XmlNode* textBox = frame.child(kDraw, u"text-box")) {
        const QList<TextParagraph> text = readText(*textBox, styleOf(frame));
        if (!text.isEmpty())
            elements.append(textElement(box, text, m_frame.fontSize(kDefaultTextPoints)));
        return true;
    }
    if (frame.child(kTable, u"table")) {
        count(ImportLeftOut::kTable);
    } else if (const XmlNode* plugin = frame.child(kDraw, u"plugin")) {
        const QString mime = plugin->attr(kDraw, u"mime-type");
        count(mime.startsWith(QLatin1String("audio")) ? ImportLeftOut::kAudio
                                                      : ImportLeftOut::kVideo);
    } else if (frame.child(kDraw, u"object") || frame.child(kDraw, u"object-ole")) {
        count(frame.attr(kPresentation, u"class") == QLatin1String("chart")
                  ? ImportLeftOut::kChart
                  : ImportLeftOut::kObject);
    }
    return true;
}

bool OdpReader::readShapes(const XmlNode& parent, QJsonArray& elements, int depth) {
    for (const XmlNode& shape : parent.children) {
        if (shape.isText() || shape.ns != kDraw)
            continue;
        if (++m_shapes > ImportLimits::kMaxShapesPerSlide)
            return fail(
                QCoreApplication::translate("Interchange", "A slide holds more than %1 shapes.")
                    .arg(ImportLimits::kMaxShapesPerSlide));
        const qsizetype before = elements.size();
        if (!readShape(shape, elements, depth))
            return false;
        // A rotated shape is kept unrotated, its turn beside it (clockwise
        // degrees, as a .pptx gives them); a group's children carry their own.
        const double rotation = shape.name == QLatin1String("g") ? 0 : transformOf(shape).rotation;
        for (qsizetype i = before; rotation != 0 && i < elements.size(); ++i) {
            QJsonObject element = elements.at(i).toObject();
            element.insert(QStringLiteral("rotation"), std::round(rotation * 100) / 100);
            elements.replace(i, element);
        }
    }
    return true;
}

bool OdpReader::readShape(const XmlNode& shape, QJsonArray& elements, int depth) {
    const QString fill = graphicColour(shape, u"fill", u"fill-color");
    const QString line = graphicColour(shape, u"stroke", u"stroke-color");
    QString kind;
    if (shape.name == QLatin1String("frame")) {
        if (!readFrame(shape, elements))
            return false;
        return true;
    } else if (shape.name == QLatin1String("g")) {
        if (depth >= 32)
            return fail(
                QCoreApplication::translate("Interchange", "A slide nests its groups too deeply."));
        if (!readShapes(shape, elements, depth + 1))
            return false;
        return true;
    } else if (shape.name == QLatin1String("rect")) {
        kind = QStringLiteral("rect");
    } else if (shape.name == QLatin1String("ellipse") || shape.name == QLatin1String("circle")) {
        kind = QStringLiteral("ellipse");
    } else if (shape.name == QLatin1String("custom-shape")) {
        const XmlNode* geometry = shape.child(kDraw, u"enhanced-geometry");
        const QString type = geometry ? geometry->attr(kDraw, u"type") : QString();
        if (type == QLatin1String("rectangle") || type == QLatin1String("round-rectangle"))
            kind = QStringLiteral("rect");
        else if (type == QLatin1String("ellipse") || type == QLatin1String("circle"))
            kind = QStringLiteral("ellipse");
        else
            count(ImportLeftOut::kShape);
    } else if (shape.name == QLatin1String("line")) {
        const double x1 = points(shape.attr(kSvg, u"x1")), y1 = points(shape.attr(kSvg, u"y1"));
        const double x2 = points(shape.attr(kSvg, u"x2")), y2 = points(shape.attr(kSvg, u"y2"));
        QString style = shape.attr(kDraw, u"style-name");
        const double width = points(property(style, u"graphic-properties", kSvg, u"stroke-width"));
        const QRectF bar =
            lineBar(m_frame.map(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized()),
                    m_frame.length(width > 0 ? width : 1.5));
        const QString colour = line.isEmpty() ? QStringLiteral("#000000") : line;
        elements.append(shapeElement(QStringLiteral("line"), bar, colour, colour));
        return true;
    } else if (shape.name == QLatin1String("polygon") || shape.name == QLatin1String("path") ||
               shape.name == QLatin1String("polyline") ||
               shape.name == QLatin1String("connector")) {
        count(ImportLeftOut::kShape);
        return true;
    } else {
        return true;
    }
    const QRectF box = boxOf(shape);
    if (!kind.isEmpty() && (!fill.isEmpty() || !line.isEmpty()))
        elements.append(shapeElement(kind, box, fill, line));
    const QList<TextParagraph> text = readText(shape, styleOf(shape));
    if (!text.isEmpty())
        elements.append(textElement(box, text, m_frame.fontSize(kDefaultTextPoints)));
    return true;
}

QString transitionName(const QString& smilType, const QString& style) {
    if (smilType == QLatin1String("fade") || style.startsWith(QLatin1String("fade")))
        return QStringLiteral("Fade");
    if (smilType == QLatin1String("pushWipe") || smilType == QLatin1String("slideWipe") ||
        style.startsWith(QLatin1String("move-from")))
        return QStringLiteral("Push");
    if (smilType == QLatin1String("barWipe") || style.startsWith(QLatin1String("wipe")))
        return QStringLiteral("Wipe");
    return {};
}

ImportResult OdpReader::run() {
    QByteArray mimetype;
    if (m_zip.contains(QStringLiteral("mimetype"))) {
        if (!m_zip.read(QStringLiteral("mimetype"), mimetype))
            fail(m_zip.error());
        else if (!mimetype.trimmed().startsWith("application/vnd.oasis.opendocument.presentation"))
            fail(QCoreApplication::translate(
                "Interchange", "The file is an OpenDocument file, but not a presentation."));
    }
    XmlNode meta;
    if (m_error.isEmpty() && load(QStringLiteral("styles.xml"), *m_styles, false) &&
        load(QStringLiteral("content.xml"), *m_content, true) &&
        load(QStringLiteral("meta.xml"), meta, false)) {
        takeTitle(meta.find(kDublinCore, u"title"));
    }
    const XmlNode* body = m_content->child(kOffice, u"body");
    const XmlNode* presentation = body ? body->child(kOffice, u"presentation") : nullptr;
    if (m_error.isEmpty() && !presentation)
        fail(QCoreApplication::translate(
            "Interchange", "The file is an OpenDocument file, but not a presentation."));
    QJsonArray slides;
    if (m_error.isEmpty()) {
        indexStyles(*m_styles);
        indexStyles(*m_content);
        double width = 0, height = 0;
        for (const auto& [name, style] : m_styleByName)
            if (name.startsWith(QLatin1String("layout:")) && width == 0)
                if (const XmlNode* props = style->child(kStyle, u"page-layout-properties")) {
                    width = points(props->attr(kFo, u"page-width"));
                    height = points(props->attr(kFo, u"page-height"));
                }
        if (width <= 0 || height <= 0) {
            width = points(QStringLiteral("28cm"));
            height = points(QStringLiteral("15.75cm"));
        }
        m_frame = SlideFrame::fitting(width, height);
        const std::vector<const XmlNode*> pages = presentation->childrenNamed(kDraw, u"page");
        checkSlideCount(qsizetype(pages.size()));
        // Each worker reads its pages with a reader of its own, a copy of
        // this one now that the styles are read; this thread adds them in order.
        std::vector<std::unique_ptr<OdpReader>> readers;
        const int workers = ReadAhead<SlideReading>::workers();
        for (int k = 0; k < workers; ++k)
            readers.push_back(std::make_unique<OdpReader>(*this));
        ReadAhead<SlideReading> ahead(
            m_error.isEmpty() ? qsizetype(pages.size()) : 0, workers, [&](qsizetype i, int worker) {
                return readers[size_t(worker)]->readPageAhead(*pages[size_t(i)]);
            });
        for (qsizetype i = 0; m_error.isEmpty() && i < qsizetype(pages.size()); ++i)
            addSlide(ahead.take(i), slides);
    }
    return finished(slides);
}

bool OdpReader::readPage(const XmlNode& page, QJsonObject& slide) {
    QJsonArray elements;
    // The page's own style, else its master page's, gives the background.
    QString pageStyle = page.attr(kDraw, u"style-name");
    const auto master =
        m_styleByName.find(QStringLiteral("master:") + page.attr(kDraw, u"master-page-name"));
    const QString masterStyle =
        master == m_styleByName.end() ? QString() : master->second->attr(kDraw, u"style-name");
    const auto pageProperty = [&](QStringView uri, QStringView name) {
        QString v = property(pageStyle, u"drawing-page-properties", uri, name);
        return v.isEmpty() ? property(masterStyle, u"drawing-page-properties", uri, name) : v;
    };
    QString background = QStringLiteral("#ffffff");
    const QString fill = pageProperty(kDraw, u"fill");
    if (fill == QLatin1String("solid")) {
        const QString colour = normalColour(pageProperty(kDraw, u"fill-color"));
        if (!colour.isEmpty())
            background = colour;
    } else if (fill == QLatin1String("bitmap")) {
        const auto image = m_styleByName.find(QStringLiteral("fill-image:") +
                                              pageProperty(kDraw, u"fill-image-name"));
        QString name;
        if (image != m_styleByName.end() && !picture(image->second->attr(kXlink, u"href"), name))
            return false;
        if (name.isEmpty()) {
            count(ImportLeftOut::kPicture);
        } else {
            QJsonObject element = pictureElement(
                QRectF(m_frame.dx, m_frame.dy, 960 - 2 * m_frame.dx, 540 - 2 * m_frame.dy), name);
            element.insert(QStringLiteral("background"), true);
            elements.append(element);
        }
    }
    QString transition = QStringLiteral("None");
    const QString smil = pageProperty(kSmil, u"type");
    const QString style = pageProperty(kPresentation, u"transition-style");
    if (!smil.isEmpty() || (!style.isEmpty() && style != QLatin1String("none"))) {
        transition = transitionName(smil, style);
        if (transition.isEmpty()) {
            count(ImportLeftOut::kTransition);
            transition = QStringLiteral("None");
        }
    }
    m_shapes = 0;
    if (!readShapes(page, elements, 0))
        return false;
    if (page.child(kPresentation, u"animations") || page.child(kAnim, u"par"))
        count(ImportLeftOut::kAnimation);
    slide = QJsonObject{{QStringLiteral("bg"), background},
                        {QStringLiteral("elements"), elements},
                        {QStringLiteral("transition"), transition}};
    if (const XmlNode* notes = page.child(kPresentation, u"notes")) {
        QStringList lines;
        for (const XmlNode* frame : notes->childrenNamed(kDraw, u"frame"))
            if (frame->attr(kPresentation, u"class") == QLatin1String("notes"))
                if (const XmlNode* textBox = frame->child(kDraw, u"text-box"))
                    lines << plainText(readText(*textBox));
        lines.removeAll(QString());
        if (!lines.isEmpty())
            slide.insert(QStringLiteral("notes"), lines.join(QLatin1Char('\n')));
    }
    return true;
}

SlideReading OdpReader::readPageAhead(const XmlNode& page) {
    const qsizetype known = keptPictures().size();
    QJsonObject slide;
    readPage(page, slide);
    return takeSlide(slide, known);
}

} // namespace

ImportResult readOdp(BoundedZip& zip) {
    return OdpReader(zip).run();
}
