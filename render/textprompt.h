#pragma once

class QGraphicsItem;
class QJsonObject;

// What an empty box of a slide layout invites the user to type ("Click to add
// title"), drawn in grey in the box's font while the box has no text, for the
// editor canvas only: the show, the presenter's view, the slide list's
// pictures and every export never draw it, so it never reaches the audience
// or a file. The prompt is a child of textItem, the item drawing element, so
// it moves with it during a drag and hides with it while the box is typed in;
// it takes no clicks and is not selectable, so the canvas sees the box alone.
void addTextPrompt(QGraphicsItem& textItem, const QJsonObject& element);
