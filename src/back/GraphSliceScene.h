#pragma once

#include "engine/src/SliceScene.h"

namespace graph {
class EditManager;
class ModelManager;
class SceneManager;
} // namespace graph

// The document as a slicing job sees it, answered by the graph library's
// managers. The managers are made once, by the graph factory, and live as long
// as the process; they all work on the one document. The job calls this on
// the task thread.
class GraphSliceScene : public engine::SliceScene {
public:
    GraphSliceScene(graph::ModelManager* models, graph::SceneManager* scene,
                    graph::EditManager* edit);

    // A scene over the managers the graph factory makes for the slicing job,
    // once per process; the factory's exception when one cannot be made.
    static std::shared_ptr<GraphSliceScene> make();

    int getMeshExtruder(const engine::ModelPtr& model) override;
    int getModelType(const engine::ModelPtr& model) override;
    int getSupportCount(const engine::ModelPtr& model, int extruder) override;
    int saveMesh(const QString& path, const engine::ModelList& models) override;
    int saveSupport(const QString& path, const engine::ModelList& models, int extruder) override;
    int saveSlc(const QString& path, const engine::ModelPtr& model) override;
    int getGcodeInformation(const QString& path, const graph::GTimeParam& timeParam,
                            float secondsPerChange, graph::GcodeInfo& info) override;
    int frameMode() override;
    int getCurrentSupportType() override;

private:
    graph::ModelManager* m_models;
    graph::SceneManager* m_scene;
    graph::EditManager* m_edit;
};
