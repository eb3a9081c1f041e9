#pragma once

#include "document/deckmerge.h"
#include "document/documentclient.h"
#include "document/recoverystore.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class DocumentEvents;
class PictureUploads;
class Presentation;
class RecoveryKeeper;

// The questions the document controller needs answered. Each is asked
// without waiting: the answer comes back later through answer, called once.
class DocumentQuestions {
public:
    enum class SaveChanges { Save, Discard, Cancel };
    enum class SaveConflict { SaveAsNew, Overwrite, Cancel };

    virtual ~DocumentQuestions() = default;
    // Save the edits of the presentation titled title before they are dropped?
    virtual void askSaveChanges(const QString& title, std::function<void(SaveChanges)> answer) = 0;
    // described (title and time) was stored elsewhere since it was opened.
    virtual void askSaveConflict(const QString& described,
                                 std::function<void(SaveConflict)> answer) = 0;
    // Delete the presentation titled title for good?
    virtual void askDelete(const QString& title, std::function<void(bool)> answer) = 0;
    // Restore the kept edits of described?
    virtual void askRestore(const QString& described, std::function<void(bool)> answer) = 0;
};

// The presentations of the account and the one open: the list, the open
// one's id and title, and opening, creating, saving, renaming and deleting
// through the DocumentClient. A failed request is reported and never taken
// for an empty answer, so it can neither replace the open presentation nor
// make Save write over a stored one. Nothing here waits for an answer: the
// questions go out through DocumentQuestions and the work goes on when they
// come back. What someone else stores meanwhile (heard through the events,
// or met by a save) is merged with the edits here rather than asked about.
class DocumentController : public QObject {
    Q_OBJECT

public:
    // All but parent must outlive the controller; base gives the account's
    // service base URL.
    DocumentController(Presentation& presentation, DocumentClient& documents,
                       PictureUploads& uploads, RecoveryKeeper& recovery,
                       std::function<QString()> base, QObject* parent = nullptr);

    // Who answers the questions; until set, none is asked and each is
    // answered as Cancel (nothing is dropped, deleted or restored).
    void setQuestions(DocumentQuestions* questions) { m_questions = questions; }
    // Run before the Deck is saved or its edits weighed: text being typed
    // elsewhere becomes part of the Deck.
    void setCommitPending(std::function<void()> commit) { m_commitPending = std::move(commit); }
    // The service's events about the open presentation: saves made
    // elsewhere come in at once (merged with the edits here), renames and a
    // deletion are followed. Listens to the open presentation from now on.
    void setEvents(DocumentEvents* events);

    // The list as last read, with the titles given here not yet stored in
    // their place.
    const QList<DocEntry>& entries() const { return m_entries; }
    // The open presentation's id (empty while a new one is being created);
    // its title, which follows the list and renames.
    QString openId() const;
    QString title() const;
    // Whether what is on screen is listed nowhere yet (edits kept of a
    // presentation deleted elsewhere, or one being created under a title).
    bool showsUnlisted() const;
    // The open presentation's id when another account shares it with this
    // one; empty otherwise.
    QString sharedDocument() const;
    // The open presentation named with its last-saved time, for questions.
    QString describeOpen() const;
    // Milliseconds since the list was last asked for; -1 before the first.
    qint64 listAge() const { return m_listAge.isValid() ? m_listAge.elapsed() : -1; }

