#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// What the service's version answer means for the running client. Versions
// are compared as exact texts: any other text, an older one included, is an
// update on offer.
enum class UpdateStatus { Unknown, Latest, Available };

UpdateStatus updateStatus(const QString& offered, const QString& clientVersion);

// The address of a client download: the service base with the reply's path
// appended. Only an address on the service itself (same scheme, host and
// port as the base) is returned; a path that would move the address to
// another host ("@other.example/x", ".other.example/x"), port or scheme, an
// empty path and an address that does not parse give none.
std::optional<QUrl> downloadAddress(const QString& base, const QString& path);
