#pragma once

// Small archives for the import tests, written by QuaZip: the smallest
// .odp and .pptx that hold the markup given, and any members beside.

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QString>
#include <quazip.h>
#include <quazipfile.h>
#include <utility>

using Members = QList<std::pair<QString, QByteArray>>;

// A zip archive of the members given, written by QuaZip.
inline QByteArray zipOf(const Members& members) {
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        QuaZip zip(&buffer);
        zip.setUtf8Enabled(true);
        if (!zip.open(QuaZip::mdCreate))
            return {};
        for (const auto& [name, bytes] : members) {
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
                return {};
            file.write(bytes);
            file.close();
        }
        zip.close();
    }
    return buffer.data();
}

inline const char* const kOdpHead =
    R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
    R"(xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" )"
    R"(xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" )"
    R"(xmlns:xlink="http://www.w3.org/1999/xlink"><office:body><office:presentation>)";
inline const char* const kOdpTail =
    "</office:presentation></office:body></office:document-content>";

// An .odp whose content.xml holds the pages given, beside other members.
inline QByteArray odpWith(const QByteArray& pages, const Members& others = {}) {
    Members members{
        {QStringLiteral("mimetype"), QByteArray("application/vnd.oasis.opendocument.presentation")},
        {QStringLiteral("content.xml"), kOdpHead + pages + kOdpTail}};
    members += others;
    return zipOf(members);
}

inline const char* const kPptxNamespaces =
    R"(xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main" )"
    R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )"
    R"(xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006")";

inline QByteArray relationships(const QByteArray& type, const QByteArray& target) {
    return R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
           R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/)"
           R"(relationships/)" +
           type + R"(" Target=")" + target + R"("/></Relationships>)";
}

// The smallest .pptx: one slide of the markup given after its shape tree,
// kept at the slide's target.
inline QByteArray pptxWith(const QByteArray& afterTree,
                           const QByteArray& slideTarget = "slides/slide1.xml") {
    return zipOf(
        {{QStringLiteral("[Content_Types].xml"),
          R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
         {QStringLiteral("_rels/.rels"), relationships("officeDocument", "ppt/presentation.xml")},
         {QStringLiteral("ppt/presentation.xml"),
          QByteArray("<p:presentation ") + kPptxNamespaces +
              R"(><p:sldIdLst><p:sldId id="256" r:id="rId1"/></p:sldIdLst>)"
              R"(<p:sldSz cx="12192000" cy="6858000"/></p:presentation>)"},
         {QStringLiteral("ppt/_rels/presentation.xml.rels"), relationships("slide", slideTarget)},
         {QStringLiteral("ppt/slides/slide1.xml"), QByteArray("<p:sld ") + kPptxNamespaces +
                                                       "><p:cSld><p:spTree/></p:cSld>" + afterTree +
                                                       "</p:sld>"}});
}

inline QByteArray repeated(const QByteArray& piece, int times) {
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}
