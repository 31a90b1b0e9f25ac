#pragma once

#include "engine/src/SliceScene.h"

#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace qxmesh {
class Mesh;
struct slc_data_t;
} // namespace qxmesh

namespace qxtest {

// A document for the engine's tests: cubes and contour stacks made in code,
// written through the mesh library's writers. The engine only passes models
// on, so the models it is given are handles to the records below.
class FakeScene : public engine::SliceScene {
public:
    struct Support {
        std::shared_ptr<qxmesh::Mesh> mesh;
        int extruder; // 0 follows the model
    };
    struct Model {
        std::shared_ptr<qxmesh::Mesh> mesh;
        std::shared_ptr<qxmesh::slc_data_t> contours; // set for contour models
        int extruder;                                 // 0 none, 1 left, 2 right
        std::vector<Support> supports;
    };

    engine::ModelPtr addMesh(int extruder);
    engine::ModelPtr addContours(int extruder);
    void addSupport(const engine::ModelPtr& model, int extruder);

    int getMeshExtruder(const engine::ModelPtr& model) override;
    int getModelType(const engine::ModelPtr& model) override;
    int getSupportCount(const engine::ModelPtr& model, int extruder) override;
    int saveMesh(const QString& path, const engine::ModelList& models) override;
    int saveSupport(const QString& path, const engine::ModelList& models, int extruder) override;
    int saveSlc(const QString& path, const engine::ModelPtr& model) override;
    int getGcodeInformation(const QString& path, const graph::GTimeParam& timeParam,
                            float secondsPerChange, graph::GcodeInfo& info) override;
    int frameMode() override { return frame; }
    int getCurrentSupportType() override { return supportType; }

    int frame = 0;
    int supportType = 0;
    // Writes to paths containing this text fail (after writing half a file).
    QString failingPath;
    // What the analysis was asked for.
    QStringList analysed;
    float secondsPerChange = -1;

private:
    static Model& record(const engine::ModelPtr& model);
    bool fails(const QString& path) const;
    std::vector<std::shared_ptr<qxmesh::Mesh>> selectSupports(const Model& model,
                                                              int extruder) const;
};

// Number of faces in a written mesh file, or -1 when it does not read.
int facesIn(const QString& path);

} // namespace qxtest
