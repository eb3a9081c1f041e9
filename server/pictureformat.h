#pragma once

#include <QByteArray>
#include <QString>

// The picture formats the service stores, told by their first bytes: the
// content type of a PNG, JPEG, GIF, BMP or WebP file, or an empty array for
// anything else.
QByteArray pictureContentType(const QByteArray& bytes);

// Whether name is a picture's name on the service: its SHA-256 as 64
// lower-case hexadecimal digits.
bool isPictureHash(const QString& name);

// The SHA-256 of bytes as 64 lower-case hexadecimal digits.
QString pictureHash(const QByteArray& bytes);
