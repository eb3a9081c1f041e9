#include "window/formatbar.h"

#include "document/deckreader.h"
#include "document/presentation.h"
#include "document/richtext.h"
#include "document/textformatting.h"
#include "render/textfonts.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"
#include "window/textboxeditor.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QMenu>
#include <QSet>
#include <QTextBlock>
#include <QTextList>
#include <QToolButton>
#include <functional>

using TextFormatting::Change;

namespace {

// The sizes offered; any other is shown as typed into the Deck.
constexpr int kSizes[] = {8, 10, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 44, 48, 54, 60, 72, 96};

// Every font family the presentation names, in the order it first names them.
QStringList presentationFonts(const QJsonArray& slides) {
    QStringList out;
    const auto add = [&out](const QString& family) {
        if (!family.isEmpty() && !out.contains(family))
            out.append(family);
    };
    for (const QJsonValue& slide : slides) {
        for (const QJsonValue& v : slide.toObject().value(QLatin1String("elements")).toArray()) {
            const QJsonObject element = v.toObject();
            add(element.value(QLatin1String("style"))
                    .toObject()
                    .value(QLatin1String("font"))
                    .toString());
            // Read as stored: a font of paragraphs that are not drawn is
            // still one the presentation names.
            for (const QJsonValue& p : element.value(QLatin1String("paragraphs")).toArray())
                for (const QJsonValue& run : p[QLatin1String("runs")].toArray())
                    add(run[QLatin1String("font")].toString());
        }
    }
    return out;
}

// What the bar shows: the look at the cursor or of the selected box.
struct Shown {
    bool text = false;
    TextRun run;
    QString align, list;
    double lineSpacing = 1;
    bool shrink = false;
};

Shown shownForEditor(const TextBoxEditor& editor) {
    Shown s;
    s.text = true;
    const QTextCharFormat format = editor.currentCharFormat();
    s.run.bold = format.fontWeight() >= QFont::DemiBold;
    s.run.italic = format.fontItalic();
    s.run.underline = format.fontUnderline();
    s.run.strike = format.fontStrikeOut();
    if (format.hasProperty(QTextFormat::FontPointSize))
        s.run.size = format.fontPointSize() / editor.scale();
    const QStringList families = format.fontFamilies().toStringList();
    s.run.font = families.value(0);
    const QTextBlock block = editor.textCursor().block();
    const Qt::Alignment a = block.blockFormat().alignment();
    s.align = a & Qt::AlignHCenter   ? QStringLiteral("center")
              : a & Qt::AlignRight   ? QStringLiteral("right")
              : a & Qt::AlignJustify ? QStringLiteral("justify")
                                     : QStringLiteral("left");
    if (const QTextList* list = block.textList())
        s.list = list->format().style() == QTextListFormat::ListDecimal ? QStringLiteral("number")
                                                                        : QStringLiteral("bullet");
    return s;
}

Shown shownForElement(const QJsonObject& element) {
    Shown s;
    if (element.value(QLatin1String("type")).toString() != QLatin1String("text"))
        return s;
    s.text = true;
    const QList<TextParagraph> paragraphs = paragraphsOf(element);
    const TextParagraph& first = paragraphs.first();
    s.run = first.runs.first();
    s.align = first.align.isEmpty() ? QStringLiteral("left") : first.align;
    s.list = first.list;
    const QJsonObject style = element.value(QLatin1String("style")).toObject();
    const double spacing = lineSpacingOf(style.value(QLatin1String("lineSpacing")));
    s.lineSpacing = spacing > 0 ? spacing : 1;
    s.shrink = shrinksToFit(element);
    return s;
}

// A list filled as it opens: which families a presentation names takes a
// walk over all of its runs, which every change of the Deck would repeat.
class FontBox : public QComboBox {
public:
    std::function<void()> beforePopup;

