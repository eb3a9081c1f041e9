#include "document/documentcontroller.h"

#include "document/deck.h"
#include "document/doclabels.h"
#include "document/documentevents.h"
#include "document/lastopened.h"
#include "document/picturenames.h"
#include "document/pictureuploads.h"
#include "document/presentation.h"
#include "document/recoverykeeper.h"
#include "document/richtext.h"

#include <QStringBuilder>
#include <algorithm>
#include <utility>

DocumentController::DocumentController(Presentation& presentation, DocumentClient& documents,
                                       PictureUploads& uploads, RecoveryKeeper& recovery,
                                       std::function<QString()> base, QObject* parent)
    : QObject(parent), m_presentation(presentation), m_documents(documents), m_uploads(uploads),
      m_recovery(recovery), m_base(std::move(base)) {
    connect(&documents, &DocumentClient::listed, this, &DocumentController::onListed);
    connect(&documents, &DocumentClient::opened, this, &DocumentController::onOpened);
    connect(&documents, &DocumentClient::created, this, &DocumentController::onCreated);
    connect(&documents, &DocumentClient::saved, this, &DocumentController::onSaved);
    connect(&documents, &DocumentClient::failed, this, &DocumentController::onFailed);
    connect(&documents, &DocumentClient::renamed, this, &DocumentController::onRenamed);
    connect(&documents, &DocumentClient::removed, this, &DocumentController::onRemoved);
    connect(&documents, &DocumentClient::fetched, this, &DocumentController::onFetched);
    connect(&documents, &DocumentClient::accountAnswered, this,
            &DocumentController::onAccountAnswered);
    connect(&uploads, &PictureUploads::progress, this, [this](int done, int total) {
        if (total > 0)
            emit reported(tr("  Saving… (pictures %1 of %2)").arg(done).arg(total));
    });
    connect(&uploads, &PictureUploads::finished, this, &DocumentController::onPicturesUploaded);
    connect(&presentation, &Presentation::titleChanged, this, &DocumentController::titleChanged);
    connect(&presentation, &Presentation::idChanged, this, &DocumentController::syncTitle);
}

QString DocumentController::openId() const {
    return m_presentation.id();
}

QString DocumentController::title() const {
    // The listed entry of the open presentation; one created a moment ago
    // may not be listed yet. Edits kept of a presentation deleted elsewhere
    // keep its title until they are stored anew.
    const QString& id = m_presentation.id();
    if (showsUnlisted())
        return *m_titleForNew;
    const QString title = id.isEmpty() ? QString() : listedEntry(id).title;
    return title.isEmpty() ? DocumentClient::untitled() : title;
}

bool DocumentController::showsUnlisted() const {
    return m_presentation.id().isEmpty() && m_titleForNew.has_value();
}

QString DocumentController::sharedDocument() const {
    const QString& id = m_presentation.id();
    return !id.isEmpty() && !listedEntry(id).owner.isEmpty() ? id : QString();
}

QString DocumentController::describeOpen() const {
    return namedWithTime(title(), listedEntry(m_presentation.id()).savedAt);
}

DocEntry DocumentController::listedEntry(const QString& id) const {
    for (const DocEntry& entry : m_entries) {
        if (entry.id == id)
            return entry;
    }
    return {};
}

void DocumentController::syncTitle() {
    m_presentation.setTitle(title());
}

void DocumentController::commitPending() {
    if (m_commitPending)
        m_commitPending();
}

void DocumentController::refreshList(bool openFirst) {
    m_listAge.start();
    m_documents.list(openFirst);
}

void DocumentController::open(const QString& id) {
    emit reported(tr("  Opening…"));
    // The Deck the user agreed to leave; an edit made to it before the reply
    // arrives is asked about then.
    m_presentation.mark();
    m_documents.open(id);
}

void DocumentController::create() {
    m_titleForNew.reset();
    m_asNew = false;
    // The new Deck is no edit of the presentation open before: until the
    // service names it, nothing may be saved or recovered under that one's id.
    m_presentation.setReadOnly(false);
    m_presentation.load(QString(), newDeckObject());
    m_documents.create(m_presentation.deck(), false);
}

