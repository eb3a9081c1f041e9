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
    if ((!m_presentation.isModified() && pending.isEmpty()) || m_presentation.id().isEmpty())
        return;
    m_store.write({m_base(), m_presentation.id(), m_presentation.title(),
                   pending.isEmpty() ? m_presentation.deck() : pending});
    m_keptId = m_presentation.id();
}

void RecoveryKeeper::adopt(const RecoveryStore::Entry& entry) {
    m_store.adopt(entry);
    m_keptId = entry.docId;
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
    if (m_keptId.isEmpty())
        return;
    m_store.remove(m_base(), m_keptId);
    m_keptId.clear();
}
