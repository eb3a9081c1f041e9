/*
 * Reads the run's directory from ZAROVU_TEST_ROOT and searches whole files for a byte string.
 */
#include "support/testenv.h"

#include <QDirIterator>
#include <QFile>

namespace TestEnv {

QString root() {
    const QString dir = qEnvironmentVariable("ZAROVU_TEST_ROOT");
    // An unset or empty variable aborts the test, so a run cannot continue against the user's own
    // files.
    if (dir.isEmpty())
        qFatal("Run this test through tests/support/run-isolated (ctest does)");
    return dir;
}

bool anyFileContains(const QString& dir, const QByteArray& needle) {
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle))
            return true;
    }
    return false;
}

} // namespace TestEnv
