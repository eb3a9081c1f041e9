#pragma once

#include "spelling/textlanguages.h"
#include "spelling/wordranges.h"

#include <QSyntaxHighlighter>
#include <QTextFormat>
#include <optional>

class SpellChecker;
class SpellingSession;

// Underlines the misspelt words of a document with a red wavy line. The
// whole text is checked off the GUI thread after each change; until the
// result is in, the underlines already shown move with the text, and those
// of a word being changed go. Text whose character format names a language
// (kLanguageProperty) is checked in that language, and text typed next to it
// takes it on as it takes on the rest of the format.
class SpellingHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    // The character format property holding a BCP 47 tag.
    static constexpr int kLanguageProperty = QTextFormat::UserProperty + 43;

    SpellingHighlighter(SpellingSession& session, QTextDocument* document);
    ~SpellingHighlighter() override;

    // Checks in the language tag from now on; the text is checked again when
    // the language changes.
    void setLanguage(const QString& tag);
    SpellChecker& checker() const { return *m_checker; }
    const QList<TextRange>& misspelt() const { return m_misspelt; }

    // Gives the spans of document their languages, as no edit of its own
    // (not on the document's undo stack).
    static void markLanguages(QTextDocument* document, const QList<LanguageSpan>& spans);
    // The stretches of document whose format names a language.
    static QList<LanguageSpan> languagesOf(const QTextDocument* document);

signals:
    // The underlines now show the check of the document's current text.
    void underlined();

protected:
    void highlightBlock(const QString& text) override;

private:
    void textEdited(int position, int removed, int added);
    void showChecked(const QString& text, const QList<TextRange>& misspelt);
    void checkNow();
    // Underlines the blocks whose misspelt words differ between before and
    // the ranges now held.
    void rehighlightChanged(const QList<TextRange>& before);

    SpellChecker* m_checker;
    // None until the first language is set; an empty tag (no language
    // known) is a language set too.
    std::optional<QString> m_language;
    QString m_asked;
    QList<LanguageSpan> m_askedSpans;
    QList<TextRange> m_misspelt;
    bool m_highlighting = false;
};
