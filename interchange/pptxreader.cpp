// PowerPoint's Office Open XML presentation: a package of XML parts linked
// by relationships, measured in EMU (914400 to the inch).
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
#include <QSet>
#include <cmath>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace Ooxml;

constexpr double kEmuPerPoint = 12700;

struct Relationship {
    QString type; // the last word of the type URI: "slide", "image", ...
    QString target;
    bool external = false;
};

struct Part {
    QString name;
    XmlNode root;
    std::map<QString, Relationship> rels; // by id
};

// A box in EMU of the slide, and how the coordinates of a group's children
// map into their parent's.
struct GroupFrame {
    double sx = 1, sy = 1, dx = 0, dy = 0;
    QRectF map(const QRectF& r) const {
        return QRectF(r.x() * sx + dx, r.y() * sy + dy, r.width() * sx, r.height() * sy);
    }
};

// Where a placeholder sits and how big its text is when the slide does not
// say: from the layout, then the master.
struct PlaceholderDefaults {
    std::map<QString, QRectF> boxByKey; // "type:..." and "idx:..."
};

// A slide and its notes, read ahead of the walk over the slides so that
// several are inflated and parsed at once. Whatever cannot be read is left
// for the walk, which meets the same fault and says it.
struct SlideParts {
    std::shared_ptr<Part> slide, notes;
};

// One slide as a worker reads it, for the walk to take in order: the Deck's
// slide, or the fault met, with what it left out and the pictures it showed
// first; its parts go back to the worker to be freed.
struct SlideRead {
    SlideParts parts;
    SlideReading reading;
};

std::shared_ptr<Part> readPart(BoundedZip& zip, const QString& name, QString& error);

// The layouts and masters every worker's slides take their places and
// backgrounds from, read once for all: a part asked for while another
// worker reads it is waited for, so even a huge one is held once.
class SharedParts {
public:
    // The part, or null with the fault in error (the same fault each time).
    std::shared_ptr<Part> get(BoundedZip& zip, const QString& name, QString& error) {
        std::unique_lock<std::mutex> guard(m_lock);
        m_done.wait(guard, [&] { return !m_reading.contains(name); });
        if (const auto known = m_parts.find(name); known != m_parts.end())
            return known->second;
        if (const auto failed = m_errors.find(name); failed != m_errors.end()) {
            error = failed->second;
            return nullptr;
        }
        m_reading.insert(name);
        guard.unlock();
        std::shared_ptr<Part> part = readPart(zip, name, error);
        guard.lock();
        m_reading.remove(name);
        if (part)
            m_parts.emplace(name, part);
        else
            m_errors.emplace(name, error);
        m_done.notify_all();
        return part;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_done;
    QSet<QString> m_reading;
    std::map<QString, std::shared_ptr<Part>> m_parts;
    std::map<QString, QString> m_errors;
};

class PptxReader : ImportReader {
public:
    explicit PptxReader(BoundedZip& zip) : ImportReader(zip) {}
    ImportResult run();

private:
    std::shared_ptr<Part> load(const QString& name);
    QString resolve(const QString& from, const QString& target);
    QString colourOf(const XmlNode* fill) const;
    QString schemeColour(const QString& name) const;
    QString solidFill(const XmlNode* parent) const;
    void readTheme(const Part& master);
    void readPlaceholders(const Part& part, PlaceholderDefaults& into);
    bool readSlide(const Part& slide, QJsonObject& out);
    // The slide of that name, loaded unless it is already, then read.
    bool readSlideAt(const QString& name, QJsonObject& out);
    // The slide of that name read whole on this reader's own state: a copy
    // of the presentation's reader, one for each worker, so the slides are
    // read side by side.
    SlideRead readAhead(const QString& name);
    bool readTree(const Part& slide, const XmlNode& tree, const GroupFrame& frame,
                  const PlaceholderDefaults& layout, QJsonArray& elements, int depth);
    bool readShape(const Part& slide, const XmlNode& sp, const GroupFrame& frame,
                   const PlaceholderDefaults& layout, QJsonArray& elements);
    bool readPicture(const Part& slide, const XmlNode& pic, const GroupFrame& frame,
                     QJsonArray& elements);
    bool pictureFor(const Part& part, const QString& relId, QString& picture, QString& name);
    QList<TextParagraph> readText(const Part& part, const XmlNode& body, bool bodyPlaceholder);
    QString notesOf(const Part& slide);
    QString transitionOf(const XmlNode& slide);
    std::optional<QRectF> boxOf(const XmlNode* spPr) const;

