#pragma once

#include "render/picturecache.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <memory>

struct ExportResult;
class ExportedSlide;
class FilePictures;
class StoredPictures;
class ExportTarget;
class QPrinter;

// The shape of a slide on a page of its own: 16:9, ten inches wide.
inline constexpr double kSlidePageWidthInches = 10;
inline constexpr double kSlidePageHeightInches = 5.625;
// A slide as a picture, unless another size is chosen.
inline constexpr QSize kDefaultSlidePictureSize(1920, 1080);

// An export of slides of a presentation: a PDF with one page per slide, a
// print run, one slide as a PNG picture, or the whole presentation as a file
// other editors open. It works on the copy of the
// slides it is given, so edits made meanwhile do not reach it, and runs on
// the event loop in slices of a few slides, its pictures decoded on worker
// threads, so the window keeps answering. A file is written under a
// temporary name beside it and put in place only once it is whole: a cancel
// or a failure leaves nothing behind and the file that was there before
// unchanged.
class DeckExport : public QObject {
    Q_OBJECT

public:
    enum class Result { Done, Cancelled, Failed };
    Q_ENUM(Result)
    // The presentation files other editors read and write.
    enum class FileFormat { Pptx, Odp };

    // A PDF at path, one page per slide, each page the slide's shape;
    // title and creator go into the document's information.
    static DeckExport* toPdf(const QJsonArray& slides, const QString& path, const QString& title,
                             const QString& creator, QObject* parent = nullptr);
    // A print run on printer as its print dialog left it (range, copies,
    // output file); each slide fills the page keeping its shape. current is
    // the slide the range "current page" means.
    static DeckExport* toPrinter(const QJsonArray& slides, std::unique_ptr<QPrinter> printer,
                                 int current, QObject* parent = nullptr);
    // slide as a PNG picture of size pixels at path.
    static DeckExport* toPng(const QJsonObject& slide, QSize size, const QString& path,
                             QObject* parent = nullptr);
    // deck as a presentation file at path, its text editable, its pictures
    // embedded: those not on this computer are fetched from the service
    // first, and those that cannot be had are left out and counted.
    static DeckExport* toPresentationFile(const QJsonObject& deck, FileFormat format,
                                          const QString& path, const QString& title,
                                          const QString& creator, QObject* parent = nullptr);
    ~DeckExport() override;

    int pageCount() const { return int(pages.size()); }
    // The service's copies of pictures whose files are not on this
    // computer, drawn as the canvas draws them; set before start().
    void setStoredPictures(StoredPictures* stored);
    // Pictures of the exported slides that could not be had and are drawn
    // as placeholders, each slide counted once however often it is printed.
    int missingPictures() const { return missing; }
    bool isRunning() const { return running; }

    // Starts on the event loop; finished() follows exactly once.
    void start();
    // Stops at the next page; the output is discarded.
    void cancel();

signals:
    void progressed(int done, int total);
    // error says what failed, for Failed only.
    void finished(DeckExport::Result result, const QString& error);

private:
    DeckExport(const QJsonArray& slides, QList<int> pages, std::unique_ptr<ExportTarget> target,
               QObject* parent);
    void schedule();
    void step();
    void end(Result result, const QString& error = {});
    // The presentation file's step: its pictures gathered, then written.
    void stepFile();
    void fileWritten(const ExportResult& written);

    // Set for a presentation file, whose pages are its slides.
    struct File {
        QJsonObject deck;
        FileFormat format;
        QString path, title, creator;
        QString partial; // where it is being written, until put in place
    };
    std::unique_ptr<File> file;
    std::unique_ptr<FilePictures> filePictures;
    StoredPictures* stored = nullptr;
    bool writing = false;

    QJsonArray slides;
    QList<int> pages; // the slide on each page
    std::unique_ptr<ExportTarget> target;
    PictureCache pictures;
    std::unique_ptr<ExportedSlide> slide; // goes before the pictures it shows
    int next = 0;                         // the page to paint next
    int missing = 0;
    QSet<int> counted;  // slides whose missing pictures are in missing
    bool built = false; // the slide of page next is on the scene
    bool running = false;
    bool opened = false;
    bool cancelled = false;
    bool scheduled = false;
    // Last, so it is destroyed first: its destructor waits for the write.
    QThreadPool writer;
};
