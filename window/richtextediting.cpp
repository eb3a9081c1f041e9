#include "window/textboxeditor.h"

#include "render/richtextdocument.h"
#include "render/textfonts.h"
#include "window/richclipboard.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextList>

// Formatting what is typed in a text box: the characters, the paragraphs'
// lists and alignment. The document holds the runs as QTextCharFormats and
// the lists as QTextLists (one per level and stretch), which the canvas
// reads back into paragraphs when the typing is committed.

using TextFormatting::Change;

namespace {

QString kindOf(const QTextList* list) {
    if (!list)
        return {};
    return bulletStyleOf(list->format()) == QTextListFormat::ListStyleUndefined
               ? QStringLiteral("number")
               : QStringLiteral("bullet");
}

// The blocks the cursor's selection touches, or its own block.
QList<QTextBlock> selectedBlocks(const QTextCursor& cursor) {
    QList<QTextBlock> out;
    const QTextDocument* doc = cursor.document();
    QTextBlock block = doc->findBlock(cursor.selectionStart());
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    for (; block.isValid(); block = block.next()) {
        out.append(block);
        if (block == last)
            break;
    }
    return out;
}

// Puts block into a list of kind at level: the list of the paragraph
// before it when that one is of the same kind and level, so numbering goes
// on, else a list of its own.
void placeInList(QTextBlock block, const QString& kind, int level) {
    if (QTextList* current = block.textList())
        current->remove(block);
    QTextBlockFormat plain = block.blockFormat();
    plain.setIndent(0);
    QTextCursor cursor(block);
    cursor.setBlockFormat(plain);
    for (QTextBlock before = block.previous(); before.isValid(); before = before.previous()) {
        QTextList* list = before.textList();
        if (!list)
            break;
        const int indent = list->format().indent() - 1;
        if (indent < level)
            break;
        if (indent == level) {
            if (kindOf(list) == kind) {
                list->add(block);
                return;
            }
            break;
        }
    }
    QTextListFormat format;
    format.setStyle(listStyleFor(kind, level));
    format.setIndent(level + 1);
    cursor.createList(format);
}

void takeOutOfList(QTextBlock block) {
    QTextList* list = block.textList();
    if (!list)
        return;
    list->remove(block);
    QTextBlockFormat plain = block.blockFormat();
    plain.setIndent(0);
    QTextCursor(block).setBlockFormat(plain);
}

} // namespace

void TextBoxEditor::load(const QJsonObject& element, double scale) {
    m_scale = scale;
    writeRichDocument(*document(), paragraphsOf(element), scale, Markers::Layout);
    document()->clearUndoRedoStacks();
}

void TextBoxEditor::rescale(double scale) {
    if (scale == m_scale || !(scale > 0))
        return;
    const QTextCursor before = textCursor();
    const int anchor = before.anchor(), position = before.position();
    const QList<TextParagraph> typed = readRichDocument(*document(), m_scale);
    m_scale = scale;
    writeRichDocument(*document(), typed, scale, Markers::Layout);
    document()->clearUndoRedoStacks();
    QTextCursor after(document());
    after.setPosition(qMin(anchor, document()->characterCount() - 1));
    after.setPosition(qMin(position, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    setTextCursor(after);
}

QJsonObject TextBoxEditor::typedInto(const QJsonObject& element) const {
    return TextFormatting::elementWithParagraphs(element, readRichDocument(*document(), m_scale));
}

bool TextBoxEditor::isFormattingShortcut(const QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (mods == Qt::ControlModifier)
        return key == Qt::Key_B || key == Qt::Key_I || key == Qt::Key_U || key == Qt::Key_L ||
               key == Qt::Key_E || key == Qt::Key_R || key == Qt::Key_J;
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier))
        return key == Qt::Key_8 || key == Qt::Key_Asterisk || key == Qt::Key_7 ||
               key == Qt::Key_Ampersand;
    return false;
}

bool TextBoxEditor::formattingKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    QTextCursor cursor = textCursor();
    QTextList* list = cursor.block().textList();
    if ((key == Qt::Key_Tab && mods == Qt::NoModifier && list) || key == Qt::Key_Backtab) {
        if (!list)
            return true; // Shift+Tab outside a list moves nothing.
        applyChange({key == Qt::Key_Tab ? Change::Kind::Indent : Change::Kind::Outdent});
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier && list &&
        cursor.block().text().isEmpty()) {
        // Return on an empty item ends the list.
        cursor.beginEditBlock();
        takeOutOfList(cursor.block());
        cursor.endEditBlock();
        return true;
    }
    if (!isFormattingShortcut(event))
        return false;
    static const QHash<int, Change> kKeys = {
        {Qt::Key_B, {Change::Kind::Bold}},
        {Qt::Key_I, {Change::Kind::Italic}},
        {Qt::Key_U, {Change::Kind::Underline}},
        {Qt::Key_L, {Change::Kind::Align, QStringLiteral("left")}},
        {Qt::Key_E, {Change::Kind::Align, QStringLiteral("center")}},
        {Qt::Key_R, {Change::Kind::Align, QStringLiteral("right")}},
        {Qt::Key_J, {Change::Kind::Align, QStringLiteral("justify")}},
        {Qt::Key_8, {Change::Kind::Bullets}},
        {Qt::Key_Asterisk, {Change::Kind::Bullets}},
        {Qt::Key_7, {Change::Kind::Numbering}},
        {Qt::Key_Ampersand, {Change::Kind::Numbering}},
    };
    applyChange(kKeys.value(key));
    return true;
}

