#pragma once

#include "graph/src/ClipType.h"
#include "graph/src/Color.h"
#include "graph/src/ExtruderType.h"
#include "graph/src/ModelRenderMode.h"
#include "graph/src/Object.h"
#include "graph/src/RenderMesh.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Vector3.h"

#include <memory>
#include <vector>

namespace support {
struct SupportParam;
struct SupportStructure;
} // namespace support

namespace qxmesh {
class Ray;
struct Vector2;
} // namespace qxmesh

namespace graph {

class Model;
class PickInfo;

// One support structure of a model: the render meshes the generator built for
// it, the path they were built from, the values needed to rebuild them, its own
// transform and extruder, and a tree of child supports. Status, highlight and
// dirty state carry down the tree; changes reach the scene through the model.
class Support : public Object {
public:
    // The generation values a support keeps to be rebuilt.
    struct Param {
        int type = 0; // support::SupportType
        float postSize = 0.0f;
        float tipSize = 0.0f;
        float baseSize = 0.0f;
        float optionalSize = -1.0f; // ball size, -1 when no ball is used

        Param() = default;
        Param(int type_, float post, float tip, float base, float optional)
            : type(type_), postSize(post), tipSize(tip), baseSize(base), optionalSize(optional) {}
        explicit Param(const support::SupportParam& param);
    };

    // One drawable piece: a shared mesh (with its display lists) placed by
    // the generator's matrix.
    struct RenderMeshInfo {
        RenderMesh renderMesh;
        qxmesh::Matrix4 matrix = qxmesh::Matrix4::identity;

        const qxmesh::Mesh& mesh() const { return *renderMesh.mesh(); }
    };

    Support();
    Support(const support::SupportStructure& structure, const Param& param);
    Support(const support::SupportStructure& structure, const support::SupportParam& param);
    // Copies all but the object state, the parent support and the children.
    Support(const Support& o);
    ~Support() override;

    void setData(const support::SupportStructure& structure, const Param& param);
    void setData(const support::SupportStructure& structure, const support::SupportParam& param);
    void copyFrom(const std::shared_ptr<Support>& other);
    // A deep copy of the subtree for another model.
    std::shared_ptr<Support> duplicate(std::shared_ptr<Model> model,
                                       const std::shared_ptr<Support>& parent) const;

    void resetStatus(int status) override;
    void setStatus(RenderStatus status) override;
    void unsetStatus(RenderStatus status) override;
    void clearDirtyFlag() override;
    void enableHighlight(bool enable) override;
    void needUpdate() override;
    void needResave() override;

    // Back links are weak: the model owns its supports and each support its
    // children, so owning links upwards would keep whole trees alive.
    std::shared_ptr<Model> getParentModel() const { return m_parentModel.lock(); }
    void setParentModel(std::shared_ptr<Model> model, bool recursive);
    std::shared_ptr<Support> getParentSupport() const { return m_parentSupport.lock(); }
    void setParentSupport(const std::shared_ptr<Support>& parent) { m_parentSupport = parent; }

    void addChild(const std::shared_ptr<Support>& child);
    void removeChild(const std::shared_ptr<Support>& child);
    void clearChildren();
    // A child or any descendant.
    bool hasChild(const std::shared_ptr<Support>& support) const;
    const std::vector<std::shared_ptr<Support>>& children() const { return m_children; }
    // Every descendant: the children in order, then each child's descendants.
    std::vector<std::shared_ptr<Support>> nestChildren() const;
    int getNestChildCount() const;
    // The supports in order, then for each in order all its descendants.
    static std::vector<std::shared_ptr<Support>>
    withDescendants(const std::vector<std::shared_ptr<Support>>& supports);
    static int countWithDescendants(const std::vector<std::shared_ptr<Support>>& supports);
    void supportChanged();
    void statusChanged();
    void dirtyChanged();

    // Draws this support and its subtree; `heightRange` is the box of all
    // models (gradual colours).
    void render(ModelRenderMode mode, const qxmesh::AABB& heightRange, ClipType clip,
                float clipHeight, float alpha, ExtruderType extruder);
    void beginRender(ModelRenderMode mode);
    void endRender();
    Color getSupportColor(ModelRenderMode mode, ExtruderType extruder) const;
    void renderForImage();

    // The nearest hit in the subtree; `self` tells whether this support's own
    // pieces gave it (the hit support named is the deepest one that did).
    bool pointPick(PickInfo& info, bool& self, const qxmesh::Ray& ray);
    bool pointPick(PickInfo& info, const qxmesh::Ray& ray, const RenderMeshInfo& piece);
    bool rectanglePick(std::vector<PickInfo>& out, bool& self, const qxmesh::Vector2& a,
                       const qxmesh::Vector2& b, const qxmesh::Matrix4& view,
                       const double* projection, const int* viewport);
    // Each support of the list that the rectangle meets: named itself when its
    // own pieces were hit, else by the picks of its subtree. True when out
    // holds any pick.
    static bool rectanglePickEach(const std::vector<std::shared_ptr<Support>>& supports,
                                  std::vector<PickInfo>& out, const qxmesh::Vector2& a,
                                  const qxmesh::Vector2& b, const qxmesh::Matrix4& view,
                                  const double* projection, const int* viewport);

    // This support's pieces only, each with matrix * piece matrix.
    qxmesh::MeshList getMeshInfo() const;
    // The box of this support's own pieces, recomputed when stale.
    const qxmesh::AABB& getAABB() const;
    void updateAABB() const;
    qxmesh::AABB getProjectionAABB(const qxmesh::Matrix4& view, const double* projection,
                                   const int* viewport) const;
    // Applies any transform given as a matrix, to the whole subtree.
    void translate(const qxmesh::Matrix4& matrix);
    void translate(const qxmesh::Vector3& offset);
    const qxmesh::Matrix4& matrix() const { return m_matrix; }
    // This support's own matrix only (children keep theirs), to put a
    // placement back exactly.
    void setMatrix(const qxmesh::Matrix4& matrix);

    void setExtruder(ExtruderType extruder, bool notify);
    ExtruderType extruder() const { return m_extruder; }

    bool isError() const { return m_openTop; }
    bool topOnModel() const { return m_hasTip; }
    bool bottomOnModel() const { return m_hasFoot; }
    const std::vector<qxmesh::Vector3>& points() const { return m_points; }
    const Param& param() const { return m_param; }
    const std::vector<RenderMeshInfo>& renderMeshes() const { return m_renderMeshes; }

    static qxmesh::Matrix4 makeTransformMatrix(const qxmesh::Vector3& a, const qxmesh::Vector3& b,
                                               bool downward);

private:
    std::shared_ptr<Model> rootModel() const;
    // This support and each ancestor mark themselves and the model modified.
    void changeWalk();

    mutable bool m_aabbDirty = false;
    mutable qxmesh::AABB m_aabb;
    std::weak_ptr<Model> m_parentModel;
    std::weak_ptr<Support> m_parentSupport;
    bool m_openTop = false; // drawn in the error colour while supports are edited
    bool m_hasTip = false;
    bool m_hasFoot = false;
    std::vector<qxmesh::Vector3> m_points;
    Param m_param;
    std::vector<RenderMeshInfo> m_renderMeshes;
    qxmesh::Matrix4 m_matrix = qxmesh::Matrix4::identity;
    ExtruderType m_extruder = ET_NONE;
    std::vector<std::shared_ptr<Support>> m_children;
};

typedef std::shared_ptr<Support> SupportPtr;
typedef std::vector<SupportPtr> SupportPtrs;

} // namespace graph
