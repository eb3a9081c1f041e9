/*
 * Builds, reads and edits the Deck by value: an edit copies the nested array or object out,
 * changes the copy and inserts it back at each level above. A change reaches the caller's object
 * only through those write-backs. Element edits run inside a slide edit, so the slide's own
 * write-back carries them into the Deck.
 */
#include "document/deck.h"

QJsonObject newSlide() {
    return QJsonObject{{QStringLiteral("bg"), QStringLiteral("#ffffff")},
                       {QStringLiteral("elements"), QJsonArray()},
                       {QStringLiteral("transition"), QStringLiteral("None")}};
}

QJsonObject newDeckObject() {
    return QJsonObject{{QStringLiteral("theme"), QStringLiteral("office")},
                       {QStringLiteral("zarovu"), QJsonArray{newSlide()}}};
}

QJsonArray slidesOf(const QJsonObject& deck) {
    return deck.value(QStringLiteral("zarovu")).toArray();
}

bool editSlide(QJsonObject& deck, int cur, const SlideEdit& fn) {
    QJsonArray slides = slidesOf(deck);
    if (cur < 0 || cur >= slides.size())
        return false;
    // A slide that is not a JSON object reads as an empty one, and the write-back then stores an
    // object in its place.
    QJsonObject slide = slides.at(cur).toObject();
    fn(slide);
    slides.replace(cur, slide);
    deck.insert(QStringLiteral("zarovu"), slides);
    return true;
}

bool editElement(QJsonObject& deck, int cur, int selEl, const SlideEdit& fn) {
    if (selEl < 0)
        return false;
    // editSlide's result only tells that the slide exists, so whether fn ran is tracked here: with
    // 3 elements, selEl 3 leaves this false.
    bool called = false;
    editSlide(deck, cur, [&](QJsonObject& slide) {
        QJsonArray elements = slide.value(QStringLiteral("elements")).toArray();
        if (selEl >= elements.size())
            return;
        QJsonObject el = elements.at(selEl).toObject();
        fn(el);
        called = true;
        elements.replace(selEl, el);
        slide.insert(QStringLiteral("elements"), elements);
    });
    return called;
}

void appendElement(QJsonObject& slide, const QJsonObject& el) {
    QJsonArray elements = slide.value(QStringLiteral("elements")).toArray();
    elements.append(el);
    slide.insert(QStringLiteral("elements"), elements);
}

bool removeElement(QJsonObject& slide, int index) {
    QJsonArray elements = slide.value(QStringLiteral("elements")).toArray();
    if (index < 0 || index >= elements.size())
        return false;
    elements.removeAt(index);
    slide.insert(QStringLiteral("elements"), elements);
    return true;
}

QString notesOf(const QJsonObject& slide) {
    return slide.value(QLatin1String("notes")).toString();
}
