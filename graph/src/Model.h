#pragma once

#include "graph/src/AxisType.h"
#include "graph/src/ClipType.h"
#include "graph/src/Color.h"
#include "graph/src/DisplayMode.h"
#include "graph/src/ErrorFlag.h"
#include "graph/src/ExtruderType.h"
#include "graph/src/ModelRenderMode.h"
#include "graph/src/Object.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Matrix3.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Vector2.h"
#include "qxmesh/src/base/Vector3.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace qxmesh {
class Ray;
}

namespace graph {

class PickInfo;
class Scene;
class Support;

// Abstract printable model: a mesh model, a slice-contour model or a bound
// group. Its vertices stay in file coordinates; it stands on the plate at
// fullTransformedMatrix() = transformedMatrix() * initMatrix(), every new
// transform multiplied on the left. It owns its top-level supports and tells
// the scene it belongs to about its changes.
class Model : public Object {
public:
    Model();
    // The placement, extruders, name, path, error and display mode are copied;
    // the object state, clip height, scene, group and supports start fresh.
    Model(const Model& o);
    ~Model() override;

    void clearDirtyFlag() override; // also of the direct supports
    // Every change of the model passes here: its placement, its shape, its
    // supports, its extruder; also when it is marked modified already.
    void setDirtyFlag() override;
    void needUpdate() override;
    void needResave() override;

    // Draws the model; `heightRange` is the box of all models (gradual
    // colours), `extruder` a colour extruder other than the model's (0: its own).
    virtual void render(ModelRenderMode mode, const qxmesh::AABB& heightRange, ClipType clip,
                        float clipHeight, float alpha, ExtruderType extruder) = 0;
    // Draws the supports with the same arguments when the model is visible.
    virtual void renderSupport(ModelRenderMode mode, const qxmesh::AABB& heightRange, ClipType clip,
                               float clipHeight, float alpha, ExtruderType extruder);
    virtual void renderForImage() {}
    // Corner brackets of the box of a picked model.
    virtual void renderAABB();
    virtual void renderSupportForImage() {}
    virtual bool isUnrenderable() const { return false; }
    virtual void setScene(Scene* scene) { m_scene = scene; }
    virtual Scene* scene() const { return m_scene; }

    // The cached box of the placed model without supports; concrete models
    // recompute it when it is marked and no drag is in progress.
    virtual const qxmesh::AABB& aabb() const { return m_aabb; }
    virtual qxmesh::AABB allAABB() const;
    // The box of all supports, recomputed when marked; the invalid box without supports.
    virtual const qxmesh::AABB& supportAABB() const;
    // The window rectangle of the model over the plate; the base has none.
    virtual qxmesh::AABB projectionAABB(const qxmesh::Matrix4& view, const double* projection,
                                        const int* viewport, bool withSupports) const;

    virtual void setLocalFilePath(const QString& path) { m_localFilePath = path; }
    virtual const QString& localFilePath() const { return m_localFilePath; }
    virtual void setSequence(int sequence) { m_sequence = sequence; }
    virtual int sequence() const { return m_sequence; }
    virtual void setName(const std::string& name) { m_name = name; }
    virtual const std::string& name() const { return m_name; }
    // The name with "-" and the sequence number before the extension.
    virtual std::string fullName() const;
    // The bound group this model is a member of; held weakly, the group holds its members.
    virtual std::shared_ptr<Model> parentModel() const { return m_parent.lock(); }
    virtual void setParentModel(const std::shared_ptr<Model>& parent) { m_parent = parent; }

