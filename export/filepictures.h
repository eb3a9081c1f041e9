#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>

class StoredPictures;

// The bytes of the pictures a presentation file carries: each element's own
// file when it is on this computer, otherwise the service's copy of the
// picture it names, fetched into the picture cache first.
class FilePictures : public QObject {
    Q_OBJECT

public:
    explicit FilePictures(const QJsonArray& slides, QObject* parent = nullptr);

    // Fetches what is neither here nor cached yet; ready() follows once
    // every picture has come or cannot be had, at once when none is wanted.
    // With no stored pictures, only the files on this computer are had.
    void gather(StoredPictures* stored);
    bool isReady() const { return m_gathered && m_waiting.isEmpty(); }

    // The bytes of a picture element; empty when they cannot be had.
    QByteArray bytesOf(const QJsonObject& element) const;
    // The same as a function of its own, for another thread: it reads files
    // only, and holds what it needs once ready.
    std::function<QByteArray(const QJsonObject&)> reader() const;

signals:
    void ready();

private:
    void settle(const QString& hash);
    void tellIfReady();

    QJsonArray m_slides;
    QPointer<StoredPictures> m_stored;
    QSet<QString> m_waiting;        // hashes on their way
    QHash<QString, QString> m_kept; // hash -> where the service's copy is kept
    bool m_gathered = false;
    bool m_told = false; // ready() goes out once
};
