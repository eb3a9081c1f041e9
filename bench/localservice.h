#pragma once

#include "support/serverprocess.h"

#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// velmora-server on a temporary SQLite database on 127.0.0.1, with one
// signed-in account, for the benchmarks that open presentations. start()
// points this process's client at it (VELMORA_API) and must run inside a
// QCoreApplication.
class LocalService {
public:
    bool start();
    // Stores content as a new presentation of the account, the way the editor
    // creates one; returns its id, empty on failure.
    QString store(const QJsonObject& content);

    QString baseUrl() const { return m_server ? m_server->baseUrl() : QString(); }
    const QString& token() const { return m_token; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ServerProcess> m_server;
    QString m_token;
};

// A presentation of slides slides, each of elements text boxes as the editor
// writes them, with a line of text each (about 200 bytes of JSON per box).
QJsonObject benchDeck(int slides, int elements);

// The median and the largest of values (which must not be empty).
double median(QList<double> values);
double largest(const QList<double>& values);