    // Placement.
    virtual void setInitMatrix(const qxmesh::Matrix4& matrix);
    virtual const qxmesh::Matrix4& initMatrix() const { return m_initMatrix; }
    virtual qxmesh::Vector3 initPosition() const;
    virtual qxmesh::Vector3 initScale() const;
    // Axis times angle (radians) of the initial matrix's rotation.
    virtual qxmesh::Vector3 initRotation() const;
    virtual void translate(const qxmesh::Vector3& offset, bool withSupports);
    virtual void setTranslation(const qxmesh::Vector3& position, bool withSupports);
    virtual qxmesh::Vector3 translation() const { return m_translation; }
    virtual void rotate(const qxmesh::Vector3& axis, float angle, const qxmesh::Vector3& center);
    virtual void rotate(const qxmesh::Matrix3& rotation, const qxmesh::Vector3& center);
    virtual void setRotation(const qxmesh::Matrix3& rotation, const qxmesh::Vector3& center);
    virtual qxmesh::Matrix3 rotation() const { return m_rotation; }
    virtual void scale(const qxmesh::Vector3& factors, const qxmesh::Vector3& center);
    virtual void setScale(const qxmesh::Vector3& factors, const qxmesh::Vector3& center);
    virtual qxmesh::Vector3 scaleFactor() const { return m_scale; }
    virtual void transform(const qxmesh::Matrix4& matrix);
    virtual void setTransformedMatrix(const qxmesh::Matrix4& matrix);
    virtual const qxmesh::Matrix4& transformedMatrix() const { return m_transformedMatrix; }
    virtual void mirror(AxisType axis, const qxmesh::Vector3& center);
    virtual qxmesh::Matrix4 fullTransformedMatrix() const;
    // Grows with each change of the model (setDirtyFlag), and of a group with
    // each change of a member: equal revisions of one model, the model has
    // not changed in between. A copy starts at 0.
    unsigned long long revision() const { return m_revision; }

    // What moving, turning and resizing change on the model itself, so that a
    // placement can be put back bit for bit (inverse steps would drift). Group
    // members and supports keep their own.
    struct Pose {
        qxmesh::Matrix4 transformed;
        qxmesh::Matrix3 rotation;
        qxmesh::Vector3 translation;
        qxmesh::Vector3 scale;
        qxmesh::AABB box;
        bool boxDirty;
    };
    Pose pose() const;
    void setPose(const Pose& pose);

    virtual void setInitExtruder(ExtruderType extruder) { m_initExtruder = extruder; }
    virtual ExtruderType initExtruder() const { return m_initExtruder; }
    virtual void setExtruder(ExtruderType extruder);
    virtual ExtruderType extruder() const { return m_extruder; }
    virtual void setClipPlane(float height) { m_clipHeight = height; }
    float clipHeight() const { return m_clipHeight; }
    virtual void setDisplayMode(DisplayMode mode);
    virtual DisplayMode getDisplayMode() const { return m_displayMode; }
    virtual void showSteep(bool show);
    bool isSteepShown() const { return m_steepShown; }
    virtual void setSteepSinValue(float value) { m_steepSin = value; }
    float steepSinValue() const { return m_steepSin; }
    virtual void setError(const ErrorFlag& error);
    virtual ErrorFlag getError() const { return m_error; }

    // Supports: the direct ones in insertion order, then every descendant.
    virtual std::vector<std::shared_ptr<Support>> supports() const { return m_supports; }
    virtual std::vector<std::shared_ptr<Support>> allSupports() const;
    virtual int getAllSupportCount() const;
    // ET_NONE counts every support; otherwise a support's own extruder, or the
    // model's for a support that follows its model.
    virtual int getSupportCount(ExtruderType extruder) const;
    virtual int getSupportInfo(qxmesh::MeshList& out, ExtruderType extruder) const;
    // A support of exactly that extruder (any support for ET_NONE).
    virtual bool hasSupport(ExtruderType extruder) const;
    virtual void addSupport(std::shared_ptr<Support> support);
    virtual void removeSupport(std::shared_ptr<Support> support);
    virtual void clearSupport();

    // A new model of the same kind with copies of the supports; may be empty.
    virtual std::shared_ptr<Model> duplicate() const { return {}; }
    virtual void needUpdateAABB();
    virtual void needUpdateSupportAABB() { m_supportAabbDirty = true; }

