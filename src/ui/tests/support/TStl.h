#pragma once

#include <QString>

// Writes a T as a binary STL file: a 10 mm stem under a 30 mm bar, whose
// undersides overhang, 10 mm deep. One closed surface, so that a load finds
// nothing to repair in it and a support generation finds the bar to hold.
// False when the file could not be written.
bool writeTStl(const QString& path);