    void refreshList(bool openFirst);
    void open(const QString& id);
    // Replaces the open presentation with a new one, which the service
    // creates and names.
    void create();
    void save();
    // Naming the open presentation: begun when the user starts typing a
    // title, finished with what was typed. The title shows at once on the
    // list and is stored alone, never with a save, so unsaved edits stay
    // unsaved; a presentation still being created is named once the service
    // gives it an id. Begun on nothing (reported) when none is open.
    struct Renaming {
        bool forNew = false;
        QString id;
        QString current; // the title when the renaming began
    };
    std::optional<Renaming> beginRename();
    void finishRename(const Renaming& renaming, const QString& typed);
    // Asks, then deletes the open presentation on the service and opens the
    // next listed one.
    void remove();
    // Runs proceed once the open presentation's edits may be dropped: at
    // once when there are none, otherwise after asking to save (and once
    // that save is stored) or to discard them; cancelled runs when the user
    // keeps them.
    void whenDiscardable(const std::function<void()>& proceed,
                         const std::function<void()>& cancelled = {});

signals:
    // The list changed: read again, an entry renamed or deleted.
    void entriesChanged();
    void titleChanged(const QString& title);
    // The open presentation is the one to show as chosen (again): it
    // changed, or another one was not opened after all.
    void openShown();
    // A line for the status bar.
    void reported(const QString& text);
    // The service refused these pictures for good (why, by picture name),
    // as the last save found; views show them so.
    void picturesRefused(const QHash<QString, QString>& refusals);
    // A presentation was opened and shown (the Deck is its content).
    void opened();
    // What someone else stored was merged with the edits here; by (who
    // saved it, empty when unknown) changed the members of conflicts
    // differently, and these edits kept their value.
    void mergeConflicts(const QString& by, const QList<DeckConflict>& conflicts);
    // The open presentation was deleted elsewhere: it is on screen still,
    // its edits kept, and a Save stores it as a new presentation.
    void deletedElsewhere(const QString& title);

private:
    void onListed(const QList<DocEntry>& entries, bool openFirst);
    void onOpened(const QString& id, const QJsonObject& content);
    void showOpened(const QString& id, const QJsonObject& content);
    void onCreated(const QString& id, const QJsonObject& content, bool bySave);
    void onSaved(const QString& id, const QJsonObject& content);
    void onFailed(DocumentClient::Operation operation, const QString& id,
                  const ServiceReply& reply);
    void onRenamed(const QString& id, const QString& title, bool stored);
    void onRemoved(const QString& id);
    // The pictures are on the service (those that could be): the Deck names
    // them and goes out.
    void onPicturesUploaded(const QHash<QString, QString>& names, const QStringList& failures,
                            const QHash<QString, QString>& refusals);
    void sendSave();
    // "  Saved", or what of the save is still to come.
    void reportSaved();
    void finishAfterSave(bool stored);
    void resolveSaveConflict();
    // What the service holds now, read after a save met another version or
    // after someone else saved.
    void onFetched(const QString& id, const QJsonObject& content);
    // Takes what someone else stored into the Deck; false when the two
    // cannot be merged.
    bool takeStored(const QJsonObject& theirs);
    void onSavedElsewhere(const QString& id, const QString& version, const QString& by);
    void onRenamedElsewhere(const QString& id, const QString& title);
    void onDeletedElsewhere(const QString& id);
    // The open presentation id is no longer on the service, and the user is
    // told so.
    void followDeletion(const QString& id);
    // The open presentation id is no longer there for this account: its
    // edits stay on screen and in the recovery store, and a Save stores
    // them as a new presentation under the title it had, which this gives.
    QString leaveService(QString id);
    // The edits of presentation id, which this account can no longer open,
    // are kept for recovery as a new presentation titled title.
    void keepAsDeleted(const QString& id, const QString& title);
    // Restores kept edits of a presentation deleted since as a new one
    // under its title.
    void restoreAsNew(const RecoveryStore::Entry& entry);
    // Asks the service for the account's e-mail, once at a time.
    void askAccount();
    void onAccountAnswered(const QString& email);
    // Reads what someone else saved, unless a save of ours is on its way,
    // which settles first.
    void fetchStored();
    // Offers the kept edits of listed presentations back, and those of the
    // account's presentations deleted since (as new ones), one question at
    // a time, then opens what was chosen, the first listed, or a new one.
    void offerRecovery(const QList<DocEntry>& listed);
    void offerNextRecovery(QList<RecoveryStore::Entry> offers, const QList<DocEntry>& listed);
    // The offers of kept edits: those of listed presentations, and those of
    // deleted ones kept by the signed-in account.
    QList<RecoveryStore::Entry> recoveryOffers(const QList<RecoveryStore::Entry>& kept,
                                               const QList<DocEntry>& listed) const;
    // Shows title for id in the list and stores it on the service.
    // said: whether the status tells of the rename; the title a presentation
    // just created takes goes with its creation's own report.
    void storeTitle(const QString& id, const QString& title, bool said = true);
    // The presentation's title follows the list's entry for it.
    void syncTitle();
    DocEntry listedEntry(const QString& id) const;
    void commitPending();

    Presentation& m_presentation;
    DocumentClient& m_documents;
    PictureUploads& m_uploads;
    RecoveryKeeper& m_recovery;
    std::function<QString()> m_base;
    DocumentQuestions* m_questions = nullptr;
    std::function<void()> m_commitPending;

    QList<DocEntry> m_entries;
    // Titles given here that the service does not hold yet, by id.
    QHash<QString, QString> m_unsavedTitles;
    QSet<QString> m_unsaidRenames; // ids whose rename's success goes unsaid
    // A title typed for a presentation still being created.
    std::optional<QString> m_titleForNew;
    // The next save stores the Deck as a new presentation of this account's
    // (until one is created): its pictures go to this account's store.
    bool m_asNew = false;
    QElapsedTimer m_listAge;
    QStringList m_picturesNotUploaded; // may go up with the next save
    QStringList m_picturesRefused;     // why the service refused each

    struct AfterSave {
        std::function<void()> proceed;
        std::function<void()> cancelled;
    };
    std::optional<AfterSave> m_afterSave; // waits for the Save chosen in the question
    std::optional<RecoveryStore::Entry> m_pendingRestore;
    // The signed-in account's e-mail, once asked for: kept edits of a
    // deleted presentation are offered to it alone.
    QString m_accountEmail;
    bool m_accountAsked = false;
    // A recovery offer waiting for that e-mail: the list it was made for.
    std::optional<QList<DocEntry>> m_offerAwaitingAccount;

    DocumentEvents* m_events = nullptr;
    // Why the open presentation is being read again, if it is.
    enum class Fetching { None, ForSave, ForUpdate };
    Fetching m_fetching = Fetching::None;
    bool m_updateWaiting = false; // someone saved while a save of ours was on its way
    int m_mergedSaves = 0;        // saves merged again in a row, bounded
    QString m_savedBy;            // who last saved elsewhere, as the events said
    QString m_announced;          // the version that save stored
};
