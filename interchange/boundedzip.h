#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class QBuffer;
class QuaZip;

// A zip archive in memory, read through QuaZip within ImportLimits: names
// that climb out of the archive or start at the root, duplicated names and
// too many members are refused when it opens; each member is inflated
// against its bounds as it is read, since the sizes in the directory can lie.
class BoundedZip {
public:
    BoundedZip();
    ~BoundedZip();
    BoundedZip(const BoundedZip&) = delete;
    BoundedZip& operator=(const BoundedZip&) = delete;

    // False with error() set when the bytes are no zip archive we accept.
    bool open(const QByteArray& bytes);
    bool contains(const QString& name) const { return m_compressed.contains(name); }
    // The member's bytes, or false with error() set (a missing member too).
    bool read(const QString& name, QByteArray& out);
    const QString& error() const { return m_error; }

private:
    bool fail(const QString& why);

    QByteArray m_bytes;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QuaZip> m_zip;
    QHash<QString, qint64> m_compressed; // member name -> compressed size
    qint64 m_inflated = 0;
    QString m_error;
};

// Whether a member name stays inside the archive: relative, no ".." part.
bool isSafeMemberName(const QString& name);
