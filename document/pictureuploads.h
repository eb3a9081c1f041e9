#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include "document/serviceconnection.h"

#include <functional>

class StoredPictures;

// Before a Deck is saved, puts the picture of every picture element whose
// file can be read on this computer on the service, so that the Deck may
// name it: each file is hashed (SHA-256, on a worker thread, and again only
// when its size or time changed), the service is asked whether it has it
// (HEAD) and sent it when it has not (PUT). One picture at a time, so that
// no more than one file's bytes are held at once.
//
// A refusal that will not change by trying again (too large, not a picture
// the service keeps, no room left in the account) is told apart from a
// failure that may pass (no answer, a time-out, the service in trouble):
// the same bytes are not sent again after a refusal, and only failures are
// for the next save to try again.
class PictureUploads : public QObject {
    Q_OBJECT

public:
    explicit PictureUploads(ServiceConnection& connection, QObject* parent = nullptr);
    ~PictureUploads() override;

    // Starts over on deck; a round still under way ends without a word.
    // documentId names the presentation of another account the pictures
    // are for (they are stored with its owner's); empty for one's own.
    void start(const QJsonObject& deck, const QString& documentId = {});
    // Starts over on deck, stored as a new presentation of the signed-in
    // account's: besides its files, every picture it shows from the service
    // goes up to the account from the copy this editor fetched (through
    // setStoredPictures), since the store it came from may be another
    // account's. One the account holds already is not sent again; one this
    // editor has no copy of is told as a refusal (finished), as no later
    // save sends it either.
    void startAsNew(const QJsonObject& deck);
    // Where the copies of pictures fetched from the service are kept.
    void setStoredPictures(StoredPictures* stored) { m_stored = stored; }
    // A picture held in memory rather than in a file: name is what the user
    // knows it by ("image3.png").
    struct Held {
        QString name;
        QByteArray bytes;
    };
    // Starts over on pictures, each of which finished() then names by its
    // own "sha256:<hash>" in place of a "src".
    void startHeld(const QList<Held>& pictures);
    bool isRunning() const { return m_running; }

signals:
    // done of total pictures are on the service.
    void progress(int done, int total);
    // names holds "src" -> "sha256:<hash>" for each picture now on the
    // service; failures a sentence for each that did not go up this time
    // and may with the next save, for the user; refusals "src" -> a
    // sentence for each the service refused, or that cannot go up at all,
    // saying why.
    void finished(const QHash<QString, QString>& names, const QStringList& failures,
                  const QHash<QString, QString>& refusals);

private:
    struct Stamp {
        qint64 size = -1;
        qint64 modified = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Hashed {
        Stamp stamp;
        QString hash;
    };
    struct Item {
        QString src;
        QString path; // for a held picture, its name
        QString hash;
        QByteArray held; // a held picture's bytes; empty for a file
        // What the user knows a picture from the service by; empty for one
        // named by its path. Such a picture's path is its stored copy, empty
        // when this editor has none, and its elements name it already.
        QString name;
        qint64 size() const;
        QString shownName() const;
        bool fromService() const { return !name.isEmpty(); }
    };
    void begin();
    // The picture files of deck join the queue.
    void queueFiles(const QJsonObject& deck);
    // Runs the queue.
    void run();

    void next();
    void ask(const Item& item);
    void send(const Item& item, const QByteArray& bytes);
    // Sends request for the current item: done when the service took it,
    // otherwise refused with the reply.
    void whenAnswered(const ServiceConnection::Request& request,
                      const std::function<void(const ServiceReply&)>& refused);
    void done(const Item& item, bool onService);
    void fail(const QString& why);
    // The service will not take item's bytes: why is kept against them.
    void refuse(const Item& item, const QString& why);
    // Runs work on the worker, then then with its result on this thread,
    // unless a new round started meanwhile.
    template <typename Result>
    void offThread(std::function<Result()> work, std::function<void(const Result&)> then);

    ServiceConnection& m_connection;
    StoredPictures* m_stored = nullptr;
    QString m_documentId;
    QHash<QString, Hashed> m_hashes; // by path
    QList<Item> m_queue;
    Item m_current;
    QHash<QString, QString> m_names;
    QStringList m_failures;
    QHash<QString, QString> m_refusals; // by "src", this round
    QHash<QString, QString> m_refused;  // by hash: bytes the service refused, and why
    int m_total = 0;
    bool m_running = false;
    quint64 m_round = 0;
    // Last, so it is destroyed first: its destructor waits for the worker.
    QThreadPool m_worker;
};

// What a save says after "Saved" of the pictures that did not go up: those
// the service refused (each saying why, and never promised for later) and
// those that failed and go up with the next save; empty when every picture
// is on the service.
QString picturesNotUploadedNote(const QStringList& refused, const QStringList& failed);
