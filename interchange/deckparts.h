#pragma once

#include "document/richtext.h"
#include "interchange/presentationimport.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QString>

// The pieces of a Deck an importer builds, shared by both formats.

// Maps the source's page onto the 960 x 540 slide: scaled to fit, centred.
struct SlideFrame {
    double scale = 1; // slide units per source unit
    double dx = 0, dy = 0;
    static SlideFrame fitting(double width, double height);
    QRectF map(const QRectF& source) const;
    // A length such as a line width, in slide units.
    double length(double source) const { return source * scale; }
    // A font size in the Deck's points, which are drawn as 4/3 slide units
    // (the 960 units across are 720 points, a page of 10 inches at 96
    // units an inch), so text keeps its size against the page.
    double fontSize(double source) const { return source * scale * 0.75; }
};

// A text element: "text" the paragraphs' plain text joined with "\n",
// "paragraphs" beside it, and the box's "style" from what its runs share.
// defaultSize is used where a run gives none.
QJsonObject textElement(const QRectF& box, const QList<TextParagraph>& paragraphs,
                        double defaultSize);

// "rect", "ellipse" or "line", with fill and line colours when given.
QJsonObject shapeElement(const QString& kind, const QRectF& box, const QString& fill,
                         const QString& line);
// A line as the Deck's bar: as thick as its stroke, centred on the line.
QRectF lineBar(const QRectF& box, double thickness);
QJsonObject pictureElement(const QRectF& box, const QString& picture);
// What stands where a picture in a format we cannot draw was: a grey box
// that says what it replaces.
QJsonObject picturePlaceholder(const QRectF& box, const QString& name);

// "#rrggbb" from a colour in the source, or empty when it is none.
QString normalColour(const QString& colour);

class PictureStore;
// What a reader returns: result with the Deck of these slides and the
// pictures, or nothing but the error when there is one.
ImportResult finishedImport(ImportResult result, const QString& error, const QJsonArray& slides,
                            const PictureStore& pictures);

// The pictures of one import: each checked against its header and kept
// once; the element names it by "picture".
class PictureStore {
public:
    enum class Kind { Drawable, OtherFormat };
    // The "picture" name for bytes of a PNG, JPEG, GIF or BMP picture.
    // Empty with kind OtherFormat for any other format; empty with error()
    // set for a picture whose header lies or is out of bounds.
    QString add(const QString& name, const QByteArray& bytes, Kind& kind);
    // A picture another store checked, kept unless this one has it already.
    void keep(const ImportedPicture& picture);
    const QString& error() const { return m_error; }
    const QList<ImportedPicture>& pictures() const { return m_pictures; }

private:
    QList<ImportedPicture> m_pictures;
    QHash<QString, QString> m_byHash;
    QString m_error;
};
