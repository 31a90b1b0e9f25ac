#pragma once

#include "graph/src/AxisType.h"
#include "graph/src/CutPlaneType.h"
#include "graph/src/DraggingMode.h"
#include "graph/src/ExtruderType.h"
#include "graph/src/FrameMode.h"
#include "graph/src/GcodeId.h"
#include "graph/src/GcodeRenderMode.h"
#include "graph/src/HighlightType.h"
#include "graph/src/PickMode.h"
#include "graph/src/PrimeTowerSpot.h"
#include "graph/src/Project.h"
#include "graph/src/ProjectionMode.h"
#include "graph/src/RenderMode.h"
#include "qxmesh/src/MeshLoadReport.h"
#include "qxmesh/src/base/Progress.h"
#include "src/back/Singleton.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class QImage;
class QVector3D;
template <typename T>
class QVector;

namespace support {
struct SupportParam;
}

namespace graph {
class Command;
class EditManager;
class GraphFactory;
class MaterialManager;
class Model;
class ModelManager;
class ProjectManager;
class SceneManager;
class Support;
struct AnaglyphParam;
struct GcodeCommentValue;
struct GcodeInfo;
struct GTimeParam;
struct PrimeTowerParam;
enum class ReliefRefusal : int;
struct TextInfo;
typedef std::vector<std::shared_ptr<Model>> ModelPtrs;
typedef std::vector<std::shared_ptr<Support>> SupportPtrs;
} // namespace graph

// The user interface's one door into the graph library: the document of
// models, the 3-D scene and the editing with its undo history.
//
// Threads: the object lives on the GUI thread and is first used there while
// the 3-D view's OpenGL context is current (the scene compiles its programs
// then). The forwarders and result slots run on the GUI thread. The
// worker-side operations (loads, saves, cut, split, repair, supports) run on
// the task thread; they never change the document themselves but emit a
// private result signal, queued to a slot here, and that slot puts the result
// into the document on the GUI thread and emits the public signals.
//
// Signals after an edit: the edit's own signal first, then projEdited,
// projStateUpdated and sceneUpdated ("E" in the comments below); a view-only
// change emits sceneUpdated ("S"). Operations the graph library refuses pass
// its failure value through and emit what the rule gives for it.
//
// While a task that reads the document runs on the worker (a save, a slice,
// a cut, split, repair or support generation), every edit of the document
// changes nothing and returns its failure value, whoever calls it.
class GraphMgr : public QObject, public Singleton<GraphMgr> {
    Q_OBJECT
    friend class Singleton<GraphMgr>;

public:
    using Models = std::vector<std::shared_ptr<graph::Model>>;
    using ProgressCallback = qxmesh::ProgressCallback;

    // --- Worker-side operations (task thread) -------------------------------
    // Results are the managers' own: 0 success, 1 failure, 2 out of memory,
    // 3 another error; nothing is emitted on failure.
    // The models are picked as they come in, or, `atRunEnd`, with the other
    // models of the run at its end (endLoadRun): while the files of a load
    // come in one by one, what the user sees picked stays picked, and a
    // command chosen meanwhile acts on that.
    int loadModel(const QString& path, graph::ExtruderType extruder, ProgressCallback cb,
                  void* user, bool atRunEnd = false);
    // The run of loads whose models wait for their pick has ended: those of
    // them still in the document are picked, together.
    void endLoadRun();
    // `refusal` says why sizes that make no solid were refused (result 1).
    int loadAnaglyphImage(const QImage& image, const QString& name,
                          const graph::AnaglyphParam& param, graph::ExtruderType extruder,
                          graph::ReliefRefusal& refusal);
    int loadGcode(const QString& path, const QString& name, const graph::GTimeParam& param,
                  ProgressCallback cb, void* user);
    int loadProj(const QString& path, ProgressCallback cb, void* user);
    // Models only returned, without the mesh test or the lay-flat plane (gallery).
    int readModel(const QString& path, Models& models, ProgressCallback cb, void* user);
    // Centres models that are not in the document over the middle of the
    // plate and sets them on it: no undo step, no signal, nothing shared
    // touched, so any thread may call it for the models it made.
    void placeNewModelList(const Models& models);
    int repairModel(const Models& models, ProgressCallback cb, void* user);
    bool saveModel(const QString& path, ProgressCallback cb, void* user);
    bool saveProj(const QString& path, const QImage& thumbnail, ProgressCallback cb, void* user);
    // Under the project's own name; succeeds without writing when unmodified.
    bool saveProj(const QImage& thumbnail, ProgressCallback cb, void* user);
    // A cut that cuts nothing and a split that fails drop the picks, on the
    // GUI thread, so that the panels showing them refresh.
    int cutPickedModel(const Models& models, bool keepPos, ProgressCallback cb, void* user);
    int splitPickedModels(Models& models, ProgressCallback cb, void* user);
    int generateSupport(const Models& models, const support::SupportParam& param,
                        ProgressCallback cb, void* user);