    SlideFrame m_frame;
    std::map<QString, std::shared_ptr<Part>> m_parts;
    std::map<QString, QString> m_themeColours;
    // The master's map of the names text and backgrounds use onto the
    // theme's colours: dark themes map the text ("tx1") onto a light one.
    std::map<QString, QString> m_colourMap = {{QStringLiteral("tx1"), QStringLiteral("dk1")},
                                              {QStringLiteral("bg1"), QStringLiteral("lt1")},
                                              {QStringLiteral("tx2"), QStringLiteral("dk2")},
                                              {QStringLiteral("bg2"), QStringLiteral("lt2")}};
    // The colour of text that names none, by the master's text styles.
    QString m_titleColour, m_bodyColour, m_otherColour;
    double m_titleSize = 44, m_bodySize = 28, m_otherSize = 18; // points
    int m_shapes = 0;
    // A worker's reader takes the parts its slides share from here, and
    // keeps only its own slides' parts.
    SharedParts* m_shared = nullptr;
};

QString partDirectory(const QString& name) {
    return QFileInfo(name).path();
}

// The part a relationship of the part from points to, or empty when the
// target climbs out of the file.
QString resolvedTarget(const QString& from, const QString& target) {
    const QString joined = target.startsWith(QLatin1Char('/'))
                               ? target.mid(1)
                               : partDirectory(from) + QLatin1Char('/') + target;
    const QString clean = QDir::cleanPath(joined);
    return isSafeMemberName(clean) ? clean : QString();
}

// A part and its relationships read from the archive: on any thread, since
// it touches nothing but the archive. Null with the fault in error.
std::shared_ptr<Part> readPart(BoundedZip& zip, const QString& name, QString& error) {
    auto part = std::make_shared<Part>();
    part->name = name;
    const auto parsed = [&](const QString& member, XmlNode& into) {
        QByteArray bytes;
        if (!zip.read(member, bytes, error))
            return false;
        XmlParse xml = parseXml(bytes, member);
        error = xml.error;
        into = std::move(xml.root);
        return error.isEmpty();
    };
    if (!parsed(name, part->root))
        return nullptr;
    const QString relsName =
        (partDirectory(name) == QLatin1String(".") ? QString() : partDirectory(name) + "/") +
        "_rels/" + QFileInfo(name).fileName() + ".rels";
    if (zip.contains(relsName)) {
        XmlNode rels;
        if (!parsed(relsName, rels))
            return nullptr;
        for (const XmlNode* rel : rels.childrenNamed(kRels, u"Relationship")) {
            Relationship r;
            r.type = rel->attr({}, u"Type").section(QLatin1Char('/'), -1);
            r.target = rel->attr({}, u"Target");
            r.external = rel->attr({}, u"TargetMode") == QLatin1String("External");
            part->rels.emplace(rel->attr({}, u"Id"), r);
        }
    }
    return part;
}

SlideParts readSlideParts(BoundedZip& zip, const QString& name) {
    SlideParts out;
    QString error;
    out.slide = readPart(zip, name, error);
    if (!out.slide)
        return out;
    for (const auto& [id, rel] : out.slide->rels)
        if (rel.type == QLatin1String("notesSlide")) {
            const QString notes = resolvedTarget(name, rel.target);
            if (!notes.isEmpty())
                out.notes = readPart(zip, notes, error);
            break;
        }
    return out;
}

std::shared_ptr<Part> PptxReader::load(const QString& name) {
    if (const auto known = m_parts.find(name); known != m_parts.end())
        return known->second;
    QString error;
    std::shared_ptr<Part> part =
        m_shared ? m_shared->get(m_zip, name, error) : readPart(m_zip, name, error);
    if (!part) {
        fail(error);
        return nullptr;
    }
    if (!m_shared)
        m_parts.emplace(name, part);
    return part;
}

QString PptxReader::resolve(const QString& from, const QString& target) {
    const QString clean = resolvedTarget(from, target);
    if (clean.isEmpty())
        fail(QCoreApplication::translate("Interchange", "The part %1 refers outside the file: %2")
                 .arg(from, target.left(200)));
    return clean;
}

QString PptxReader::colourOf(const XmlNode* fill) const {
    if (!fill)
        return {};
    if (const XmlNode* rgb = fill->child(kA, u"srgbClr"))
        return normalColour(rgb->attr({}, u"val"));
    if (const XmlNode* scheme = fill->child(kA, u"schemeClr"))
        return schemeColour(scheme->attr({}, u"val"));
    if (const XmlNode* sys = fill->child(kA, u"sysClr"))
        return normalColour(sys->attr({}, u"lastClr"));
    return {};
}

QString PptxReader::schemeColour(const QString& name) const {
    const auto mapped = m_colourMap.find(name);
    const auto found = m_themeColours.find(mapped == m_colourMap.end() ? name : mapped->second);
    return found == m_themeColours.end() ? QString() : found->second;
}

QString PptxReader::solidFill(const XmlNode* parent) const {
    return parent ? colourOf(parent->child(kA, u"solidFill")) : QString();
}

void PptxReader::readTheme(const Part& master) {
    for (const auto& [id, rel] : master.rels) {
        if (rel.type != QLatin1String("theme"))
            continue;
        const std::shared_ptr<Part> theme = load(resolve(master.name, rel.target));
        if (!theme)
            return;
        if (const XmlNode* scheme = theme->root.find(kA, u"clrScheme"))
            for (const XmlNode& c : scheme->children)
                if (!c.isText())
                    m_themeColours[c.name] = colourOf(&c);
    }
    if (const XmlNode* map = master.root.child(kP, u"clrMap"))
        for (const XmlAttribute& a : map->attributes)
            if (a.ns.isEmpty())
                m_colourMap[a.name] = a.value;
    const XmlNode* styles = master.root.child(kP, u"txStyles");
    const auto defaults = [&](QStringView name) {
        const XmlNode* style = styles ? styles->child(kP, name) : nullptr;
        const XmlNode* lvl = style ? style->child(kA, u"lvl1pPr") : nullptr;
        return lvl ? lvl->child(kA, u"defRPr") : nullptr;
    };
    const auto sizeOf = [&](QStringView name, double fallback) {
        const XmlNode* def = defaults(name);
        bool ok = false;
        const double sz = def ? def->attr({}, u"sz").toDouble(&ok) : 0;
        return ok && sz > 0 ? sz / 100 : fallback;
    };
    m_titleSize = sizeOf(u"titleStyle", m_titleSize);
    m_bodySize = sizeOf(u"bodyStyle", m_bodySize);
    m_otherSize = sizeOf(u"otherStyle", m_otherSize);
    const QString text = schemeColour(QStringLiteral("tx1"));
    const auto colourOfStyle = [&](QStringView name) {
        const QString colour = solidFill(defaults(name));
        return colour.isEmpty() ? text : colour;
    };
    m_titleColour = colourOfStyle(u"titleStyle");
    m_bodyColour = colourOfStyle(u"bodyStyle");
    m_otherColour = colourOfStyle(u"otherStyle");
}

std::optional<QRectF> PptxReader::boxOf(const XmlNode* spPr) const {
    const XmlNode* xfrm = spPr ? spPr->child(kA, u"xfrm") : nullptr;
    const XmlNode* off = xfrm ? xfrm->child(kA, u"off") : nullptr;
    const XmlNode* ext = xfrm ? xfrm->child(kA, u"ext") : nullptr;
    if (!off || !ext)
        return std::nullopt;
    return QRectF(off->attr({}, u"x").toDouble(), off->attr({}, u"y").toDouble(),
                  ext->attr({}, u"cx").toDouble(), ext->attr({}, u"cy").toDouble());
}

QString placeholderType(const XmlNode& shape) {
    const XmlNode* nv = nullptr;
    for (const XmlNode& c : shape.children)
        if (c.name.startsWith(QLatin1String("nv")))
            nv = &c;
    const XmlNode* nvPr = nv ? nv->child(kP, u"nvPr") : nullptr;
    const XmlNode* ph = nvPr ? nvPr->child(kP, u"ph") : nullptr;
    if (!ph)
        return {};
    const QString type = ph->attr({}, u"type");
    return (type.isEmpty() ? QStringLiteral("body") : type) + QLatin1Char('|') +
           ph->attr({}, u"idx");
}

void PptxReader::readPlaceholders(const Part& part, PlaceholderDefaults& into) {
    const XmlNode* tree = part.root.find(kP, u"spTree");
    if (!tree)
        return;
    for (const XmlNode& sp : tree->children) {
        const QString ph = placeholderType(sp);
        const std::optional<QRectF> box = boxOf(sp.child(kP, u"spPr"));
        if (ph.isEmpty() || !box)
            continue;
        const QString type = ph.section(QLatin1Char('|'), 0, 0);
        const QString idx = ph.section(QLatin1Char('|'), 1);
        into.boxByKey.emplace(QStringLiteral("type:") + type, *box);
        if (!idx.isEmpty())
            into.boxByKey.emplace(QStringLiteral("idx:") + idx, *box);
    }
}

// A line break inside a paragraph starts a new paragraph of the same kind,
// since the Deck's plain text joins paragraphs with "\n"; inside a list
// item it becomes a space, so the item keeps one bullet.
QList<TextParagraph> splitAtBreaks(const QList<TextParagraph>& paragraphs) {
    QList<TextParagraph> out;
    for (const TextParagraph& p : paragraphs) {
        if (out.size() >= ImportLimits::kMaxParagraphs)
            break;
        TextParagraph current = p;
        current.runs.clear();
        for (TextRun run : p.runs) {
            if (!p.list.isEmpty())
                run.text.replace(QLatin1Char('\n'), QLatin1Char(' '));
            const QStringList pieces = run.text.split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < pieces.size(); ++i) {
                if (i > 0) {
                    out.append(current);
                    current.runs.clear();
                }
                run.text = pieces.at(i);
                if (!run.text.isEmpty())
                    current.runs.append(run);
            }
        }
        out.append(current);
    }
    return out;
}

