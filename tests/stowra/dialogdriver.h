#pragma once

#include <QString>
#include <functional>

class QDialog;
class QPushButton;

// Drives the modal Stowra dialog from the test: act runs once, as soon as the
// dialog is shown and the code that showed it has gone on, from the event
// loop the test waits in; a dialog still open after act is rejected. Gives up
// after a while, so a dialog that never comes fails the test rather than
// hanging it.
void whenDialogShows(std::function<void(QDialog*)> act);

// The dialog's button with this text; the standard Cancel button for "Cancel".
QPushButton* dialogButton(QDialog* dialog, const QString& text);

// Clicks a window's Drive button and waits until the Stowra work it started
// has ended; false when it did not end in time.
bool runDrive(QPushButton* drive);

// Double-clicks the row of the dialog's list, as the user would.
void doubleClickRow(QDialog* dialog, int row);
// Selects the row and presses "Open".
void selectAndOpen(QDialog* dialog, int row);
