#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>

// Takes a fuzzer's input apart: numbers and pieces from the front, from the
// back, or all that is left. Past the end every read gives zero or an empty
// piece, so any input is read the same way every time.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_begin(0), m_end(size) {}

    bool atEnd() const { return m_begin >= m_end; }

    uint8_t byte() { return atEnd() ? 0 : m_data[m_begin++]; }
    uint8_t backByte() { return atEnd() ? 0 : m_data[--m_end]; }
    uint16_t u16() { return uint16_t(byte() | byte() << 8); }

    // The last count bytes, or fewer when not that many are left.
    QByteArray takeBack(size_t count) {
        const size_t n = count < m_end - m_begin ? count : m_end - m_begin;
        m_end -= n;
        return bytes(m_end, n);
    }

    QByteArray rest() {
        const QByteArray out = bytes(m_begin, m_end - m_begin);
        m_begin = m_end;
        return out;
    }

private:
    QByteArray bytes(size_t at, size_t n) const {
        return QByteArray(reinterpret_cast<const char*>(m_data + at), qsizetype(n));
    }

    const uint8_t* m_data;
    size_t m_begin;
    size_t m_end;
};
