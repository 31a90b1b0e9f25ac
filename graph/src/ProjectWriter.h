#pragma once

#include "qxmesh/src/base/Progress.h"

#include <iosfwd>
#include <stdexcept>
#include <string>

// Not part of the library's public face: the project manager's file writing.

class QImage;

namespace graph {

class Scene;

// A write to the project file failed (a full disk, a file-size limit).
class ProjectWriteFailure : public std::runtime_error {
public:
    ProjectWriteFailure() : std::runtime_error("write failed") {}
};

// Writes the scene's document as a project file of the current version to
// `out`: the models with their meshes or contours (a mesh or contour set that
// duplicates share written once), the bound groups, every support, the frame
// mode, both prime towers and the thumbnails (an empty picture is none).
// Every write is checked; the first that fails throws ProjectWriteFailure.
// Progress goes to the callback when the percentage written rises, ending
// with 100. Reads the document only.
void writeProjectFile(std::ostream& out, const Scene& scene, const QImage& thumbnail,
                      const QImage& thumbnail2, qxmesh::ProgressCallback progress, void* user);

} // namespace graph
