#pragma once

#include "gcode/src/GTimeParam.h"

#include "qxmesh/src/base/Progress.h"

#include <memory>
#include <string>

class QImage;

namespace qxmesh {
class Mesh;
}

namespace graph {

class GcodeModel;
struct AnaglyphParam;
enum class ReliefRefusal : int;

// How a G-code preview gets its print time and filament.
enum CalConsumeType {
    CCT_HEADER = 0,       // from the file's "gx" header (0 for other files)
    CCT_PLANNED = 1,      // always planned from the moves
    CCT_HEADER_OF_GX = 2, // from the header of a "gx" file, planned for other files
};

// Builders of the model manager. The G-code preview models are made on the
// task thread without any OpenGL call; the caller owns what they return.
class ModelLoader {
public:
    // A preview model of a G-code or "gx" file (path in UTF-8), or null when
    // the file cannot be read. `frameMode` receives the frame mode the file
    // declares.
    static GcodeModel* getGcodeModel(int& frameMode, const std::string& path,
                                     const GTimeParam& param, qxmesh::ProgressCallback progress,
                                     void* user, CalConsumeType consume);
    // A preview model of an X3G file, its estimate planned; null when the
    // file cannot be read.
    static GcodeModel* getX3GModel(const std::string& path, const GTimeParam& param,
                                   qxmesh::ProgressCallback progress, void* user);
    // The relief mesh of a picture in the shape the record's type names,
    // its exactly coinciding vertices welded; null, with the reason, when
    // the sizes make no solid. The progress is not reported.
    static std::shared_ptr<qxmesh::Mesh> getReliefImageMesh(const QImage& image,
                                                            const AnaglyphParam& param,
                                                            qxmesh::ProgressCallback progress,
                                                            void* user,
                                                            ReliefRefusal* reason = nullptr);
};

} // namespace graph
