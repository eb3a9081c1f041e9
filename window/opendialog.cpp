#include "window/opendialog.h"

#include "document/doclabels.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column { TitleColumn, SavedColumn };

// Whether an entry is shared with the user by another account.
constexpr int kSharedRole = Qt::UserRole + 1;

} // namespace

OpenDialog::OpenDialog(const QList<DocEntry>& entries, const QString& openId, QWidget* parent)
    : QDialog(parent), m_filter(new QLineEdit), m_sharedOnly(new QCheckBox(tr("Shared with me"))),
      m_list(new QTreeWidget), m_openId(openId) {
    m_sharedOnly->setObjectName(QStringLiteral("sharedOnly"));
    setWindowTitle(tr("Open presentation"));
    resize(560, 440);
    m_filter->setObjectName(QStringLiteral("filter"));
    m_filter->setPlaceholderText(tr("Type to filter by title"));
    m_filter->setAccessibleName(tr("Filter"));
    m_filter->setClearButtonEnabled(true);
    m_list->setObjectName(QStringLiteral("presentations"));
    m_list->setAccessibleName(tr("Presentations"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->setHeaderLabels({tr("Title"), tr("Last saved")});
    m_list->header()->setSectionResizeMode(TitleColumn, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(SavedColumn, QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(false);
    setEntries(entries);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    auto* filters = new QHBoxLayout;
    filters->addWidget(m_filter, 1);
    filters->addWidget(m_sharedOnly);
    layout->addLayout(filters);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);

    connect(m_filter, &QLineEdit::textChanged, this, &OpenDialog::setFilter);
    connect(m_sharedOnly, &QCheckBox::toggled, this, [this] { setFilter(m_filter->text()); });
    connect(m_filter, &QLineEdit::returnPressed, this, &OpenDialog::openCurrent);
    connect(m_list, &QTreeWidget::itemActivated, this, &OpenDialog::openCurrent);
    connect(buttons, &QDialogButtonBox::accepted, this, &OpenDialog::openCurrent);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Up and Down move through the list while the filter keeps the focus.
    m_filter->installEventFilter(this);
    m_filter->setFocus();
}

void OpenDialog::setEntries(const QList<DocEntry>& entries) {
    const QString current = chosenId().isEmpty() ? m_openId : chosenId();
    m_list->clear();
    QTreeWidgetItem* wasCurrent = nullptr;
    for (const DocEntry& entry : entries) {
        const QString title = entry.title.isEmpty() && entry.owner.isEmpty()
                                  ? DocumentClient::untitled()
                                  : listedTitle(entry);
        auto* item = new QTreeWidgetItem(m_list, {title, savedAtText(entry.savedAt)});
        item->setData(TitleColumn, Qt::UserRole, entry.id);
        item->setData(TitleColumn, kSharedRole, !entry.owner.isEmpty());
        item->setToolTip(TitleColumn, title);
        if (entry.id == current)
            wasCurrent = item;
    }
    setFilter(m_filter->text());
    // The one the user had chosen stays chosen while the filter shows it.
    if (wasCurrent && !wasCurrent->isHidden())
        m_list->setCurrentItem(wasCurrent);
}

QString OpenDialog::chosenId() const {
    const QTreeWidgetItem* item = m_list->currentItem();
    return item && !item->isHidden() ? item->data(TitleColumn, Qt::UserRole).toString() : QString();
}

void OpenDialog::setFilter(const QString& text) {
    QTreeWidgetItem* first = nullptr;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        const bool shown =
            item->text(TitleColumn).contains(text.trimmed(), Qt::CaseInsensitive) &&
            (!m_sharedOnly->isChecked() || item->data(TitleColumn, kSharedRole).toBool());
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    m_list->setCurrentItem(first);
}

void OpenDialog::openCurrent() {
    if (!chosenId().isEmpty())
        accept();
}

bool OpenDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_filter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            // Delivered synchronously, so the event is still valid here; returning true keeps the
            // line edit from handling the key as well.
            QApplication::sendEvent(m_list, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