void TextBoxEditor::toggleList(const QString& kind) {
    QTextCursor cursor = textCursor();
    const QList<QTextBlock> blocks = selectedBlocks(cursor);
    const bool all = std::all_of(blocks.begin(), blocks.end(),
                                 [&](const QTextBlock& b) { return kindOf(b.textList()) == kind; });
    cursor.beginEditBlock();
    for (const QTextBlock& block : blocks) {
        if (all) {
            takeOutOfList(block);
        } else {
            const QTextList* list = block.textList();
            placeInList(block, kind, list ? list->format().indent() - 1 : 0);
        }
    }
    cursor.endEditBlock();
}

void TextBoxEditor::changeLevel(int delta) {
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    for (const QTextBlock& block : selectedBlocks(cursor)) {
        const QTextList* list = block.textList();
        if (!list)
            continue;
        const int level = qBound(0, list->format().indent() - 1 + delta, kMaxListLevel);
        placeInList(block, kindOf(list), level);
    }
    cursor.endEditBlock();
}

void TextBoxEditor::applyChange(const Change& change) {
    const QTextCharFormat current = currentCharFormat();
    QTextCharFormat f;
    switch (change.kind) {
    case Change::Kind::Bold:
        f.setFontWeight(current.fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
        break;
    case Change::Kind::Italic:
        f.setFontItalic(!current.fontItalic());
        break;
    case Change::Kind::Underline:
        f.setFontUnderline(!current.fontUnderline());
        break;
    case Change::Kind::Strike:
        f.setFontStrikeOut(!current.fontStrikeOut());
        break;
    case Change::Kind::Font:
        f.setFontFamilies(drawnFamilies(change.text));
        break;
    case Change::Kind::Size:
        f.setFontPointSize(change.number * m_scale);
        break;
    case Change::Kind::Color:
        f.setForeground(QColor::fromString(change.text));
        break;
    case Change::Kind::Bullets:
        return toggleList(QStringLiteral("bullet"));
    case Change::Kind::Numbering:
        return toggleList(QStringLiteral("number"));
    case Change::Kind::Indent:
        return changeLevel(1);
    case Change::Kind::Outdent:
        return changeLevel(-1);
    case Change::Kind::Align:
        return setAlignment(alignmentFlag(change.text));
    case Change::Kind::LineSpacing:
    case Change::Kind::Shrink:
        // Box-wide: the canvas commits the typing and changes the box.
        return;
    }
    mergeCurrentCharFormat(f);
}

bool TextBoxEditor::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasHtml() || QTextEdit::canInsertFromMimeData(source);
}

void TextBoxEditor::insertFromMimeData(const QMimeData* source) {
    if (!source->hasHtml()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    const QList<TextParagraph> pasted = pastedParagraphs(source->html());
    QTextCursor cursor = textCursor();
    // The pasted text takes the look where it goes, with its own flags.
    const QTextCharFormat base = cursor.charFormat();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    bool first = true;
    for (const TextParagraph& p : pasted) {
        if (!first) {
            cursor.insertBlock();
            if (p.list.isEmpty())
                takeOutOfList(cursor.block());
        }
        if (!p.list.isEmpty())
            placeInList(cursor.block(), p.list, p.level);
        first = false;
        for (const TextRun& run : p.runs) {
            QTextCharFormat f = base;
            f.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            f.setFontItalic(run.italic);
            f.setFontUnderline(run.underline);
            f.setFontStrikeOut(run.strike);
            f.setAnchor(!run.link.isEmpty());
            f.setAnchorHref(run.link);
            cursor.insertText(run.text, f);
        }
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

QMimeData* TextBoxEditor::createMimeDataFromSelection() const {
    // Read back at the slide's own sizes: the editor's are the view's.
    QTextDocument selected;
    QTextCursor(&selected).insertFragment(textCursor().selection());
    auto* data = new QMimeData;
    data->setHtml(htmlOfParagraphs(readRichDocument(selected, m_scale)));
    data->setText(plainText(readRichDocument(selected, m_scale)));
    return data;
}
