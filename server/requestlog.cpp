#include "server/requestlog.h"

#include <QList>

namespace {

constexpr qsizetype kMaxLogged = 300;

QByteArray printable(const QByteArray& text) {
    if (text.isEmpty())
        return "-"; // a request line that could not be parsed
    QByteArray out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u > 0x20 && u < 0x7f) {
            out += c;
        } else {
            out += '%';
            out += QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        }
    }
    if (out.size() > kMaxLogged)
        out = out.left(kMaxLogged) + "...";
    return out;
}

} // namespace

QByteArray requestLogLine(const QByteArray& method, const QByteArray& target, int status,
                          double milliseconds) {
    const qsizetype queryAt = target.indexOf('?');
    QByteArray path = target.left(queryAt < 0 ? target.size() : queryAt);
    if (queryAt >= 0) {
        QList<QByteArray> names;
        const QList<QByteArray> parts = target.mid(queryAt + 1).split('&');
        for (const QByteArray& part : parts) {
            if (!part.isEmpty()) {
                const qsizetype equals = part.indexOf('=');
                names << part.left(equals < 0 ? part.size() : equals).append('=');
            }
        }
        path.append('?').append(names.join('&'));
    }
    QByteArray line = printable(method.left(16));
    line.append(' ').append(printable(path)).append(' ').append(QByteArray::number(status));
    line.append(' ').append(QByteArray::number(milliseconds, 'f', 1)).append(" ms");
    return line;
}
