#pragma once

class PictureCache;
class QGraphicsItem;
class QJsonObject;

// What an empty box of a slide layout invites the user to type ("Click to add
// title"), for the editor canvas only: the show, the presenter's view, the
// slide list's pictures and every export draw nothing for such a box, so
// neither its prompt nor an empty list's bullet reaches the audience or a
// file.

// Whether element is a text box with a "prompt" and no text yet.
bool awaitsText(const QJsonObject& element);

// Adds the prompt of element, when it awaits text, as a child of textItem
// (the item drawing element): the box drawn with the prompt as its text, in
// grey, by the same rules as any text, so it sits where typed text will. As
// a child it moves with the box during a drag and hides with it while the
// box is typed in; it takes no clicks and is not selectable, so the canvas
// sees the box alone.
void addTextPrompt(QGraphicsItem& textItem, const QJsonObject& element, PictureCache& pictures);
