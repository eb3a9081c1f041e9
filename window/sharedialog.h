#pragma once

#include "document/shareclient.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Share…": who the open presentation is shared with and in which role;
// for its owner also adding people by e-mail as editors or viewers,
// changing their role and removing them. What the service refuses is said
// in the dialog in its own words ("No account with that e-mail"). Nothing
// waits: each change goes out and the list follows the answer.
class ShareDialog : public QDialog {
    Q_OBJECT

public:
    ShareDialog(ServiceConnection& connection, const QString& documentId, const QString& title,
                bool owner, QWidget* parent = nullptr);

private:
    void showPeople(const QString& ownerName, const QString& ownerEmail,
                    const QList<SharePerson>& people);
    void showProblem(const QString& problem);
    void add();
    // The e-mail of the chosen person other than the owner; empty for none.
    QString chosenEmail() const;
    void setBusy(bool busy);

    ShareClient* m_client;
    bool m_owner;
    bool m_adding = false; // an addition is on its way
    QTreeWidget* m_people;
    QLineEdit* m_email;
    QComboBox* m_role;
    QPushButton* m_add;
    QPushButton* m_makeEditor;
    QPushButton* m_makeViewer;
    QPushButton* m_remove;
    QLabel* m_problem;
};
