#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct ArchiveMember {
    QString name;
    QByteArray bytes;
    bool stored = false; // kept uncompressed, as a format's "mimetype" must be
};

// Writes the members, in order, as a zip archive at path: under a temporary
// name, renamed into place once complete. Returns an error, or empty.
QString writeArchive(const QString& path, const QList<ArchiveMember>& members);
