#include "window/sharedialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

namespace {

enum ShareColumn { NameColumn, EmailColumn, RoleColumn };

// Whether a row is the owner's, who has no share to change.
constexpr int kOwnerRowRole = Qt::UserRole + 1;

} // namespace

ShareDialog::ShareDialog(ServiceConnection& connection, const QString& documentId,
                         const QString& title, bool owner, QWidget* parent)
    : QDialog(parent), m_client(new ShareClient(connection, documentId, this)), m_owner(owner),
      m_people(new QTreeWidget), m_email(new QLineEdit), m_role(new QComboBox),
      m_add(new QPushButton(tr("Add"))), m_makeEditor(new QPushButton(tr("Can edit"))),
      m_makeViewer(new QPushButton(tr("Can view"))), m_remove(new QPushButton(tr("Remove"))),
      m_problem(new QLabel) {
    setWindowTitle(tr("Share “%1”").arg(title));
    resize(600, 400);
    m_people->setObjectName(QStringLiteral("people"));
    m_people->setAccessibleName(tr("People"));
    m_people->setRootIsDecorated(false);
    m_people->setHeaderLabels({tr("Name"), tr("E-mail"), tr("Role")});
    // The e-mail and the role are read in full; the name takes what is left.
    m_people->header()->setStretchLastSection(false);
    m_people->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_people->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_email->setObjectName(QStringLiteral("email"));
    m_email->setPlaceholderText(tr("E-mail address"));
    m_email->setAccessibleName(tr("E-mail address"));
    m_role->setObjectName(QStringLiteral("role"));
    m_role->setAccessibleName(tr("Role"));
    m_role->addItem(tr("Edit"), QStringLiteral("edit"));
    m_role->addItem(tr("View"), QStringLiteral("view"));
    m_add->setObjectName(QStringLiteral("add"));
    m_makeEditor->setObjectName(QStringLiteral("makeEditor"));
    m_makeViewer->setObjectName(QStringLiteral("makeViewer"));
    m_remove->setObjectName(QStringLiteral("remove"));
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);

    auto* adding = new QHBoxLayout;
    adding->addWidget(m_email, 1);
    adding->addWidget(m_role);
    adding->addWidget(m_add);
    auto* changing = new QHBoxLayout;
    changing->addWidget(m_makeEditor);
    changing->addWidget(m_makeViewer);
    changing->addWidget(m_remove);
    changing->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_people, 1);
    layout->addLayout(changing);
    layout->addLayout(adding);
    if (!m_owner) {
        for (QWidget* w : {static_cast<QWidget*>(m_email), static_cast<QWidget*>(m_role),
                           static_cast<QWidget*>(m_add), static_cast<QWidget*>(m_makeEditor),
                           static_cast<QWidget*>(m_makeViewer), static_cast<QWidget*>(m_remove)})
            w->hide();
        layout->addWidget(new QLabel(tr("Only the owner can change who this presentation is "
                                        "shared with.")));
    }
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
    // The owner comes to add someone: the e-mail field has the keys.
    if (m_owner)
        m_email->setFocus();

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_add, &QPushButton::clicked, this, &ShareDialog::add);
    connect(m_email, &QLineEdit::returnPressed, this, &ShareDialog::add);
    connect(m_makeEditor, &QPushButton::clicked, this, [this] {
        if (!chosenEmail().isEmpty()) {
            setBusy(true);
            m_client->setRole(chosenEmail(), QStringLiteral("edit"));
        }
    });
    connect(m_makeViewer, &QPushButton::clicked, this, [this] {
        if (!chosenEmail().isEmpty()) {
            setBusy(true);
            m_client->setRole(chosenEmail(), QStringLiteral("view"));
        }
    });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        if (!chosenEmail().isEmpty()) {
            setBusy(true);
            m_client->remove(chosenEmail());
        }
    });
    connect(m_people, &QTreeWidget::currentItemChanged, this, [this] { setBusy(false); });
    connect(m_client, &ShareClient::listed, this, &ShareDialog::showPeople);
    connect(m_client, &ShareClient::failed, this, &ShareDialog::showProblem);
    setBusy(true);
    m_client->refresh();
}

void ShareDialog::showPeople(const QString& ownerName, const QString& ownerEmail,
                             const QList<SharePerson>& people) {
    const QString chosen = chosenEmail();
    m_people->clear();
    auto* ownerItem = new QTreeWidgetItem(m_people, {ownerName, ownerEmail, tr("Owner")});
    ownerItem->setData(NameColumn, kOwnerRowRole, true);
    for (const SharePerson& person : people) {
        auto* item = new QTreeWidgetItem(
            m_people, {person.name, person.email,
                       person.role == QLatin1String("edit") ? tr("Can edit") : tr("Can view")});
        if (person.email == chosen)
            m_people->setCurrentItem(item);
    }
    m_problem->clear();
    // Added: the field is free for the next one.
    if (std::exchange(m_adding, false))
        m_email->clear();
    setBusy(false);
}

void ShareDialog::showProblem(const QString& problem) {
    // The e-mail stays as typed, to be corrected.
    m_adding = false;
    m_problem->setText(problem);
    setBusy(false);
}

void ShareDialog::add() {
    const QString email = m_email->text().trimmed();
    if (email.isEmpty()) {
        m_problem->setText(tr("Type the e-mail address of the person to share with."));
        return;
    }
    setBusy(true);
    m_adding = true;
    m_client->setRole(email, m_role->currentData().toString());
}

QString ShareDialog::chosenEmail() const {
    const QTreeWidgetItem* item = m_people->currentItem();
    if (!item || item->data(NameColumn, kOwnerRowRole).toBool())
        return {};
    return item->text(EmailColumn);
}

void ShareDialog::setBusy(bool busy) {
    m_add->setEnabled(!busy);
    const bool canChange = !busy && !chosenEmail().isEmpty();
    m_makeEditor->setEnabled(canChange);
    m_makeViewer->setEnabled(canChange);
    m_remove->setEnabled(canChange);
}
