#pragma once

#include <QString>

#include <memory>
#include <vector>

class TaskSlice;
namespace graph {
class Model;
}

namespace qxtest {

// The slicer program this build writes.
QString buildSlicerProgram();

// Starts `slice` over `models` on the task thread with the slicer's default
// settings: `program` is run in the work folder `dir`/work, and the result
// goes to `dir`/out.gcode. False when the work folder cannot be made or the
// task thread does not take the slice.
bool startSlice(TaskSlice& slice, const std::vector<std::shared_ptr<graph::Model>>& models,
                const QString& dir, const QString& program = buildSlicerProgram());

} // namespace qxtest