    // --- View and camera ----------------------------------------------------
    void render();
    void removeUnrenderableModel();
    void setViewport(int x, int y, int w, int h);
    bool setViewMode(int x, int y);
    void yaw(float degrees);
    void pitch(float degrees);
    void scale(float factor);
    void translate(int x0, int y0, int x1, int y1);
    void mouseScale(int x, int y, float factor);
    bool setProjectionMode(graph::ProjectionMode mode);
    void clearVisualSlice();
    void setClipPlane(float height);
    // Calls the scene only for a new angle.
    void setSteepAngle(float degrees);
    float getSteepAngle() const;
    void setHighlightType(graph::HighlightType type);
    void enableFacetHighlight(bool enable);
    void showPickedFacet(bool show);
    bool highlightPickedFacet(int x, int y);
    // Two RGB colours; each gets alpha 1.
    void setBackgroundColor(float r1, float g1, float b1, float r2, float g2, float b2);
    void setFrameColor(float* floor, float* frame);
    bool setFrameSize(float x, float y, float z);
    void setFrameDittoMidSpace(float space);
    void setFrameExtruderSideSpace(float space);
    // Calls the scene only for a new mode: frameModeChanged, then E.
    void setFrameMode(graph::FrameMode mode);
    // Leaving the G-code preview drops the job shown; projStateUpdated when
    // the mode changed.
    void setRenderMode(graph::RenderMode mode);

    // --- Picking ------------------------------------------------------------
    bool pointPick(int x, int y, bool hover);
    bool pointPickModel(int x, int y, bool hover);
    bool rectanglePick(int x0, int y0, int x1, int y1);
    void setPickMode(graph::PickMode mode);
    bool clearPickedModel();
    bool clearPickedSupports();
    void clearSupportPickState();
    void setModelSelected(const Models& models);

    // Picks those of `models` that are still in the document for the edits
    // made while it lives, without a pick signal (the panels keep showing
    // what they showed), and gives the pick that stood before back when it
    // goes; the window then hears of the pick once. A panel applies a value
    // typed for the models it showed this way, whatever was picked since.
    class PickScope {
    public:
        explicit PickScope(const Models& models);
        ~PickScope();
        PickScope(const PickScope&) = delete;
        PickScope& operator=(const PickScope&) = delete;
        // None of the models is in the document any more: nothing is picked.
        bool empty() const { return m_empty; }

    private:
        Models m_before;
        bool m_changed = false;
        bool m_empty = true;
    };