QList<TextParagraph> PptxReader::readText(const Part& part, const XmlNode& body,
                                          bool bodyPlaceholder) {
    QList<TextParagraph> out;
    for (const XmlNode* p : body.childrenNamed(kA, u"p")) {
        if (out.size() >= ImportLimits::kMaxParagraphs)
            break;
        TextParagraph paragraph;
        const XmlNode* pPr = p->child(kA, u"pPr");
        if (pPr) {
            static const std::map<QString, QString> aligns = {
                {QStringLiteral("l"), QStringLiteral("left")},
                {QStringLiteral("ctr"), QStringLiteral("center")},
                {QStringLiteral("r"), QStringLiteral("right")},
                {QStringLiteral("just"), QStringLiteral("justify")}};
            if (const auto a = aligns.find(pPr->attr({}, u"algn")); a != aligns.end())
                paragraph.align = a->second;
            paragraph.level = qBound(0, pPr->attr({}, u"lvl").toInt(), 4);
            if (const XmlNode* spacing = pPr->child(kA, u"lnSpc"))
                if (const XmlNode* pct = spacing->child(kA, u"spcPct"))
                    paragraph.lineSpacing =
                        qBound(0.5, pct->attr({}, u"val").toDouble() / 100000, 5.0);
        }
        if (pPr && pPr->child(kA, u"buAutoNum"))
            paragraph.list = QStringLiteral("number");
        else if (pPr && pPr->child(kA, u"buChar"))
            paragraph.list = QStringLiteral("bullet");
        else if (bodyPlaceholder && !(pPr && pPr->child(kA, u"buNone")))
            paragraph.list = QStringLiteral("bullet");
        for (const XmlNode& r : p->children) {
            TextRun run;
            if (r.is(kA, u"br")) {
                run.text = QStringLiteral("\n");
            } else if (r.is(kA, u"r") || r.is(kA, u"fld")) {
                const XmlNode* t = r.child(kA, u"t");
                run.text = t ? t->allText() : QString();
            } else {
                continue;
            }
            if (const XmlNode* rPr = r.child(kA, u"rPr")) {
                const auto flag = [&](QStringView name) {
                    const QString v = rPr->attr({}, name);
                    return v == QLatin1String("1") || v == QLatin1String("true");
                };
                run.bold = flag(u"b");
                run.italic = flag(u"i");
                const QString u = rPr->attr({}, u"u");
                run.underline = !u.isEmpty() && u != QLatin1String("none");
                const QString strike = rPr->attr({}, u"strike");
                run.strike = !strike.isEmpty() && strike != QLatin1String("noStrike");
                const double sz = rPr->attr({}, u"sz").toDouble();
                if (sz >= 100 && sz <= 400000)
                    run.size = m_frame.fontSize(sz / 100 * kEmuPerPoint);
                run.color = solidFill(rPr);
                if (const XmlNode* latin = rPr->child(kA, u"latin")) {
                    const QString face = latin->attr({}, u"typeface");
                    if (!face.startsWith(QLatin1Char('+')))
                        run.font = face.left(200);
                }
                if (const XmlNode* click = rPr->child(kA, u"hlinkClick")) {
                    const auto rel = part.rels.find(click->attr(kR, u"id"));
                    if (rel != part.rels.end() && rel->second.external)
                        run.link = safeLink(rel->second.target);
                }
            }
            paragraph.runs.append(run);
        }
        out.append(paragraph);
    }
    // A box whose only paragraph is empty holds no text at all.
    if (out.size() == 1 && out.first().runs.isEmpty())
        out.clear();
    return splitAtBreaks(out);
}

