#pragma once

#include <QString>

// Writes a 20 mm cube standing on the plate's origin corner as an ASCII STL
// file; false when the file could not be written.
bool writeCubeStl(const QString& path);
