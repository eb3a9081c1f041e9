#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <functional>

// The Deck is the JSON object of one presentation: "theme" and the slides in
// "zarovu". Everything here works on copies of Qt's implicitly shared JSON
// containers and writes whole containers back, so members this client does not
// know survive every edit.

using SlideEdit = std::function<void(QJsonObject&)>;

// A blank slide: white background, no elements, no transition.
QJsonObject newSlide();
// A blank Deck: theme "office" and one new slide.
QJsonObject newDeckObject();

// The Deck's slides; empty when "zarovu" is missing or not an array.
QJsonArray slidesOf(const QJsonObject& deck);

// The slide's speaker notes: its "notes" when that is a string, otherwise
// none (a value of another type is kept as it is until the notes are edited).
QString notesOf(const QJsonObject& slide);

// Lets fn change slide cur of deck. Returns false, without calling fn, when
// cur is outside the slides.
bool editSlide(QJsonObject& deck, int cur, const SlideEdit& fn);

// Lets fn change element selEl of slide cur. Returns false, without calling
// fn, when either index is outside its array.
bool editElement(QJsonObject& deck, int cur, int selEl, const SlideEdit& fn);

// Appends el to the elements of slide (created when missing).
void appendElement(QJsonObject& slide, const QJsonObject& el);

// Removes element index from the elements of slide; false when there is no
// such element.
bool removeElement(QJsonObject& slide, int index);