    virtual bool pointPick(PickInfo& info, const qxmesh::Ray& ray) = 0;
    // Among the direct supports: the nearest hit, naming the direct support
    // when its own pieces were hit.
    virtual bool pointPickSupport(PickInfo& info, const qxmesh::Ray& ray);
    virtual bool rectanglePick(const qxmesh::Vector2& a, const qxmesh::Vector2& b,
                               const qxmesh::Matrix4& view, const double* projection,
                               const int* viewport) = 0;
    // Each direct support the rectangle meets (Support::rectanglePickEach).
    virtual bool rectanglePickSupport(std::vector<PickInfo>& out, const qxmesh::Vector2& a,
                                      const qxmesh::Vector2& b, const qxmesh::Matrix4& view,
                                      const double* projection, const int* viewport);
    // Multiplies the current OpenGL matrix by the given one.
    virtual void glTransform(const qxmesh::Matrix4& matrix) const;
    virtual qxmesh::Vector3 modelCenter() const = 0;

protected:
    bool supportCounts(const Support& support, ExtruderType extruder) const;
    // The model colour of the extruder (the model's own for ET_NONE), or its
    // picked and hover colours while the scene highlights models.
    Color stateColor(ExtruderType extruder) const;
    // A copy of the concrete model with the next number of its name and
    // copies of its supports; a failure is reported and passed on.
    template <class T>
    static std::shared_ptr<Model> duplicateAs(const T& self) {
        try {
            auto copy = std::make_shared<T>(self);
            self.adoptDuplicate(copy);
            return copy;
        } catch (...) {
            reportDuplicateFailure();
            throw;
        }
    }
    void adoptDuplicate(const std::shared_ptr<Model>& copy) const;
    static void reportDuplicateFailure();
    // For concrete models that recompute their box.
    bool isAABBDirty() const { return m_aabbDirty; }
    // Both setters write only what changed: a group recomputes its box on
    // every read, and a settled box is then read by the view and a task at
    // once without either writing it.
    void setCachedAABB(const qxmesh::AABB& box) const {
        if (m_aabbDirty || !sameBox(m_aabb, box)) {
            m_aabb = box;
            m_aabbDirty = false;
        }
    }
    // The support list itself, for groups and duplicates.
    std::vector<std::shared_ptr<Support>>& supportList() { return m_supports; }
    void setSupportAABBCache(const qxmesh::AABB& box) const {
        if (m_supportAabbDirty || !sameBox(m_supportAabb, box)) {
            m_supportAabb = box;
            m_supportAabbDirty = false;
        }
    }

private:
    static bool sameBox(const qxmesh::AABB& a, const qxmesh::AABB& b) {
        return a.min == b.min && a.max == b.max;
    }
    void decomposeTransformedMatrix();

    unsigned long long m_revision = 0;
    mutable bool m_aabbDirty = false;
    mutable bool m_supportAabbDirty = false;
    bool m_steepShown = false;
    int m_sequence = 0;
    float m_clipHeight;
    float m_steepSin;
    mutable qxmesh::AABB m_aabb;
    mutable qxmesh::AABB m_supportAabb;
    qxmesh::Matrix4 m_initMatrix = qxmesh::Matrix4::identity;
    qxmesh::Matrix4 m_transformedMatrix = qxmesh::Matrix4::identity;
    qxmesh::Matrix3 m_rotation = qxmesh::Matrix3::identity;
    qxmesh::Vector3 m_translation;
    qxmesh::Vector3 m_scale = qxmesh::Vector3::unitScale;
    ExtruderType m_initExtruder = ET_NONE;
    ExtruderType m_extruder = ET_NONE;
    Scene* m_scene = nullptr;
    std::weak_ptr<Model> m_parent;
    std::vector<std::shared_ptr<Support>> m_supports;
    std::string m_name;
    QString m_localFilePath;
    ErrorFlag m_error = EF_UNTESTED;
    DisplayMode m_displayMode = DM_SHADED;
};

typedef std::shared_ptr<Model> ModelPtr;
typedef std::vector<ModelPtr> ModelPtrs;

} // namespace graph
