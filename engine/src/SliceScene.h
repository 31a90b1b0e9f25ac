#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace graph {
class Model;
struct GTimeParam;
struct GcodeInfo;
} // namespace graph

namespace engine {

using ModelPtr = std::shared_ptr<graph::Model>;
using ModelList = std::vector<ModelPtr>;

// What a slicing job asks of the document: its models' extruders, types and
// supports, the writing of their files, the analysis of a G-code file, the
// frame mode and the support type in use. The graph library's managers answer
// in the application; tests give a document of their own.
//
// Extruders are numbered as in the document: 0 none, 1 left, 2 right.
class SliceScene {
public:
    virtual ~SliceScene() = default;

    virtual int getMeshExtruder(const ModelPtr& model) = 0;
    // 1 for a slice-contour model, 0 for a mesh model.
    virtual int getModelType(const ModelPtr& model) = 0;

    // The supports that print with `extruder` (1 or 2; 0 all of them). A
    // support without an extruder of its own follows its model, and a model
    // without one prints with the right extruder, so every support belongs to
    // exactly one of 1 and 2.
    virtual int getSupportCount(const ModelPtr& model, int extruder) = 0;

    // Writers; 0 when the file was written. The format follows the suffix.
    virtual int saveMesh(const QString& path, const ModelList& models) = 0;
    virtual int saveSupport(const QString& path, const ModelList& models, int extruder) = 0;
    virtual int saveSlc(const QString& path, const ModelPtr& model) = 0;

    // Print time and filament of a G-code or X3G file; 0 on success.
    virtual int getGcodeInformation(const QString& path, const graph::GTimeParam& timeParam,
                                    float secondsPerChange, graph::GcodeInfo& info) = 0;

    // 0 normal, 1 duplicate printing, 2 mirror printing.
    virtual int frameMode() = 0;
    // 0 tree, 1 line, 2 pillar supports.
    virtual int getCurrentSupportType() = 0;
};

} // namespace engine
