#pragma once

#include <TopoDS_Shape.hxx>

#include <functional>
#include <string>
#include <vector>

namespace occtw {

// One body of a STEP file, placed where the file puts it.
struct NamedSolid {
    std::string name; // UTF-8; empty when the file names neither the body nor its part
    TopoDS_Shape shape;
};

// Stage reports of the reading: 0 after parsing, 1 after the transfer.
using StageReport = std::function<void(int stage)>;

// Makes what a first read would make: the reader's settings and STEP
// protocol, and the document application.
void prepareStepReader();

// Reads the file with its names and collects its bodies: every solid, and every
// shell outside a solid, of every part, assembly instances placed by their
// locations. `codePage` is one of OpenCASCADE's names for the encoding of the
// file's texts. False when the file cannot be read or transfers no shape.
bool readStepSolids(const char* path, const char* codePage, const StageReport& report,
                    std::vector<NamedSolid>& solids);

} // namespace occtw
