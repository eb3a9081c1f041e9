// The Deck as a PowerPoint presentation: one slide unit is 12700 EMU (a
// point), so the 960 x 540 slide is the common wide page. Every part a
// reader expects is written: a master, one blank layout, a theme, and a
// notes master for the notes.
#include "interchange/archivewriter.h"
#include "interchange/decktext.h"
#include "interchange/embeddedpictures.h"
#include "interchange/presentationexport.h"
#include "interchange/xmlnamespaces.h"

#include <QDateTime>
#include <QJsonArray>
#include <QMap>
#include <QXmlStreamWriter>
#include <QtConcurrent/QtConcurrentMap>
#include <cmath>
#include <numeric>

namespace {

using namespace Ooxml;

const QString kTypes =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
const QString kRelType =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
const QString kMain =
    QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.");

constexpr qint64 kEmu = 12700;

QString emu(double units) {
    if (!std::isfinite(units))
        return QStringLiteral("0");
    return QString::number(qint64(std::llround(qBound(-1e7, units, 1e7) * kEmu)));
}

QString hex(const QString& colour) {
    return normalColour(colour).mid(1).toUpper();
}

// One part's relationships, numbered as they are added.
class Relations {
public:
    QString add(const QString& type, const QString& target, bool external = false) {
        const QString id = QStringLiteral("rId%1").arg(m_items.size() + 1);
        m_items.append({id, type, target, external});
        return id;
    }
    QByteArray xml() const {
        QByteArray out;
        QXmlStreamWriter w(&out);
        w.writeStartDocument(QStringLiteral("1.0"), true);
        w.writeDefaultNamespace(kRels);
        w.writeStartElement(kRels, QStringLiteral("Relationships"));
        for (const Item& i : m_items) {
            w.writeEmptyElement(kRels, QStringLiteral("Relationship"));
            w.writeAttribute(QStringLiteral("Id"), i.id);
            w.writeAttribute(QStringLiteral("Type"),
                             i.type.startsWith(QLatin1String("http")) ? i.type : kRelType + i.type);
            w.writeAttribute(QStringLiteral("Target"), i.target);
            if (i.external)
                w.writeAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
        }
        w.writeEndElement();
        w.writeEndDocument();
        return out;
    }

private:
    struct Item {
        QString id, type, target;
        bool external;
    };
    QList<Item> m_items;
};

void startPart(QXmlStreamWriter& w, const QString& name) {
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeNamespace(kA, QStringLiteral("a"));
    w.writeNamespace(kR, QStringLiteral("r"));
    w.writeNamespace(kP, QStringLiteral("p"));
    w.writeStartElement(kP, name);
}

void solidFill(QXmlStreamWriter& w, const QString& colour) {
    w.writeStartElement(kA, QStringLiteral("solidFill"));
    w.writeEmptyElement(kA, QStringLiteral("srgbClr"));
    w.writeAttribute(QStringLiteral("val"), hex(colour));
    w.writeEndElement();
}

// rotation: clockwise degrees about the box's centre, as the Deck keeps it.
void transform(QXmlStreamWriter& w, double x, double y, double cx, double cy, double rotation = 0) {
    w.writeStartElement(kA, QStringLiteral("xfrm"));
    // In 60,000ths of a degree, from 0 up to a whole turn.
    const qint64 rot =
        std::isfinite(rotation)
            ? qint64(std::round(std::fmod(std::fmod(rotation, 360.0) + 360.0, 360.0) * 60000)) %
                  21600000
            : 0;
    if (rot != 0)
        w.writeAttribute(QStringLiteral("rot"), QString::number(rot));
    w.writeEmptyElement(kA, QStringLiteral("off"));
    w.writeAttribute(QStringLiteral("x"), emu(x));
    w.writeAttribute(QStringLiteral("y"), emu(y));
    w.writeEmptyElement(kA, QStringLiteral("ext"));
    w.writeAttribute(QStringLiteral("cx"), emu(qMax(cx, 0.0)));
    w.writeAttribute(QStringLiteral("cy"), emu(qMax(cy, 0.0)));
    w.writeEndElement();
}

void preset(QXmlStreamWriter& w, const QString& name) {
    w.writeStartElement(kA, QStringLiteral("prstGeom"));
    w.writeAttribute(QStringLiteral("prst"), name);
    w.writeEmptyElement(kA, QStringLiteral("avLst"));
    w.writeEndElement();
}

// The shape tree's own first members, which every tree starts with.
void startTree(QXmlStreamWriter& w) {
    w.writeStartElement(kP, QStringLiteral("spTree"));
    w.writeStartElement(kP, QStringLiteral("nvGrpSpPr"));
    w.writeEmptyElement(kP, QStringLiteral("cNvPr"));
    w.writeAttribute(QStringLiteral("id"), QStringLiteral("1"));
    w.writeAttribute(QStringLiteral("name"), QString());
    w.writeEmptyElement(kP, QStringLiteral("cNvGrpSpPr"));
    w.writeEmptyElement(kP, QStringLiteral("nvPr"));
    w.writeEndElement();
    w.writeStartElement(kP, QStringLiteral("grpSpPr"));
    w.writeStartElement(kA, QStringLiteral("xfrm"));
    for (const auto& [name, a, b] :
         {std::tuple("off", "x", "y"), std::tuple("ext", "cx", "cy"), std::tuple("chOff", "x", "y"),
          std::tuple("chExt", "cx", "cy")}) {
        w.writeEmptyElement(kA, QLatin1String(name));
        w.writeAttribute(QLatin1String(a), QStringLiteral("0"));
        w.writeAttribute(QLatin1String(b), QStringLiteral("0"));
    }
    w.writeEndElement();
    w.writeEndElement();
}

// A part's common slide data holding nothing but the tree's own first members.
void emptyShapeTree(QXmlStreamWriter& w, const QString& name = {}) {
    w.writeStartElement(kP, QStringLiteral("cSld"));
    if (!name.isEmpty())
        w.writeAttribute(QStringLiteral("name"), name);
    startTree(w);
    w.writeEndElement(); // spTree
    w.writeEndElement(); // cSld
}

// Colours mapped exactly as the master maps them.
void masterColourMapping(QXmlStreamWriter& w) {
    w.writeStartElement(kP, QStringLiteral("clrMapOvr"));
    w.writeEmptyElement(kA, QStringLiteral("masterClrMapping"));
    w.writeEndElement();
}

void nonVisual(QXmlStreamWriter& w, const QString& kind, int id, const QString& name,
               const QString& props, bool textBox = false) {
    w.writeStartElement(kP, kind);
    w.writeEmptyElement(kP, QStringLiteral("cNvPr"));
    w.writeAttribute(QStringLiteral("id"), QString::number(id));
    w.writeAttribute(QStringLiteral("name"), name);
    w.writeEmptyElement(kP, props);
    if (textBox)
        w.writeAttribute(QStringLiteral("txBox"), QStringLiteral("1"));
    w.writeEmptyElement(kP, QStringLiteral("nvPr"));
    w.writeEndElement();
}

class PptxWriter {
public:
    PptxWriter(const QJsonObject& deck, const ExportInfo& info) : m_deck(deck), m_info(info) {}
    ExportResult write(const QString& path);

private:
    // The parts of one slide: its XML, its relationships and its notes'.
    struct SlideParts {
        QByteArray slide, rels, notes, notesRels;
    };
    // What writes a slide needs of the pictures, found before the slides are
    // written side by side: each picture element's media part by its index
    // among the slide's elements, none for a picture left out.
    void embedPictures(const QJsonArray& slides);
    SlideParts slideParts(const QJsonArray& slides, qsizetype index) const;
    QByteArray slide(const QJsonObject& slide, qsizetype index, Relations& rels) const;
    QByteArray notes(const QString& text) const;
    // pointsPerSize: the page's points for a point of the runs' sizes.
    void textBody(QXmlStreamWriter& w, const QList<TextParagraph>& paragraphs, Relations& rels,
                  double pointsPerSize) const;
    void element(QXmlStreamWriter& w, const QJsonObject& e, int id, const QString& media,
                 Relations& rels) const;

