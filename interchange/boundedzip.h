#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <vector>

class QBuffer;
class QuaZip;

// A zip archive in memory, read through QuaZip within ImportLimits: names
// that climb out of the archive or start at the root, duplicated names and
// too many members are refused when it opens; each member is inflated
// against its bounds as it is read, since the sizes in the directory can lie.
// Members may be read from several threads at once: each read takes a
// handle of its own onto the same bytes.
class BoundedZip {
public:
    BoundedZip();
    ~BoundedZip();
    BoundedZip(const BoundedZip&) = delete;
    BoundedZip& operator=(const BoundedZip&) = delete;

    // False with error() set when the bytes are no zip archive we accept.
    bool open(const QByteArray& bytes);
    bool contains(const QString& name) const { return m_members.contains(name); }
    // The member's bytes, or false with error() set (a missing member too).
    bool read(const QString& name, QByteArray& out);
    // The same for any thread: the fault is said in *error, error() is left alone.
    bool read(const QString& name, QByteArray& out, QString& error);
    const QString& error() const { return m_error; }

private:
    struct Member {
        qint64 compressed = 0;
        quint64 directoryOffset = 0; // where its directory entry is, to go there at once
        quint64 index = 0;
    };
    struct Handle;
    bool fail(const QString& why);
    std::unique_ptr<Handle> takeHandle();
    void giveBack(std::unique_ptr<Handle> handle);
    bool inflate(Handle& handle, const QString& name, const Member& member, QByteArray& out,
                 QString& error);

    QByteArray m_bytes;
    QHash<QString, Member> m_members;
    std::mutex m_lock; // guards the handles kept for reuse and the inflated count
    std::vector<std::unique_ptr<Handle>> m_idle;
    qint64 m_inflated = 0;
    QString m_error;
};

// Whether a member name stays inside the archive: relative, no ".." part.
bool isSafeMemberName(const QString& name);