void DocumentController::save() {
    if (m_presentation.isReadOnly()) {
        emit reported(tr("  View only: this presentation is shared with you to view, so it "
                         "cannot be saved"));
        return;
    }
    // What is being typed is part of what is saved.
    commitPending();
    emit reported(tr("  Saving…"));
    // The pictures go first, so that the Deck names only pictures the
    // service has; a Save meanwhile starts them over on the Deck as it is.
    // Stored as a new presentation of this account's, it shows pictures
    // from another account's store perhaps, which go up to this one's too.
    if (m_asNew)
        m_uploads.startAsNew(m_presentation.deck());
    else
        m_uploads.start(m_presentation.deck(), sharedDocument());
}

void DocumentController::onPicturesUploaded(const QHash<QString, QString>& names,
                                            const QStringList& failures,
                                            const QHash<QString, QString>& refusals) {
    m_presentation.annotate(
        [&names](const QJsonObject& deck) { return withPictureNames(deck, names); });
    // A picture that did not go up does not hold back the rest of the save:
    // its element keeps the name it had, and the next save tries again,
    // unless the service refused it for good, which the views then show.
    m_picturesNotUploaded = failures;
    m_picturesRefused = refusals.values();
    m_picturesRefused.sort();
    emit picturesRefused(refusals);
    sendSave();
}

void DocumentController::sendSave() {
    // A presentation still being created is stored under the title it is
    // created with, not under the entry of the one open before.
    const QString title = m_documents.createPending() ? DocumentClient::untitled() : this->title();
    // Saved as a new one while the presentation it was is still open.
    if (m_asNew && !m_documents.createPending() && !m_presentation.id().isEmpty()) {
        m_documents.create(m_presentation.deck(), true);
        return;
    }
    m_documents.save(m_presentation.id(), title, m_presentation.deck());
}

void DocumentController::reportSaved() {
    emit reported(tr("  Saved") %
                  picturesNotUploadedNote(m_picturesRefused, m_picturesNotUploaded));
}

void DocumentController::onListed(const QList<DocEntry>& entries, bool openFirst) {
    m_entries = entries;
    // A title given here and not stored yet stays what the list shows.
    for (DocEntry& entry : m_entries)
        entry.title = m_unsavedTitles.value(entry.id, entry.title);
    emit entriesChanged();
    syncTitle();
    if (!openFirst)
        return;
    // Opens the first presentation, or creates one, unless edits a crash
    // left behind are restored instead.
    offerRecovery(entries);
}

void DocumentController::onOpened(const QString& id, const QJsonObject& content) {
    // Text being typed is an edit like any other.
    commitPending();
    if (!m_presentation.changedSinceMark()) {
        showOpened(id, content);
        return;
    }
    // The presentation on screen was edited while this one was on its way:
    // it is replaced only as the answer to the question says.
    whenDiscardable([this, id, content] { showOpened(id, content); },
                    [this] {
                        m_pendingRestore.reset();
                        emit openShown();
                        emit reported(tr("  Not opened: “%1” kept").arg(title()));
                    });
}

void DocumentController::showOpened(const QString& id, const QJsonObject& content) {
    // Paragraphs whose text another client changed are never used; the
    // deck is kept without them, so the next save drops them.
    m_presentation.load(id, deckWithoutStaleParagraphs(content));
    m_asNew = false;
    rememberOpened(m_base(), id);
    if (m_pendingRestore && m_pendingRestore->docId == id) {
        const RecoveryStore::Entry restored = std::exchange(m_pendingRestore, std::nullopt).value();
        m_presentation.change(restored.deck);
        // Its file is this editor's now, kept and removed as its own.
        m_recovery.adopt(restored);
    }
    // Shared to view only: made read-only after any edits kept from before
    // are back, so that they stay kept.
    const bool viewOnly = listedEntry(id).viewOnly();
    m_presentation.setReadOnly(viewOnly);
    emit openShown();
    emit reported(viewOnly ? tr("  Opened — View only") : tr("  Opened"));
    emit opened();
}

void DocumentController::onCreated(const QString& id, const QJsonObject& content, bool bySave) {
    m_presentation.setId(id);
    m_presentation.markStored(content);
    m_asNew = false;
    rememberOpened(m_base(), id);
    if (m_titleForNew)
        storeTitle(id, *std::exchange(m_titleForNew, std::nullopt), false);
    refreshList(false);
    if (m_documents.saving(id))
        return; // a Save made meanwhile is on its way to the new id
    if (bySave)
        reportSaved();
    finishAfterSave(true);
}