    void showPopup() override {
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
};

} // namespace

FormatBar::FormatBar(MainWindow& window)
    : QToolBar(tr("Text formatting")), window(window), fontBox(new FontBox), sizeBox(new QComboBox),
      colourButton(new QToolButton) {
    setObjectName(QStringLiteral("formatBar"));
    const EditorActions& a = window.editorActions;
    // The lists never take the focus: typing goes on in the text box while
    // a font or a size is chosen.
    fontBox->setObjectName(QStringLiteral("fontFamily"));
    fontBox->setFocusPolicy(Qt::NoFocus);
    fontBox->setToolTip(tr("Font"));
    fontBox->setAccessibleName(tr("Font"));
    fontBox->setMinimumContentsLength(14);
    fontBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sizeBox->setObjectName(QStringLiteral("fontSize"));
    sizeBox->setFocusPolicy(Qt::NoFocus);
    sizeBox->setToolTip(tr("Font size"));
    sizeBox->setAccessibleName(tr("Font size"));
    for (int size : kSizes)
        sizeBox->addItem(QString::number(size), size);
    addWidget(fontBox);
    addWidget(sizeBox);
    colourButton->setObjectName(QStringLiteral("textColor"));
    colourButton->setText(tr("Colour"));
    colourButton->setToolTip(tr("Text colour"));
    colourButton->setPopupMode(QToolButton::InstantPopup);
    colourButton->setMenu(window.buildColorMenu(colourButton, [&window](const QString& colour) {
        window.formatText({Change::Kind::Color, colour});
    }));
    addWidget(colourButton);
    addSeparator();
    addActions({a.textBold, a.textItalic, a.textUnderline, a.textStrike});
    addSeparator();
    addActions({a.bullets, a.numbering, a.decreaseIndent, a.increaseIndent});
    addSeparator();
    addActions({a.alignLeft, a.alignCenter, a.alignRight, a.alignJustify});
    auto* spacing = new QToolButton;
    spacing->setObjectName(QStringLiteral("lineSpacing"));
    spacing->setText(tr("Line spacing"));
    spacing->setPopupMode(QToolButton::InstantPopup);
    auto* spacingMenu = new QMenu(spacing);
    spacingMenu->addActions(a.lineSpacings);
    spacing->setMenu(spacingMenu);
    addWidget(spacing);
    addAction(a.shrinkOnOverflow);

    connect(fontBox, &QComboBox::activated, this, [this, &window](int index) {
        if (!following)
            window.formatText({Change::Kind::Font, fontBox->itemData(index).toString()});
    });
    connect(sizeBox, &QComboBox::activated, this, [this, &window](int index) {
        if (!following)
            window.formatText({Change::Kind::Size, {}, sizeBox->itemData(index).toDouble()});
    });
    Presentation& presentation = window.presentation();
    static_cast<FontBox*>(fontBox)->beforePopup = [this] {
        fillFonts();
        // The list opens at the font shown, which filling it let go.
        follow();
    };
    connect(&presentation, &Presentation::deckChanged, this, &FormatBar::follow);
    connect(&presentation, &Presentation::selectionChanged, this, &FormatBar::follow);
    connect(window.canvas, &CanvasView::textEditingChanged, this, [this](bool editing) {
        if (TextBoxEditor* editor = this->window.canvas->textEditor(); editing && editor) {
            connect(editor, &QTextEdit::currentCharFormatChanged, this, &FormatBar::follow);
            connect(editor, &QTextEdit::cursorPositionChanged, this, &FormatBar::follow);
        }
        follow();
    });
    follow();
}

void FormatBar::fillFonts() {
    const QStringList named = presentationFonts(window.presentation().slides());
    // Until the list is first opened it holds the shown font alone.
    if (named == listedFonts)
        return;
    listedFonts = named;
    following = true;
    fontBox->clear();
    // What the presentation names first; those this machine lacks in
    // italics, saying so.
    QFont missingFont = fontBox->font();
    missingFont.setItalic(true);
    for (const QString& family : named) {
        fontBox->addItem(family, family);
        if (!isFontInstalled(family)) {
            const int i = fontBox->count() - 1;
            fontBox->setItemData(i, missingFont, Qt::FontRole);
            fontBox->setItemData(
                i, tr("%1 is not installed on this computer: a similar font is shown").arg(family),
                Qt::ToolTipRole);
        }
    }
    if (!named.isEmpty())
        fontBox->insertSeparator(fontBox->count());
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : installed)
        if (!named.contains(family))
            fontBox->addItem(family, family);
    following = false;
}

void FormatBar::showFont(const QString& family) {
    const QString shown = family.isEmpty() ? QFont().family() : family;
    int index = fontBox->findData(shown);
    if (index < 0) {
        fontBox->addItem(shown, shown);
        index = fontBox->count() - 1;
    }
    fontBox->setCurrentIndex(index);
    const bool missing = !isFontInstalled(shown);
    QFont font = this->font();
    font.setItalic(missing);
    fontBox->setFont(font);
    fontBox->setToolTip(
        missing ? tr("%1 is not installed on this computer: a similar font is shown").arg(shown)
                : tr("Font"));
}

void FormatBar::follow() {
    const Presentation& presentation = window.presentation();
    Shown s;
    if (const TextBoxEditor* editor = window.canvas->textEditor()) {
        s = shownForEditor(*editor);
        const QJsonArray elements = presentation.slides()
                                        .at(presentation.currentSlide())
                                        .toObject()
                                        .value(QLatin1String("elements"))
                                        .toArray();
        const Shown box = shownForElement(elements.at(presentation.selectedElement()).toObject());
        s.lineSpacing = box.lineSpacing;
        s.shrink = box.shrink;
    } else if (presentation.selectedElement() >= 0) {
        const QJsonArray elements = presentation.slides()
                                        .at(presentation.currentSlide())
                                        .toObject()
                                        .value(QLatin1String("elements"))
                                        .toArray();
        s = shownForElement(elements.at(presentation.selectedElement()).toObject());
    }
    following = true;
    const EditorActions& a = window.editorActions;
    showFont(s.run.font);
    const QString size = QString::number(s.run.size > 0 ? s.run.size : 24);
    if (int i = sizeBox->findText(size); i >= 0) {
        sizeBox->setCurrentIndex(i);
    } else {
        sizeBox->addItem(size, s.run.size);
        sizeBox->setCurrentIndex(sizeBox->count() - 1);
    }
    a.textBold->setChecked(s.run.bold);
    a.textItalic->setChecked(s.run.italic);
    a.textUnderline->setChecked(s.run.underline);
    a.textStrike->setChecked(s.run.strike);
    a.bullets->setChecked(s.list == QLatin1String("bullet"));
    a.numbering->setChecked(s.list == QLatin1String("number"));
    a.alignLeft->setChecked(s.align == QLatin1String("left") || s.align.isEmpty());
    a.alignCenter->setChecked(s.align == QLatin1String("center"));
    a.alignRight->setChecked(s.align == QLatin1String("right"));
    a.alignJustify->setChecked(s.align == QLatin1String("justify"));
    for (QAction* action : a.lineSpacings)
        action->setChecked(qFuzzyCompare(action->text().toDouble(), s.lineSpacing));
    a.shrinkOnOverflow->setChecked(s.shrink);
    following = false;
}
