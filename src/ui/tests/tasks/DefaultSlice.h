#pragma once

#include <QString>

#include <memory>
#include <vector>

class TaskSlice;
namespace graph {
class Model;
}

namespace slicetest {

// Arms `task` to slice `models` with the slicer's own default settings and
// `program` (the build's slicer program when empty), working in `dir`/work
// and writing `dir`/out.gcode; false when the work folder cannot be made.
bool armDefaultSlice(TaskSlice& task, const std::vector<std::shared_ptr<graph::Model>>& models,
                     const QString& dir, const QString& program = QString());

} // namespace slicetest