bool PptxReader::pictureFor(const Part& part, const QString& relId, QString& picture,
                            QString& name) {
    const auto rel = part.rels.find(relId);
    if (rel == part.rels.end() || rel->second.external)
        return true; // a linked picture is not in the file: a placeholder
    name = resolve(part.name, rel->second.target);
    return !name.isEmpty() && pictureOf(name, picture);
}

// The clockwise turn, in degrees, of the shape whose properties are spPr.
double rotationOf(const XmlNode* spPr) {
    const XmlNode* xfrm = spPr ? spPr->child(kA, u"xfrm") : nullptr;
    const double rotation = xfrm ? xfrm->attr({}, u"rot").toDouble() / 60000 : 0;
    return std::isfinite(rotation) ? rotation : 0;
}

bool PptxReader::readPicture(const Part& slide, const XmlNode& pic, const GroupFrame& frame,
                             QJsonArray& elements) {
    const XmlNode* nvPr = pic.find(kP, u"nvPr");
    if (nvPr && (nvPr->find(kA, u"videoFile") || nvPr->find(kA, u"quickTimeFile"))) {
        count(ImportLeftOut::kVideo);
        return true;
    }
    if (nvPr && (nvPr->find(kA, u"audioFile") || nvPr->find(kA, u"wavAudioFile"))) {
        count(ImportLeftOut::kAudio);
        return true;
    }
    const std::optional<QRectF> box = boxOf(pic.child(kP, u"spPr"));
    const XmlNode* blip = pic.find(kA, u"blip");
    if (!box || !blip)
        return true;
    QString picture, name;
    if (!pictureFor(slide, blip->attr(kR, u"embed"), picture, name))
        return false;
    const QRectF where = m_frame.map(frame.map(*box));
    QJsonObject element;
    if (picture.isEmpty()) {
        count(ImportLeftOut::kPicture);
        element = picturePlaceholder(where, QFileInfo(name).fileName());
    } else {
        element = pictureElement(where, picture);
    }
    // A turned picture keeps its turn beside it, as a shape does.
    if (const double rotation = rotationOf(pic.child(kP, u"spPr")); rotation != 0)
        element.insert(QStringLiteral("rotation"), rotation);
    elements.append(element);
    return true;
}

