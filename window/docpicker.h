#pragma once

#include <QComboBox>
#include <QElapsedTimer>

// The document picker: a QComboBox of the service's list whose shown title
// is elided in the middle, so that the ends of long titles, where they
// usually differ, stay visible; the whole title is its tool tip. A
// double-click asks for a rename, also when the first click already opened
// the list.
class DocPicker : public QComboBox {
    Q_OBJECT

public:
    explicit DocPicker(QWidget* parent = nullptr);

    // Sets entry index's title, with its tool tip.
    void setTitle(int index, const QString& title);
    // Appends an entry for a presentation.
    void addEntry(const QString& title, const QString& id);

signals:
    void renameRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // True when a press now comes soon enough after the one before to make
    // a double-click.
    bool pressedJustBefore() const;

    QElapsedTimer m_lastPress;
};
