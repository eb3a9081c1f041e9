/*
 * Reads an Accept-Encoding header for gzip and packs a reply in memory. acceptsGzip cuts the
 * header at commas, then each item at its first semicolon, and hands the parameters to
 * zeroQuality; all of this works on views into the caller's text. gzipFast feeds the whole input
 * to one deflate call, and an empty string is its failure sign, since even empty input yields a
 * gzip header and trailer.
 */
#include "server/compression.h"

#include <zlib.h>

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// "q=0", "q=0.0", "q=0.000": the coding is refused.
bool zeroQuality(std::string_view params) {
    while (!params.empty()) {
        const size_t semicolon = params.find(';');
        const std::string_view param = trimmed(params.substr(0, semicolon));
        params =
            semicolon == std::string_view::npos ? std::string_view() : params.substr(semicolon + 1);
        if (param.size() < 2 || (param[0] != 'q' && param[0] != 'Q') || param[1] != '=')
            continue;
        const std::string_view value = param.substr(2);
        if (value.empty() || value[0] != '0')
            return false;
        // After the leading 0 just zeros and dots may follow: "0.000" is a refusal, while "0.5"
        // stops at the 5 and is not.
        return value.find_first_not_of("0.", 1) == std::string_view::npos;
    }
    return false;
}

} // namespace

bool acceptsGzip(std::string_view acceptEncoding) {
    while (!acceptEncoding.empty()) {
        const size_t comma = acceptEncoding.find(',');
        const std::string_view item = acceptEncoding.substr(0, comma);
        acceptEncoding =
            comma == std::string_view::npos ? std::string_view() : acceptEncoding.substr(comma + 1);
        const size_t semicolon = item.find(';');
        const std::string_view coding = trimmed(item.substr(0, semicolon));
        // The first match decides: "gzip;q=0, x-gzip" gives false without a look at the second
        // item.
        if (equalsIgnoringCase(coding, "gzip") || equalsIgnoringCase(coding, "x-gzip"))
            return semicolon == std::string_view::npos || !zeroQuality(item.substr(semicolon + 1));
    }
    return false;
}

std::string gzipFast(std::string_view data) {
    // zlib counts avail_in and avail_out in a 32-bit uInt; 1 GiB of input and its bound both fit.
    if (data.size() > (size_t(1) << 30))
        return {};
    z_stream stream{};
    // 15 window bits plus 16: a gzip wrapper rather than zlib's own.
    if (deflateInit2(&stream, 1, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    std::string out;
    // With room for the worst case, one Z_FINISH call can end the stream.
    out.resize(deflateBound(&stream, uLong(data.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return {};
    out.shrink_to_fit();
    return out;
}
