#pragma once

#include "graph/src/ExtruderType.h"
#include "graph/src/GcodeRenderMode.h"
#include "qxmesh/src/base/Progress.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class QImage;

namespace graph {

class Model;
struct AnaglyphParam;
enum class ReliefRefusal : int;
struct GcodeId;
struct GcodeInfo;
struct GTimeParam;

// The door between files and document models: loading and saving models,
// supports and contours, the mesh test and repair, the G-code preview and
// questions about the scene's models. Made by GraphFactory; the graph facade
// and the slicing engine bridge each hold one.
//
// Operations that return an int share one scale: 0 success, 1 the file could
// not be read or made (or a non-standard exception), 2 out of memory, 3 another
// standard exception, 4 a file type the operation does not take.
class ModelManager {
public:
    using Models = std::vector<std::shared_ptr<Model>>;

    virtual ~ModelManager() = default;

    // Appends the models of one file; `error` tells whether one of them has a
    // defective mesh. `check` asks for the mesh test, `level` for the lay-flat plane.
    virtual int loadModel(Models& models, bool& error, const QString& path, bool check, bool level,
                          qxmesh::ProgressCallback progress, void* user) = 0;
    // A relief model of the picture; when the sizes make no solid the result
    // is 1 and `refusal` says why (ReliefRefusal::None otherwise).
    virtual int loadAnaglyphImage(std::shared_ptr<Model>& model, bool& error,
                                  ReliefRefusal& refusal, const QImage& image, const QString& name,
                                  const AnaglyphParam& param, qxmesh::ProgressCallback progress,
                                  void* user) = 0;
    virtual int loadGcode(GcodeId& id, const QString& path, const GTimeParam& param,
                          const QString& displayName, qxmesh::ProgressCallback progress,
                          void* user) = 0;
    virtual int saveMesh(const QString& path, const Models& models, bool withSupports, bool binary,
                         qxmesh::ProgressCallback progress, void* user) = 0;
    virtual int saveSupport(const QString& path, const Models& models, ExtruderType extruder,
                            bool binary, qxmesh::ProgressCallback progress, void* user) = 0;
    virtual int saveSlc(const QString& path, const std::shared_ptr<Model>& model,
                        qxmesh::ProgressCallback progress, void* user) = 0;

    // Scene models.
    virtual int removeMesh(const std::shared_ptr<Model>& model) = 0;
    virtual ExtruderType getMeshExtruder(const std::shared_ptr<Model>& model) = 0;
    virtual bool setMeshExtruder(const std::shared_ptr<Model>& model,
                                 const ExtruderType& extruder) = 0;
    virtual Models getExtruderTypeMesh(const ExtruderType& extruder) = 0;
    virtual Models getSlcModel() = 0;
    virtual Models getModel() = 0;
    virtual bool isExtruderUsed(const ExtruderType& extruder) = 0;
    virtual bool isModelExtruderUsed(const ExtruderType& extruder) = 0;
    virtual bool isSupportExtruderUsed(const ExtruderType& extruder) = 0;

    // The G-code preview.
    virtual int getGcodeLayerCount() = 0;
    virtual int getGcodeCurrentLayer() = 0;
    virtual void setGcodeCurrentLayer(int layer) = 0;
    virtual float getGcodeCurrentHeight() = 0;
    virtual int getGcodeCurrentLayerItemCount() = 0;
    virtual int getGcodeCurrentLayerItem() = 0;
    virtual void setGcodeCurrentLayerItem(int item) = 0;
    virtual void setGcodeRenderMode(GcodeRenderMode mode) = 0;
    virtual GcodeRenderMode getGcodeRenderMode() = 0;
    virtual void setGcodeCurrentLayerOnly(bool only) = 0;
    virtual void getGcodeCurrentPos(float& x, float& y, float& z) = 0;
    virtual bool isGcodeCurrentLayerOnly() = 0;
    virtual int getGcodeLayerItemCount(int layer) = 0;
    virtual void setGcodeRetractionVisible(bool visible) = 0;
    virtual bool isGcodeRetractionVisible() = 0;
    virtual void setGcodeTravelVisible(bool visible) = 0;
    virtual bool isGcodeTravelVisible() = 0;
    virtual void getGcodeText(int layer, int item, std::string& text, int& line) = 0;
    virtual float getGcodePrintTime(float extruderChangeTime) = 0;
    virtual float getGcodePrintMaterial(const ExtruderType& extruder) = 0;
    virtual bool getGcodeLayerHeightRange(float& minimum, float& maximum) = 0;
    virtual int getGcodeInformation(const QString& path, const GTimeParam& param,
                                    float extruderChangeTime, GcodeInfo& info) = 0;

    // File types, lower case without the point.
    virtual QStringList getSaveAsSupportedMeshExt() = 0;
    virtual QStringList getSupprotedMeshExt() = 0;
    virtual QStringList getSupprotedGcodeExt() = 0;
    virtual QStringList getSupprotedGcodeExtEx() = 0;
    virtual QStringList getSupprotedDlpExt() = 0;
    virtual QStringList getSupportedSlcExt() = 0;
    virtual QStringList getSupprotedX3GExt() = 0;
    virtual QString getLastModelFile() = 0;

    // The mesh test and repair.
    virtual bool isMeshError(const std::shared_ptr<Model>& model) = 0;
    virtual int repairMesh(const Models& models, qxmesh::ProgressCallback progress, void* user) = 0;
    virtual bool updateMesh(const Models& models) = 0;
    // How many parts the repairs that the last updateMesh put into models
    // gave back as they came in, because repairing them made them worse.
    virtual int partsGivenBackByRepair() const = 0;

    virtual int getSupportCount(const std::shared_ptr<Model>& model, ExtruderType extruder) = 0;
    // 1 for a slice-contour model, else 0.
    virtual int getModelType(const std::shared_ptr<Model>& model) = 0;
    virtual void removeUnrenderableModel() = 0;
    virtual QString getGcodeFilePath() = 0;
    virtual QString getModelName(const std::shared_ptr<Model>& model) = 0;

    // Thumbnails; they draw with the calling thread's OpenGL context.
    virtual bool getModelImage(QImage& image, int width, int height, bool withSupports,
                               float margin, bool transparent) = 0;
    virtual bool getModelFileImage(const QString& path, QImage& image, int width, int height,
                                   float margin, bool transparent) = 0;
};

} // namespace graph
