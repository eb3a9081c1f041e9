#pragma once

#include <QByteArray>
#include <QString>

// The picture formats the service stores, told by the structure of their
// first bytes (a signature alone is not enough): the content type of a PNG,
// JPEG, GIF, BMP or WebP file, or an empty array for anything else. The
// pictures are never decoded.
QByteArray pictureContentType(const QByteArray& bytes);

// Whether name is a picture's name on the service: its SHA-256 as 64
// lower-case hexadecimal digits.
bool isPictureHash(const QString& name);

// The SHA-256 of bytes as 64 lower-case hexadecimal digits.
QString pictureHash(const QByteArray& bytes);
