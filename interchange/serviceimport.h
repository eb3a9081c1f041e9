#pragma once

#include "document/pictureuploads.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

class ServiceConnection;
struct ImportResult;

// A .pptx or .odp file made a new presentation on the service: read off the
// calling thread, its pictures put on the service (each once; one the
// service has already is not sent again), then the presentation created
// under the file's own title, or else its name. A file that cannot be read,
// or a picture that could not be sent, creates nothing: the error says why.
class ServiceImport : public QObject {
    Q_OBJECT

public:
    explicit ServiceImport(ServiceConnection& connection, QObject* parent = nullptr);
    ~ServiceImport() override;

    // Starts on the file at path; finished() or failed() follows once. A
    // second start while one runs is refused with failed().
    void start(const QString& path);
    bool isRunning() const { return m_running; }

    // The title the presentation of a file is created under.
    static QString titleFor(const QString& fileTitle, const QString& path);

signals:
    // What is being done, for a status line ("  Importing…").
    void progress(const QString& text);
    // The presentation id holds the file's slides; summary says what was
    // carried and what was left out ("Imported 24 slides; left out: 2
    // charts, 1 video"), and of the pictures the service refused.
    void finished(const QString& id, const QString& title, const QString& summary);
    // error is a sentence for the user; nothing was created.
    void failed(const QString& error);

private:
    void onRead(const QString& path, const ImportResult& result);
    void onUploaded(const QHash<QString, QString>& names, const QStringList& failures,
                    const QHash<QString, QString>& refusals);
    void create();
    void fail(const QString& error);

    ServiceConnection& m_connection;
    PictureUploads m_uploads;
    QJsonObject m_deck;
    QString m_title;
    QString m_summary;
    bool m_running = false;
    quint64 m_round = 0;
    QThreadPool m_reader; // last: its destructor waits for the read
};
