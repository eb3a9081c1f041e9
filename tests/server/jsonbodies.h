#pragma once

#include <QByteArray>
#include <QTest>

// Request bodies for the one way from body to storage, shared by the suite
// that calls the handlers and the one that talks HTTP: each case once small
// and once over a megabyte, padded with a member the handlers ignore.
namespace JsonBodies {

// Columns: title and content (JSON texts), stored (the content as it must
// read back; empty: the body is refused with 400) and padding (bytes).
inline void addRows() {
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("padding");
    const struct {
        const char* name;
        QByteArray title;
        QByteArray content;
        QByteArray stored;
    } rows[] = {
        {"20-digit integer", "\"t\"", "{\"n\": 12345678901234567890}",
         "{\"n\":12345678901234567890}"},
        {"spelling of numbers", "\"t\"", "{\"a\": [1.0, -0.5E+3, 1e2, 0.1000]}",
         "{\"a\":[1.0,-0.5E+3,1e2,0.1000]}"},
        {"key order and white space", "\"t\"", "{ \"b\" :\t1 ,\n\"a\" : { } }",
         "{\"b\":1,\"a\":{}}"},
        {"escapes", "\"t\"", "{\"s\": \"\\ud83d\\udc4b \\u00e9 \\\" \\\\ \\/ \\n \\u0000\"}",
         "{\"s\":\"\\ud83d\\udc4b \\u00e9 \\\" \\\\ \\/ \\n \\u0000\"}"},
        {"text that is not ASCII", "\"t\"", "{\"s\": \"\xc3\xa9 \xf0\x9f\x91\x8b\"}",
         "{\"s\":\"\xc3\xa9 \xf0\x9f\x91\x8b\"}"},
        {"title with an escaped pair", "\"\\ud83d\\udc4b\"", "{}", "{}"},
        {"lone low surrogate in content", "\"t\"", "{\"s\": \"\\udc00z\"}", {}},
        {"lone high surrogate in content", "\"t\"", "{\"s\": \"a\\ud800\"}", {}},
        {"lone surrogate in a content key", "\"t\"", "{\"\\udc00\": 1}", {}},
        {"lone surrogate in the title", "\"\\udc00z\"", "{}", {}},
        {"invalid UTF-8 in content", "\"t\"", "{\"s\": \"\xed\xa0\x80\"}", {}},
        {"invalid UTF-8 in the title", "\"\xff\"", "{}", {}},
    };
    for (const auto& r : rows) {
        for (const int padding : {0, 3 << 19}) {
            QTest::addRow("%s, %s", r.name, padding ? "over 1 MiB" : "small")
                << r.title << r.content << r.stored << padding;
        }
    }
}

// A body that creates a presentation.
inline QByteArray requestBody(const QByteArray& title, const QByteArray& content, int padding) {
    QByteArray body = "{\"app\": \"zarovu\", \"title\": " + title + ", \"content\": " + content;
    if (padding > 0)
        body += ", \"pad\": \"" + QByteArray(padding, 'x') + '"';
    return body + '}';
}

} // namespace JsonBodies
