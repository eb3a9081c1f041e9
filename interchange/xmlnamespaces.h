#pragma once

#include <QString>

// The XML namespaces of the two presentation formats, as their readers and
// writers name them.
namespace Ooxml {
inline const QString kP =
    QStringLiteral("http://schemas.openxmlformats.org/presentationml/2006/main");
inline const QString kA = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
inline const QString kR =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
inline const QString kRels =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
inline const QString kMc =
    QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006");
} // namespace Ooxml

namespace Odf {
inline const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
inline const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
inline const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
inline const QString kDraw = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
inline const QString kFo =
    QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
inline const QString kSvg =
    QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
inline const QString kPresentation =
    QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:presentation:1.0");
inline const QString kSmil =
    QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:smil-compatible:1.0");
inline const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
inline const QString kAnim = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:animation:1.0");
inline const QString kMeta = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:meta:1.0");
inline const QString kManifest =
    QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
inline const QString kXlink = QStringLiteral("http://www.w3.org/1999/xlink");
} // namespace Odf

// Dublin Core, which both use for the title.
inline const QString kDublinCore = QStringLiteral("http://purl.org/dc/elements/1.1/");
