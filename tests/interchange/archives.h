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

// A .pptx whose one slide takes its placeholders' places from its layout,
// its text sizes and background from the master, colours from the theme,
// and holds content for newer readers with a fallback. colourMap: the
// master's map of text and background names onto the theme's colours.
inline QByteArray pptxWithLayout(const QByteArray& colourMap = {}) {
    const QByteArray ns = kPptxNamespaces;
    const auto rels = [](const QByteArray& type, const QByteArray& target) {
        return relationships(type, target);
    };
    const QByteArray placeholder =
        R"(<p:sp><p:nvSpPr><p:cNvPr id="2" name="T"/><p:cNvSpPr/><p:nvPr><p:ph %1/></p:nvPr>)"
        R"(</p:nvSpPr><p:spPr>%2</p:spPr>%3</p:sp>)";
    const auto shape = [&](const QByteArray& ph, const QByteArray& spPr, const QByteArray& body) {
        return QByteArray(placeholder).replace("%1", ph).replace("%2", spPr).replace("%3", body);
    };
    const QByteArray titleBox = R"(<a:xfrm><a:off x="914400" y="457200"/><a:ext cx="9144000" )"
                                R"(cy="914400"/></a:xfrm>)";
    const QByteArray bodyBox = R"(<a:xfrm><a:off x="914400" y="1828800"/><a:ext cx="9144000" )"
                               R"(cy="3657600"/></a:xfrm>)";
    return zipOf(
        {{QStringLiteral("[Content_Types].xml"),
          R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
         {QStringLiteral("_rels/.rels"), rels("officeDocument", "ppt/presentation.xml")},
         {QStringLiteral("ppt/presentation.xml"),
          "<p:presentation " + ns +
              R"(><p:sldIdLst><p:sldId id="256" r:id="rId1"/></p:sldIdLst></p:presentation>)"},
         {QStringLiteral("ppt/_rels/presentation.xml.rels"),
          QByteArray(R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/)"
                     R"(relationships"><Relationship Id="rId1" Type="http://schemas.)"
                     R"(openxmlformats.org/officeDocument/2006/relationships/slide" )"
                     R"(Target="slides/slide1.xml"/><Relationship Id="rId2" Type="http://)"
                     R"(schemas.openxmlformats.org/officeDocument/2006/relationships/)"
                     R"(slideMaster" Target="slideMasters/slideMaster1.xml"/></Relationships>)")},
         {QStringLiteral("ppt/slideMasters/slideMaster1.xml"),
          "<p:sldMaster " + ns +
              R"(><p:cSld><p:bg><p:bgPr><a:solidFill><a:schemeClr val="accent2"/></a:solidFill>)"
              R"(</p:bgPr></p:bg><p:spTree/></p:cSld>)" +
              colourMap +
              R"(<p:txStyles><p:titleStyle><a:lvl1pPr>)"
              R"(<a:defRPr sz="4000"/></a:lvl1pPr></p:titleStyle><p:bodyStyle><a:lvl1pPr>)"
              R"(<a:defRPr sz="2000"/></a:lvl1pPr></p:bodyStyle></p:txStyles></p:sldMaster>)"},
         {QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"),
          rels("theme", "../theme/theme1.xml")},
         {QStringLiteral("ppt/theme/theme1.xml"),
          "<a:theme " + ns +
              R"(><a:themeElements><a:clrScheme name="t"><a:dk1><a:srgbClr val="111111"/>)"
              R"(</a:dk1><a:lt1><a:srgbClr val="FAFAFA"/></a:lt1><a:accent1><a:srgbClr val="AA0000"/></a:accent1><a:accent2>)"
              R"(<a:srgbClr val="00BB00"/></a:accent2></a:clrScheme></a:themeElements></a:theme>)"},
         {QStringLiteral("ppt/slideLayouts/slideLayout1.xml"),
          "<p:sldLayout " + ns + "><p:cSld><p:spTree>" + shape(R"(type="title")", titleBox, {}) +
              shape(R"(idx="1")", bodyBox, {}) + "</p:spTree></p:cSld></p:sldLayout>"},
         {QStringLiteral("ppt/slideLayouts/_rels/slideLayout1.xml.rels"),
          rels("slideMaster", "../slideMasters/slideMaster1.xml")},
         {QStringLiteral("ppt/slides/slide1.xml"),
          "<p:sld " + ns + "><p:cSld><p:spTree>" +
              shape(
                  R"(type="title")", {},
                  R"(<p:txBody><a:bodyPr/><a:p><a:r><a:rPr><a:solidFill><a:schemeClr )"
                  R"(val="accent1"/></a:solidFill></a:rPr><a:t>Title</a:t></a:r></a:p></p:txBody>)") +
              shape(R"(idx="1")", {},
                    R"(<p:txBody><a:bodyPr/><a:p><a:r><a:t>Listed</a:t></a:r></a:p><a:p>)"
                    R"(<a:pPr><a:buNone/></a:pPr><a:r><a:t>Plain</a:t></a:r></a:p></p:txBody>)") +
              R"(<mc:AlternateContent><mc:Choice Requires="p14"><p:contentPart r:id="x"/>)"
              R"(</mc:Choice><mc:Fallback><p:sp><p:nvSpPr><p:cNvPr id="9" name="R"/><p:cNvSpPr/>)"
              R"(<p:nvPr/></p:nvSpPr><p:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="127000" )"
              R"(cy="127000"/></a:xfrm><a:prstGeom prst="rect"/><a:solidFill><a:srgbClr )"
              R"(val="123456"/></a:solidFill></p:spPr></p:sp></mc:Fallback></mc:AlternateContent>)"
              "</p:spTree></p:cSld></p:sld>"},
         {QStringLiteral("ppt/slides/_rels/slide1.xml.rels"),
          rels("slideLayout", "../slideLayouts/slideLayout1.xml")}});
}

