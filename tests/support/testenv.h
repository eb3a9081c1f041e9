#pragma once

#include <QString>

// Helpers for tests that run inside tests/support/run-isolated.
namespace TestEnv {

// The temporary directory the wrapper made for this test run.
QString root();

// True when some file below dir contains needle.
bool anyFileContains(const QString& dir, const QByteArray& needle);

} // namespace TestEnv