bool PptxReader::readShape(const Part& slide, const XmlNode& sp, const GroupFrame& frame,
                           const PlaceholderDefaults& layout, QJsonArray& elements) {
    const XmlNode* spPr = sp.child(kP, u"spPr");
    const QString ph = placeholderType(sp);
    const QString phType = ph.section(QLatin1Char('|'), 0, 0);
    std::optional<QRectF> box = boxOf(spPr);
    if (!box && !ph.isEmpty()) {
        const QString idx = ph.section(QLatin1Char('|'), 1);
        auto found = layout.boxByKey.find(QStringLiteral("idx:") + idx);
        if (idx.isEmpty() || found == layout.boxByKey.end())
            found = layout.boxByKey.find(QStringLiteral("type:") + phType);
        if (found != layout.boxByKey.end())
            box = found->second;
    }
    if (!box)
        return true;
    const QRectF where = m_frame.map(frame.map(*box));
    const XmlNode* geometry = spPr ? spPr->child(kA, u"prstGeom") : nullptr;
    const QString preset = geometry ? geometry->attr({}, u"prst") : QString();
    const QString fill = solidFill(spPr);
    const QString line = solidFill(spPr ? spPr->child(kA, u"ln") : nullptr);
    const double rotation = rotationOf(spPr);

    QJsonObject shape;
    if (preset == QLatin1String("rect") || preset == QLatin1String("roundRect"))
        shape = shapeElement(QStringLiteral("rect"), where, fill, line);
    else if (preset == QLatin1String("ellipse"))
        shape = shapeElement(QStringLiteral("ellipse"), where, fill, line);
    else if (preset == QLatin1String("line") || preset == QLatin1String("straightConnector1")) {
        const XmlNode* ln = spPr ? spPr->child(kA, u"ln") : nullptr;
        const QRectF bar = lineBar(where, m_frame.length(ln && ln->hasAttr({}, u"w")
                                                             ? ln->attr({}, u"w").toDouble()
                                                             : kEmuPerPoint));
        shape = shapeElement(QStringLiteral("line"), bar, line.isEmpty() ? fill : line, line);
    } else if (!preset.isEmpty() || spPr->child(kA, u"custGeom")) {
        // A geometry we have no kind for still shows where it was.
        if (!fill.isEmpty() || !line.isEmpty())
            count(ImportLeftOut::kShape);
    }
    // A text box or placeholder has no fill of its own; a shape drawn
    // without one draws nothing.
    if (!shape.isEmpty() && (!fill.isEmpty() || !line.isEmpty()) &&
        !(preset == QLatin1String("rect") && fill.isEmpty() && line.isEmpty())) {
        if (rotation != 0)
            shape.insert(QStringLiteral("rotation"), rotation);
        elements.append(shape);
    }
    if (const XmlNode* body = sp.child(kP, u"txBody")) {
        const bool bodyPlaceholder =
            phType == QLatin1String("body") || phType == QLatin1String("obj");
        QList<TextParagraph> text = readText(slide, *body, bodyPlaceholder);
        if (!text.isEmpty()) {
            const bool title =
                phType == QLatin1String("title") || phType == QLatin1String("ctrTitle");
            // Text that names no colour has the master's; black is the Deck's own.
            const QString colour = title             ? m_titleColour
                                   : bodyPlaceholder ? m_bodyColour
                                                     : m_otherColour;
            if (!colour.isEmpty() && colour != QLatin1String("#000000"))
                for (TextParagraph& p : text)
                    for (TextRun& run : p.runs)
                        if (run.color.isEmpty())
                            run.color = colour;
            const double points = title ? m_titleSize : bodyPlaceholder ? m_bodySize : m_otherSize;
            QJsonObject element = textElement(where, text, m_frame.fontSize(points * kEmuPerPoint));
            if (rotation != 0)
                element.insert(QStringLiteral("rotation"), rotation);
            elements.append(element);
        }
    }
    return true;
}

