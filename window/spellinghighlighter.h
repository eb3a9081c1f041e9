#pragma once

#include "spelling/wordranges.h"

#include <QSyntaxHighlighter>
#include <optional>

class SpellChecker;
class SpellingSession;

// Underlines the misspelt words of a document with a red wavy line. The
// whole text is checked off the GUI thread after each change; until the
// result is in, the underlines already shown move with the text, and those
// of a word being changed go.
class SpellingHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    SpellingHighlighter(SpellingSession& session, QTextDocument* document);
    ~SpellingHighlighter() override;

    // Checks in the language tag from now on; the text is checked again when
    // the language changes.
    void setLanguage(const QString& tag);
    SpellChecker& checker() const { return *m_checker; }
    const QList<TextRange>& misspelt() const { return m_misspelt; }

signals:
    // The underlines now show the check of the document's current text.
    void underlined();

protected:
    void highlightBlock(const QString& text) override;

private:
    void textEdited(int position, int removed, int added);
    void showChecked(const QString& text, const QList<TextRange>& misspelt);

    SpellChecker* m_checker;
    // None until the first language is set; an empty tag (no language
    // known) is a language set too.
    std::optional<QString> m_language;
    QString m_asked;
    QList<TextRange> m_misspelt;
    bool m_highlighting = false;
};
