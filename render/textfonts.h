#pragma once

#include <QStringList>

// Font families named by a presentation, as this machine can draw them.

// Whether family is installed here (case does not matter).
bool isFontInstalled(const QString& family);

// The families to ask for when drawing family: itself first, then an
// installed family of the same kind (serif, sans serif, monospace) for a
// family this machine lacks, so the text keeps its character.
QStringList drawnFamilies(const QString& family);