bool PptxReader::readTree(const Part& slide, const XmlNode& tree, const GroupFrame& frame,
                          const PlaceholderDefaults& layout, QJsonArray& elements, int depth) {
    for (const XmlNode& node : tree.children) {
        if (node.isText())
            continue;
        if (++m_shapes > ImportLimits::kMaxShapesPerSlide)
            return fail(
                QCoreApplication::translate("Interchange", "A slide holds more than %1 shapes.")
                    .arg(ImportLimits::kMaxShapesPerSlide));
        if (node.is(kP, u"sp") || node.is(kP, u"cxnSp")) {
            if (!readShape(slide, node, frame, layout, elements))
                return false;
        } else if (node.is(kP, u"pic")) {
            if (!readPicture(slide, node, frame, elements))
                return false;
        } else if (node.is(kP, u"grpSp")) {
            // A group's children are placed in its own coordinates: chOff and
            // chExt map onto off and ext.
            const XmlNode* xfrm = node.child(kP, u"grpSpPr");
            xfrm = xfrm ? xfrm->child(kA, u"xfrm") : nullptr;
            GroupFrame inner = frame;
            if (xfrm) {
                const auto pt = [&](QStringView name, QStringView a, QStringView b) {
                    const XmlNode* n = xfrm->child(kA, name);
                    return n ? QPointF(n->attr({}, a).toDouble(), n->attr({}, b).toDouble())
                             : QPointF();
                };
                const QPointF off = pt(u"off", u"x", u"y"), ext = pt(u"ext", u"cx", u"cy");
                const QPointF chOff = pt(u"chOff", u"x", u"y"), chExt = pt(u"chExt", u"cx", u"cy");
                GroupFrame local;
                local.sx = chExt.x() > 0 ? ext.x() / chExt.x() : 1;
                local.sy = chExt.y() > 0 ? ext.y() / chExt.y() : 1;
                local.dx = off.x() - chOff.x() * local.sx;
                local.dy = off.y() - chOff.y() * local.sy;
                inner = {frame.sx * local.sx, frame.sy * local.sy, frame.sx * local.dx + frame.dx,
                         frame.sy * local.dy + frame.dy};
            }
            if (depth >= 32)
                return fail(QCoreApplication::translate("Interchange",
                                                        "A slide nests its groups too deeply."));
            if (!readTree(slide, node, inner, layout, elements, depth + 1))
                return false;
        } else if (node.is(kP, u"graphicFrame")) {
            const XmlNode* data = node.find(kA, u"graphicData");
            const QString uri = data ? data->attr({}, u"uri") : QString();
            if (uri.endsWith(QLatin1String("/chart")) || uri.contains(QLatin1String("chartex")))
                count(ImportLeftOut::kChart);
            else if (uri.endsWith(QLatin1String("/table")))
                count(ImportLeftOut::kTable);
            else if (uri.endsWith(QLatin1String("/diagram")))
                count(ImportLeftOut::kDiagram);
            else
                count(ImportLeftOut::kObject);
        } else if (node.is(kMc, u"AlternateContent")) {
            // Content for newer readers comes with a fallback for older ones:
            // the fallback is what we can read.
            const XmlNode* fallback = node.child(kMc, u"Fallback");
            if (!fallback)
                count(ImportLeftOut::kObject);
            else if (depth >= 32)
                return fail(QCoreApplication::translate("Interchange",
                                                        "A slide nests its groups too deeply."));
            else if (!readTree(slide, *fallback, frame, layout, elements, depth + 1))
                return false;
        } else if (node.is(kP, u"contentPart")) {
            count(ImportLeftOut::kObject);
        }
    }
    return true;
}

