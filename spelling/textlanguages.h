#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// A stretch of a text written in a language of its own: start offset and
// length in UTF-16 units, and the BCP 47 tag.
struct LanguageSpan {
    int start = 0;
    int length = 0;
    QString tag;
    friend bool operator==(const LanguageSpan&, const LanguageSpan&) = default;
};

// The stretches of a text element's "text" whose paragraph or run names its
// own "language" (a run's wins over its paragraph's), in order. None when
// the element has no "paragraphs" or they no longer hold its "text".
QList<LanguageSpan> languageSpans(const QJsonObject& element);

// The language at position: that of the span covering it, else fallback.
QString languageAt(const QList<LanguageSpan>& spans, int position, const QString& fallback);
