/*
 * Checks JSON text in place and records the members of its outer object as byte offsets into that
 * text. objectMembers first makes sure the bytes are UTF-8, then drives a Scanner whose one
 * position moves only forward through calls that recurse for nested values. A false from a step
 * ends the scan, with the position left wherever the mismatch was. compact works without the
 * scanner and relies on valid input.
 */
#include "server/jsonscan.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace JsonScan {

namespace {

// Qt's own parser refuses deeper nesting.
constexpr int kMaxDepth = 1024;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHex(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Needs a character that passed isHex. Setting bit 0x20 turns upper case into lower: 'B' (0x42)
// becomes 'b' (0x62) and gives 11.
int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool validUtf8(const QByteArray& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.constData());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        // The lead byte gives the count of bytes to follow, the smallest code point that needs
        // this length, and the top bits of the value. C3 A9 starts with cp 3 and ends as (3 << 6)
        // | 0x29 = 0xE9; C0 80 ends as 0, below min, and is refused as overlong.
        int more = 0;
        unsigned min = 0;
        unsigned cp = 0;
        if ((c & 0xe0) == 0xc0) {
            more = 1, min = 0x80, cp = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            more = 2, min = 0x800, cp = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            more = 3, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        // The whole sequence must lie inside the text before p[i] is read: a C3 as the last byte
        // gives 1 <= 1 and fails.
        if (end - p <= more)
            return false;
        for (int i = 1; i <= more; ++i) {
            if ((p[i] & 0xc0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i] & 0x3f);
        }
        if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
            return false;
        p += more + 1;
    }
    return true;
}

class Scanner {
public:
    Scanner(const char* begin, const char* end) : m_p(begin), m_end(end) {}

    const char* pos() const { return m_p; }
    bool atEnd() {
        skipSpace();
        return m_p == m_end;
    }
    bool take(char c) {
        skipSpace();
        if (m_p == m_end || *m_p != c)
            return false;
        ++m_p;
        return true;
    }
    void skipSpace() {
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
    }
    char peek() {
        skipSpace();
        return m_p == m_end ? '\0' : *m_p;
    }

    // Leaves the position just after the value. At the end of the text peek gives '\0', which
    // falls to number() and is refused there.
    bool value(int depth) {
        switch (peek()) {
        case '{':
            return container(depth, '}', true);
        case '[':
            return container(depth, ']', false);
        case '"':
            return string(nullptr);
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default:
            return number();
        }
    }

    // A string; its text without the quotes goes to *raw when given.
    bool string(QByteArray* raw) {
        if (!take('"'))
            return false;
        const char* start = m_p;
        while (m_p < m_end && *m_p != '"') {
            const auto c = static_cast<unsigned char>(*m_p);
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (++m_p == m_end)
                    return false;
                const char e = *m_p;
                if (e == 'u') {
                    unsigned unit = 0;
                    if (!escapedUnit(&unit))
                        return false;
                    // A surrogate stands for nothing on its own: only a high
                    // one followed at once by a low one makes a character.
                    if (unit >= 0xdc00 && unit <= 0xdfff)
                        return false;
                    if (unit >= 0xd800 && unit <= 0xdbff) {
                        unsigned low = 0;
                        if (m_end - m_p < 3 || m_p[1] != '\\' || m_p[2] != 'u')
                            return false;
                        m_p += 2;
                        if (!escapedUnit(&low) || low < 0xdc00 || low > 0xdfff)
                            return false;
                    }
                } else if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' &&
                           e != 'r' && e != 't') {
                    return false;
                }
            }
            // After an escape this steps over its last character, so an escaped quote does not end
            // the loop.
            ++m_p;
        }
        if (m_p == m_end)
            return false;
        if (raw)
            *raw = QByteArray(start, m_p - start);
        ++m_p;
        return true;
    }

