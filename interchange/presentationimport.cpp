#include "interchange/presentationimport.h"

#include "interchange/boundedzip.h"
#include "interchange/formatreaders.h"
#include "interchange/importlimits.h"

#include <QCoreApplication>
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
        return failure(QCoreApplication::translate(
            "Interchange", "This is a PDF document, not a presentation: it cannot be "
                           "imported."));
    if (!bytes.startsWith("PK"))
        return failure(QCoreApplication::translate(
            "Interchange", "This is neither a PowerPoint (.pptx) nor an OpenDocument "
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
        return failure(QCoreApplication::translate(
            "Interchange", "The archive is neither a PowerPoint (.pptx) nor an "
                           "OpenDocument (.odp) presentation."));
    if (!out.error.isEmpty())
        return failure(out.error);
    return out;
}

ImportResult importPresentationFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return failure(QCoreApplication::translate("Interchange", "%1 cannot be read.")
                           .arg(QFileInfo(path).fileName()));
    if (file.size() > ImportLimits::kMaxFileBytes)
        return failure(QCoreApplication::translate("Interchange", "The file is larger than %1 MB.")
                           .arg(ImportLimits::kMaxFileBytes >> 20));
    ImportResult out = importPresentation(file.read(ImportLimits::kMaxFileBytes + 1));
    if (out.error.isEmpty() && out.title.trimmed().isEmpty())
        out.title = QFileInfo(path).completeBaseName();
    return out;
}

QString importSummary(const ImportResult& result) {
    // Each kind with its wording for one and for more, in the order told.
    struct Kind {
        const QString& kind;
        const char* one;
        const char* more;
    };
    static const Kind kinds[] = {
        {ImportLeftOut::kChart, QT_TRANSLATE_NOOP("Interchange", "1 chart"),
         QT_TRANSLATE_NOOP("Interchange", "%1 charts")},
        {ImportLeftOut::kTable, QT_TRANSLATE_NOOP("Interchange", "1 table"),
         QT_TRANSLATE_NOOP("Interchange", "%1 tables")},
        {ImportLeftOut::kDiagram, QT_TRANSLATE_NOOP("Interchange", "1 SmartArt diagram"),
         QT_TRANSLATE_NOOP("Interchange", "%1 SmartArt diagrams")},
        {ImportLeftOut::kVideo, QT_TRANSLATE_NOOP("Interchange", "1 video"),
         QT_TRANSLATE_NOOP("Interchange", "%1 videos")},
        {ImportLeftOut::kAudio, QT_TRANSLATE_NOOP("Interchange", "1 sound"),
         QT_TRANSLATE_NOOP("Interchange", "%1 sounds")},
        {ImportLeftOut::kAnimation, QT_TRANSLATE_NOOP("Interchange", "1 animated slide"),
         QT_TRANSLATE_NOOP("Interchange", "%1 animated slides")},
        {ImportLeftOut::kObject, QT_TRANSLATE_NOOP("Interchange", "1 embedded object"),
         QT_TRANSLATE_NOOP("Interchange", "%1 embedded objects")},
        {ImportLeftOut::kShape, QT_TRANSLATE_NOOP("Interchange", "1 other shape"),
         QT_TRANSLATE_NOOP("Interchange", "%1 other shapes")},
        {ImportLeftOut::kPicture, QT_TRANSLATE_NOOP("Interchange", "1 picture in another format"),
         QT_TRANSLATE_NOOP("Interchange", "%1 pictures in other formats")},
        {ImportLeftOut::kTransition, QT_TRANSLATE_NOOP("Interchange", "1 other transition"),
         QT_TRANSLATE_NOOP("Interchange", "%1 other transitions")},
    };
    const int slides = result.slideCount();
    const QString imported =
        slides == 1 ? QCoreApplication::translate("Interchange", "Imported 1 slide")
                    : QCoreApplication::translate("Interchange", "Imported %1 slides").arg(slides);
    QStringList parts;
    for (const Kind& kind : kinds) {
        const int n = result.leftOut.value(kind.kind);
        if (n == 1)
            parts << QCoreApplication::translate("Interchange", kind.one);
        else if (n > 1)
            parts << QCoreApplication::translate("Interchange", kind.more).arg(n);
    }
    if (parts.isEmpty())
        return QCoreApplication::translate("Interchange", "%1.").arg(imported);
    return QCoreApplication::translate("Interchange", "%1; left out: %2")
        .arg(imported, parts.join(QCoreApplication::translate("Interchange", ", ")));
}
