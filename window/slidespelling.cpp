#include "window/slidespelling.h"

#include "document/deck.h"
#include "document/presentation.h"
#include "spelling/dictionaries.h"
#include "spelling/spellchecker.h"
#include "spelling/spellingsession.h"
#include "spelling/textlanguages.h"
#include "window/canvasview.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QJsonArray>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Far more than any presentation's text boxes; past it, start over.
constexpr qsizetype kMaxChecked = 4000;

QString keyOf(const QString& language, const QList<LanguageSpan>& spans, const QString& text) {
    QString key = language;
    for (const LanguageSpan& s : spans)
        key += QStringLiteral("|%1,%2,%3").arg(s.start).arg(s.length).arg(s.tag);
    return key + QLatin1Char('\n') + text;
}

} // namespace

SlideSpelling::SlideSpelling(CanvasView& canvas, Presentation& presentation,
                             SpellingSession& session)
    : QObject(&canvas), m_canvas(canvas), m_presentation(presentation),
      m_checker(new SpellChecker(session, this)) {
    // Connected after the canvas's own handlers, so the slide is drawn by
    // then.
    connect(&presentation, &Presentation::deckChanged, this, &SlideSpelling::underlineSlide);
    connect(&presentation, &Presentation::currentSlideChanged, this,
            &SlideSpelling::underlineSlide);
    connect(&canvas, &CanvasView::textEditingChanged, this, &SlideSpelling::underlineSlide);
    connect(m_checker, &SpellChecker::checked, this, &SlideSpelling::showChecked);
    // An ignored or added word may be misspelt no more anywhere.
    connect(&session, &SpellingSession::acceptedWordsChanged, this, &SlideSpelling::forgetChecks);
}

SlideSpelling::~SlideSpelling() = default;

void SlideSpelling::setEnabled(bool enabled) {
    m_enabled = enabled;
    underlineSlide();
}

void SlideSpelling::forgetChecks() {
    m_checked.clear();
    underlineSlide();
}

void SlideSpelling::underlineSlide() {
    m_waiting.clear();
    QGraphicsScene* scene = m_canvas.scene();
    if (!scene)
        return;
    const QString language = spellingLanguage(m_presentation.deck());
    m_checker->setLanguage(language);
    const QJsonArray elements = slidesOf(m_presentation.deck())
                                    .at(m_presentation.currentSlide())
                                    .toObject()
                                    .value(QStringLiteral("elements"))
                                    .toArray();
    QString asked;
    QList<LanguageSpan> askedSpans;
    const QList<QGraphicsItem*> items = scene->items(Qt::AscendingOrder);
    for (QGraphicsItem* graphicsItem : items) {
        auto* item = qgraphicsitem_cast<QGraphicsTextItem*>(graphicsItem);
        if (!item || !(item->flags() & QGraphicsItem::ItemIsSelectable))
            continue;
        const QJsonObject element = elements.at(item->data(0).toInt()).toObject();
        const QString text = item->document()->toPlainText();
        // What the box shows is its text, not a prompt standing in for none.
        if (!m_enabled || text != element.value(QStringLiteral("text")).toString()) {
            underline(item->document(), {});
            continue;
        }
        const QList<LanguageSpan> spans = languageSpans(element);
        const QString key = keyOf(language, spans, text);
        const auto known = m_checked.constFind(key);
        if (known != m_checked.cend()) {
            underline(item->document(), *known);
            continue;
        }
        underline(item->document(), {});
        // Checked in one text, a line apart, so no word runs from one box
        // into the next.
        if (!asked.isEmpty())
            asked += QLatin1Char('\n');
        const int offset = int(asked.size());
        for (const LanguageSpan& s : spans)
            askedSpans.append({s.start + offset, s.length, s.tag});
        asked += text;
        m_waiting.append({item, key, text, offset});
    }
    m_asked = asked;
    if (m_waiting.isEmpty()) {
        emit underlined();
        return;
    }
    m_checker->check(asked, askedSpans);
}

void SlideSpelling::showChecked(const QString& text, const QList<TextRange>& misspelt) {
    if (text != m_asked || m_waiting.isEmpty())
        return;
    if (m_checked.size() > kMaxChecked)
        m_checked.clear();
    for (const Box& box : std::as_const(m_waiting)) {
        QList<TextRange> own;
        for (const TextRange& r : misspelt) {
            if (r.start >= box.offset && r.start + r.length <= box.offset + box.text.size())
                own.append({r.start - box.offset, r.length});
        }
        m_checked.insert(box.key, own);
        if (box.item && box.item->document()->toPlainText() == box.text)
            underline(box.item->document(), own);
    }
    m_waiting.clear();
    emit underlined();
}

void SlideSpelling::underline(QTextDocument* document, const QList<TextRange>& ranges) {
    QTextCharFormat wavy;
    wavy.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    wavy.setUnderlineColor(Qt::red);
    for (QTextBlock b = document->firstBlock(); b.isValid(); b = b.next()) {
        const int from = b.position();
        const int to = from + b.length() - 1;
        QList<QTextLayout::FormatRange> formats;
        for (const TextRange& r : ranges) {
            const int start = std::max(r.start, from);
            const int end = std::min(r.start + r.length, to);
            if (start < end)
                formats.append({start - from, end - start, wavy});
        }
        QTextLayout* layout = b.layout();
        const QList<QTextLayout::FormatRange> before = layout->formats();
        const bool ours = std::all_of(before.cbegin(), before.cend(), [](const auto& f) {
            return f.format.underlineStyle() == QTextCharFormat::WaveUnderline;
        });
        // Only a change is laid out again; formats of another kind are not
        // ours to replace.
        if (!ours || before == formats)
            continue;
        layout->setFormats(formats);
        document->markContentsDirty(b.position(), b.length());
    }
}