void DocumentController::onSaved(const QString& id, const QJsonObject& content) {
    // A save answered after another presentation was opened says nothing
    // about the open one; "Saved" waits for the last save of this one.
    if (id != m_presentation.id())
        return;
    m_presentation.markStored(content);
    // The save carried the title the list shows.
    m_unsavedTitles.remove(id);
    if (m_documents.saving(id))
        return;
    m_mergedSaves = 0;
    reportSaved();
    finishAfterSave(true);
    // The version announced while the save was on its way may be that save's own.
    if (std::exchange(m_updateWaiting, false) && !m_documents.holds(id, m_announced))
        fetchStored();
}

void DocumentController::onFailed(DocumentClient::Operation operation, const QString& id,
                                  const ServiceReply& reply) {
    switch (operation) {
    case DocumentClient::Operation::List:
        // Not an empty account: keep the list and create nothing.
        emit reported(tr("  Can't reach the service"));
        break;
    case DocumentClient::Operation::Open:
        emit reported(tr("  Couldn't open the presentation"));
        emit openShown();
        break;
    case DocumentClient::Operation::Create:
        // No id: no later Save may write over the presentation open before.
        m_presentation.setId(QString());
        emit reported(tr("  Couldn't create the presentation"));
        finishAfterSave(false);
        break;
    case DocumentClient::Operation::Save:
        if (id == m_presentation.id() && reply.status == 412) {
            // Someone else stored a newer version: it is read and merged
            // with these edits, and the merge is saved. Nothing of either
            // version is lost meanwhile.
            m_fetching = Fetching::ForSave;
            m_documents.fetch(id);
            break;
        }
        if (id == m_presentation.id() && !sharedDocument().isEmpty() &&
            (reply.status == 403 || reply.status == 404)) {
            // Unshared, or made view only, since it was opened: the edits
            // stay, kept on disk, and the list shows what is left. No longer
            // shared at all (or deleted), they are kept as a new
            // presentation's, which a Save stores.
            if (reply.status == 404)
                leaveService(id);
            m_recovery.keepNow();
            emit reported(reply.status == 403
                              ? tr("  Not saved: this presentation is now shared with you to "
                                   "view only. Your edits are kept for recovery.")
                              : tr("  Not saved: this presentation is no longer shared with "
                                   "you. Your edits are kept for recovery."));
            refreshList(false);
            finishAfterSave(false);
            break;
        }
        if (id == m_presentation.id() && reply.status == 404 && !m_documents.removing(id)) {
            // Deleted elsewhere, unheard of until this save met it.
            followDeletion(id);
            finishAfterSave(false);
            break;
        }
        emit reported(tr("  Couldn't save the presentation"));
        if (id == m_presentation.id())
            finishAfterSave(false);
        break;
    case DocumentClient::Operation::Rename:
        // The list goes back to the title the service holds.
        m_unsavedTitles.remove(id);
        emit reported(tr("  Couldn't rename the presentation"));
        refreshList(false);
        break;
    case DocumentClient::Operation::Delete:
        emit reported(tr("  Couldn't delete the presentation"));
        refreshList(false);
        break;
    case DocumentClient::Operation::Fetch:
        if (id != m_presentation.id())
            break;
        // Without the other version there is nothing to merge: a save that
        // met it is asked about as before; an update waits for the next save.
        if (std::exchange(m_fetching, Fetching::None) == Fetching::ForSave)
            resolveSaveConflict();
        break;
    }
}

void DocumentController::whenDiscardable(const std::function<void()>& proceed,
                                         const std::function<void()>& cancelled) {
    // Text still being typed counts as an edit.
    commitPending();
    if (!m_presentation.isModified()) {
        proceed();
        return;
    }
    const auto answered = [this, proceed, cancelled](DocumentQuestions::SaveChanges answer) {
        switch (answer) {
        case DocumentQuestions::SaveChanges::Discard:
            m_recovery.drop();
            proceed();
            return;
        case DocumentQuestions::SaveChanges::Save:
            // Goes on once the service has stored the Deck; a failed save
            // cancels, and the status line says why.
            m_afterSave = AfterSave{proceed, cancelled};
            save();
            return;
        case DocumentQuestions::SaveChanges::Cancel:
            if (cancelled)
                cancelled();
            return;
        }
    };
    if (!m_questions)
        return answered(DocumentQuestions::SaveChanges::Cancel);
    m_questions->askSaveChanges(title(), answered);
}