    const QJsonObject& m_deck;
    const ExportInfo& m_info;
    EmbeddedPictures m_pictures;
    QList<QHash<qsizetype, QString>> m_media; // by slide, then element
    int m_picturesLeftOut = 0;
};

void PptxWriter::textBody(QXmlStreamWriter& w, const QList<TextParagraph>& paragraphs,
                          Relations& rels, double pointsPerSize) const {
    w.writeStartElement(kP, QStringLiteral("txBody"));
    w.writeEmptyElement(kA, QStringLiteral("bodyPr"));
    w.writeAttribute(QStringLiteral("wrap"), QStringLiteral("square"));
    w.writeEmptyElement(kA, QStringLiteral("lstStyle"));
    static const QMap<QString, QString> aligns = {
        {QStringLiteral("left"), QStringLiteral("l")},
        {QStringLiteral("center"), QStringLiteral("ctr")},
        {QStringLiteral("right"), QStringLiteral("r")},
        {QStringLiteral("justify"), QStringLiteral("just")}};
    for (const TextParagraph& p : paragraphs) {
        w.writeStartElement(kA, QStringLiteral("p"));
        w.writeStartElement(kA, QStringLiteral("pPr"));
        if (aligns.contains(p.align))
            w.writeAttribute(QStringLiteral("algn"), aligns.value(p.align));
        if (!p.list.isEmpty()) {
            w.writeAttribute(QStringLiteral("lvl"), QString::number(p.level));
            // A hanging indent that grows with the level.
            w.writeAttribute(QStringLiteral("marL"), emu(28.5 * (p.level + 1)));
            w.writeAttribute(QStringLiteral("indent"), emu(-28.5));
        }
        if (p.lineSpacing > 0) {
            w.writeStartElement(kA, QStringLiteral("lnSpc"));
            w.writeEmptyElement(kA, QStringLiteral("spcPct"));
            w.writeAttribute(QStringLiteral("val"),
                             QString::number(qRound(qBound(0.5, p.lineSpacing, 5.0) * 100000)));
            w.writeEndElement();
        }
        if (p.list == QLatin1String("number")) {
            w.writeEmptyElement(kA, QStringLiteral("buAutoNum"));
            w.writeAttribute(QStringLiteral("type"), QStringLiteral("arabicPeriod"));
        } else if (p.list == QLatin1String("bullet")) {
            w.writeEmptyElement(kA, QStringLiteral("buChar"));
            w.writeAttribute(QStringLiteral("char"), QStringLiteral("\u2022"));
        } else {
            w.writeEmptyElement(kA, QStringLiteral("buNone"));
        }
        w.writeEndElement();
        for (const TextRun& run : p.runs) {
            w.writeStartElement(kA, QStringLiteral("r"));
            w.writeStartElement(kA, QStringLiteral("rPr"));
            w.writeAttribute(QStringLiteral("lang"), QStringLiteral("en-US"));
            w.writeAttribute(
                QStringLiteral("sz"),
                QString::number(qBound(100, qRound(run.size * pointsPerSize * 100), 400000)));
            if (run.bold)
                w.writeAttribute(QStringLiteral("b"), QStringLiteral("1"));
            if (run.italic)
                w.writeAttribute(QStringLiteral("i"), QStringLiteral("1"));
            if (run.underline)
                w.writeAttribute(QStringLiteral("u"), QStringLiteral("sng"));
            if (run.strike)
                w.writeAttribute(QStringLiteral("strike"), QStringLiteral("sngStrike"));
            if (!run.color.isEmpty())
                solidFill(w, run.color);
            if (!run.font.isEmpty()) {
                w.writeEmptyElement(kA, QStringLiteral("latin"));
                w.writeAttribute(QStringLiteral("typeface"), run.font);
            }
            if (!run.link.isEmpty()) {
                w.writeEmptyElement(kA, QStringLiteral("hlinkClick"));
                w.writeAttribute(kR, QStringLiteral("id"),
                                 rels.add(QStringLiteral("hyperlink"), run.link, true));
            }
            w.writeEndElement();
            w.writeTextElement(kA, QStringLiteral("t"), run.text);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
}

void PptxWriter::element(QXmlStreamWriter& w, const QJsonObject& e, int id, const QString& media,
                         Relations& rels) const {
    const QString type = e.value(QStringLiteral("type")).toString();
    const QJsonObject style = e.value(QStringLiteral("style")).toObject();
    const double x = e.value(QStringLiteral("x")).toDouble();
    const double y = e.value(QStringLiteral("y")).toDouble();
    const double cx = e.value(QStringLiteral("w")).toDouble();
    const double cy = e.value(QStringLiteral("h")).toDouble();
    const double rotation = e.value(QStringLiteral("rotation")).toDouble();
    if (type == QLatin1String("text")) {
        w.writeStartElement(kP, QStringLiteral("sp"));
        nonVisual(w, QStringLiteral("nvSpPr"), id, QStringLiteral("Text %1").arg(id),
                  QStringLiteral("cNvSpPr"), true);
        w.writeStartElement(kP, QStringLiteral("spPr"));
        transform(w, x, y, cx, cy, rotation);
        preset(w, QStringLiteral("rect"));
        w.writeEmptyElement(kA, QStringLiteral("noFill"));
        w.writeEndElement();
        textBody(w, exportedParagraphs(e), rels, kPagePointsPerDeckPoint);
        w.writeEndElement();
    } else if (type == QLatin1String("shape")) {
        const QString kind = e.value(QStringLiteral("shape")).toString(QStringLiteral("rect"));
        const QString fill =
            style.value(QStringLiteral("fill")).toString(QStringLiteral("#c43e1c"));
        const QString line = normalColour(style.value(QStringLiteral("line")).toString());
        if (kind == QLatin1String("line")) {
            // The Deck's bar, drawn along its middle as thick as it is high.
            w.writeStartElement(kP, QStringLiteral("cxnSp"));
            nonVisual(w, QStringLiteral("nvCxnSpPr"), id, QStringLiteral("Line %1").arg(id),
                      QStringLiteral("cNvCxnSpPr"));
            w.writeStartElement(kP, QStringLiteral("spPr"));
            transform(w, x, y + cy / 2, cx, 0, rotation);
            preset(w, QStringLiteral("line"));
            w.writeStartElement(kA, QStringLiteral("ln"));
            w.writeAttribute(QStringLiteral("w"), emu(qMax(cy, 0.0)));
            solidFill(w, fill);
            w.writeEndElement();
            w.writeEndElement();
            w.writeEndElement();
            return;
        }
        if (kind != QLatin1String("rect") && kind != QLatin1String("ellipse"))
            return;
        w.writeStartElement(kP, QStringLiteral("sp"));
        nonVisual(w, QStringLiteral("nvSpPr"), id, QStringLiteral("Shape %1").arg(id),
                  QStringLiteral("cNvSpPr"));
        w.writeStartElement(kP, QStringLiteral("spPr"));
        transform(w, x, y, cx, cy, rotation);
        preset(w, kind);
        solidFill(w, fill);
        w.writeStartElement(kA, QStringLiteral("ln"));
        if (line.isEmpty())
            w.writeEmptyElement(kA, QStringLiteral("noFill"));
        else
            solidFill(w, line);
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    } else if (type == QLatin1String("image")) {
        if (media.isEmpty())
            return;
        const QString rel = rels.add(QStringLiteral("image"), QStringLiteral("../") + media);
        w.writeStartElement(kP, QStringLiteral("pic"));
        nonVisual(w, QStringLiteral("nvPicPr"), id, QStringLiteral("Picture %1").arg(id),
                  QStringLiteral("cNvPicPr"));
        w.writeStartElement(kP, QStringLiteral("blipFill"));
        w.writeEmptyElement(kA, QStringLiteral("blip"));
        w.writeAttribute(kR, QStringLiteral("embed"), rel);
        w.writeStartElement(kA, QStringLiteral("stretch"));
        w.writeEmptyElement(kA, QStringLiteral("fillRect"));
        w.writeEndElement();
        w.writeEndElement();
        w.writeStartElement(kP, QStringLiteral("spPr"));
        transform(w, x, y, cx, cy, rotation);
        preset(w, QStringLiteral("rect"));
        w.writeEndElement();
        w.writeEndElement();
    }
}

void PptxWriter::embedPictures(const QJsonArray& slides) {
    for (qsizetype s = 0; s < slides.size(); ++s) {
        QHash<qsizetype, QString> media;
        const QJsonArray elements =
            slides.at(s).toObject().value(QStringLiteral("elements")).toArray();
        for (qsizetype i = 0; i < elements.size(); ++i) {
            const QJsonObject e = elements.at(i).toObject();
            if (e.value(QStringLiteral("type")).toString() != QLatin1String("image"))
                continue;
            const EmbeddedPicture* picture =
                m_info.pictureBytes ? m_pictures.add(m_info.pictureBytes(e)) : nullptr;
            if (picture)
                media.insert(i, QStringLiteral("media/") + picture->hash + QLatin1Char('.') +
                                    picture->extension);
            else
                ++m_picturesLeftOut;
        }
        m_media.append(media);
    }
}

PptxWriter::SlideParts PptxWriter::slideParts(const QJsonArray& slides, qsizetype index) const {
    const QJsonObject s = slides.at(index).toObject();
    const QString name = QStringLiteral("slide%1.xml").arg(index + 1);
    SlideParts out;
    Relations rels;
    rels.add(QStringLiteral("slideLayout"), QStringLiteral("../slideLayouts/slideLayout1.xml"));
    const QString text = xmlSafe(s.value(QStringLiteral("notes")).toString());
    if (!text.isEmpty()) {
        rels.add(QStringLiteral("notesSlide"),
                 QStringLiteral("../notesSlides/notesSlide%1.xml").arg(index + 1));
        Relations notesRels;
        notesRels.add(QStringLiteral("notesMaster"),
                      QStringLiteral("../notesMasters/notesMaster1.xml"));
        notesRels.add(QStringLiteral("slide"), QStringLiteral("../slides/") + name);
        out.notes = notes(text);
        out.notesRels = notesRels.xml();
    }
    out.slide = slide(s, index, rels);
    out.rels = rels.xml();
    return out;
}

QByteArray PptxWriter::slide(const QJsonObject& slide, qsizetype index, Relations& rels) const {
    QByteArray out;
    QXmlStreamWriter w(&out);
    startPart(w, QStringLiteral("sld"));
    w.writeStartElement(kP, QStringLiteral("cSld"));
    w.writeStartElement(kP, QStringLiteral("bg"));
    w.writeStartElement(kP, QStringLiteral("bgPr"));
    solidFill(w, slide.value(QStringLiteral("bg")).toString(QStringLiteral("#ffffff")));
    w.writeEmptyElement(kA, QStringLiteral("effectLst"));
    w.writeEndElement();
    w.writeEndElement();
    startTree(w);
    const QJsonArray elements = slide.value(QStringLiteral("elements")).toArray();
    for (qsizetype i = 0; i < elements.size(); ++i)
        element(w, elements.at(i).toObject(), int(i) + 2, m_media.at(index).value(i), rels);
    w.writeEndElement(); // spTree
    w.writeEndElement(); // cSld
    masterColourMapping(w);
    static const QMap<QString, QString> effects = {
        {QStringLiteral("Fade"), QStringLiteral("fade")},
        {QStringLiteral("Push"), QStringLiteral("push")},
        {QStringLiteral("Wipe"), QStringLiteral("wipe")}};
    const QString transition = slide.value(QStringLiteral("transition")).toString();
    if (effects.contains(transition)) {
        w.writeStartElement(kP, QStringLiteral("transition"));
        w.writeEmptyElement(kP, effects.value(transition));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray PptxWriter::notes(const QString& text) const {
    QByteArray out;
    QXmlStreamWriter w(&out);
    startPart(w, QStringLiteral("notes"));
    w.writeStartElement(kP, QStringLiteral("cSld"));
    startTree(w);
    w.writeStartElement(kP, QStringLiteral("sp"));
    w.writeStartElement(kP, QStringLiteral("nvSpPr"));
    w.writeEmptyElement(kP, QStringLiteral("cNvPr"));
    w.writeAttribute(QStringLiteral("id"), QStringLiteral("2"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("Notes"));
    w.writeEmptyElement(kP, QStringLiteral("cNvSpPr"));
    w.writeStartElement(kP, QStringLiteral("nvPr"));
    w.writeEmptyElement(kP, QStringLiteral("ph"));
    w.writeAttribute(QStringLiteral("type"), QStringLiteral("body"));
    w.writeAttribute(QStringLiteral("idx"), QStringLiteral("1"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(kP, QStringLiteral("spPr"));
    transform(w, 54, 384, 432, 288);
    w.writeEndElement();
    QList<TextParagraph> paragraphs;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        TextParagraph p;
        TextRun run;
        run.text = line;
        run.size = 12;
        p.runs.append(run);
        paragraphs.append(p);
    }
    Relations unused;
    textBody(w, paragraphs, unused, 1);
    w.writeEndElement(); // sp
    w.writeEndElement(); // spTree
    w.writeEndElement(); // cSld
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// A master's map of the theme's colours onto the names text and backgrounds use.
void colourMap(QXmlStreamWriter& w) {
    w.writeEmptyElement(kP, QStringLiteral("clrMap"));
    for (const auto& [a, b] :
         {std::pair("bg1", "lt1"), std::pair("tx1", "dk1"), std::pair("bg2", "lt2"),
          std::pair("tx2", "dk2"), std::pair("accent1", "accent1"), std::pair("accent2", "accent2"),
          std::pair("accent3", "accent3"), std::pair("accent4", "accent4"),
          std::pair("accent5", "accent5"), std::pair("accent6", "accent6"),
          std::pair("hlink", "hlink"), std::pair("folHlink", "folHlink")})
        w.writeAttribute(QLatin1String(a), QLatin1String(b));
}

// The master every slide's layout belongs to, with nothing on it.
QByteArray master() {
    QByteArray out;
    QXmlStreamWriter w(&out);
    startPart(w, QStringLiteral("sldMaster"));
    emptyShapeTree(w);
    colourMap(w);
    w.writeStartElement(kP, QStringLiteral("sldLayoutIdLst"));
    w.writeEmptyElement(kP, QStringLiteral("sldLayoutId"));
    w.writeAttribute(QStringLiteral("id"), QStringLiteral("2147483649"));
    w.writeAttribute(kR, QStringLiteral("id"), QStringLiteral("rId1"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray blankLayout() {
    QByteArray out;
    QXmlStreamWriter w(&out);
    startPart(w, QStringLiteral("sldLayout"));
    w.writeAttribute(QStringLiteral("type"), QStringLiteral("blank"));
    w.writeAttribute(QStringLiteral("preserve"), QStringLiteral("1"));
    emptyShapeTree(w, QStringLiteral("Blank"));
    masterColourMapping(w);
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray notesMaster() {
    QByteArray out;
    QXmlStreamWriter w(&out);
    startPart(w, QStringLiteral("notesMaster"));
    emptyShapeTree(w);
    colourMap(w);
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// A plain theme: the colours, fonts and formats a theme must name.
QByteArray theme() {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeNamespace(kA, QStringLiteral("a"));
    w.writeStartElement(kA, QStringLiteral("theme"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("Office"));
    w.writeStartElement(kA, QStringLiteral("themeElements"));
    w.writeStartElement(kA, QStringLiteral("clrScheme"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("Office"));
    for (const auto& [name, colour] :
         {std::pair("dk1", "000000"), std::pair("lt1", "FFFFFF"), std::pair("dk2", "44546A"),
          std::pair("lt2", "E7E6E6"), std::pair("accent1", "4472C4"),
          std::pair("accent2", "ED7D31"), std::pair("accent3", "A5A5A5"),
          std::pair("accent4", "FFC000"), std::pair("accent5", "5B9BD5"),
          std::pair("accent6", "70AD47"), std::pair("hlink", "0563C1"),
          std::pair("folHlink", "954F72")}) {
        w.writeStartElement(kA, QLatin1String(name));
        w.writeEmptyElement(kA, QStringLiteral("srgbClr"));
        w.writeAttribute(QStringLiteral("val"), QLatin1String(colour));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeStartElement(kA, QStringLiteral("fontScheme"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("Office"));
    for (const char* font : {"majorFont", "minorFont"}) {
        w.writeStartElement(kA, QLatin1String(font));
        for (const char* script : {"latin", "ea", "cs"}) {
            w.writeEmptyElement(kA, QLatin1String(script));
            w.writeAttribute(QStringLiteral("typeface"),
                             QLatin1String(script) == QLatin1String("latin")
                                 ? QStringLiteral("Calibri")
                                 : QString());
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeStartElement(kA, QStringLiteral("fmtScheme"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("Office"));
    for (const char* list : {"fillStyleLst", "bgFillStyleLst"}) {
        w.writeStartElement(kA, QLatin1String(list));
        for (int i = 0; i < 3; ++i) {
            w.writeStartElement(kA, QStringLiteral("solidFill"));
            w.writeEmptyElement(kA, QStringLiteral("schemeClr"));
            w.writeAttribute(QStringLiteral("val"), QStringLiteral("phClr"));
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeStartElement(kA, QStringLiteral("lnStyleLst"));
    for (int i = 0; i < 3; ++i) {
        w.writeStartElement(kA, QStringLiteral("ln"));
        w.writeAttribute(QStringLiteral("w"), QString::number(6350 * (i + 1)));
        w.writeStartElement(kA, QStringLiteral("solidFill"));
        w.writeEmptyElement(kA, QStringLiteral("schemeClr"));
        w.writeAttribute(QStringLiteral("val"), QStringLiteral("phClr"));
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeStartElement(kA, QStringLiteral("effectStyleLst"));
    for (int i = 0; i < 3; ++i) {
        w.writeStartElement(kA, QStringLiteral("effectStyle"));
        w.writeEmptyElement(kA, QStringLiteral("effectLst"));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement(); // fmtScheme
    w.writeEndElement(); // themeElements
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray coreProperties(const ExportInfo& info) {
    const QString cp =
        QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
    const QString terms = QStringLiteral("http://purl.org/dc/terms/");
    const QString xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeNamespace(cp, QStringLiteral("cp"));
    w.writeNamespace(kDublinCore, QStringLiteral("dc"));
    w.writeNamespace(terms, QStringLiteral("dcterms"));
    w.writeNamespace(xsi, QStringLiteral("xsi"));
    w.writeStartElement(cp, QStringLiteral("coreProperties"));
    if (!info.title.isEmpty())
        w.writeTextElement(kDublinCore, QStringLiteral("title"), info.title);
    if (!info.creator.isEmpty()) {
        w.writeTextElement(kDublinCore, QStringLiteral("creator"), info.creator);
        w.writeTextElement(cp, QStringLiteral("lastModifiedBy"), info.creator);
    }
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    for (const char* when : {"created", "modified"}) {
        w.writeStartElement(terms, QLatin1String(when));
        w.writeAttribute(xsi, QStringLiteral("type"), QStringLiteral("dcterms:W3CDTF"));
        w.writeCharacters(now);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray appProperties(qsizetype slides) {
    const QString ns =
        QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/extended-properties");
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeDefaultNamespace(ns);
    w.writeStartElement(ns, QStringLiteral("Properties"));
    w.writeTextElement(ns, QStringLiteral("Application"), QStringLiteral("Velmora Zarovu"));
    w.writeTextElement(ns, QStringLiteral("Slides"), QString::number(slides));
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

ExportResult PptxWriter::write(const QString& path) {
    const QJsonArray slides = m_deck.value(QStringLiteral("zarovu")).toArray();
    QList<ArchiveMember> parts;
    QList<std::pair<QString, QString>> overrides; // part name, content type
    Relations presentationRels;
    const QString masterRel = presentationRels.add(QStringLiteral("slideMaster"),
                                                   QStringLiteral("slideMasters/slideMaster1.xml"));
    presentationRels.add(QStringLiteral("theme"), QStringLiteral("theme/theme1.xml"));
    const QString notesMasterRel = presentationRels.add(
        QStringLiteral("notesMaster"), QStringLiteral("notesMasters/notesMaster1.xml"));
    embedPictures(slides);
    QList<qsizetype> indices(slides.size());
    std::iota(indices.begin(), indices.end(), 0);
    // Slides do not depend on each other: they are written side by side.
    const QList<SlideParts> written =
        QtConcurrent::blockingMapped(indices, [&](qsizetype i) { return slideParts(slides, i); });
    QStringList slideRels;
    for (qsizetype i = 0; i < slides.size(); ++i) {
        const SlideParts& slide = written.at(i);
        const QString name = QStringLiteral("slide%1.xml").arg(i + 1);
        slideRels << presentationRels.add(QStringLiteral("slide"),
                                          QStringLiteral("slides/") + name);
        if (!slide.notes.isEmpty()) {
            const QString notesName = QStringLiteral("notesSlide%1.xml").arg(i + 1);
            parts.append({QStringLiteral("ppt/notesSlides/") + notesName, slide.notes});
            parts.append(
                {QStringLiteral("ppt/notesSlides/_rels/") + notesName + ".rels", slide.notesRels});
            overrides.append({QStringLiteral("/ppt/notesSlides/") + notesName,
                              kMain + QStringLiteral("notesSlide+xml")});
        }
        parts.append({QStringLiteral("ppt/slides/") + name, slide.slide});
        parts.append({QStringLiteral("ppt/slides/_rels/") + name + ".rels", slide.rels});
        overrides.append(
            {QStringLiteral("/ppt/slides/") + name, kMain + QStringLiteral("slide+xml")});
    }

    QByteArray presentation;
    {
        QXmlStreamWriter w(&presentation);
        startPart(w, QStringLiteral("presentation"));
        w.writeStartElement(kP, QStringLiteral("sldMasterIdLst"));
        w.writeEmptyElement(kP, QStringLiteral("sldMasterId"));
        w.writeAttribute(QStringLiteral("id"), QStringLiteral("2147483648"));
        w.writeAttribute(kR, QStringLiteral("id"), masterRel);
        w.writeEndElement();
        w.writeStartElement(kP, QStringLiteral("notesMasterIdLst"));
        w.writeEmptyElement(kP, QStringLiteral("notesMasterId"));
        w.writeAttribute(kR, QStringLiteral("id"), notesMasterRel);
        w.writeEndElement();
        w.writeStartElement(kP, QStringLiteral("sldIdLst"));
        for (qsizetype i = 0; i < slideRels.size(); ++i) {
            w.writeEmptyElement(kP, QStringLiteral("sldId"));
            w.writeAttribute(QStringLiteral("id"), QString::number(256 + i));
            w.writeAttribute(kR, QStringLiteral("id"), slideRels.at(i));
        }
        w.writeEndElement();
        w.writeEmptyElement(kP, QStringLiteral("sldSz"));
        w.writeAttribute(QStringLiteral("cx"), emu(960));
        w.writeAttribute(QStringLiteral("cy"), emu(540));
        w.writeEmptyElement(kP, QStringLiteral("notesSz"));
        w.writeAttribute(QStringLiteral("cx"), QStringLiteral("6858000"));
        w.writeAttribute(QStringLiteral("cy"), QStringLiteral("9144000"));
        w.writeEndElement();
        w.writeEndDocument();
    }
    Relations masterRels, layoutRels, notesMasterRels, packageRels;
    masterRels.add(QStringLiteral("slideLayout"),
                   QStringLiteral("../slideLayouts/slideLayout1.xml"));
    masterRels.add(QStringLiteral("theme"), QStringLiteral("../theme/theme1.xml"));
    layoutRels.add(QStringLiteral("slideMaster"),
                   QStringLiteral("../slideMasters/slideMaster1.xml"));
    notesMasterRels.add(QStringLiteral("theme"), QStringLiteral("../theme/theme2.xml"));
    packageRels.add(QStringLiteral("officeDocument"), QStringLiteral("ppt/presentation.xml"));
    packageRels.add(QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships/"
                                   "metadata/core-properties"),
                    QStringLiteral("docProps/core.xml"));
    packageRels.add(QStringLiteral("extended-properties"), QStringLiteral("docProps/app.xml"));
    parts += QList<ArchiveMember>{
        {QStringLiteral("ppt/presentation.xml"), presentation},
        {QStringLiteral("ppt/_rels/presentation.xml.rels"), presentationRels.xml()},
        {QStringLiteral("ppt/slideMasters/slideMaster1.xml"), master()},
        {QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"), masterRels.xml()},
        {QStringLiteral("ppt/slideLayouts/slideLayout1.xml"), blankLayout()},
        {QStringLiteral("ppt/slideLayouts/_rels/slideLayout1.xml.rels"), layoutRels.xml()},
        {QStringLiteral("ppt/notesMasters/notesMaster1.xml"), notesMaster()},
        {QStringLiteral("ppt/notesMasters/_rels/notesMaster1.xml.rels"), notesMasterRels.xml()},
        {QStringLiteral("ppt/theme/theme1.xml"), theme()},
        {QStringLiteral("ppt/theme/theme2.xml"), theme()},
        {QStringLiteral("docProps/core.xml"), coreProperties(m_info)},
        {QStringLiteral("docProps/app.xml"), appProperties(slides.size())},
        {QStringLiteral("_rels/.rels"), packageRels.xml()}};
    for (const EmbeddedPicture& picture : m_pictures.all())
        parts.append(
            {QStringLiteral("ppt/media/") + picture.hash + QLatin1Char('.') + picture.extension,
             picture.bytes});
    overrides += QList<std::pair<QString, QString>>{
        {QStringLiteral("/ppt/presentation.xml"), kMain + QStringLiteral("presentation.main+xml")},
        {QStringLiteral("/ppt/slideMasters/slideMaster1.xml"),
         kMain + QStringLiteral("slideMaster+xml")},
        {QStringLiteral("/ppt/slideLayouts/slideLayout1.xml"),
         kMain + QStringLiteral("slideLayout+xml")},
        {QStringLiteral("/ppt/notesMasters/notesMaster1.xml"),
         kMain + QStringLiteral("notesMaster+xml")},
        {QStringLiteral("/ppt/theme/theme1.xml"),
         QStringLiteral("application/vnd.openxmlformats-officedocument.theme+xml")},
        {QStringLiteral("/ppt/theme/theme2.xml"),
         QStringLiteral("application/vnd.openxmlformats-officedocument.theme+xml")},
        {QStringLiteral("/docProps/core.xml"),
         QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml")},
        {QStringLiteral("/docProps/app.xml"),
         QStringLiteral("application/vnd.openxmlformats-officedocument.extended-properties+xml")}};

    QByteArray types;
    {
        QXmlStreamWriter w(&types);
        w.writeStartDocument(QStringLiteral("1.0"), true);
        w.writeDefaultNamespace(kTypes);
        w.writeStartElement(kTypes, QStringLiteral("Types"));
        for (const auto& [extension, type] :
             {std::pair("rels", "application/vnd.openxmlformats-package.relationships+xml"),
              std::pair("xml", "application/xml"), std::pair("png", "image/png"),
              std::pair("jpg", "image/jpeg"), std::pair("gif", "image/gif"),
              std::pair("bmp", "image/bmp")}) {
            w.writeEmptyElement(kTypes, QStringLiteral("Default"));
            w.writeAttribute(QStringLiteral("Extension"), QLatin1String(extension));
            w.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type));
        }
        for (const auto& [part, type] : overrides) {
            w.writeEmptyElement(kTypes, QStringLiteral("Override"));
            w.writeAttribute(QStringLiteral("PartName"), part);
            w.writeAttribute(QStringLiteral("ContentType"), type);
        }
        w.writeEndElement();
        w.writeEndDocument();
    }
    parts.prepend({QStringLiteral("[Content_Types].xml"), types});
    ExportResult result;
    result.error = writeArchive(path, parts);
    result.picturesLeftOut = m_picturesLeftOut;
    return result;
}

} // namespace

ExportResult exportPptx(const QJsonObject& deck, const ExportInfo& info, const QString& path) {
    return PptxWriter(deck, info).write(path);
}
