#pragma once

#include "interchange/boundedzip.h"
#include "interchange/deckparts.h"
#include "interchange/importlimits.h"
#include "interchange/presentationimport.h"
#include "interchange/xmltree.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QMap>
#include <utility>

// One slide as a reader read it: the Deck's slide, or the fault met, with
// what it left out and the pictures it showed first, in order.
struct SlideReading {
    QJsonObject slide;
    QString error;
    QMap<QString, int> leftOut;
    QList<ImportedPicture> pictures;
};

// What the readers of both formats hold while they read: the archive, the
// result so far, the first fault met and the pictures.
class ImportReader {
protected:
    explicit ImportReader(BoundedZip& zip) : m_zip(zip) {}

    // Keeps the first fault; always false, for "return fail(...)".
    bool fail(const QString& why) {
        if (m_error.isEmpty())
            m_error = why;
        return false;
    }
    void count(const QString& kind) { ++m_result.leftOut[kind]; }
    // The archive's member parsed into into; false with the fault kept.
    bool readXml(const QString& member, XmlNode& into) {
        QByteArray bytes;
        if (!m_zip.read(member, bytes))
            return fail(m_zip.error());
        XmlParse parsed = parseXml(bytes, member);
        if (!parsed.error.isEmpty())
            return fail(parsed.error);
        into = std::move(parsed.root);
        return true;
    }
    // The title the file's metadata gives, if any, cut to a sane length.
    void takeTitle(const XmlNode* title) {
        if (title)
            m_result.title = title->allText().trimmed().left(500);
    }
    // False, with the fault kept, for more slides than an import takes.
    bool checkSlideCount(qsizetype slides) {
        return slides <= ImportLimits::kMaxSlides ||
               fail(QCoreApplication::translate("Interchange",
                                                "The presentation has %1 slides, more than the %2 "
                                                "an import takes.")
                        .arg(slides)
                        .arg(ImportLimits::kMaxSlides));
    }
    // The "picture" name of the archive's member, checked against its
    // header; empty for a format we do not draw. False on a fault.
    // A member shown on many slides is read and checked once.
    bool pictureOf(const QString& member, QString& picture) {
        if (const auto known = m_pictureOfMember.constFind(member);
            known != m_pictureOfMember.constEnd()) {
            picture = *known;
            return true;
        }
        QByteArray bytes;
        if (!m_zip.read(member, bytes))
            return fail(m_zip.error());
        PictureStore::Kind kind;
        picture = m_pictures.add(member, bytes, kind);
        if (picture.isEmpty() && kind == PictureStore::Kind::Drawable)
            return fail(m_pictures.error());
        m_pictureOfMember.insert(member, picture);
        return true;
    }
    // The pictures kept so far, in the order first shown.
    const QList<ImportedPicture>& keptPictures() const { return m_pictures.pictures(); }
    // Pictures another reader of the same file kept, in their order.
    void keepPictures(const QList<ImportedPicture>& pictures) {
        for (const ImportedPicture& picture : pictures)
            m_pictures.keep(picture);
    }
    // What reading one slide on this reader gave, taken off its state so the
    // next starts clean: a walk reads slides on workers' copies of its own
    // reader and adds them in order with addSlide(). picturesBefore: how many pictures this reader
    // had kept before the slide.
    SlideReading takeSlide(QJsonObject slide, qsizetype picturesBefore) {
        SlideReading out;
        out.slide = std::move(slide);
        out.error = std::exchange(m_error, {});
        out.leftOut = std::exchange(m_result.leftOut, {});
        out.pictures = keptPictures().mid(picturesBefore);
        return out;
    }
    // A slide another reader of this file read, added after those before;
    // false, its fault kept, for one that failed.
    bool addSlide(const SlideReading& read, QJsonArray& slides) {
        if (!read.error.isEmpty())
            return fail(read.error);
        for (auto kind = read.leftOut.cbegin(); kind != read.leftOut.cend(); ++kind)
            m_result.leftOut[kind.key()] += kind.value();
        keepPictures(read.pictures);
        slides.append(read.slide);
        return true;
    }
    ImportResult finished(const QJsonArray& slides) const {
        return finishedImport(m_result, m_error, slides, m_pictures);
    }

    BoundedZip& m_zip;
    ImportResult m_result;
    QString m_error;

private:
    PictureStore m_pictures;
    QHash<QString, QString> m_pictureOfMember; // empty for a format we do not draw
};
