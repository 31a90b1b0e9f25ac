#pragma once

#include "graph/src/ModelManager.h"
#include "qxmesh/src/Mesh.h"

#include <map>
#include <memory>
#include <vector>

namespace qxrepair {
struct _s_mesh_data;
}

namespace graph {

class MeshModel;
class Support;

// The model manager. It keeps no document: loading makes new models for the
// caller, the queries read the scene singleton. Its one state is the meshes a
// repair on the task thread leaves for the GUI thread to swap in.
class ModelManagerImpl : public ModelManager {
public:
    ModelManagerImpl();
    ~ModelManagerImpl() override;
    ModelManagerImpl(const ModelManagerImpl&) = delete;
    ModelManagerImpl& operator=(const ModelManagerImpl&) = delete;

    int loadModel(Models& models, bool& error, const QString& path, bool check, bool level,
                  qxmesh::ProgressCallback progress, void* user) override;
    int loadAnaglyphImage(std::shared_ptr<Model>& model, bool& error, ReliefRefusal& refusal,
                          const QImage& image, const QString& name, const AnaglyphParam& param,
                          qxmesh::ProgressCallback progress, void* user) override;
    int loadGcode(GcodeId& id, const QString& path, const GTimeParam& param,
                  const QString& displayName, qxmesh::ProgressCallback progress,
                  void* user) override;
    int saveMesh(const QString& path, const Models& models, bool withSupports, bool binary,
                 qxmesh::ProgressCallback progress, void* user) override;
    int saveSupport(const QString& path, const Models& models, ExtruderType extruder, bool binary,
                    qxmesh::ProgressCallback progress, void* user) override;
    int saveSlc(const QString& path, const std::shared_ptr<Model>& model,
                qxmesh::ProgressCallback progress, void* user) override;
    // The common end of the save operations: "stl", "obj" and "qxm" through the
    // mesh writers (each mesh placed by its matrix while it is written), "3mf"
    // through the 3MF writer; 4 for any other type.
    int saveMesh(const QString& path, const qxmesh::MeshList& meshes, bool binary,
                 qxmesh::ProgressCallback progress, void* user);
    // One 3MF object per mesh model; with supports (other than line supports)
    // each model is merged with its supports into one mesh in world coordinates.
    int save3mf(const QString& path, const Models& models, bool withSupports);
    // One new mesh of all the placed meshes; empty for an empty list.
    std::shared_ptr<qxmesh::Mesh> mergeMeshes(const qxmesh::MeshList& meshes);

    int removeMesh(const std::shared_ptr<Model>& model) override;
    ExtruderType getMeshExtruder(const std::shared_ptr<Model>& model) override;
    bool setMeshExtruder(const std::shared_ptr<Model>& model,
                         const ExtruderType& extruder) override;
    Models getExtruderTypeMesh(const ExtruderType& extruder) override;
    Models getSlcModel() override;
    Models getModel() override;
    bool isExtruderUsed(const ExtruderType& extruder) override;
    bool isModelExtruderUsed(const ExtruderType& extruder) override;
    bool isSupportExtruderUsed(const ExtruderType& extruder) override;

    int getGcodeLayerCount() override;
    int getGcodeCurrentLayer() override;
    void setGcodeCurrentLayer(int layer) override;
    float getGcodeCurrentHeight() override;
    int getGcodeCurrentLayerItemCount() override;
    int getGcodeCurrentLayerItem() override;
    void setGcodeCurrentLayerItem(int item) override;
    void setGcodeRenderMode(GcodeRenderMode mode) override;
    GcodeRenderMode getGcodeRenderMode() override;
    void setGcodeCurrentLayerOnly(bool only) override;
    void getGcodeCurrentPos(float& x, float& y, float& z) override;
    bool isGcodeCurrentLayerOnly() override;
    int getGcodeLayerItemCount(int layer) override;
    void setGcodeRetractionVisible(bool visible) override;
    bool isGcodeRetractionVisible() override;
    void setGcodeTravelVisible(bool visible) override;
    bool isGcodeTravelVisible() override;
    void getGcodeText(int layer, int item, std::string& text, int& line) override;
    float getGcodePrintTime(float extruderChangeTime) override;
    float getGcodePrintMaterial(const ExtruderType& extruder) override;
    bool getGcodeLayerHeightRange(float& minimum, float& maximum) override;
    int getGcodeInformation(const QString& path, const GTimeParam& param, float extruderChangeTime,
                            GcodeInfo& info) override;

    QStringList getSaveAsSupportedMeshExt() override;
    QStringList getSupprotedMeshExt() override;
    QStringList getSupprotedGcodeExt() override;
    QStringList getSupprotedGcodeExtEx() override;
    QStringList getSupprotedDlpExt() override;
    QStringList getSupportedSlcExt() override;
    QStringList getSupprotedX3GExt() override;
    QString getLastModelFile() override;

    // Taken from the model's error flag once it has one; else tested and stored.
    bool isMeshError(const std::shared_ptr<Model>& model) override;
    // On the task thread: repairs a copy of each mesh model's mesh and keeps
    // the result for updateMesh. Each run starts with no result kept.
    int repairMesh(const Models& models, qxmesh::ProgressCallback progress, void* user) override;
    // On the GUI thread: swaps the kept results into the models' meshes and
    // refreshes every scene model that holds one of those meshes.
    bool updateMesh(const Models& models) override;
    int partsGivenBackByRepair() const override { return m_partsGivenBack; }
    // The mesh as it is, in its own coordinates.
    static void constructRepairMeshData(qxrepair::_s_mesh_data& record,
                                        const std::shared_ptr<MeshModel>& model);
    // The record's faces over only the vertices they use, numbered in order
    // of first use; a record that uses its last vertex is taken unchanged.
    static void convertRepairMesh(qxmesh::Mesh& mesh, const qxrepair::_s_mesh_data& record);

    // Counts as saveSupport writes: a support without an extruder prints with
    // its model's, and a model without one with the right extruder.
    int getSupportCount(const std::shared_ptr<Model>& model, ExtruderType extruder) override;
    int getModelType(const std::shared_ptr<Model>& model) override;
    void removeUnrenderableModel() override;
    QString getGcodeFilePath() override;
    QString getModelName(const std::shared_ptr<Model>& model) override;

    bool getModelImage(QImage& image, int width, int height, bool withSupports, float margin,
                       bool transparent) override;
    bool getModelFileImage(const QString& path, QImage& image, int width, int height, float margin,
                           bool transparent) override;

    // The mesh test: true when the mesh is not closed and consistently oriented,
    // or could not be tested.
    bool isMeshError(const std::shared_ptr<qxmesh::Mesh>& mesh);

private:
    struct LoadContext;
    int loadMeshFile(Models& models, bool& error, const LoadContext& file);
    int load3mfFile(Models& models, bool& error, const LoadContext& file);
    int loadStepFile(Models& models, bool& error, const LoadContext& file);
    int loadSlcFile(Models& models, const LoadContext& file);
    // The supports of the models (groups by their members) that print with
    // the extruder, every one for ET_NONE, in the order of allSupports().
    static std::vector<std::shared_ptr<Support>> printedSupports(const Models& models,
                                                                 ExtruderType extruder);

    // A repaired mesh waiting to be swapped into its model on the GUI thread,
    // and how many parts its repair gave back as they came in.
    struct Repaired {
        qxmesh::Mesh mesh;
        int partsGivenBack = 0;
    };
    std::map<std::shared_ptr<MeshModel>, Repaired> m_repairedMeshes;
    // What the last updateMesh's repairs gave back.
    int m_partsGivenBack = 0;
};

} // namespace graph
