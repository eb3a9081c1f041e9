#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <functional>

// What a presentation file carries beside the Deck, and where the bytes of
// each picture come from: the caller's picture cache or the element's own
// file. An empty answer leaves the picture out (and counts it).
struct ExportInfo {
    QString title;
    QString creator;
    std::function<QByteArray(const QJsonObject& element)> pictureBytes;
};

struct ExportResult {
    QString error;           // empty when the file was written
    int picturesLeftOut = 0; // pictures whose bytes were not to be had
};

// Writes the Deck as an OpenDocument presentation: text as editable text
// with its runs and lists, shapes as shapes, each picture once, the notes,
// title and creator. The file is written under a temporary name and renamed
// into place when complete, so a failure leaves what was there before.
ExportResult exportOdp(const QJsonObject& deck, const ExportInfo& info, const QString& path);

// The same as a PowerPoint presentation (.pptx).
ExportResult exportPptx(const QJsonObject& deck, const ExportInfo& info, const QString& path);