QString PptxReader::transitionOf(const XmlNode& slide) {
    const XmlNode* transition = slide.child(kP, u"transition");
    if (!transition) {
        // Newer effects come wrapped, with a plainer one as the fallback.
        if (const XmlNode* alt = slide.child(kMc, u"AlternateContent"))
            for (const XmlNode& branch : alt->children)
                if (const XmlNode* t = branch.child(kP, u"transition"))
                    transition = t;
    }
    if (!transition)
        return QStringLiteral("None");
    for (const XmlNode& effect : transition->children) {
        if (effect.isText() || effect.ns != kP)
            continue;
        if (effect.name == QLatin1String("fade"))
            return QStringLiteral("Fade");
        if (effect.name == QLatin1String("push") || effect.name == QLatin1String("cover"))
            return QStringLiteral("Push");
        if (effect.name == QLatin1String("wipe"))
            return QStringLiteral("Wipe");
        if (effect.name != QLatin1String("sndAc") && effect.name != QLatin1String("extLst")) {
            count(ImportLeftOut::kTransition);
            break;
        }
    }
    return QStringLiteral("None");
}

QString PptxReader::notesOf(const Part& slide) {
    for (const auto& [id, rel] : slide.rels) {
        if (rel.type != QLatin1String("notesSlide"))
            continue;
        const std::shared_ptr<Part> notes = load(resolve(slide.name, rel.target));
        if (!notes)
            return {};
        const XmlNode* tree = notes->root.find(kP, u"spTree");
        if (!tree)
            return {};
        for (const XmlNode& sp : tree->children) {
            if (!placeholderType(sp).startsWith(QLatin1String("body|")))
                continue;
            const XmlNode* body = sp.child(kP, u"txBody");
            const QString text = body ? plainText(readText(*notes, *body, false)) : QString();
            m_parts.erase(notes->name);
            return text;
        }
    }
    return {};
}

bool PptxReader::readSlide(const Part& slide, QJsonObject& out) {
    const XmlNode* cSld = slide.root.child(kP, u"cSld");
    if (!cSld)
        return fail(QCoreApplication::translate("Interchange", "The slide %1 has no content.")
                        .arg(slide.name));
    // A slide without a background of its own shows its layout's, or else
    // its master's; placeholders without a place take theirs likewise.
    PlaceholderDefaults layout;
    std::vector<std::shared_ptr<Part>> inherited; // layout, then master
    for (const auto& [id, rel] : slide.rels) {
        if (rel.type != QLatin1String("slideLayout"))
            continue;
        const std::shared_ptr<Part> layoutPart = load(resolve(slide.name, rel.target));
        if (!layoutPart)
            return false;
        readPlaceholders(*layoutPart, layout);
        inherited.push_back(layoutPart);
        for (const auto& [lid, lrel] : layoutPart->rels)
            if (lrel.type == QLatin1String("slideMaster")) {
                const std::shared_ptr<Part> master = load(resolve(layoutPart->name, lrel.target));
                if (!master)
                    return false;
                readPlaceholders(*master, layout);
                inherited.push_back(master);
            }
        break;
    }
    const Part* owner = &slide;
    const XmlNode* bg = cSld->child(kP, u"bg");
    for (const std::shared_ptr<Part>& part : inherited) {
        if (bg)
            break;
        const XmlNode* theirs = part->root.child(kP, u"cSld");
        bg = theirs ? theirs->child(kP, u"bg") : nullptr;
        owner = part.get();
    }
    QJsonArray elements;
    QString background = QStringLiteral("#ffffff");
    if (const XmlNode* bgPr = bg ? bg->child(kP, u"bgPr") : nullptr) {
        if (const QString colour = solidFill(bgPr); !colour.isEmpty())
            background = colour;
        const XmlNode* blipFill = bgPr->child(kA, u"blipFill");
        if (const XmlNode* blip = blipFill ? blipFill->child(kA, u"blip") : nullptr) {
            QString picture, name;
            if (!pictureFor(*owner, blip->attr(kR, u"embed"), picture, name))
                return false;
            if (!picture.isEmpty()) {
                QJsonObject element = pictureElement(
                    QRectF(m_frame.dx, m_frame.dy, 960 - 2 * m_frame.dx, 540 - 2 * m_frame.dy),
                    picture);
                element.insert(QStringLiteral("background"), true);
                elements.append(element);
            } else {
                count(ImportLeftOut::kPicture);
            }
        }
    } else if (const XmlNode* bgRef = bg ? bg->child(kP, u"bgRef") : nullptr) {
        if (const QString colour = colourOf(bgRef); !colour.isEmpty())
            background = colour;
    }
    m_shapes = 0;
    if (const XmlNode* tree = cSld->child(kP, u"spTree"))
        if (!readTree(slide, *tree, GroupFrame(), layout, elements, 0))
            return false;
    if (slide.root.child(kP, u"timing"))
        count(ImportLeftOut::kAnimation);
    out = QJsonObject{{QStringLiteral("bg"), background},
                      {QStringLiteral("elements"), elements},
                      {QStringLiteral("transition"), transitionOf(slide.root)}};
    const QString notes = notesOf(slide);
    if (!notes.isEmpty())
        out.insert(QStringLiteral("notes"), notes);
    return m_error.isEmpty();
}

