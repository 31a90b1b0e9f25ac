#pragma once

#include "graph/src/Model.h"

#include <memory>
#include <vector>

namespace graph {

// A group of models that move, turn, scale, mirror, take an extruder and are
// picked as one. Every transform is applied to each member (whose own matrices
// hold its full placement) and to the group's own transform, so the group's
// translation, rotation and scale describe what was done to it as a whole. The
// group has no supports of its own: support operations reach the members.
class BindModel : public Model {
public:
    BindModel();
    explicit BindModel(const std::vector<std::shared_ptr<Model>>& models);
    // The members are duplicated.
    BindModel(const BindModel& o);
    ~BindModel() override;

    void addModel(const std::shared_ptr<Model>& model) { m_models.push_back(model); }
    void setModels(const std::vector<std::shared_ptr<Model>>& models);
    void clearModels() { m_models.clear(); }
    const std::vector<std::shared_ptr<Model>>& models() const { return m_models; }

    void show() override;
    void hide() override;
    void resetStatus(int status) override;
    void setStatus(RenderStatus status) override;
    void unsetStatus(RenderStatus status) override;
    void clearDirtyFlag() override;
    void setDirtyFlag() override;
    void setAttachFlag(bool attach) override;
    void enableHighlight(bool enable) override;

    void render(ModelRenderMode mode, const qxmesh::AABB& heightRange, ClipType clip,
                float clipHeight, float alpha, ExtruderType extruder) override;
    void renderSupport(ModelRenderMode mode, const qxmesh::AABB& heightRange, ClipType clip,
                       float clipHeight, float alpha, ExtruderType extruder) override;
    void renderForImage() override;
    void renderSupportForImage() override;
    void setScene(Scene* scene) override;
    const qxmesh::AABB& aabb() const override;
    qxmesh::AABB allAABB() const override;
    const qxmesh::AABB& supportAABB() const override;
    qxmesh::AABB projectionAABB(const qxmesh::Matrix4& view, const double* projection,
                                const int* viewport, bool withSupports) const override;

    void setInitMatrix(const qxmesh::Matrix4& matrix) override;
    void translate(const qxmesh::Vector3& offset, bool withSupports) override;
    void rotate(const qxmesh::Matrix3& rotation, const qxmesh::Vector3& center) override;
    using Model::rotate;
    void scale(const qxmesh::Vector3& factors, const qxmesh::Vector3& center) override;
    void transform(const qxmesh::Matrix4& matrix) override;
    void setTransformedMatrix(const qxmesh::Matrix4& matrix) override;

    void setInitExtruder(ExtruderType extruder) override;
    void setExtruder(ExtruderType extruder) override;
    void setClipPlane(float height) override;
    void setDisplayMode(DisplayMode mode) override;
    void showSteep(bool show) override;
    void setSteepSinValue(float value) override;
    void setError(const ErrorFlag& error) override;

    std::vector<std::shared_ptr<Support>> supports() const override;
    std::vector<std::shared_ptr<Support>> allSupports() const override;
    int getAllSupportCount() const override;
    int getSupportInfo(qxmesh::MeshList& out, ExtruderType extruder) const override;
    // Handed to the member the support belongs to.
    void addSupport(std::shared_ptr<Support> support) override;
    void removeSupport(std::shared_ptr<Support> support) override;
    void clearSupport() override;

    std::shared_ptr<Model> duplicate() const override;

    // The nearest member hit; it is named as the pick's bound member.
    bool pointPick(PickInfo& info, const qxmesh::Ray& ray) override;
    bool pointPickSupport(PickInfo& info, const qxmesh::Ray& ray) override;
    bool rectanglePick(const qxmesh::Vector2& a, const qxmesh::Vector2& b,
                       const qxmesh::Matrix4& view, const double* projection,
                       const int* viewport) override;
    bool rectanglePickSupport(std::vector<PickInfo>& out, const qxmesh::Vector2& a,
                              const qxmesh::Vector2& b, const qxmesh::Matrix4& view,
                              const double* projection, const int* viewport) override;
    qxmesh::Vector3 modelCenter() const override;

private:
    std::vector<std::shared_ptr<Model>> m_models;
};

typedef std::shared_ptr<BindModel> BindModelPtr;

} // namespace graph
