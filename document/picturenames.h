#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// A picture element names the content it showed when it was last saved
// beside its "src": "picture": "sha256:<64 lower-case hex digits>", the
// SHA-256 of the picture file's bytes, under which the service keeps them.

// "sha256:" and hash.
QString pictureNameOf(const QString& hash);
// The hash of a picture file's bytes, as the service keeps them under it.
QString pictureHashOfBytes(const QByteArray& bytes);
// The hash a "picture" member names; empty for anything else.
QString pictureHashOf(const QString& name);

// The "src" of every picture element of the Deck, each once, in order.
QStringList pictureSources(const QJsonObject& deck);

// The hash named by every picture element of slides whose own file is not
// on this computer, each once: those of slide first, then those of the
// others in order. What a presentation just opened fetches from the service.
QStringList picturesFromService(const QJsonArray& slides, int first);

// A picture the Deck shows from the service: the hash it is named by, and
// the "src" of the first element naming it.
struct ServicePicture {
    QString hash;
    QString src;
};
// Each picture of picturesFromService(slides of deck), once, in order.
QList<ServicePicture> servicePicturesOf(const QJsonObject& deck);

// The Deck with "picture" set on every picture element whose "src" has a
// name in names; every other member and element stays as it was.
QJsonObject withPictureNames(const QJsonObject& deck, const QHash<QString, QString>& names);
