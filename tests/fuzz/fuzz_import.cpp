// The presentation importer with the bytes of a file: a .pptx or .odp as
// it would arrive from outside, or anything else.

#include "interchange/presentationimport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSet>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "fuzz_import: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_LOGGING_RULES", "*=false");
    // Qt is given no arguments: those on the command line are the fuzzer's.
    static int argc = 1;
    static char name[] = "fuzz_import";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own teardown has begun before it would be.
    static auto* app = new QCoreApplication(argc, argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ImportResult result = importPresentation(bytes);
    if (!result.error.isEmpty()) {
        // A refusal leaves nothing half-made.
        if (!result.deck.isEmpty() || !result.pictures.isEmpty() || !result.leftOut.isEmpty())
            fault("a refused file left a part of its import");
        return 0;
    }
    // Every picture the Deck shows is one the caller is given to upload.
    QSet<QString> given;
    for (const ImportedPicture& picture : result.pictures)
        given.insert(picture.picture);
    for (const QJsonValue& slide : result.deck.value(QStringLiteral("zarovu")).toArray())
        for (const QJsonValue& element :
             slide.toObject().value(QStringLiteral("elements")).toArray()) {
            const QString picture = element.toObject().value(QStringLiteral("picture")).toString();
            if (!picture.isEmpty() && !given.contains(picture))
                fault("the Deck shows a picture the import does not give");
        }
    if (!importSummary(result).startsWith(QLatin1String("Imported ")))
        fault("the summary does not say what was imported");
    return 0;
}
