#include "document/picturenames.h"

#include "document/deck.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QSet>
#include <QUrl>
#include <algorithm>

namespace {

const QString kPrefix = QStringLiteral("sha256:");

bool isPicture(const QJsonObject& element) {
    return element.value(QStringLiteral("type")).toString() == QLatin1String("image");
}

} // namespace

QString pictureNameOf(const QString& hash) {
    return kPrefix + hash;
}

QString pictureHashOfBytes(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString pictureHashOf(const QString& name) {
    if (!name.startsWith(kPrefix))
        return {};
    const QString hash = name.mid(kPrefix.size());
    const bool hex = std::all_of(hash.begin(), hash.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
    });
    // Upper-case digits and any other length are refused: "sha256:" followed by 63 digits gives an
    // empty string.
    return hash.size() == 64 && hex ? hash : QString();
}

QStringList pictureSources(const QJsonObject& deck) {
    QStringList sources;
    for (const QJsonValue& slide : slidesOf(deck)) {
        for (const QJsonValue& value :
             slide.toObject().value(QStringLiteral("elements")).toArray()) {
            const QJsonObject element = value.toObject();
            const QString src = element.value(QStringLiteral("src")).toString();
            if (isPicture(element) && !src.isEmpty() && !sources.contains(src))
                sources << src;
        }
    }
    return sources;
}

namespace {

// The hash a picture element is shown by from the service: the one it names
// when its own file is not on this computer; empty otherwise.
QString serviceHashOf(const QJsonObject& element) {
    // Told by its type first: most elements of a long presentation are no
    // picture, and nothing more of them is read.
    if (!isPicture(element))
        return {};
    const QString hash = pictureHashOf(element.value(QStringLiteral("picture")).toString());
    if (hash.isEmpty())
        return {};
    const QString path =
        QUrl(element.value(QStringLiteral("src")).toString(), QUrl::TolerantMode).toLocalFile();
    return path.isEmpty() || !QFileInfo(path).isFile() ? hash : QString();
}

} // namespace

QStringList picturesFromService(const QJsonArray& slides, int first) {
    QStringList hashes;
    QSet<QString> listed;
    const auto collect = [&hashes, &listed](const QJsonValue& slide) {
        // Held const: walking a temporary array would copy it first.
        const QJsonArray elements = slide.toObject().value(QStringLiteral("elements")).toArray();
        for (const QJsonValue& value : elements) {
            const QString hash = serviceHashOf(value.toObject());
            if (!hash.isEmpty() && !listed.contains(hash)) {
                hashes << hash;
                listed.insert(hash);
            }
        }
    };
    if (first >= 0 && first < slides.size())
        collect(slides.at(first));
    for (qsizetype s = 0; s < slides.size(); ++s)
        if (s != first)
            collect(slides.at(s));
    return hashes;
}

QList<ServicePicture> servicePicturesOf(const QJsonObject& deck) {
    QList<ServicePicture> pictures;
    QSet<QString> listed;
    for (const QJsonValue& slide : slidesOf(deck)) {
        const QJsonArray elements = slide.toObject().value(QStringLiteral("elements")).toArray();
        for (const QJsonValue& value : elements) {
            const QJsonObject element = value.toObject();
            const QString hash = serviceHashOf(element);
            if (!hash.isEmpty() && !listed.contains(hash)) {
                pictures.append({hash, element.value(QStringLiteral("src")).toString()});
                listed.insert(hash);
            }
        }
    }
    return pictures;
}

QJsonObject withPictureNames(const QJsonObject& deck, const QHash<QString, QString>& names) {
    QJsonArray slides = slidesOf(deck);
    bool changed = false;
    for (qsizetype s = 0; s < slides.size(); ++s) {
        // Reading a JSON array gives copies, so a changed element has to be put back into its
        // array, that array into the slide and the slide into the Deck.
        QJsonObject slide = slides.at(s).toObject();
        QJsonArray elements = slide.value(QStringLiteral("elements")).toArray();
        bool slideChanged = false;
        for (qsizetype e = 0; e < elements.size(); ++e) {
            QJsonObject element = elements.at(e).toObject();
            const auto name = names.constFind(element.value(QStringLiteral("src")).toString());
            // The iterator is tested against the end before it is dereferenced. An element that
            // already carries the name counts as unchanged.
            if (!isPicture(element) || name == names.cend() ||
                element.value(QStringLiteral("picture")).toString() == *name)
                continue;
            element.insert(QStringLiteral("picture"), *name);
            elements.replace(e, element);
            slideChanged = true;
        }
        if (!slideChanged)
            continue;
        slide.insert(QStringLiteral("elements"), elements);
        slides.replace(s, slide);
        changed = true;
    }
    if (!changed)
        return deck;
    QJsonObject next = deck;
    next.insert(QStringLiteral("zarovu"), slides);
    return next;
}
