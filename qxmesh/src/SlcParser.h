#pragma once

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/Progress.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace qxmesh {

// SLC 2.0 contour files: a header of keywords, a sample table of one entry
// and a stack of layers of closed contours. Read in millimetres or inches,
// written in millimetres. A file that ends early, or whose counts ask for more
// bytes than it holds, raises std::ios_base::failure out of loadSlc; a failed
// write raises it out of saveSlc.
class SlcParser {
public:
    // 0 success, -1 not opened, -2 no valid header, -3 sample table size not
    // 1 or its level or thickness not finite, -4 a contour with gaps or with a
    // point that is not finite.
    static int loadSlc(slc_data_t& model, const std::string& path, ProgressCallback progress,
                       void* userData);
    // 0 success, -1 the file cannot be created.
    static int saveSlc(const std::string& path, const slc_data_t& model, const Matrix4& matrix,
                       ProgressCallback progress, void* userData);

    static bool readHeader(std::istream& stream, bool& millimetres);
    static bool readSampleTable(std::istream& stream, float& minZ, float& thickness);
    // Reads one layer, or the end mark (then `end` is set). `fileSize` bounds
    // the counts read. False for a contour with gaps or a point not finite.
    static bool readLayer(std::istream& stream, slc_data_t::layer_t& layer, bool millimetres,
                          bool& end, uint64_t fileSize);
    static void writeHeader(std::ostream& stream, bool millimetres);
    static void writeSampleTable(std::ostream& stream, float minZ, float thickness);
    static void writeLayer(std::ostream& stream, const slc_data_t::layer_t& layer, float z,
                           const Matrix4& matrix);
};

} // namespace qxmesh