    // --- Transforms, arrangement and drags ----------------------------------
    bool movePickedModel(float x, float y, float z);
    bool rotatePickedModel(float axisX, float axisY, float axisZ, float degrees);
    bool scalePickedModel(float x, float y, float z);
    int mirrorPickedModel(graph::AxisType axis);
    bool centerAndPlatformModelList(const Models& models, bool undoable);
    bool layoutModel(float spacing);
    // Places models new to the plate around those that stand, which never
    // move (EditManager::layoutModel); `beyond`: how many of them reach
    // beyond the plate afterwards. No signal tells them: the caller says it
    // once for everything it placed.
    int layoutModelList(const Models& models, int& beyond);
    int levelModel(const std::shared_ptr<graph::Model>& model);
    bool snapModel(int x, int y, bool& hasSupport);
    void setDraggingMode(graph::DraggingMode mode);
    void beginDragPickedModel(int x, int y);
    void dragPickedModel(int x, int y, bool vertical);
    void endDragPickedModel();

    // --- Models -------------------------------------------------------------
    bool deleteModelList(const Models& models);
    int duplicatePickedModel(int count);
    bool setPickedModelExtruder(graph::ExtruderType extruder);
    bool convertToSingleExtruder();
    // One undoable step; E.
    void setModelName(const std::shared_ptr<graph::Model>& model, const QString& name);
    void bindPickedModels();
    void unbindPickedModels();

    // --- Cut plane ----------------------------------------------------------
    bool addCutPlane(graph::CutPlaneType type);
    // The two end points of the cut line drawn in the view.
    bool addCutPlane(float x0, float y0, float x1, float y1);
    bool beginDragCutPlane(float x, float y);
    bool dragCutPlane(float x, float y);
    bool endDragCutPlane();
    bool removeCutPlane();
    bool setCutPlaneDist(float distance);
    float getCutPlaneDist();
    // The plane shown (a·x + b·y + c·z = d); false when none is.
    bool getCutPlane(float& a, float& b, float& c, float& d);
    // Shows that plane again for the picked models.
    bool setCutPlane(float a, float b, float c, float d);

    // --- Supports -----------------------------------------------------------
    bool addSupport(int x, int y, const support::SupportParam& param, bool preview);
    bool beginAddSupport(int x, int y);
    bool dragPreviewSupport(int x, int y, const support::SupportParam& param);
    bool endAddSupport(int x, int y, const support::SupportParam& param);
    bool deleteSupport(int x, int y);
    bool mouseMoveForSupport(int x, int y, const support::SupportParam& param, bool showHeight,
                             bool preview);
    void resetPreviewedSupport();
    bool removePickedModelSupport(bool undoable);
    bool removeModelSupport(bool undoable);
    bool setPickedSupportExtruder(graph::ExtruderType extruder);

    // --- Prime towers -------------------------------------------------------
    bool addPrimeTower(graph::ExtruderType extruder, int x, int y,
                       const graph::PrimeTowerParam& param, bool preview);
    bool deletePrimeTower(int x, int y);
    void clearPrimeTower(bool undoable);
    // E when the setting changed, in either direction.
    void setDoublePrimeTower(bool on);
    void resetPreviewedPrimeTower();

    // --- G-code preview -----------------------------------------------------
    void setGcodeCurrentLayer(int layer);
    void setGcodeCurrentLayerItem(int item);
    void setGcodeCurrentLayerOnly(bool only);
    void setGcodeRetractionVisible(bool visible);
    void setGcodeTravelVisible(bool visible);
    void setGcodeRenderMode(graph::GcodeRenderMode mode);
    void setGcodeHeightRange(float minimum, float maximum);

    // --- Undo ---------------------------------------------------------------
    bool canUndoEdit();
    bool canRedoEdit();
    void clearUndoStack();
    // A token for the step `fromTop` below the newest one to undo (null when
    // there is none), and the joining of that step and every later one into
    // one step: a load's models, their leveling and their placing undo as one.
    const graph::Command* undoStep(int fromTop);
    bool joinUndoSteps(const graph::Command* first);
    // Records the edits made while it lives on the model-editing history,
    // and gives the two calls above that history, whatever panel shows:
    // models that come into the document with a task's result (a load's
    // files, a split's parts), their places and the joining of their steps
    // belong to the document. The Supports panel's own history ends when the
    // panel closes and would take them with it. Undo and redo, and whether
    // the window offers them, stay with the panel's history.
    class ModelHistoryScope {
    public:
        ModelHistoryScope();
        ~ModelHistoryScope();
        ModelHistoryScope(const ModelHistoryScope&) = delete;
        ModelHistoryScope& operator=(const ModelHistoryScope&) = delete;
    };