void DocumentController::finishAfterSave(bool stored) {
    if (!m_afterSave)
        return;
    const AfterSave next = std::exchange(m_afterSave, std::nullopt).value();
    if (!stored) {
        if (next.cancelled)
            next.cancelled();
        return;
    }
    // Edits made while the save was on its way are asked about again.
    whenDiscardable(next.proceed, next.cancelled);
}

void DocumentController::resolveSaveConflict() {
    const auto answered = [this](DocumentQuestions::SaveConflict answer) {
        switch (answer) {
        case DocumentQuestions::SaveConflict::SaveAsNew:
            m_asNew = true;
            save();
            return;
        case DocumentQuestions::SaveConflict::Overwrite:
            emit reported(tr("  Saving…"));
            m_documents.overwrite(m_presentation.id(), title(), m_presentation.deck());
            return;
        case DocumentQuestions::SaveConflict::Cancel:
            emit reported(tr("  Not saved: changed elsewhere"));
            finishAfterSave(false);
            return;
        }
    };
    if (!m_questions)
        return answered(DocumentQuestions::SaveConflict::Cancel);
    m_questions->askSaveConflict(describeOpen(), answered);
}

void DocumentController::offerRecovery(const QList<DocEntry>& listed) {
    const QList<RecoveryStore::Entry> kept = m_recovery.store().entries(m_base());
    // Kept edits of a deleted presentation wait for the account's e-mail,
    // asked for only when there are any.
    if (m_accountEmail.isEmpty() &&
        std::any_of(kept.begin(), kept.end(),
                    [](const RecoveryStore::Entry& entry) { return entry.deleted; })) {
        m_offerAwaitingAccount = listed;
        askAccount();
        return;
    }
    offerNextRecovery(recoveryOffers(kept, listed), listed);
}

QList<RecoveryStore::Entry>
DocumentController::recoveryOffers(const QList<RecoveryStore::Entry>& kept,
                                   const QList<DocEntry>& listed) const {
    QList<RecoveryStore::Entry> offers;
    for (const RecoveryStore::Entry& entry : kept) {
        const bool isListed = std::any_of(listed.begin(), listed.end(),
                                          [&](const DocEntry& d) { return d.id == entry.docId; });
        // Another account's presentation is not listed here, and its deleted
        // ones name another e-mail: left alone.
        if (isListed ||
            (entry.deleted && !m_accountEmail.isEmpty() && entry.account == m_accountEmail))
            offers.append(entry);
    }
    return offers;
}

void DocumentController::askAccount() {
    if (std::exchange(m_accountAsked, true))
        return;
    m_documents.askAccount();
}

void DocumentController::onAccountAnswered(const QString& email) {
    m_accountAsked = false;
    if (!email.isEmpty()) {
        m_accountEmail = email;
        m_recovery.setAccount(email);
    }
    // Unanswered, the kept edits of deleted presentations stay on disk for
    // the next start.
    if (m_offerAwaitingAccount) {
        const QList<DocEntry> listed = std::exchange(m_offerAwaitingAccount, std::nullopt).value();
        offerNextRecovery(recoveryOffers(m_recovery.store().entries(m_base()), listed), listed);
    }
}

void DocumentController::offerNextRecovery(QList<RecoveryStore::Entry> offers,
                                           const QList<DocEntry>& listed) {
    if (offers.isEmpty()) {
        if (!listed.isEmpty())
            open(listed.first().id);
        else
            create();
        return;
    }
    const RecoveryStore::Entry entry = offers.takeFirst();
    // Named as the service lists it now, with the time it was last saved.
    const auto found = std::find_if(listed.begin(), listed.end(),
                                    [&](const DocEntry& d) { return d.id == entry.docId; });
    const DocEntry doc = found != listed.end() ? *found : DocEntry{};
    const QString title = doc.title.isEmpty() ? entry.title : doc.title;
    const bool gone = found == listed.end();
    const auto answered = [this, entry, offers, listed, gone](bool restore) {
        if (restore && gone) {
            restoreAsNew(entry);
            return;
        }
        if (restore) {
            m_pendingRestore = entry;
            open(entry.docId);
            return;
        }
        m_recovery.store().discard(entry);
        offerNextRecovery(offers, listed);
    };
    // Unasked, the kept edits stay on disk for the next start.
    if (!m_questions)
        return offerNextRecovery({}, listed);
    m_questions->askRestore(
        gone ? tr("%1 as a new presentation (the original can no longer be opened)")
                   .arg(namedWithTime(title, {}))
             : namedWithTime(title, doc.savedAt),
        answered);
}

