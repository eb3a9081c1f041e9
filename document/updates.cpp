#include "document/updates.h"

namespace {

// The port a URL reaches, with the scheme's default made explicit, so that
// "https://a.example" and "https://a.example:443" count as the same place.
int effectivePort(const QUrl& url) {
    if (url.scheme() == QLatin1String("https"))
        return url.port(443);
    if (url.scheme() == QLatin1String("http"))
        return url.port(80);
    return url.port();
}

} // namespace

UpdateStatus updateStatus(const QString& offered, const QString& clientVersion) {
    if (offered.isEmpty())
        return UpdateStatus::Unknown;
    return offered == clientVersion ? UpdateStatus::Latest : UpdateStatus::Available;
}

std::optional<QUrl> downloadAddress(const QString& base, const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    const QUrl service(base, QUrl::TolerantMode);
    const QUrl url(base + path, QUrl::TolerantMode);
    if (!service.isValid() || service.host().isEmpty() || !url.isValid() ||
        url.scheme() != service.scheme() || url.host() != service.host() ||
        effectivePort(url) != effectivePort(service))
        return std::nullopt;
    return url;
}
