// The picture loader with the bytes of a picture file. The input's first four
// bytes give the drawn size (each side 1 to 1024 pixels); the rest is the
// file, stored where a Deck could name it and loaded as the canvas loads it.

#include "fuzzinput.h"
#include "scratchdir.h"

#include "render/picturecache.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMaxSide = 1024;

ScratchDir* directory = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*=false");
    // Qt is given no arguments: those on the command line are the fuzzer's.
    static int argc = 1;
    static char name[] = "fuzz_picture";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own teardown has begun before it would be.
    static auto* app = new QGuiApplication(argc, argv);
    Q_UNUSED(app);
    directory = new ScratchDir(QStringLiteral("zarovu-fuzz-picture"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const int width = 1 + input.u16() % kMaxSide;
    const int height = 1 + input.u16() % kMaxSide;
    const QString path = directory->filePath(QStringLiteral("picture"));
    QFile file(path);
    const QByteArray bytes = input.rest();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzz_picture: cannot write %s\n", qPrintable(path));
        std::abort();
    }
    file.close();
    const PictureLoad outcome = loadPicture(path, QSize(width, height)).outcome;
    // A file that is regular and small cannot be refused as anything else.
    if (outcome == PictureLoad::NotARegularFile || outcome == PictureLoad::FileTooLarge) {
        std::fprintf(stderr, "fuzz_picture: a small regular file was refused as not one\n");
        std::abort();
    }
    return 0;
}
