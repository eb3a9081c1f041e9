#pragma once

#include "document/documentcontroller.h"

#include <QList>
#include <QPointer>

class QAbstractButton;
class QMessageBox;
class QWidget;

// The document controller's questions as message boxes over the window:
// modal to the window, shown with open(), answered through their finished
// signal, so no event loop waits for the user.
class DocumentQuestionBoxes : public DocumentQuestions {
public:
    // parent must outlive the boxes it shows; it owns them.
    explicit DocumentQuestionBoxes(QWidget* parent) : m_parent(parent) {}
    // A box still shown goes unanswered: what its answer would reach is
    // going too.
    ~DocumentQuestionBoxes() override;
    DocumentQuestionBoxes(const DocumentQuestionBoxes&) = delete;
    DocumentQuestionBoxes& operator=(const DocumentQuestionBoxes&) = delete;

    void askSaveChanges(const QString& title, std::function<void(SaveChanges)> answer) override;
    void askSaveConflict(const QString& described,
                         std::function<void(SaveConflict)> answer) override;
    void askDelete(const QString& title, std::function<void(bool)> answer) override;
    void askRestore(const QString& described, std::function<void(bool)> answer) override;

private:
    // Shows box and calls answer with the button clicked once it is finished.
    void ask(QMessageBox* box, std::function<void(QAbstractButton*)> answer);

    QWidget* m_parent;
    QList<QPointer<QMessageBox>> m_shown;
};
