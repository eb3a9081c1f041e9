// The Deck as an OpenDocument presentation. One slide unit is one point:
// the page is 960 pt by 540 pt, the wide page of the common editors.
#include "interchange/archivewriter.h"
#include "interchange/decktext.h"
#include "interchange/embeddedpictures.h"
#include "interchange/presentationexport.h"
#include "interchange/xmlnamespaces.h"

#include <QBuffer>
#include <QDateTime>
#include <QJsonArray>
#include <QMap>
#include <QPointF>
#include <QXmlStreamWriter>
#include <cmath>

namespace {

using namespace Odf;

QString pt(double v) {
    return QString::number(v, 'f', 2) + QStringLiteral("pt");
}

void declare(QXmlStreamWriter& w) {
    w.writeNamespace(kOffice, QStringLiteral("office"));
    w.writeNamespace(kStyle, QStringLiteral("style"));
    w.writeNamespace(kText, QStringLiteral("text"));
    w.writeNamespace(kDraw, QStringLiteral("draw"));
    w.writeNamespace(kFo, QStringLiteral("fo"));
    w.writeNamespace(kSvg, QStringLiteral("svg"));
    w.writeNamespace(kPresentation, QStringLiteral("presentation"));
    w.writeNamespace(kSmil, QStringLiteral("smil"));
    w.writeNamespace(kXlink, QStringLiteral("xlink"));
    w.writeNamespace(kDublinCore, QStringLiteral("dc"));
    w.writeNamespace(kMeta, QStringLiteral("meta"));
}

// Automatic styles, each written once and named by what it says: the body
// is written twice, first to learn which styles it uses.
class Styles {
public:
    // family and its properties element with attributes (uri, name, value).
    using Properties = QList<std::tuple<QString, QString, QString>>;
    QString name(const QString& prefix, const QString& family, const QString& element,
                 const Properties& properties) {
        QString key = family + element;
        for (const auto& [uri, n, v] : properties)
            key += QLatin1Char('|') + n + QLatin1Char('=') + v;
        auto found = m_names.find(key);
        if (found == m_names.end()) {
            found = m_names.insert(key, prefix + QString::number(m_order.size() + 1));
            m_order.append({*found, family, element, properties});
        }
        return *found;
    }
    void write(QXmlStreamWriter& w) const {
        for (const Entry& e : m_order) {
            w.writeStartElement(kStyle, QStringLiteral("style"));
            w.writeAttribute(kStyle, QStringLiteral("name"), e.name);
            w.writeAttribute(kStyle, QStringLiteral("family"), e.family);
            w.writeStartElement(kStyle, e.element);
            for (const auto& [uri, n, v] : e.properties)
                w.writeAttribute(uri, n, v);
            w.writeEndElement();
            w.writeEndElement();
        }
    }

private:
    struct Entry {
        QString name, family, element;
        Properties properties;
    };
    QMap<QString, QString> m_names;
    QList<Entry> m_order;
};

QString memberOf(const EmbeddedPicture& picture) {
    return QStringLiteral("Pictures/") + picture.hash + QLatin1Char('.') + picture.extension;
}

class OdpWriter {
public:
    OdpWriter(const QJsonObject& deck, const ExportInfo& info) : m_deck(deck), m_info(info) {}
    ExportResult write(const QString& path);

private:
    void body(QXmlStreamWriter& w);
    void element(QXmlStreamWriter& w, const QJsonObject& e);
    void textBox(QXmlStreamWriter& w, const QJsonObject& e);
    void box(QXmlStreamWriter& w, const QJsonObject& e) {
        const double x = e.value(QStringLiteral("x")).toDouble();
        const double y = e.value(QStringLiteral("y")).toDouble();
        const double width = e.value(QStringLiteral("w")).toDouble();
        const double height = e.value(QStringLiteral("h")).toDouble();
        const double rotation = e.value(QStringLiteral("rotation")).toDouble();
        w.writeAttribute(kSvg, QStringLiteral("width"), pt(width));
        w.writeAttribute(kSvg, QStringLiteral("height"), pt(height));
        if (rotation == 0 || !std::isfinite(rotation)) {
            w.writeAttribute(kSvg, QStringLiteral("x"), pt(x));
            w.writeAttribute(kSvg, QStringLiteral("y"), pt(y));
            return;
        }
        // The Deck turns the box clockwise about its centre; the file turns
        // it counter-clockwise about its top-left corner, then moves that
        // corner where the turned box has it.
        const double a = -std::remainder(rotation, 360.0) * M_PI / 180;
        const double cx = x + width / 2, cy = y + height / 2;
        const double tx = cx - width / 2 * std::cos(a) - height / 2 * std::sin(a);
        const double ty = cy + width / 2 * std::sin(a) - height / 2 * std::cos(a);
        w.writeAttribute(kDraw, QStringLiteral("transform"),
                         QStringLiteral("rotate (%1) translate (%2 %3)")
                             .arg(QString::number(a, 'g', 10), pt(tx), pt(ty)));
    }
    QString pictureMember(const QJsonObject& e);
    QByteArray content();
    QByteArray styles() const;
    QByteArray meta() const;
    QByteArray manifest() const;