inline QByteArray repeated(const QByteArray& piece, int times) {
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// A .pptx of as many slides as titles given, each with its title in a text
// box and "Notes N" as its notes; the slide at broken (if any) is cut off
// in the middle of its XML. Every fifth slide from the first shows one of
// the PNG pictures in turn (ppt/media/imageK.png), and every tenth from the
// tenth holds a chart.
inline QByteArray pptxOfSlides(const QList<QByteArray>& titles, int broken = -1,
                               const QList<QByteArray>& pictures = {}) {
    const QByteArray ns = kPptxNamespaces;
    const QByteArray relsHead =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    const auto rel = [](int id, const QByteArray& type, const QByteArray& target) -> QByteArray {
        return R"(<Relationship Id="rId)" + QByteArray::number(id) +
               R"(" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/)" +
               type + R"(" Target=")" + target + R"("/>)";
    };
    const auto textBox = [](const QByteArray& text) -> QByteArray {
        return R"(<p:sp><p:nvSpPr><p:cNvPr id="2" name="T"/><p:cNvSpPr txBox="1"/><p:nvPr/>)"
               R"(</p:nvSpPr><p:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="1270000" )"
               R"(cy="1270000"/></a:xfrm></p:spPr><p:txBody><a:bodyPr/><a:p><a:r><a:t>)" +
               text + "</a:t></a:r></a:p></p:txBody></p:sp>";
    };
    Members members{
        {QStringLiteral("[Content_Types].xml"),
         R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
        {QStringLiteral("_rels/.rels"), relationships("officeDocument", "ppt/presentation.xml")}};
    QByteArray ids, presentationRels = relsHead;
    for (int i = 1; i <= titles.size(); ++i) {
        const QByteArray n = QByteArray::number(i);
        ids += R"(<p:sldId id=")" + QByteArray::number(255 + i) + R"(" r:id="rId)" + n + R"("/>)";
        presentationRels += rel(i, "slide", "slides/slide" + n + ".xml");
        QByteArray shapes = textBox(titles.at(i - 1));
        QByteArray slideRels = rel(1, "notesSlide", "../notesSlides/notesSlide" + n + ".xml");
        if (!pictures.isEmpty() && (i - 1) % 5 == 0) {
            const QByteArray k = QByteArray::number((i - 1) / 5 % pictures.size());
            slideRels += rel(2, "image", "../media/image" + k + ".png");
            shapes += R"(<p:pic><p:nvPicPr><p:cNvPr id="3" name="P"/><p:cNvPicPr/><p:nvPr/>)"
                      R"(</p:nvPicPr><p:blipFill><a:blip r:embed="rId2"/></p:blipFill><p:spPr>)"
                      R"(<a:xfrm><a:off x="0" y="0"/><a:ext cx="1270000" cy="1270000"/></a:xfrm>)"
                      R"(</p:spPr></p:pic>)";
        }
        if (i % 10 == 0)
            shapes += R"(<p:graphicFrame><a:graphic><a:graphicData uri="http://schemas.)"
                      R"(openxmlformats.org/drawingml/2006/chart"/></a:graphic></p:graphicFrame>)";
        QByteArray slide =
            "<p:sld " + ns + "><p:cSld><p:spTree>" + shapes + "</p:spTree></p:cSld></p:sld>";
        if (i - 1 == broken)
            slide.chop(slide.size() / 2);
        const auto add = [&](const QByteArray& name, const QByteArray& bytes) {
            members.append({QString::fromLatin1(name), bytes});
        };
        add("ppt/slides/slide" + n + ".xml", slide);
        add("ppt/slides/_rels/slide" + n + ".xml.rels", relsHead + slideRels + "</Relationships>");
        add("ppt/notesSlides/notesSlide" + n + ".xml",
            "<p:notes " + ns + "><p:cSld><p:spTree>" +
                QByteArray(textBox("Notes " + n))
                    .replace("<p:nvPr/>", R"(<p:nvPr><p:ph type="body" idx="1"/></p:nvPr>)") +
                "</p:spTree></p:cSld></p:notes>");
    }
    for (qsizetype k = 0; k < pictures.size(); ++k)
        members.append({QStringLiteral("ppt/media/image%1.png").arg(k), pictures.at(k)});
    members += {
        {QStringLiteral("ppt/presentation.xml"),
         "<p:presentation " + ns + "><p:sldIdLst>" + ids +
             R"(</p:sldIdLst><p:sldSz cx="12192000" cy="6858000"/></p:presentation>)"},
        {QStringLiteral("ppt/_rels/presentation.xml.rels"), presentationRels + "</Relationships>"}};
    return zipOf(members);
}