void DocumentController::keepAsDeleted(const QString& id, const QString& title) {
    // A crash meanwhile offers them back as a new presentation, to this
    // account alone.
    m_recovery.keepDeleted(id, title, m_accountEmail);
    if (m_accountEmail.isEmpty())
        askAccount();
}

void DocumentController::restoreAsNew(const RecoveryStore::Entry& entry) {
    m_presentation.setReadOnly(false);
    m_presentation.load(QString(), entry.deck);
    // Held nowhere until the service has stored it: unsaved edits, kept in
    // their file (this editor's now) meanwhile.
    m_presentation.markStored(QJsonObject());
    m_recovery.adopt(entry);
    m_titleForNew = entry.title;
    m_asNew = true;
    emit openShown();
    save();
}

std::optional<DocumentController::Renaming> DocumentController::beginRename() {
    const bool forNew = m_documents.createPending();
    const QString id = m_presentation.id();
    if (!forNew && id.isEmpty()) {
        emit reported(tr("  No presentation is open"));
        return std::nullopt;
    }
    return Renaming{forNew, id,
                    forNew ? m_titleForNew.value_or(DocumentClient::untitled()) : title()};
}

void DocumentController::finishRename(const Renaming& renaming, const QString& typed) {
    QString title = typed.trimmed();
    if (title.isEmpty())
        title = DocumentClient::untitled();
    if (title == renaming.current)
        return;
    if (!renaming.forNew)
        storeTitle(renaming.id, title);
    else if (m_documents.createPending())
        m_titleForNew = title;
    else if (!m_presentation.id().isEmpty())
        storeTitle(m_presentation.id(), title); // created while the title was typed
}

void DocumentController::storeTitle(const QString& id, const QString& title, bool said) {
    m_unsavedTitles.insert(id, title);
    for (DocEntry& entry : m_entries) {
        if (entry.id == id)
            entry.title = title;
    }
    // The open presentation's entry follows its title; another one's
    // follows the list.
    if (id == m_presentation.id())
        syncTitle();
    else
        emit entriesChanged();
    if (said) {
        m_unsaidRenames.remove(id);
        emit reported(tr("  Renaming…"));
    } else {
        m_unsaidRenames.insert(id);
    }
    m_documents.rename(id, title);
}

void DocumentController::onRenamed(const QString& id, const QString& title, bool stored) {
    if (!stored) {
        // The title stays on the list, and so goes with the next save.
        m_unsaidRenames.remove(id);
        emit reported(tr("  Renamed; the title is stored with the next save"));
        return;
    }
    if (m_unsavedTitles.value(id) == title)
        m_unsavedTitles.remove(id);
    if (!m_unsaidRenames.remove(id))
        emit reported(tr("  Renamed"));
    refreshList(false);
}

void DocumentController::remove() {
    const QString id = m_presentation.id();
    if (id.isEmpty() || m_documents.createPending()) {
        emit reported(tr("  No presentation is open"));
        return;
    }
    if (!m_questions)
        return;
    m_questions->askDelete(title(), [this, id](bool confirmed) {
        if (!confirmed)
            return;
        emit reported(tr("  Deleting…"));
        m_documents.remove(id);
    });
}

void DocumentController::onRemoved(const QString& id) {
    m_unsavedTitles.remove(id);
    m_recovery.store().remove(m_base(), id);
    const auto at = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const DocEntry& entry) { return entry.id == id; });
    QString next;
    if (at != m_entries.end()) {
        const qsizetype index = at - m_entries.begin();
        const qsizetype after = index + 1 < m_entries.size() ? index + 1 : index - 1;
        if (after >= 0)
            next = m_entries.at(after).id;
        m_entries.removeAt(index);
    }
    emit entriesChanged();
    emit reported(tr("  Deleted"));
    if (id == m_presentation.id()) {
        // Its edits went with it: nothing of it is saved, kept or asked
        // about while the next one is on its way.
        m_presentation.load(QString(), m_presentation.deck());
        if (next.isEmpty())
            create();
        else
            open(next);
    }
    refreshList(false);
}

