#include "window/documentquestions.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

const QString kBoxTitle = QStringLiteral("Velmora Zarovu");

// A question box over parent that deletes itself once answered.
QMessageBox* questionBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                         QMessageBox::StandardButtons buttons) {
    auto* box = new QMessageBox(icon, kBoxTitle, text, buttons, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    return box;
}

} // namespace

DocumentQuestionBoxes::~DocumentQuestionBoxes() {
    for (const QPointer<QMessageBox>& box : std::as_const(m_shown)) {
        if (box) {
            box->disconnect();
            delete box;
        }
    }
}

void DocumentQuestionBoxes::ask(QMessageBox* box, std::function<void(QAbstractButton*)> answer) {
    m_shown.removeAll(nullptr);
    m_shown.append(box);
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, answer = std::move(answer)] { answer(box->clickedButton()); });
    box->open();
}

void DocumentQuestionBoxes::askSaveChanges(const QString& title,
                                           std::function<void(SaveChanges)> answer) {
    QMessageBox* box = questionBox(
        m_parent, QMessageBox::Question,
        QCoreApplication::translate("DocumentQuestionBoxes", "Save changes to “%1”?").arg(title),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box->setDefaultButton(QMessageBox::Save);
    ask(box, [box, answer = std::move(answer)](QAbstractButton* clicked) {
        switch (box->standardButton(clicked)) {
        case QMessageBox::Save:
            return answer(SaveChanges::Save);
        case QMessageBox::Discard:
            return answer(SaveChanges::Discard);
        default:
            return answer(SaveChanges::Cancel);
        }
    });
}

void DocumentQuestionBoxes::askSaveConflict(const QString& described,
                                            std::function<void(SaveConflict)> answer) {
    QMessageBox* box =
        questionBox(m_parent, QMessageBox::Warning,
                    QCoreApplication::translate("DocumentQuestionBoxes",
                                                "%1 was changed elsewhere since you opened it.")
                        .arg(described),
                    QMessageBox::Cancel);
    box->setInformativeText(QCoreApplication::translate(
        "DocumentQuestionBoxes",
        "Save your version as a new presentation, or overwrite the other changes?"));
    QPushButton* asNew =
        box->addButton(QCoreApplication::translate("DocumentQuestionBoxes", "Save as New"),
                       QMessageBox::AcceptRole);
    QPushButton* overwrite =
        box->addButton(QCoreApplication::translate("DocumentQuestionBoxes", "Overwrite"),
                       QMessageBox::DestructiveRole);
    box->setDefaultButton(asNew);
    ask(box, [asNew, overwrite, answer = std::move(answer)](QAbstractButton* clicked) {
        if (clicked == asNew)
            answer(SaveConflict::SaveAsNew);
        else if (clicked == overwrite)
            answer(SaveConflict::Overwrite);
        else
            answer(SaveConflict::Cancel);
    });
}

void DocumentQuestionBoxes::askDelete(const QString& title, std::function<void(bool)> answer) {
    QMessageBox* box = questionBox(
        m_parent, QMessageBox::Question,
        QCoreApplication::translate("DocumentQuestionBoxes", "Delete “%1”? It can't be undone.")
            .arg(title),
        QMessageBox::Yes | QMessageBox::Cancel);
    box->button(QMessageBox::Yes)
        ->setText(QCoreApplication::translate("DocumentQuestionBoxes", "Delete"));
    box->setDefaultButton(QMessageBox::Cancel);
    ask(box, [box, answer = std::move(answer)](QAbstractButton* clicked) {
        answer(box->standardButton(clicked) == QMessageBox::Yes);
    });
}

void DocumentQuestionBoxes::askRestore(const QString& described, std::function<void(bool)> answer) {
    QMessageBox* box = questionBox(
        m_parent, QMessageBox::Question,
        QCoreApplication::translate("DocumentQuestionBoxes", "Restore unsaved changes to %1?")
            .arg(described),
        QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    ask(box, [box, answer = std::move(answer)](QAbstractButton* clicked) {
        answer(box->standardButton(clicked) == QMessageBox::Yes);
    });
}
