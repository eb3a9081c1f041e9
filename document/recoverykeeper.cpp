#include "document/recoverykeeper.h"

#include "document/presentation.h"

RecoveryKeeper::RecoveryKeeper(Presentation& presentation, std::function<QString()> base,
                               QObject* parent)
    : QObject(parent), m_presentation(presentation), m_base(std::move(base)) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(2000);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::write);
    connect(&presentation, &Presentation::deckChanged, this, &RecoveryKeeper::follow);
    connect(&presentation, &Presentation::modifiedChanged, this, &RecoveryKeeper::follow);
    // A save that lands while newer edits wait: they are kept under the id
    // the service may only now have given.
    connect(&presentation, &Presentation::saved, this, &RecoveryKeeper::follow);
    // Stored under a new id, or another presentation in its place: edits
    // are kept under that id from now on.
    connect(&presentation, &Presentation::idChanged, this, [this] { m_deletedId.clear(); });
}

void RecoveryKeeper::setPending(std::function<QJsonObject()> pending) {
    m_pending = std::move(pending);
}

QJsonObject RecoveryKeeper::pendingDeck() const {
    return m_pending ? m_pending() : QJsonObject();
}

void RecoveryKeeper::pendingChanged() {
    if (!m_timer.isActive())
        follow();
}

void RecoveryKeeper::follow() {
    if (m_presentation.isModified() || !pendingDeck().isEmpty()) {
        if (!m_timer.isActive())
            m_timer.start();
        return;
    }
    m_timer.stop();
    drop();
}

void RecoveryKeeper::write() {
    const QJsonObject pending = pendingDeck();
    const bool deleted = keepingDeleted();
    const QString id = deleted ? m_deletedId : m_presentation.id();
    if ((!m_presentation.isModified() && pending.isEmpty()) || id.isEmpty())
        return;
    // Edits kept under another id are these edits' older copy.
    if (!m_keptId.isEmpty() && m_keptId != id)
        m_store.remove(m_base(), m_keptId);
    RecoveryStore::Entry entry{m_base(), id, deleted ? m_deletedTitle : m_presentation.title(),
                               pending.isEmpty() ? m_presentation.deck() : pending};
    entry.deleted = deleted;
    entry.account = deleted ? m_account : QString();
    m_store.write(entry);
    m_keptId = id;
}

bool RecoveryKeeper::keepingDeleted() const {
    // The id is gone, or still shown for a presentation the account can no
    // longer open.
    return !m_deletedId.isEmpty() &&
           (m_presentation.id().isEmpty() || m_presentation.id() == m_deletedId);
}

void RecoveryKeeper::keepDeleted(const QString& id, const QString& title, const QString& account) {
    // Met again (a second refused save), it keeps the title it had: the
    // list no longer names it.
    if (id != m_deletedId) {
        m_deletedId = id;
        m_deletedTitle = title;
    }
    if (!account.isEmpty())
        m_account = account;
    // Kept at once: nothing else holds these edits now.
    m_timer.stop();
    write();
}

void RecoveryKeeper::setAccount(const QString& account) {
    if (account == m_account)
        return;
    m_account = account;
    if (keepingDeleted()) {
        m_timer.stop();
        write();
    }
}

void RecoveryKeeper::adopt(const RecoveryStore::Entry& entry) {
    m_store.adopt(entry);
    m_keptId = entry.docId;
    if (entry.deleted) {
        m_deletedId = entry.docId;
        m_deletedTitle = entry.title;
        m_account = entry.account;
    }
    follow();
}

void RecoveryKeeper::keepNow() {
    m_timer.stop();
    write();
    m_store.flush();
    // The next start takes them over, even while this editor still ends.
    m_store.release();
}

void RecoveryKeeper::drop() {
    m_timer.stop();
    m_deletedId.clear();
    if (m_keptId.isEmpty())
        return;
    m_store.remove(m_base(), m_keptId);
    m_keptId.clear();
}
