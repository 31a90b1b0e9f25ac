#pragma once

#include <QString>

// Writes a 20 mm cube standing on the plate's origin corner as an ASCII STL
// file; false when the file could not be written. With `holed` its top lacks
// one triangle, so the model loads as defective.
bool writeCubeStl(const QString& path, bool holed = false);