bool PptxReader::readSlideAt(const QString& name, QJsonObject& out) {
    const std::shared_ptr<Part> slide = load(name);
    return slide && readSlide(*slide, out);
}

SlideRead PptxReader::readAhead(const QString& name) {
    SlideRead out;
    out.parts = readSlideParts(m_zip, name);
    for (const std::shared_ptr<Part>& part : {out.parts.slide, out.parts.notes})
        if (part)
            m_parts.emplace(part->name, part);
    const qsizetype known = keptPictures().size();
    QJsonObject slide;
    readSlideAt(name, slide);
    // Slides are read once; layouts and masters stay for the next.
    for (const std::shared_ptr<Part>& part : {out.parts.slide, out.parts.notes})
        if (part)
            m_parts.erase(part->name);
    out.reading = takeSlide(slide, known);
    return out;
}

ImportResult PptxReader::run() {
    const std::shared_ptr<Part> root = load(QStringLiteral("[Content_Types].xml"));
    QString presentationName;
    if (root) {
        XmlNode rels;
        if (readXml(QStringLiteral("_rels/.rels"), rels))
            for (const XmlNode* rel : rels.childrenNamed(kRels, u"Relationship")) {
                const QString type = rel->attr({}, u"Type").section(QLatin1Char('/'), -1);
                const QString target = rel->attr({}, u"Target");
                if (type == QLatin1String("officeDocument"))
                    presentationName = resolve(QStringLiteral("x"), target);
                else if (type == QLatin1String("core-properties")) {
                    const std::shared_ptr<Part> core = load(resolve(QStringLiteral("x"), target));
                    takeTitle(core ? core->root.child(kDublinCore, u"title") : nullptr);
                }
            }
    }
    const std::shared_ptr<Part> presentation =
        m_error.isEmpty() && !presentationName.isEmpty() ? load(presentationName) : nullptr;
    if (m_error.isEmpty() && (!presentation || !presentation->root.is(kP, u"presentation")))
        fail(QCoreApplication::translate(
            "Interchange", "The file is not a PowerPoint presentation (it may be another "
                           "Office document)."));
    QJsonArray slides;
    if (m_error.isEmpty()) {
        const XmlNode* size = presentation->root.child(kP, u"sldSz");
        const double cx = size ? size->attr({}, u"cx").toDouble() : 12192000;
        const double cy = size ? size->attr({}, u"cy").toDouble() : 6858000;
        m_frame = SlideFrame::fitting(cx, cy);
        for (const auto& [id, rel] : presentation->rels)
            if (rel.type == QLatin1String("slideMaster")) {
                if (const std::shared_ptr<Part> master =
                        load(resolve(presentation->name, rel.target)))
                    readTheme(*master);
                break;
            }
        const XmlNode* list = presentation->root.child(kP, u"sldIdLst");
        const std::vector<const XmlNode*> ids =
            list ? list->childrenNamed(kP, u"sldId") : std::vector<const XmlNode*>();
        checkSlideCount(qsizetype(ids.size()));
        QStringList slideNames;
        for (const XmlNode* id : ids) {
            if (!m_error.isEmpty())
                break;
            const auto rel = presentation->rels.find(id->attr(kR, u"id"));
            if (rel == presentation->rels.end()) {
                fail(QCoreApplication::translate(
                    "Interchange", "The presentation lists a slide it does not hold."));
                break;
            }
            slideNames << resolve(presentation->name, rel->second.target);
        }
        // Each worker reads its slides with a reader of its own, a copy of
        // this one now that the presentation, its master and theme are read;
        // this thread takes the slides in order.
        SharedParts shared;
        std::vector<std::unique_ptr<PptxReader>> readers;
        const int workers = ReadAhead<SlideRead>::workers();
        for (int k = 0; k < workers; ++k) {
            readers.push_back(std::make_unique<PptxReader>(*this));
            readers.back()->m_shared = &shared;
        }
        ReadAhead<SlideRead> ahead(slideNames.size(), workers, [&](qsizetype i, int worker) {
            return readers[size_t(worker)]->readAhead(slideNames.at(i));
        });
        for (qsizetype i = 0; i < slideNames.size() && m_error.isEmpty(); ++i) {
            SlideRead read = ahead.take(i);
            addSlide(read.reading, slides);
            ahead.release(i, std::move(read));
        }
    }
    return finished(slides);
}

} // namespace

ImportResult readPptx(BoundedZip& zip) {
    return PptxReader(zip).run();
}