    // --- Queries (no signals) -----------------------------------------------
    // True while a task that reads the document runs (or waits to run) on
    // the worker: the edits below change nothing then. Callers that must not
    // lose an edit hold it back until the task thread's next stop.
    bool documentInUse() const;
    // Those of `models` that are still in the document, in their order.
    Models presentOf(const Models& models);
    graph::RenderMode getRenderMode();
    graph::FrameMode getFrameMode();
    // The room the plate has for a model printed by `extruder` alone, as the
    // scene counts a model on it or beyond it (a load's "did not fit"): in
    // duplicate and mirror mode each copy's share of the width, less the
    // strip the extruder cannot reach; the depth; the build height.
    void getUsablePlate(graph::ExtruderType extruder, float& x, float& y, float& z);
    int getModelCnt();
    bool hasSlc();
    int getModelSupportCnt();
    bool isModelSelected(const std::shared_ptr<graph::Model>& model);
    bool isModelOnPlatform();
    bool isSupportInFrame(float sx, float sy, float sz, float mx, float my, float mz);
    bool isPrimeTowerOutOfPlatform();
    bool isPrimeTowerOnModel();
    bool getGcodeCommentValue(graph::GcodeCommentValue& out);
    int sortModels(Models& models, float& minSpace, float xSpace, float ySpace, float heightLimit);
    void getPickedModelList(Models& models);

    int getPickedModelCnt();
    int getPickedModelPos(float& x, float& y, float& z);
    int getPickedModelSize(float& x, float& y, float& z);
    // The picked models' common scale against their loaded meshes.
    bool getPickedModelScale(float& x, float& y, float& z);
    int getPickedModelSupportCnt();
    bool hasSupportPicked();
    int getCurrentSupportType();
    bool hasBindModelPicked();
    bool isDoublePrimeTower();
    int getPrimeTowerCnt();
    bool getPrimeTowerParam(graph::ExtruderType extruder, graph::PrimeTowerParam& param);
    bool getPrimeTowerPosition(graph::ExtruderType extruder, float& x, float& y);
    // Whether addPrimeTower would place a tower of `param` at the viewport
    // point, and why not.
    graph::PrimeTowerSpot getPrimeTowerSpot(int x, int y, const graph::PrimeTowerParam& param);
    // Whether the shown cut plane crosses the box of a picked model; true
    // without a shown plane, which the cut itself judges.
    bool cutPlaneCrossesPickedModels();

    graph::ExtruderType getModelExtruder(const std::shared_ptr<graph::Model>& model);
    QString getModelName(const std::shared_ptr<graph::Model>& model);
    bool isModelError(const std::shared_ptr<graph::Model>& model);
    // What the readers left out of the files these models came from, summed.
    qxmesh::MeshLoadReport loadReport(const Models& models);
    // What the last repair that modelRepaired announced did: how many parts
    // it gave back as they came in (repairing them made them worse), and
    // whether a model it repaired is still defective.
    struct RepairOutcome {
        int partsGivenBack = 0;
        bool defectsLeft = false;
    };
    const RepairOutcome& lastRepair() const { return m_lastRepair; }
    float getGcodeCurrentHeight();
    int getGcodeCurrentLayer();
    int getGcodeCurrentLayerItem();
    int getGcodeCurrentLayerItemCount();
    void getGcodeCurrentPos(float& x, float& y, float& z);
    float getGcodeEstimatedMaterial(graph::ExtruderType extruder);
    QString getGcodeFileName();
    bool getGcodeHeightRange(float& minimum, float& maximum);
    int getGcodeLayerCnt();
    int getGcodeLayerItemCount(int layer);
    graph::GcodeRenderMode getGcodeRenderMode();
    void getGcodeText(int layer, int item, std::string& text, int& line);
    bool isGcodeCurrentLayerOnly();
    bool isGcodeRetractionVisible();
    bool isGcodeTravelVisible();
    void getModelList(Models& models);

