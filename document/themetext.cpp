#include "document/themetext.h"

#include "document/colourchoices.h"
#include "document/deckreader.h"

namespace ThemeText {

namespace {

const QString kColor = QStringLiteral("color");
const QString kThemeColor = QStringLiteral("themeColor");

// Recolours the runs of paragraphs that follow the theme; true when any
// changed.
bool recolourRuns(QJsonArray& paragraphs, const QString& colour) {
    bool changed = false;
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        QJsonObject paragraph = paragraphs.at(p).toObject();
        QJsonArray runs = paragraph.value(QStringLiteral("runs")).toArray();
        bool runsChanged = false;
        for (qsizetype r = 0; r < runs.size(); ++r) {
            QJsonObject run = runs.at(r).toObject();
            // A run without a colour of its own already shows the box's.
            if (!run.contains(kColor) || !followsTheme(run) ||
                run.value(kColor).toString() == colour)
                continue;
            setThemeColour(run, colour);
            runs.replace(r, run);
            runsChanged = true;
        }
        if (runsChanged) {
            paragraph.insert(QStringLiteral("runs"), runs);
            paragraphs.replace(p, paragraph);
            changed = true;
        }
    }
    return changed;
}

// Recolours element when it is a text box whose colours follow the theme;
// true when anything changed.
bool recolourElement(QJsonObject& element, const QString& colour) {
    if (element.value(QStringLiteral("type")).toString() != QLatin1String("text"))
        return false;
    bool changed = false;
    const QJsonValue styleValue = element.value(QStringLiteral("style"));
    // A style of another JSON type is somebody's data; it is left alone.
    if (styleValue.isUndefined() || styleValue.isObject()) {
        QJsonObject style = styleValue.toObject();
        // Without a colour of its own a box is drawn in the default black,
        // which needs no mark where black is the theme's colour.
        if (followsTheme(style) &&
            style.value(kColor).toString(QStringLiteral("#000000")) != colour) {
            setThemeColour(style, colour);
            element.insert(QStringLiteral("style"), style);
            changed = true;
        }
    }
    if (element.value(QStringLiteral("paragraphs")).isArray()) {
        QJsonArray paragraphs = element.value(QStringLiteral("paragraphs")).toArray();
        if (recolourRuns(paragraphs, colour)) {
            element.insert(QStringLiteral("paragraphs"), paragraphs);
            changed = true;
        }
    }
    return changed;
}

} // namespace

void setThemeColour(QJsonObject& style, const QString& colour) {
    style.insert(kColor, colour);
    style.insert(kThemeColor, colour);
}

bool followsTheme(const QJsonObject& style) {
    if (!style.contains(kColor))
        return true;
    const QJsonValue colour = style.value(kColor);
    return colour.isString() && colour == style.value(kThemeColor);
}

int applyThemeColours(QJsonArray& slides) {
    int changed = 0;
    for (qsizetype s = 0; s < slides.size(); ++s) {
        if (!slides.at(s).isObject())
            continue;
        QJsonObject slide = slides.at(s).toObject();
        const QString colour = ColourChoices::textColourOn(readSlide(slide).bg);
        QJsonArray elements = slide.value(QStringLiteral("elements")).toArray();
        bool slideChanged = false;
        for (qsizetype e = 0; e < elements.size(); ++e) {
            QJsonObject element = elements.at(e).toObject();
            if (!recolourElement(element, colour))
                continue;
            elements.replace(e, element);
            slideChanged = true;
            ++changed;
        }
        if (slideChanged) {
            slide.insert(QStringLiteral("elements"), elements);
            slides.replace(s, slide);
        }
    }
    return changed;
}

} // namespace ThemeText