private:
    // The four hex digits after "\\u", the position on the "u"; leaves the
    // position on the last digit.
    bool escapedUnit(unsigned* unit) {
        *unit = 0;
        for (int i = 0; i < 4; ++i) {
            if (++m_p == m_end || !isHex(*m_p))
                return false;
            *unit = (*unit << 4) | unsigned(hexValue(*m_p));
        }
        return true;
    }

    // depth counts the containers already open around this one. objectMembers passes 1 for its
    // values, so 1024 levels pass, the outer object included, and one more is refused; this also
    // bounds the recursion.
    bool container(int depth, char close, bool object) {
        if (depth >= kMaxDepth)
            return false;
        ++m_p;
        // An empty container is accepted here because the loop demands an item on each turn, which
        // is how [1,] gets refused.
        if (take(close))
            return true;
        do {
            if (object && (!string(nullptr) || !take(':')))
                return false;
            if (!value(depth + 1))
                return false;
        } while (take(','));
        return take(close);
    }

    // Checks the word's own letters and no further. In truex the x is left to the caller, which
    // finds neither a comma nor a closing bracket and fails.
    bool literal(const char* word) {
        for (const char* w = word; *w; ++w, ++m_p) {
            if (m_p == m_end || *m_p != *w)
                return false;
        }
        return true;
    }

    bool number() {
        if (m_p < m_end && *m_p == '-')
            ++m_p;
        if (m_p == m_end || !isDigit(*m_p))
            return false;
        if (*m_p == '0')
            ++m_p;
        else
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            if (m_p == m_end || !isDigit(*m_p))
                return false;
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (m_p == m_end || !isDigit(*m_p))
                return false;
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        }
        return true;
    }

    const char* m_p;
    const char* m_end;
};

// A key as written, its escapes decoded by the usual parser (keys are short).
QString decodedKey(const QByteArray& raw) {
    // Without a backslash the bytes are the key itself. Otherwise the key becomes the one string
    // of an array for the parser; string() has already checked it, so no bare quote can end it
    // early.
    if (!raw.contains('\\'))
        return QString::fromUtf8(raw);
    return QJsonDocument::fromJson("[\"" + raw + "\"]").array().at(0).toString();
}

} // namespace

// A repeated key gives a member for each occurrence. After a false the list may still hold members
// read before the failure.
bool objectMembers(const QByteArray& text, QList<Member>* members) {
    if (!validUtf8(text))
        return false;
    const char* base = text.constData();
    Scanner s(base, base + text.size());
    members->clear();
    if (!s.take('{'))
        return false;
    if (!s.take('}')) {
        do {
            QByteArray key;
            if (!s.string(&key) || !s.take(':'))
                return false;
            Member m;
            m.key = decodedKey(key);
            // peek skips white space before pos is read, so begin is the value's first byte. In
            // {"a": 12 , "b":{}} the first member gets begin 6 and end 8.
            m.isObject = s.peek() == '{';
            m.begin = s.pos() - base;
            if (!s.value(1))
                return false;
            m.end = s.pos() - base;
            members->append(m);
        } while (s.take(','));
        if (!s.take('}'))
            return false;
    }
    return s.atEnd();
}

// Output is never longer than input, so one buffer of the input's size is enough and is cut at the
// end.
QByteArray compact(const char* begin, const char* end) {
    QByteArray out(end - begin, Qt::Uninitialized);
    char* o = out.data();
    bool inString = false;
    for (const char* p = begin; p < end; ++p) {
        const char c = *p;
        if (inString) {
            *o++ = c;
            // The escaped character is copied along with its backslash, so an escaped quote is not
            // taken for the end of the string.
            if (c == '\\' && p + 1 < end)
                *o++ = *++p;
            else if (c == '"')
                inString = false;
        } else if (!isSpace(c)) {
            *o++ = c;
            inString = c == '"';
        }
    }
    out.truncate(o - out.constData());
    return out;
}

} // namespace JsonScan
