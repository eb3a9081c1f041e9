/*
 * Writes a finished request as one JSON object, member by member in a fixed order, and makes or
 * checks request ids. Strings pass through appendString() while numbers are appended as they are.
 * The line ends without a newline.
 */
#include "server/requestlog.h"

#include <QRandomGenerator>

namespace {

// Methods as sent are short; anything longer is cut.
constexpr qsizetype kMaxMethod = 16;
constexpr qsizetype kMaxRequestId = 64;

void appendString(QByteArray* out, const QByteArray& text) {
    out->append('"');
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out->append('\\').append(c);
        } else if (u >= 0x20 && u < 0x7f) {
            out->append(c);
        } else {
            out->append("\\u00");
            out->append(QByteArray::number(u, 16).rightJustified(2, '0'));
        }
    }
    out->append('"');
}

} // namespace

QByteArray requestLogLine(const RequestLogEntry& e) {
    QByteArray line = "{\"time\":";
    appendString(&line, e.time.toUTC().toString(Qt::ISODateWithMs).toLatin1());
    line.append(",\"request_id\":");
    appendString(&line, e.requestId);
    line.append(",\"method\":");
    // Cut before escaping, so that no escape sequence is split.
    appendString(&line, e.method.left(kMaxMethod));
    line.append(",\"route\":");
    appendString(&line, e.route);
    line.append(",\"status\":").append(QByteArray::number(e.status));
    line.append(",\"bytes_in\":").append(QByteArray::number(e.bytesIn));
    line.append(",\"bytes_out\":").append(QByteArray::number(e.bytesOut));
    // Fixed notation with one decimal, never an exponent: 1.44 is written as 1.4.
    line.append(",\"ms\":").append(QByteArray::number(e.milliseconds, 'f', 1));
    line.append(",\"client\":");
    appendString(&line, e.client.toUtf8());
    line.append('}');
    return line;
}

bool usableRequestId(const QByteArray& id) {
    if (id.isEmpty() || id.size() > kMaxRequestId)
        return false;
    for (const char c : id) {
        // Plain ranges, independent of the locale. These characters also pass through
        // appendString() unchanged.
        const bool usable = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!usable)
            return false;
    }
    return true;
}

QByteArray newRequestId() {
    quint64 bits[2];
    QRandomGenerator::global()->fillRange(bits);
    // Each half is padded to 16 digits; otherwise a small number would lose its leading zeros and
    // shorten the id.
    return QByteArray::number(bits[0], 16).rightJustified(16, '0') +
           QByteArray::number(bits[1], 16).rightJustified(16, '0');
}
