#pragma once

#include "document/documentclient.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLineEdit;
class QTreeWidget;

// "Open presentation…": every listed presentation with its title (and its
// owner when shared with the user) and the time it was last saved, narrowed
// as the user types into the filter and to those shared with the user; Return
// or a double-click opens the chosen one.
class OpenDialog : public QDialog {
    Q_OBJECT

public:
    OpenDialog(const QList<DocEntry>& entries, const QString& openId, QWidget* parent = nullptr);

    // Shows entries in place of the list shown, keeping the filter and the
    // presentation that was current (or else openId) where they still apply.
    void setEntries(const QList<DocEntry>& entries);

    // The id of the presentation chosen, once accepted.
    QString chosenId() const;
    // Shows only the entries whose title contains text, ignoring case, and
    // makes the first of them current.
    void setFilter(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openCurrent();

    QLineEdit* m_filter;
    // Narrows the list to the presentations others share with the user.
    QCheckBox* m_sharedOnly;
    QTreeWidget* m_list;
    QString m_openId;
};
