#pragma once

#include "support/signedinservice.h"

#include <QJsonObject>
#include <QString>

// velmora-server on a temporary SQLite database on 127.0.0.1, with one
// signed-in account, for the benchmarks that open presentations: the tests'
// end-to-end fixture. start() must run inside a QCoreApplication.
class LocalService : public SignedInService {
public:
    // Stores content as a new presentation of the account, the way the editor
    // creates one; returns its id, empty on failure.
    QString store(const QJsonObject& content);
};

// Points the editor's settings, data and cache at directories under root,
// so that a run keeps nothing of the user's and leaves nothing behind, and
// draws offscreen unless a platform is named. Call before the application.
void useOwnDirectories(const QString& root);

// Says on standard error, after the benchmark's name, why it cannot go on;
// 1, for main to return.
int benchFailed(const char* what);

// A presentation of slides slides, each of elements text boxes as the editor
// writes them, with a line of text each (about 200 bytes of JSON per box).
QJsonObject benchDeck(int slides, int elements);
// The same boxes in rich text: each a bulleted list of three items, with a
// bold and an italic run in each item.
QJsonObject richBenchDeck(int slides, int elements);

class MainWindow;
// Milliseconds from window.openDoc(id) to the canvas's first paint after the
// window applied the reply; -1 when it did not open within a minute.
double timeOpen(MainWindow& window, const QString& id);

// The median and the largest of values (which must not be empty).
double median(QList<double> values);
double largest(const QList<double>& values);
