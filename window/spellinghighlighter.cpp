#include "window/spellinghighlighter.h"

#include "spelling/spellchecker.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

SpellingHighlighter::SpellingHighlighter(SpellingSession& session, QTextDocument* document)
    : QSyntaxHighlighter(document), m_checker(new SpellChecker(session, this)) {
    connect(m_checker, &SpellChecker::checked, this, &SpellingHighlighter::showChecked);
    connect(document, &QTextDocument::contentsChange, this, &SpellingHighlighter::textEdited);
}

SpellingHighlighter::~SpellingHighlighter() = default;

void SpellingHighlighter::setLanguage(const QString& tag) {
    if (m_language == tag)
        return;
    m_language = tag;
    m_checker->setLanguage(tag);
    m_asked = document()->toPlainText();
    m_checker->check(m_asked);
}

void SpellingHighlighter::textEdited(int position, int removed, int added) {
    // Underlining changes the document's formats, which reports a change
    // too: only a change of the text is checked.
    if (m_highlighting)
        return;
    const QString text = document()->toPlainText();
    if (text == m_asked)
        return;
    m_asked = text;
    m_misspelt = shiftedRanges(m_misspelt, position, removed, added);
    m_checker->check(text);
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
    m_misspelt = misspelt;
    m_highlighting = true;
    rehighlight();
    m_highlighting = false;
    emit underlined();
}

void SpellingHighlighter::highlightBlock(const QString& text) {
    QTextCharFormat wavy;
    wavy.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    wavy.setUnderlineColor(Qt::red);
    const int blockStart = currentBlock().position();
    const int blockEnd = blockStart + int(text.size());
    for (const TextRange& r : m_misspelt) {
        const int start = std::max(r.start, blockStart);
        const int end = std::min(r.start + r.length, blockEnd);
        if (start < end)
            setFormat(start - blockStart, end - start, wavy);
    }
}