    const QJsonObject& m_deck;
    const ExportInfo& m_info;
    Styles m_styles;
    EmbeddedPictures m_pictures;
    QHash<QString, QString> m_memberOf; // "slide/element" -> its picture's member
    QString m_currentKey;
    int m_picturesLeftOut = 0;
    bool m_counting = true;
};

QString OdpWriter::pictureMember(const QJsonObject& e) {
    const EmbeddedPicture* picture =
        m_info.pictureBytes ? m_pictures.add(m_info.pictureBytes(e)) : nullptr;
    return picture ? memberOf(*picture) : QString();
}

void OdpWriter::textBox(QXmlStreamWriter& w, const QJsonObject& e) {
    w.writeStartElement(kDraw, QStringLiteral("frame"));
    w.writeAttribute(kDraw, QStringLiteral("style-name"),
                     m_styles.name(QStringLiteral("gr"), QStringLiteral("graphic"),
                                   QStringLiteral("graphic-properties"),
                                   {{kDraw, QStringLiteral("fill"), QStringLiteral("none")},
                                    {kDraw, QStringLiteral("stroke"), QStringLiteral("none")}}));
    box(w, e);
    w.writeStartElement(kDraw, QStringLiteral("text-box"));
    QString previousList;
    for (const TextParagraph& p : exportedParagraphs(e)) {
        Styles::Properties paragraphProperties;
        if (!p.align.isEmpty())
            paragraphProperties.append({kFo, QStringLiteral("text-align"),
                                        p.align == QLatin1String("left") ? QStringLiteral("start")
                                        : p.align == QLatin1String("right") ? QStringLiteral("end")
                                                                            : p.align});
        if (p.lineSpacing > 0)
            paragraphProperties.append({kFo, QStringLiteral("line-height"),
                                        QString::number(qRound(p.lineSpacing * 100)) + '%'});
        // A list item is its own list, nested to its level; numbering
        // carries on from the item before.
        const QString listStyle = p.list == QLatin1String("number")   ? QStringLiteral("LN")
                                  : p.list == QLatin1String("bullet") ? QStringLiteral("LB")
                                                                      : QString();
        for (int level = 0; !listStyle.isEmpty() && level <= p.level; ++level) {
            w.writeStartElement(kText, QStringLiteral("list"));
            if (level == 0) {
                w.writeAttribute(kText, QStringLiteral("style-name"), listStyle);
                if (previousList == listStyle)
                    w.writeAttribute(kText, QStringLiteral("continue-numbering"),
                                     QStringLiteral("true"));
            }
            w.writeStartElement(kText, QStringLiteral("list-item"));
        }
        previousList = listStyle;
        bool afterSpace = true;
        w.writeStartElement(kText, QStringLiteral("p"));
        if (!paragraphProperties.isEmpty())
            w.writeAttribute(kText, QStringLiteral("style-name"),
                             m_styles.name(QStringLiteral("P"), QStringLiteral("paragraph"),
                                           QStringLiteral("paragraph-properties"),
                                           paragraphProperties));
        for (const TextRun& run : p.runs) {
            Styles::Properties text{
                {kFo, QStringLiteral("font-size"), pt(run.size * kPagePointsPerDeckPoint)},
                {kFo, QStringLiteral("color"), run.color}};
            if (run.bold)
                text.append({kFo, QStringLiteral("font-weight"), QStringLiteral("bold")});
            if (run.italic)
                text.append({kFo, QStringLiteral("font-style"), QStringLiteral("italic")});
            if (run.underline)
                text.append(
                    {kStyle, QStringLiteral("text-underline-style"), QStringLiteral("solid")});
            if (run.strike)
                text.append(
                    {kStyle, QStringLiteral("text-line-through-style"), QStringLiteral("solid")});
            if (!run.font.isEmpty())
                text.append({kFo, QStringLiteral("font-family"), run.font});
            if (!run.link.isEmpty()) {
                w.writeStartElement(kText, QStringLiteral("a"));
                w.writeAttribute(kXlink, QStringLiteral("type"), QStringLiteral("simple"));
                w.writeAttribute(kXlink, QStringLiteral("href"), run.link);
            }
            w.writeStartElement(kText, QStringLiteral("span"));
            w.writeAttribute(kText, QStringLiteral("style-name"),
                             m_styles.name(QStringLiteral("T"), QStringLiteral("text"),
                                           QStringLiteral("text-properties"), text));
            // A space after a space, or first in the paragraph, is spelled
            // out: the format collapses such spaces.
            QString pending;
            for (const QChar c : run.text) {
                if (c == QLatin1Char(' ') && afterSpace) {
                    w.writeCharacters(pending);
                    pending.clear();
                    w.writeEmptyElement(kText, QStringLiteral("s"));
                    continue;
                }
                afterSpace = c == QLatin1Char(' ');
                pending += c;
            }
            w.writeCharacters(pending);
            w.writeEndElement();
            if (!run.link.isEmpty())
                w.writeEndElement();
        }
        w.writeEndElement(); // p
        for (int level = 0; !listStyle.isEmpty() && level <= p.level; ++level) {
            w.writeEndElement();
            w.writeEndElement();
        }
    }
    w.writeEndElement();
    w.writeEndElement();
}

void OdpWriter::element(QXmlStreamWriter& w, const QJsonObject& e) {
    const QString type = e.value(QStringLiteral("type")).toString();
    const QJsonObject style = e.value(QStringLiteral("style")).toObject();
    if (type == QLatin1String("text")) {
        textBox(w, e);
    } else if (type == QLatin1String("shape")) {
        const QString kind = e.value(QStringLiteral("shape")).toString(QStringLiteral("rect"));
        const QString fill =
            normalColour(style.value(QStringLiteral("fill")).toString(QStringLiteral("#c43e1c")));
        const QString line = normalColour(style.value(QStringLiteral("line")).toString());
        if (kind == QLatin1String("line")) {
            // The Deck's line is a bar: drawn along its middle, as thick as it is high.
            const double x = e.value(QStringLiteral("x")).toDouble();
            const double y = e.value(QStringLiteral("y")).toDouble();
            const double h = e.value(QStringLiteral("h")).toDouble();
            const double length = e.value(QStringLiteral("w")).toDouble();
            // A turned bar has its ends turned about its middle.
            double turn = e.value(QStringLiteral("rotation")).toDouble() * M_PI / 180;
            if (!std::isfinite(turn))
                turn = 0;
            const QPointF middle(x + length / 2, y + h / 2);
            const QPointF half(length / 2 * std::cos(turn), length / 2 * std::sin(turn));
            const QPointF from = middle - half, to = middle + half;
            w.writeStartElement(kDraw, QStringLiteral("line"));
            w.writeAttribute(
                kDraw, QStringLiteral("style-name"),
                m_styles.name(QStringLiteral("gr"), QStringLiteral("graphic"),
                              QStringLiteral("graphic-properties"),
                              {{kDraw, QStringLiteral("stroke"), QStringLiteral("solid")},
                               {kSvg, QStringLiteral("stroke-color"), fill},
                               {kSvg, QStringLiteral("stroke-width"), pt(qMax(h, 0.0))}}));
            w.writeAttribute(kSvg, QStringLiteral("x1"), pt(from.x()));
            w.writeAttribute(kSvg, QStringLiteral("y1"), pt(from.y()));
            w.writeAttribute(kSvg, QStringLiteral("x2"), pt(to.x()));
            w.writeAttribute(kSvg, QStringLiteral("y2"), pt(to.y()));
            w.writeEndElement();
            return;
        }
        if (kind != QLatin1String("rect") && kind != QLatin1String("ellipse"))
            return;
        Styles::Properties graphic{{kDraw, QStringLiteral("fill"), QStringLiteral("solid")},
                                   {kDraw, QStringLiteral("fill-color"), fill}};
        if (line.isEmpty())
            graphic.append({kDraw, QStringLiteral("stroke"), QStringLiteral("none")});
        else
            graphic.append({kDraw, QStringLiteral("stroke"), QStringLiteral("solid")}),
                graphic.append({kSvg, QStringLiteral("stroke-color"), line});
        w.writeStartElement(kDraw, kind);
        w.writeAttribute(kDraw, QStringLiteral("style-name"),
                         m_styles.name(QStringLiteral("gr"), QStringLiteral("graphic"),
                                       QStringLiteral("graphic-properties"), graphic));
        box(w, e);
        w.writeEndElement();
    } else if (type == QLatin1String("image")) {
        // The first pass gathers each picture once; the second names it.
        const QString member = m_counting ? pictureMember(e) : m_memberOf.value(m_currentKey);
        if (m_counting)
            m_memberOf.insert(m_currentKey, member);
        if (member.isEmpty()) {
            if (m_counting)
                ++m_picturesLeftOut;
            return;
        }
        w.writeStartElement(kDraw, QStringLiteral("frame"));
        box(w, e);
        w.writeStartElement(kDraw, QStringLiteral("image"));
        w.writeAttribute(kXlink, QStringLiteral("href"), member);
        w.writeAttribute(kXlink, QStringLiteral("type"), QStringLiteral("simple"));
        w.writeAttribute(kXlink, QStringLiteral("show"), QStringLiteral("embed"));
        w.writeAttribute(kXlink, QStringLiteral("actuate"), QStringLiteral("onLoad"));
        w.writeEndElement();
        w.writeEndElement();
    }
}

void OdpWriter::body(QXmlStreamWriter& w) {
    w.writeStartElement(kOffice, QStringLiteral("body"));
    w.writeStartElement(kOffice, QStringLiteral("presentation"));
    const QJsonArray slides = m_deck.value(QStringLiteral("zarovu")).toArray();
    for (qsizetype i = 0; i < slides.size(); ++i) {
        const QJsonObject slide = slides.at(i).toObject();
        Styles::Properties page{
            {kDraw, QStringLiteral("fill"), QStringLiteral("solid")},
            {kDraw, QStringLiteral("fill-color"),
             normalColour(slide.value(QStringLiteral("bg")).toString(QStringLiteral("#ffffff")))}};
        const QString transition = slide.value(QStringLiteral("transition")).toString();
        static const QMap<QString, QString> smil = {
            {QStringLiteral("Fade"), QStringLiteral("fade")},
            {QStringLiteral("Push"), QStringLiteral("pushWipe")},
            {QStringLiteral("Wipe"), QStringLiteral("barWipe")}};
        if (smil.contains(transition)) {
            page.append(
                {kPresentation, QStringLiteral("transition-type"), QStringLiteral("automatic")});
            page.append({kSmil, QStringLiteral("type"), smil.value(transition)});
        }
        w.writeStartElement(kDraw, QStringLiteral("page"));
        w.writeAttribute(kDraw, QStringLiteral("name"), QStringLiteral("page%1").arg(i + 1));
        w.writeAttribute(kDraw, QStringLiteral("style-name"),
                         m_styles.name(QStringLiteral("dp"), QStringLiteral("drawing-page"),
                                       QStringLiteral("drawing-page-properties"), page));
        w.writeAttribute(kDraw, QStringLiteral("master-page-name"), QStringLiteral("Default"));
        const QJsonArray elements = slide.value(QStringLiteral("elements")).toArray();
        for (qsizetype j = 0; j < elements.size(); ++j) {
            m_currentKey = QStringLiteral("%1/%2").arg(i).arg(j);
            element(w, elements.at(j).toObject());
        }
        const QString notes = xmlSafe(slide.value(QStringLiteral("notes")).toString());
        if (!notes.isEmpty()) {
            w.writeStartElement(kPresentation, QStringLiteral("notes"));
            w.writeStartElement(kDraw, QStringLiteral("frame"));
            w.writeAttribute(kPresentation, QStringLiteral("class"), QStringLiteral("notes"));
            w.writeAttribute(kSvg, QStringLiteral("x"), pt(60));
            w.writeAttribute(kSvg, QStringLiteral("y"), pt(300));
            w.writeAttribute(kSvg, QStringLiteral("width"), pt(840));
            w.writeAttribute(kSvg, QStringLiteral("height"), pt(200));
            w.writeStartElement(kDraw, QStringLiteral("text-box"));
            for (const QString& line : notes.split(QLatin1Char('\n')))
                w.writeTextElement(kText, QStringLiteral("p"), line);
            w.writeEndElement();
            w.writeEndElement();
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
}

QByteArray OdpWriter::content() {
    // First pass: the styles and pictures the body uses.
    {
        QByteArray scratch;
        QBuffer buffer(&scratch);
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter w(&buffer);
        declare(w);
        body(w);
    }
    m_counting = false;
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    declare(w);
    w.writeStartElement(kOffice, QStringLiteral("document-content"));
    w.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.2"));
    w.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
    m_styles.write(w);
    for (const auto& [name, kind] :
         {std::pair(QStringLiteral("LB"), QStringLiteral("list-level-style-bullet")),
          std::pair(QStringLiteral("LN"), QStringLiteral("list-level-style-number"))}) {
        w.writeStartElement(kText, QStringLiteral("list-style"));
        w.writeAttribute(kStyle, QStringLiteral("name"), name);
        for (int level = 1; level <= 5; ++level) {
            w.writeStartElement(kText, kind);
            w.writeAttribute(kText, QStringLiteral("level"), QString::number(level));
            if (name == QLatin1String("LB"))
                w.writeAttribute(kText, QStringLiteral("bullet-char"), QStringLiteral("\u2022"));
            else
                w.writeAttribute(kStyle, QStringLiteral("num-format"), QStringLiteral("1")),
                    w.writeAttribute(kStyle, QStringLiteral("num-suffix"), QStringLiteral("."));
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    body(w);
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray OdpWriter::styles() const {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    declare(w);
    w.writeStartElement(kOffice, QStringLiteral("document-styles"));
    w.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.2"));
    w.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
    w.writeStartElement(kStyle, QStringLiteral("page-layout"));
    w.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("PM1"));
    w.writeEmptyElement(kStyle, QStringLiteral("page-layout-properties"));
    w.writeAttribute(kFo, QStringLiteral("page-width"), pt(960));
    w.writeAttribute(kFo, QStringLiteral("page-height"), pt(540));
    w.writeAttribute(kStyle, QStringLiteral("print-orientation"), QStringLiteral("landscape"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(kOffice, QStringLiteral("master-styles"));
    w.writeEmptyElement(kStyle, QStringLiteral("master-page"));
    w.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("Default"));
    w.writeAttribute(kStyle, QStringLiteral("page-layout-name"), QStringLiteral("PM1"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray OdpWriter::meta() const {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    declare(w);
    w.writeStartElement(kOffice, QStringLiteral("document-meta"));
    w.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.2"));
    w.writeStartElement(kOffice, QStringLiteral("meta"));
    w.writeTextElement(kMeta, QStringLiteral("generator"), QStringLiteral("Velmora Zarovu"));
    if (!m_info.title.isEmpty())
        w.writeTextElement(kDublinCore, QStringLiteral("title"), m_info.title);
    if (!m_info.creator.isEmpty()) {
        w.writeTextElement(kMeta, QStringLiteral("initial-creator"), m_info.creator);
        w.writeTextElement(kDublinCore, QStringLiteral("creator"), m_info.creator);
    }
    w.writeTextElement(kDublinCore, QStringLiteral("date"),
                       QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray OdpWriter::manifest() const {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kManifest, QStringLiteral("manifest"));
    w.writeStartElement(kManifest, QStringLiteral("manifest"));
    w.writeAttribute(kManifest, QStringLiteral("version"), QStringLiteral("1.2"));
    const auto entry = [&](const QString& path, const QString& type) {
        w.writeEmptyElement(kManifest, QStringLiteral("file-entry"));
        w.writeAttribute(kManifest, QStringLiteral("full-path"), path);
        w.writeAttribute(kManifest, QStringLiteral("media-type"), type);
    };
    entry(QStringLiteral("/"), QStringLiteral("application/vnd.oasis.opendocument.presentation"));
    for (const char* part : {"content.xml", "styles.xml", "meta.xml"})
        entry(QLatin1String(part), QStringLiteral("text/xml"));
    for (const EmbeddedPicture& picture : m_pictures.all())
        entry(memberOf(picture), picture.mediaType);
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

ExportResult OdpWriter::write(const QString& path) {
    const QByteArray contentXml = content();
    QList<ArchiveMember> members{
        {QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.presentation", true},
        {QStringLiteral("content.xml"), contentXml},
        {QStringLiteral("styles.xml"), styles()},
        {QStringLiteral("meta.xml"), meta()}};
    for (const EmbeddedPicture& picture : m_pictures.all())
        members.append({memberOf(picture), picture.bytes});
    members.append({QStringLiteral("META-INF/manifest.xml"), manifest()});
    ExportResult result;
    result.error = writeArchive(path, members);
    result.picturesLeftOut = m_picturesLeftOut;
    return result;
}

} // namespace

ExportResult exportOdp(const QJsonObject& deck, const ExportInfo& info, const QString& path) {
    return OdpWriter(deck, info).write(path);
}
