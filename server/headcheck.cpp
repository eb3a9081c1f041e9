/*
 * Holds the parsed header fields of a request against the raw bytes they point into, and returns
 * the first problem found as a sentence for the client. Each field is checked on its own and its
 * bytes are marked in a map of raw; afterwards the unmarked bytes and the count of Host lines are
 * judged.
 */
#include "server/headcheck.h"

#include <cstring>
#include <strings.h>

namespace {

bool isTokenChar(unsigned char c) {
    // strchr also finds the terminating NUL of its string, so without the test for 0 a NUL would
    // pass as a token character.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c != 0 && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr);
}

bool isControl(unsigned char c) {
    // Bytes from 0x80 up pass, which needs the unsigned type: as a signed char they would be
    // negative and fall below 0x20.
    return (c < 0x20 && c != '\t') || c == 0x7f;
}

// An empty part has nothing to account for, wherever it points.
bool within(std::string_view part, std::string_view whole) {
    return part.empty() || (part.data() >= whole.data() &&
                            part.data() + part.size() <= whole.data() + whole.size());
}

} // namespace

QString headProblem(std::string_view raw, const std::vector<HeadField>& fields, bool http11) {
    std::vector<bool> accounted(raw.size(), false);
    int hosts = 0;
    for (const HeadField& f : fields) {
        if (f.name.empty())
            return QStringLiteral("A header line has no name.");
        for (const char c : f.name) {
            if (!isTokenChar(static_cast<unsigned char>(c)))
                return QStringLiteral("A header name contains a character that is not allowed "
                                      "there, such as whitespace before the colon.");
        }
        for (const char c : f.value) {
            if (isControl(static_cast<unsigned char>(c)))
                return QStringLiteral("A header value contains a control character.");
        }
        if (!within(f.name, raw) || !within(f.value, raw))
            return QStringLiteral("The request has a folded header line.");
        for (const std::string_view part : {f.name, f.value}) {
            if (part.empty())
                continue;
            // The subtraction and the marking stay inside raw only because within() has already
            // passed this part.
            const size_t at = size_t(part.data() - raw.data());
            for (size_t i = 0; i < part.size(); ++i)
                accounted[at + i] = true;
        }
        if (f.name.size() == 4 && strncasecmp(f.name.data(), "Host", 4) == 0)
            ++hosts;
    }
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        // With the fields Host and a, the bytes "Host", NUL, space, "a", NUL leave nothing over;
        // if "b" followed that last NUL, it would be unmarked and the head refused.
        if (!accounted[i] && c != '\0' && c != ' ' && c != '\t')
            return QStringLiteral("The request has a folded header line or a NUL in a header.");
    }
    if (hosts > 1)
        return QStringLiteral("The request has more than one Host header.");
    if (hosts == 0 && http11)
        return QStringLiteral("The request has no Host header.");
    return {};
}
