#pragma once

#include "engine/qxslicer/src/ModelsFit.h"

#include <string>

namespace qxslicer {

// The slicer program's one-line reason for refusing a job that does not fit
// the machine, and the way back from it: the program writes it in English
// for its log, and the application reads it back to say it in the user's
// language. Empty when `fit` fits.
//
// The reason names, in this order, the models' boxes beyond the plate or
// above the machine; the prime towers with what is laid around them; and
// the finished print's extents. Models too thin to print are said only
// when nothing reaches beyond the machine.
std::string fitReason(const ModelsFit& fit);
// The verdict a reason of fitReason's says, to the numbers it gives; false
// for any other text.
bool readFitReason(const std::string& reason, ModelsFit& fit);

// The name the reason gives a part of the print ("the raft").
const char* printPartName(PrintPart part);

} // namespace qxslicer
