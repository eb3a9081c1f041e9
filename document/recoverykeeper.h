#pragma once

#include "document/recoverystore.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class Presentation;

// Keeps a presentation's unsaved edits in a RecoveryStore while they last:
// written a moment after each edit (the timer coalesces a burst of them),
// removed once the presentation is no longer modified. An edit still being
// made outside the Deck (text being typed) is kept the same way. Edits of a
// presentation the service has no id for yet are kept once it has one.
class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    // base names the service the presentation lives on, read at each write.
    RecoveryKeeper(Presentation& presentation, std::function<QString()> base,
                   QObject* parent = nullptr);

    RecoveryStore& store() { return m_store; }
    // Coalesces writes; its interval is the delay after an edit.
    QTimer& timer() { return m_timer; }

    // Writes the unsaved edits now and waits until they are on disk, so that
    // the next start offers them again.
    void keepNow();
    // Forgets the edits kept: the user discarded them.
    void drop();

    // pending gives the Deck with the edit still being made, or an empty
    // object when there is none; it is read at each write.
    void setPending(std::function<QJsonObject()> pending);
    // The pending edit changed, as at each key typed. Reading the pending
    // Deck copies the whole presentation, so while a write is already due it
    // is left to that write to read it.
    void pendingChanged();
    // The pending edit began or ended.
    void pendingEnded() { follow(); }
    // Edits restored from entry, which this keeper's store now owns (see
    // RecoveryStore::adopt); removed like its own once no longer modified.
    void adopt(const RecoveryStore::Entry& entry);
    // The presentation id titled title was deleted on the service (or is no
    // longer shared with the account) while its edits stay here: they are
    // kept under id, marked deleted, until they are stored under another id
    // or dropped. account is
    // the e-mail of the signed-in account, the only one they are offered to;
    // it may follow later through setAccount.
    void keepDeleted(const QString& id, const QString& title, const QString& account);
    void setAccount(const QString& account);

private:
    void follow();
    void write();
    bool keepingDeleted() const;
    QJsonObject pendingDeck() const;

    Presentation& m_presentation;
    std::function<QString()> m_base;
    std::function<QJsonObject()> m_pending;
    RecoveryStore m_store;
    QTimer m_timer;
    QString m_keptId; // whose edits a recovery file may hold
    // The deleted presentation whose edits are kept while the presentation
    // has no id: its id, title and account.
    QString m_deletedId;
    QString m_deletedTitle;
    QString m_account;
};
