#include "window/pastedpictures.h"

#include "document/picturenames.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QStandardPaths>

namespace PastedPictures {

namespace {

Kept refused(const QString& problem) {
    return {QString(), QSize(), problem};
}

} // namespace

QString defaultDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/pasted");
}

Kept keep(const QByteArray& bytes, const QString& dir) {
    if (bytes.size() > kMaxBytes)
        return refused(
            QCoreApplication::translate("PastedPictures", "The picture is too large to paste"));
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    QSize size = reader.size();
    QString format = QString::fromLatin1(reader.format());
    // The header alone can lie: the picture must decode.
    const QImage decoded = reader.read();
    if (decoded.isNull() || format.isEmpty())
        return refused(QCoreApplication::translate("PastedPictures",
                                                   "The clipboard's picture cannot be read"));
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    if (format == QLatin1String("jpeg"))
        format = QStringLiteral("jpg");
    const QString path =
        dir + QLatin1Char('/') + pictureHashOfBytes(bytes) + QLatin1Char('.') + format;
    if (QFileInfo(path).size() == bytes.size())
        return {path, size, QString()};
    QSaveFile file(path);
    if (!QDir().mkpath(dir) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size() || !file.commit())
        return refused(
            QCoreApplication::translate("PastedPictures", "The picture could not be kept in %1: %2")
                .arg(QDir::toNativeSeparators(dir), file.errorString()));
    return {path, size, QString()};
}

Kept keepFile(const QString& path, const QString& dir) {
    // The header first: a file that is no picture is not read whole.
    if (!QImageReader(path).canRead())
        return refused(QCoreApplication::translate("PastedPictures", "%1 is not a picture")
                           .arg(QDir::toNativeSeparators(path)));
    QFile file(path);
    if (QFileInfo(path).size() > kMaxBytes)
        return refused(
            QCoreApplication::translate("PastedPictures", "The picture is too large to paste"));
    if (!file.open(QIODevice::ReadOnly))
        return refused(QCoreApplication::translate("PastedPictures", "%1 cannot be read: %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
    return keep(file.read(kMaxBytes + 1), dir);
}

Kept keepImage(const QImage& image, const QString& dir) {
    QByteArray png;
    QBuffer buffer(&png);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return refused(QCoreApplication::translate("PastedPictures",
                                                   "The clipboard's picture cannot be read"));
    return keep(png, dir);
}

} // namespace PastedPictures
