/*
 * Listens to the presentation and answers each change with either a delayed write of its Deck or
 * the removal of the one kept. m_keptId remembers the id last written, which drop uses.
 */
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

void RecoveryKeeper::follow() {
    if (m_presentation.isModified()) {
        // A running timer is not restarted, so steady typing is still written about every two
        // seconds.
        if (!m_timer.isActive())
            m_timer.start();
        return;
    }
    m_timer.stop();
    drop();
}

void RecoveryKeeper::write() {
    // Without an id nothing is written; the saved signal leads back here through follow.
    if (!m_presentation.isModified() || m_presentation.id().isEmpty())
        return;
    m_store.write({m_base(), m_presentation.id(), m_presentation.title(), m_presentation.deck()});
    m_keptId = m_presentation.id();
}

void RecoveryKeeper::keepNow() {
    m_timer.stop();
    write();
    m_store.flush();
}

void RecoveryKeeper::drop() {
    m_timer.stop();
    // Edits this object has not written itself are left in the store.
    if (m_keptId.isEmpty())
        return;
    m_store.remove(m_base(), m_keptId);
    m_keptId.clear();
}