void DocumentController::setEvents(DocumentEvents* events) {
    m_events = events;
    connect(events, &DocumentEvents::saved, this, &DocumentController::onSavedElsewhere);
    connect(events, &DocumentEvents::renamed, this, &DocumentController::onRenamedElsewhere);
    connect(events, &DocumentEvents::deleted, this, &DocumentController::onDeletedElsewhere);
    const auto follow = [this] {
        m_fetching = Fetching::None;
        m_updateWaiting = false;
        m_events->watch(m_presentation.id());
    };
    connect(&m_presentation, &Presentation::idChanged, this, follow);
    follow();
}

void DocumentController::onSavedElsewhere(const QString& id, const QString& version,
                                          const QString& by) {
    if (id != m_presentation.id() || m_documents.holds(id, version))
        return; // another presentation's, or this editor's own save
    m_savedBy = by;
    m_announced = version;
    fetchStored();
}

void DocumentController::fetchStored() {
    const QString id = m_presentation.id();
    if (id.isEmpty() || m_fetching != Fetching::None)
        return;
    // A save of ours on its way either meets the other version (and merges
    // it then) or was stored before it (and the other one is read after).
    if (m_documents.saving(id)) {
        m_updateWaiting = true;
        return;
    }
    m_fetching = Fetching::ForUpdate;
    m_documents.fetch(id);
}

void DocumentController::onFetched(const QString& id, const QJsonObject& content) {
    if (id != m_presentation.id())
        return;
    const Fetching why = std::exchange(m_fetching, Fetching::None);
    if (why == Fetching::None)
        return;
    if (why == Fetching::ForUpdate) {
        if (content == m_presentation.savedContent()) {
            m_documents.takeFetchedVersion(id);
            return;
        }
        // What is being typed is one of these edits.
        commitPending();
        // A version that is no presentation is left to the next save, which
        // meets it and asks about it.
        if (takeStored(content))
            m_documents.takeFetchedVersion(id);
        return;
    }
    // After a 412: the save that follows, merged or asked about, is made
    // over the version read.
    m_documents.takeFetchedVersion(id);
    commitPending();
    // Merged saves that keep meeting newer versions end in the question.
    if (++m_mergedSaves > 3 || !takeStored(content)) {
        m_mergedSaves = 0;
        resolveSaveConflict();
        return;
    }
    sendSave();
}

bool DocumentController::takeStored(const QJsonObject& theirs) {
    if (!isMergeable(theirs) || !isMergeable(m_presentation.savedContent()))
        return false;
    const QList<DeckConflict> conflicts = m_presentation.mergeStored(theirs);
    if (!conflicts.isEmpty())
        emit mergeConflicts(m_savedBy, conflicts);
    return true;
}

void DocumentController::onRenamedElsewhere(const QString& id, const QString& title) {
    // A title typed here and not stored yet is the newer one.
    if (title.isEmpty() || m_unsavedTitles.contains(id))
        return;
    bool listed = false;
    for (DocEntry& entry : m_entries) {
        if (entry.id == id) {
            entry.title = title;
            listed = true;
        }
    }
    if (!listed)
        return;
    emit entriesChanged();
    syncTitle();
}

void DocumentController::onDeletedElsewhere(const QString& id) {
    // A delete of this editor's own is followed when its answer comes.
    if (id != m_presentation.id() || m_documents.removing(id))
        return;
    followDeletion(id);
}

void DocumentController::followDeletion(const QString& id) {
    const QString gone = leaveService(id);
    emit reported(tr("  Deleted elsewhere"));
    emit deletedElsewhere(gone);
}

QString DocumentController::leaveService(QString id) {
    // Taken by value: id may be the events' own member, which follows the
    // presentation's id as it is cleared below.
    const QString gone = title();
    m_unsavedTitles.remove(id);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const DocEntry& entry) { return entry.id == id; }),
                    m_entries.end());
    // Nothing on the service holds this Deck now: it stays on screen as
    // edits saved nowhere, so leaving it asks about them, and a Save stores
    // it as a new presentation under the old title. One that could only be
    // viewed holds no edits of this account's: it stays on screen to read,
    // and leaving it asks nothing.
    const bool viewOnly = m_presentation.isReadOnly();
    if (!viewOnly)
        m_presentation.markStored(QJsonObject());
    // Taken first: the title follows the id as it is cleared.
    m_titleForNew = gone;
    m_asNew = !viewOnly;
    m_presentation.setId(QString());
    if (!viewOnly)
        keepAsDeleted(id, gone);
    emit entriesChanged();
    return gone;
}
