#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>

// A temporary directory for the files a target writes for every input, in
// memory where the machine has a tmpfs at /dev/shm: a database copied and
// synced per input costs a disk write otherwise. The targets never destroy
// their state (Qt is torn down first at exit), so the directory is removed
// by an exit handler; one per process.
class ScratchDir : public QTemporaryDir {
public:
    explicit ScratchDir(const QString& name) : QTemporaryDir(pattern(name)) {
        instance() = this;
        std::atexit([] { instance()->remove(); });
    }

private:
    static QString pattern(const QString& name) {
        const QString parent = QDir(QStringLiteral("/dev/shm")).exists()
                                   ? QStringLiteral("/dev/shm")
                                   : QDir::tempPath();
        return parent + QLatin1Char('/') + name + QStringLiteral("-XXXXXX");
    }
    static ScratchDir*& instance() {
        static ScratchDir* dir = nullptr;
        return dir;
    }
};
