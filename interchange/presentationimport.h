#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

// A picture the imported Deck shows, for the caller to upload: its element
// names it by "picture" ("sha256:<hash>"); each picture comes once however
// often the slides show it.
struct ImportedPicture {
    QString name;    // its name in the file, such as "image3.png"
    QString picture; // "sha256:<hash of bytes>"
    QByteArray bytes;
};

struct ImportResult {
    QString error;    // empty on success; then nothing else is set
    QJsonObject deck; // "theme" and "zarovu", every slide in order
    QString title;    // the file's own title; empty when it has none
    QList<ImportedPicture> pictures;
    QMap<QString, int> leftOut; // what was not carried, by kind (ImportLeftOut)
    int slideCount() const;
};

// The kinds of content an import counts as left out.
namespace ImportLeftOut {
inline const QString kChart = QStringLiteral("chart");
inline const QString kTable = QStringLiteral("table");
inline const QString kDiagram = QStringLiteral("diagram");
inline const QString kVideo = QStringLiteral("video");
inline const QString kAudio = QStringLiteral("audio");
inline const QString kAnimation = QStringLiteral("animation");
inline const QString kObject = QStringLiteral("object");
inline const QString kShape = QStringLiteral("shape");
inline const QString kPicture = QStringLiteral("picture");
inline const QString kTransition = QStringLiteral("transition");
} // namespace ImportLeftOut

// Reads a .pptx or .odp presentation, told apart by its contents rather
// than its name. Any fault in the file gives an error and nothing else.
ImportResult importPresentation(const QByteArray& bytes);
// The same for a file on disk, whose size is checked before it is read.
ImportResult importPresentationFile(const QString& path);

// "Imported 24 slides; left out: 2 charts, 1 video" (or just "Imported 24
// slides." when everything was carried).
QString importSummary(const ImportResult& result);
