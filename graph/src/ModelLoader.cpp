/*
 * Builds G-code preview models from G-code and X3G files: a parser reads the file into per-layer
 * commands, then a GcodeModel is made and given those commands with the timing parameters. For
 * G-code it also gets the print range when the parser reports one, the header time, the filament
 * totals and the extruder switch count. Ownership of the model passes to the caller.
 */
#include "graph/src/ModelLoader.h"

#include "gcode/src/GcodeParser.h"
#include "gcode/src/X3gParser.h"
#include "graph/src/GcodeModel.h"
#include "graph/src/PublicFunc.h"

#include <memory>
#include <vector>

namespace graph {

GcodeModel* ModelLoader::getGcodeModel(int& frameMode, const std::string& path,
                                       const GTimeParam& param, qxmesh::ProgressCallback progress,
                                       void* user, CalConsumeType consume) {
    std::vector<LayerCommand> layers;
    GcodeParser parser;
    if (!parser.loadGcode(path, layers, progress, user))
        return nullptr;
    // `compute` chooses whether the model plans time and filament from the moves: CCT_HEADER never
    // does, CCT_HEADER_OF_GX does only when the extension is not "gx" (so "part.gx" gives false),
    // and any other value does.
    bool compute = true;
    if (consume == CCT_HEADER)
        compute = false;
    else if (consume == CCT_HEADER_OF_GX)
        compute = PublicFunc::getFileExt(path) != "gx";
    // The parser's totals for extruder 2 and extruder 1 are passed on as the right and left
    // filament.
    const float filamentRight = static_cast<float>(parser.getExtrusionConsume(2));
    const float filamentLeft = static_cast<float>(parser.getExtrusionConsume(1));

    qxmesh::AABB printRange;
    // Without a print range from the parser, the path-only constructor is used.
    std::unique_ptr<GcodeModel> model = parser.getPrintRange(printRange)
                                            ? std::make_unique<GcodeModel>(path, printRange)
                                            : std::make_unique<GcodeModel>(path);
    model->setCommentValue(parser.commentValue());
    model->setCommands(layers, param, compute, parser.headerPrintTime(), filamentRight,
                       filamentLeft);
    model->setExtruderSwitchTimes(parser.extruderChangeCount());
    frameMode = parser.frameMode();
    // The unique_ptr frees the model if a setter throws before this point; release hands ownership
    // to the caller.
    return model.release();
}

GcodeModel* ModelLoader::getX3GModel(const std::string& path, const GTimeParam& param,
                                     qxmesh::ProgressCallback progress, void* user) {
    std::vector<LayerCommand> layers;
    X3gParser parser;
    // loadX3g reports success as 0, unlike loadGcode's bool.
    if (parser.loadX3g(path, layers, progress, user) != 0)
        return nullptr;
    auto model = std::make_unique<GcodeModel>(path);
    // X3G gives no header values, so planning is always on and the header time and filament are
    // zero.
    model->setCommands(layers, param, true, 0.0f, 0.0f, 0.0f);
    return model.release();
}

} // namespace graph
