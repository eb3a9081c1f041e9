#include "window/spellinghighlighter.h"

#include "spelling/spellchecker.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {

// The ranges of ranges that touch from..to.
QList<TextRange> rangesIn(const QList<TextRange>& ranges, int from, int to) {
    QList<TextRange> in;
    for (const TextRange& r : ranges) {
        if (r.start < to && r.start + r.length > from)
            in.append(r);
    }
    return in;
}

} // namespace

SpellingHighlighter::SpellingHighlighter(SpellingSession& session, QTextDocument* document)
    : QSyntaxHighlighter(document), m_checker(new SpellChecker(session, this)) {
    connect(m_checker, &SpellChecker::checked, this, &SpellingHighlighter::showChecked);
    connect(document, &QTextDocument::contentsChange, this, &SpellingHighlighter::textEdited);
}

SpellingHighlighter::~SpellingHighlighter() {
    // The base class clears the underlines as it goes, which reports a
    // change of the document that must not reach this part of it, gone by
    // then.
    if (document())
        disconnect(document(), nullptr, this, nullptr);
}

void SpellingHighlighter::setLanguage(const QString& tag) {
    if (m_language == tag)
        return;
    m_language = tag;
    m_checker->setLanguage(tag);
    checkNow();
}

void SpellingHighlighter::checkNow() {
    m_asked = document()->toPlainText();
    m_askedSpans = languagesOf(document());
    m_checker->check(m_asked, m_askedSpans);
}

void SpellingHighlighter::textEdited(int position, int removed, int added) {
    // Underlining changes the document's formats, which reports a change
    // too: only a change of the text, or of its languages, is checked.
    if (m_highlighting)
        return;
    const QString text = document()->toPlainText();
    const QList<LanguageSpan> spans = languagesOf(document());
    if (text == m_asked && spans == m_askedSpans)
        return;
    m_asked = text;
    m_askedSpans = spans;
    m_misspelt = shiftedRanges(m_misspelt, position, removed, added);
    m_checker->check(text, spans);
    // The edited blocks were underlined before the ranges moved.
    m_highlighting = true;
    const QTextBlock last = document()->findBlock(position + added);
    for (QTextBlock b = document()->findBlock(position); b.isValid(); b = b.next()) {
        rehighlightBlock(b);
        if (b == last)
            break;
    }
    m_highlighting = false;
}

void SpellingHighlighter::showChecked(const QString& text, const QList<TextRange>& misspelt) {
    if (text != document()->toPlainText())
        return;
    const QList<TextRange> before = m_misspelt;
    m_misspelt = misspelt;
    rehighlightChanged(before);
    emit underlined();
}

void SpellingHighlighter::rehighlightChanged(const QList<TextRange>& before) {
    // Only the blocks whose underlines change are laid out again, so a check
    // after each key costs the block typed in, not the whole text.
    m_highlighting = true;
    for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next()) {
        const int from = b.position();
        const int to = from + b.length();
        if (rangesIn(before, from, to) != rangesIn(m_misspelt, from, to))
            rehighlightBlock(b);
    }
    m_highlighting = false;
}

void SpellingHighlighter::highlightBlock(const QString& text) {
    QTextCharFormat wavy;
    wavy.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    wavy.setUnderlineColor(Qt::red);
    const int blockStart = currentBlock().position();
    const int blockEnd = blockStart + int(text.size());
    for (const TextRange& r : std::as_const(m_misspelt)) {
        const int start = std::max(r.start, blockStart);
        const int end = std::min(r.start + r.length, blockEnd);
        if (start < end)
            setFormat(start - blockStart, end - start, wavy);
    }
}

void SpellingHighlighter::markLanguages(QTextDocument* document, const QList<LanguageSpan>& spans) {
    if (spans.isEmpty())
        return;
    const bool undoable = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    const int end = document->characterCount() - 1;
    for (const LanguageSpan& span : spans) {
        if (span.start >= end)
            continue;
        cursor.setPosition(span.start);
        cursor.setPosition(std::min(span.start + span.length, end), QTextCursor::KeepAnchor);
        QTextCharFormat language;
        language.setProperty(kLanguageProperty, span.tag);
        cursor.mergeCharFormat(language);
    }
    document->setUndoRedoEnabled(undoable);
}

QList<LanguageSpan> SpellingHighlighter::languagesOf(const QTextDocument* document) {
    QList<LanguageSpan> spans;
    for (QTextBlock b = document->firstBlock(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString tag = fragment.charFormat().stringProperty(kLanguageProperty);
            if (tag.isEmpty())
                continue;
            const int start = fragment.position();
            if (!spans.isEmpty() && spans.last().tag == tag &&
                spans.last().start + spans.last().length == start)
                spans.last().length += fragment.length();
            else
                spans.append({start, fragment.length(), tag});
        }
    }
    return spans;
}
