#pragma once

#include "document/servicecall.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

class ServiceConnection;

// One entry of the service's list of presentations. savedAt is invalid when
// the service gives no "saved_at".
struct DocEntry {
    QString id;
    QString title;
    QDateTime savedAt;
    // For a presentation another account shares with this one: the owner's
    // name and this account's role there ("edit" or "view"); empty for
    // one's own.
    QString owner = {};
    QString role = {};

    bool viewOnly() const { return role == QLatin1String("view"); }
};

// The client of the document service: list, open, create and save, with the
// bookkeeping that keeps late and failed replies from destroying work. It
// holds no Deck of its own; it tells its owner what happened through signals.
//
// - Only the newest open request's reply is reported; a create makes every
//   open still on its way stale, and an open makes a pending create stale.
// - One save per presentation is on the wire at a time. A Save meanwhile is
//   held and sent, with the content of the last Save, once the first is
//   answered; several held Saves become one.
// - A Save while a create is pending is held until the new id arrives.
// - A save whose outcome never came back (a time-out, a connection lost) may
//   have been stored: the client reads what the service holds, at once and
//   again before the next save until it knows. When that is what was sent,
//   the save is reported as stored and its version becomes the client's, so
//   only a version someone else stored meets the next save as a conflict.
class DocumentClient : public QObject {
    Q_OBJECT

public:
    enum class Operation { List, Open, Create, Save, Rename, Delete, Fetch };

    // The title a new presentation gets: kUntitled in English, translated
    // by untitled().
    static const QString kUntitled;
    static QString untitled();

    explicit DocumentClient(ServiceConnection& connection, QObject* parent = nullptr);

    void list(bool openFirst);
    void open(const QString& id);
    // Asks for id ahead of the choice to open it, at the same time as the
    // list: when the next open() or create() is an open of id, that open
    // takes this request's reply (waiting for it when it is still on its
    // way) instead of asking again; any other one drops it. A failed reply
    // is never reported: the open then asks again as it would have.
    void prefetch(const QString& id);
    // Creates a presentation holding content. bySave tells the owner, in
    // created(), that this create stands for a Save.
    void create(const QJsonObject& content, bool bySave);
    // Stores content under id; with no id, creates the presentation from it
    // (after a pending create: under the id that create gets).
    void save(const QString& id, const QString& title, const QJsonObject& content);
    // Saves over whatever version the service holds now.
    void overwrite(const QString& id, const QString& title, const QJsonObject& content);
    // Stores a new title alone, leaving the content and any unsaved edits be.
    void rename(const QString& id, const QString& title);
    // Deletes the presentation on the service.
    void remove(const QString& id);
    // Asks who is signed in; answered through accountAnswered.
    void askAccount();

    // Reads what the service holds for id now. Its version becomes the one
    // the next save of id builds on only with takeFetchedVersion, once what
    // was read is part of what the next save carries: a save that does not
    // carry it must meet the version it did not take.
    void fetch(const QString& id);
    void takeFetchedVersion(const QString& id);
    // True when version (as the service's events name it) is the version of
    // id this client last stored or read.
    bool holds(const QString& id, const QString& version) const;

    bool createPending() const { return m_create.has_value(); }
    // True while a delete of id asked for here is on its way.
    bool removing(const QString& id) const { return m_removing.contains(id); }
    // True while a save of id is on the wire or held.
    bool saving(const QString& id) const { return m_saves.contains(id); }

signals:
    // A successful list; a reply without a "documents" array is a failure.
    // The list of every page the service gives it in.
    void listed(const QList<DocEntry>& documents, bool openFirst);
    void opened(const QString& id, const QJsonObject& content);
    void created(const QString& id, const QJsonObject& content, bool bySave);
    // content is what the service now stores under id.
    void saved(const QString& id, const QJsonObject& content);
    // stored is false when the service takes no title-only update (it
    // answered 404 or 405): the title then goes with the next save.
    void renamed(const QString& id, const QString& title, bool stored);
    void removed(const QString& id);
    // What fetch() read.
    void fetched(const QString& id, const QJsonObject& content);
    // A save of a version the service no longer holds answers 412.
    void failed(DocumentClient::Operation operation, const QString& id, const ServiceReply& reply);
    // The signed-in account's e-mail; empty when the service did not say.
    void accountAnswered(const QString& email);

private:
    struct PendingSave {
        QString title;
        QJsonObject content;
    };
    struct SaveSlot {
        std::optional<PendingSave> held; // the next save once this one is answered
    };
    struct PendingCreate {
        quint64 generation;
        std::optional<PendingSave> heldSave;
    };

    // Reads the list page by page from after (empty: the first page),
    // adding to entries, and reports the whole list once the last page is in.
    void listFrom(bool openFirst, const QString& after, QList<DocEntry> entries, int pages);
    void put(const QString& id, const PendingSave& save);
    void sendPut(const QString& id, const PendingSave& save);
    // Reads what the service holds for id after a save whose outcome is
    // unknown; when it is what that save sent, its version becomes ours.
    // done gets the reply and whether it was ours.
    void settle(const QString& id, const std::function<void(const ServiceReply&, bool)>& done);
    // Settles, then sends save.
    void settleThenPut(const QString& id, const PendingSave& save);
    // Settles at once, and reports a save that was stored after all.
    void checkLostSave(const QString& id);
    // Reports reply as the answer to open request seq of id.
    void finishOpen(const QString& id, quint64 seq, const ServiceReply& reply);
    // Sends the GET of open request seq.
    void fetchForOpen(const QString& id, quint64 seq);
    void onSaveReply(const QString& id, const PendingSave& sent, const ServiceReply& reply);
    void saveFailed(const QString& id, const ServiceReply& reply);

    ServiceConnection& m_connection;
    quint64 m_openSeq = 0;    // number of the newest open request
    quint64 m_generation = 0; // bumped whenever an open or create replaces the presentation
    std::optional<PendingCreate> m_create;
    // A request of prefetch() that no open or create has taken or dropped
    // yet. openSeq is the open that took it, 0 while none has; reply is set
    // once it has come.
    struct Prefetch {
        QString id;
        quint64 openSeq = 0;
        std::optional<ServiceReply> reply;
    };
    std::optional<Prefetch> m_prefetch;
    QHash<QString, SaveSlot> m_saves;          // saves on the wire, by presentation
    QHash<QString, QByteArray> m_etags;        // version of each presentation as last seen
    QHash<QString, QByteArray> m_fetchedEtags; // read by fetch, not taken yet
    QHash<QString, QJsonObject> m_unsettled;   // content of a save whose outcome is unknown
    QHash<QString, quint64> m_stores;          // saves stored so far, by presentation
    QSet<QString> m_removing;                  // deletes on their way
};
