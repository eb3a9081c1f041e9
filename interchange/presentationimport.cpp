#include "interchange/presentationimport.h"

#include "interchange/boundedzip.h"
#include "interchange/formatreaders.h"
#include "interchange/importlimits.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

int ImportResult::slideCount() const {
    return deck.value(QStringLiteral("zarovu")).toArray().size();
}

namespace {

ImportResult failure(const QString& why) {
    ImportResult out;
    out.error = why;
    return out;
}

} // namespace

ImportResult importPresentation(const QByteArray& bytes) {
    if (bytes.startsWith("%PDF"))
        return failure(QStringLiteral("This is a PDF document, not a presentation: it cannot be "
                                      "imported."));
    if (!bytes.startsWith("PK"))
        return failure(QStringLiteral("This is neither a PowerPoint (.pptx) nor an OpenDocument "
                                      "(.odp) presentation."));
    BoundedZip zip;
    if (!zip.open(bytes))
        return failure(zip.error());
    ImportResult out;
    if (zip.contains(QStringLiteral("[Content_Types].xml")))
        out = readPptx(zip);
    else if (zip.contains(QStringLiteral("content.xml")))
        out = readOdp(zip);
    else
        return failure(QStringLiteral("The archive is neither a PowerPoint (.pptx) nor an "
                                      "OpenDocument (.odp) presentation."));
    if (!out.error.isEmpty())
        return failure(out.error);
    return out;
}

ImportResult importPresentationFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("%1 cannot be read.").arg(QFileInfo(path).fileName()));
    if (file.size() > ImportLimits::kMaxFileBytes)
        return failure(QStringLiteral("The file is larger than %1 MB.")
                           .arg(ImportLimits::kMaxFileBytes >> 20));
    ImportResult out = importPresentation(file.read(ImportLimits::kMaxFileBytes + 1));
    if (out.error.isEmpty() && out.title.trimmed().isEmpty())
        out.title = QFileInfo(path).completeBaseName();
    return out;
}

QString importSummary(const ImportResult& result) {
    // Each kind with its singular and plural wording, in the order told.
    static const QList<std::pair<QString, std::pair<QString, QString>>> kinds = {
        {ImportLeftOut::kChart, {QStringLiteral("chart"), QStringLiteral("charts")}},
        {ImportLeftOut::kTable, {QStringLiteral("table"), QStringLiteral("tables")}},
        {ImportLeftOut::kDiagram,
         {QStringLiteral("SmartArt diagram"), QStringLiteral("SmartArt diagrams")}},
        {ImportLeftOut::kVideo, {QStringLiteral("video"), QStringLiteral("videos")}},
        {ImportLeftOut::kAudio, {QStringLiteral("sound"), QStringLiteral("sounds")}},
        {ImportLeftOut::kAnimation,
         {QStringLiteral("animated slide"), QStringLiteral("animated slides")}},
        {ImportLeftOut::kObject,
         {QStringLiteral("embedded object"), QStringLiteral("embedded objects")}},
        {ImportLeftOut::kShape, {QStringLiteral("other shape"), QStringLiteral("other shapes")}},
        {ImportLeftOut::kPicture,
         {QStringLiteral("picture in another format"),
          QStringLiteral("pictures in other formats")}},
        {ImportLeftOut::kTransition,
         {QStringLiteral("other transition"), QStringLiteral("other transitions")}},
    };
    const int slides = result.slideCount();
    QString out = QStringLiteral("Imported %1 %2")
                      .arg(slides)
                      .arg(slides == 1 ? QStringLiteral("slide") : QStringLiteral("slides"));
    QStringList parts;
    for (const auto& [kind, words] : kinds) {
        const int n = result.leftOut.value(kind);
        if (n > 0)
            parts << QStringLiteral("%1 %2").arg(n).arg(n == 1 ? words.first : words.second);
    }
    if (parts.isEmpty())
        return out + QLatin1Char('.');
    return out + QStringLiteral("; left out: ") + parts.join(QStringLiteral(", "));
}