    QString getProjectName();
    // Of the document shown: never while the G-code preview shows a job.
    bool isDirty();
    // Of the document, also under the G-code preview: what a close or a new
    // project would lose.
    bool isDocumentDirty();
    // The project has no file of its own yet.
    bool isProjNew();

    // File suffixes, lower case without the point.
    QStringList getModelExtList();
    QStringList getSaveAsModelExtList();
    QStringList getSlcExtList();
    QStringList getGcodeExtList();
    QStringList getXGcodeExtList();
    QStringList getX3gExtList();
    QStringList getProjExtList();
    QStringList getImgExtList();

    // Thumbnails, drawn with the calling thread's OpenGL context.
    bool getModelThumb(QImage& image, int width, int height, bool withSupports, bool transparent,
                       float margin);
    bool getModelListThumb(const Models& models, QImage& image, int width, int height,
                           bool withSupports, bool transparent, float margin);

    // --- Helpers over several calls -----------------------------------------
    // The document's name for titles, save dialogs and sliced files: the last
    // model file loaded while the project has no file, else the project name.
    QString getSceneName();
    // Duplicate and mirror printing use both extruders.
    void getExtruderUsed(bool& right, bool& left);
    void getModelExtruderUsed(bool& right, bool& left);
    void getSupportExtruderUsed(bool& right, bool& left);
    int getPickedSlcCnt();
    void getModelAabb(QVector3D& min, QVector3D& max, bool withSupports);
    bool isModelInFrame(float sx, float sy, float sz, float mx, float my, float mz);
    bool isGcodeInFrame();
    bool isGcodeInFrame(const graph::GcodeInfo& info);
    bool isModelListPosFitPlatform(const Models& models);
    // Whether the models, put together on the middle of the plate, fit the
    // build volume: false for models wider, deeper or taller than it, which
    // no place on the plate makes printable.
    bool isModelListFitMachine(const Models& models);
    // Whether the models, where they stand, lie in the build volume, their
    // height counted from the plate: false for models that reach beyond the
    // plate or above the machine.
    bool isModelListInMachine(const Models& models);
    void getGcodeEstimated(float& time, float& right, float& left, float extruderChangeTime);
    // The drag read-outs that have a text, in order.
    void getDragText(QVector<graph::TextInfo>& out);

public slots:
    void setHomeView();
    void setTopView();
    void setBottomView();
    void setFrontView();
    void setBackView();
    void setLeftView();
    void setRightView();
    void setShowOutline(bool show);
    void setShowOverhang(bool show);
    void setVisualSlice(bool show);
    void pickAll();
    void centerPickedModel();
    void onPlatformPickedModel();
    void maximizePickedModel();
    void resetPickedModelPos();
    void resetPickedModelRotation();
    void resetPickedModelSize();
    void alignDualPickedModels();
    void deletePickedModel();
    void duplicatePickedModel();
    void resetPickedModelExtruder();
    void newProj();
    void deletePickedSupport();
    void undoEdit();
    void redoEdit();

signals:
    void sceneUpdated();
    void projEdited();
    void projStateUpdated();
    void projLoaded();
    void modelCntChanged();
    void modelLoaded(graph::ModelPtrs idList);
    void modelRepaired();
    void modelSplited(graph::ModelPtrs desModels, graph::ModelPtrs srcModels);
    void pickedModelChanged();
    void pickedModelMoved();
    void pickedModelRotated();
    void pickedModelScaled();
    void pickedSupportChanged();
    void cutPosChanged();
    // A cut's parts stay where the model stood, though they were to be moved
    // apart: the plate had no free space for them.
    void cutPartsKeptInPlace();
    // A cut found nothing to cut: its plane crosses none of the models.
    void cutMissedModels();
    // Copies just made found no room on the plate: `beyond` of the `copies`
    // stand beside it.
    void copiesBeyondPlate(int beyond, int copies);
    // An arrangement of all models left `beyond` of the `models` beside the
    // plate, for want of room.
    void modelsBeyondPlate(int beyond, int models);
    void frameModeChanged();
    void gcodeLoaded();
    void gcodeRenderModeChanged(graph::GcodeRenderMode mode);
    void currentGcodeChanged();
    void undoRedoEdit();

