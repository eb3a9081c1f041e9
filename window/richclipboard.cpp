#include "window/richclipboard.h"

#include "render/richtextdocument.h"

#include <QJsonObject>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

namespace {

// A document that loads nothing: pasted HTML may name local files or
// addresses for its pictures and style sheets.
class ClosedDocument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

} // namespace

QString htmlOfParagraphs(const QList<TextParagraph>& paragraphs) {
    QTextDocument doc;
    writeRichDocument(doc, paragraphs, 1, Markers::Layout);
    return doc.toHtml();
}

QString htmlOfTextElements(const QJsonArray& elements) {
    QList<TextParagraph> all;
    for (const QJsonValue& v : elements) {
        const QJsonObject element = v.toObject();
        if (element.value(QLatin1String("type")).toString() == QLatin1String("text"))
            all << paragraphsOf(element);
    }
    return all.isEmpty() ? QString() : htmlOfParagraphs(all);
}

QList<TextParagraph> pastedParagraphs(const QString& html) {
    ClosedDocument doc;
    doc.setHtml(html);
    // A link's own underline is how pages show links, not a choice; links
    // other than https are dropped as they are read.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor())
                continue;
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat plain;
            plain.setFontUnderline(false);
            cursor.mergeCharFormat(plain);
        }
    }
    QList<TextParagraph> out = readRichDocument(doc);
    for (TextParagraph& p : out) {
        p.align.clear();
        p.lineSpacing = 0;
        for (TextRun& run : p.runs) {
            // Pictures stand in the text as object characters: not pasted.
            run.text.remove(QChar::ObjectReplacementCharacter);
            run.size = 0;
            run.color.clear();
            run.font.clear();
        }
    }
    for (TextParagraph& p : out)
        p.runs.removeIf([](const TextRun& run) { return run.text.isEmpty(); });
    // Pages often end with an empty paragraph; a paste of one line stays one.
    while (out.size() > 1 && out.last().plain().isEmpty() && out.last().list.isEmpty())
        out.removeLast();
    return out;
}