    // Results of the worker-side operations, queued to the slots below.
    void _modelLoaded(graph::ModelPtrs idList, graph::ExtruderType extruder, bool atRunEnd);
    void _loadRunEnded();
    void _gcodeLoaded(graph::GcodeId id);
    void _projectLoaded(graph::ProjectPtr ptr);
    // A project written to `path`: its name and modified mark change here.
    void _projectSaved(QString path);
    void _modelCuted(graph::ModelPtrs idList, graph::ModelPtrs retList, bool keptInPlace);
    void _modelSplited(graph::ModelPtrs idList, graph::ModelPtrs retList);
    void _modelRepaired(graph::ModelPtrs idList);
    void _supportGenerated(graph::SupportPtrs idList);
    // A cut that cut nothing or a split that failed: the picks go.
    void _picksDropped();
    void _cutMissed();

private slots:
    void onLoadModel(graph::ModelPtrs idList, graph::ExtruderType extruder, bool atRunEnd);
    void onLoadRunEnded();
    void onLoadGcode(graph::GcodeId id);
    void onLoadProject(graph::ProjectPtr ptr);
    void onProjectSaved(QString path);
    void onCutModel(graph::ModelPtrs idList, graph::ModelPtrs retList, bool keptInPlace);
    void onSplitModel(graph::ModelPtrs idList, graph::ModelPtrs retList);
    void onRepairModel(graph::ModelPtrs idList);
    void onSupportGenerated(graph::SupportPtrs idList);
    void onPicksDropped();
    void onCutMissed();

private:
    GraphMgr();

    // projEdited, projStateUpdated, sceneUpdated.
    void emitEdited();
    // The parts of a cut or a split take the place of the models they came
    // from, as one step of the undo history.
    void replaceByParts(const graph::ModelPtrs& idList, const graph::ModelPtrs& retList);
    // True, with a line in the log, while a task that reads the document
    // runs on the worker: every edit of the document asks first and changes
    // nothing then (a save or a slice would read a torn document).
    bool editRefused() const;
    // emitEdited, or sceneUpdated, when an operation changed something; its
    // answer.
    bool editedIf(bool changed);
    bool redrawIf(bool changed);
    // The signals a pick's update (a graph::UpdateType) asks for.
    void emitPickUpdate(int update, bool hover);

    graph::GraphFactory* m_factory = nullptr;
    graph::SceneManager* m_sceneMgr = nullptr;
    graph::MaterialManager* m_materialMgr = nullptr;
    graph::ModelManager* m_modelMgr = nullptr;
    graph::ProjectManager* m_projectMgr = nullptr;
    graph::EditManager* m_editMgr = nullptr;
    RepairOutcome m_lastRepair;
    // The models of the running load, picked once it ends.
    Models m_runLoaded;
};

Q_DECLARE_METATYPE(graph::ExtruderType)
Q_DECLARE_METATYPE(graph::GcodeId)
Q_DECLARE_METATYPE(std::shared_ptr<graph::Model>)
Q_DECLARE_METATYPE(graph::ModelPtrs)
Q_DECLARE_METATYPE(graph::ProjectPtr)
Q_DECLARE_METATYPE(graph::SupportPtrs)
Q_DECLARE_METATYPE(graph::GcodeRenderMode)
