/*
 * Gives the window its graph-library managers and moves the results of work done on the task
 * thread into the document on the GUI thread. The constructor registers the signal types, wires
 * each private result signal to its slot, makes the managers and sets the scene up from the
 * configured machine. A worker-side operation calls a manager and, on success, passes a lambda
 * that emits the private signal to graph::DocumentLease::handOver. The queued slot then changes
 * the document and emits the public signals. m_runLoaded is shared by onLoadModel and
 * onLoadRunEnded, so endLoadRun has to follow the loadModel calls of its run.
 */
#include "src/back/GraphMgr.h"

#include "graph/src/EditManager.h"
#include "graph/src/GraphFactory.h"
#include "graph/src/MaterialManager.h"
#include "graph/src/MeshModel.h"
#include "graph/src/ModelManager.h"
#include "graph/src/ProjectManager.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/SceneManager.h"
#include "graph/src/SlcModel.h"
#include "graph/src/ThreadOwner.h"
#include "src/back/DatMachine.h"
#include "src/back/MachineChoice.h"
#include "src/back/PathMgr.h"
#include "src/back/Utils.h"

#include <QImage>
#include <QThread>

#include <optional>

GraphMgr::GraphMgr() : QObject(nullptr) {
    // Each type is registered here under a short alias and below under its full name; the model
    // pointer gets only the alias "ModelPtr", and GcodeRenderMode only the full name.
    qRegisterMetaType<graph::ExtruderType>("ExtruderType");
    qRegisterMetaType<graph::GcodeId>("GcodeId");
    qRegisterMetaType<std::shared_ptr<graph::Model>>("ModelPtr");
    qRegisterMetaType<graph::ModelPtrs>("ModelPtrs");
    qRegisterMetaType<graph::ProjectPtr>("ProjectPtr");
    qRegisterMetaType<graph::SupportPtrs>("SupportPtrs");
    // The signals name the types with their namespace; queued calls look
    // them up under those names too.
    qRegisterMetaType<graph::ExtruderType>();
    qRegisterMetaType<graph::GcodeId>();
    qRegisterMetaType<graph::ModelPtrs>();
    qRegisterMetaType<graph::ProjectPtr>();
    qRegisterMetaType<graph::SupportPtrs>();
    qRegisterMetaType<graph::GcodeRenderMode>();

    // Automatic connections: emitted on the task thread, the slot runs queued
    // on the GUI thread, where this object lives.
    connect(this, &GraphMgr::_modelLoaded, this, &GraphMgr::onLoadModel);
    connect(this, &GraphMgr::_loadRunEnded, this, &GraphMgr::onLoadRunEnded);
    connect(this, &GraphMgr::_gcodeLoaded, this, &GraphMgr::onLoadGcode);
    connect(this, &GraphMgr::_projectLoaded, this, &GraphMgr::onLoadProject);
    connect(this, &GraphMgr::_projectSaved, this, &GraphMgr::onProjectSaved);
    connect(this, &GraphMgr::_modelCuted, this, &GraphMgr::onCutModel);
    connect(this, &GraphMgr::_modelSplited, this, &GraphMgr::onSplitModel);
    connect(this, &GraphMgr::_modelRepaired, this, &GraphMgr::onRepairModel);
    connect(this, &GraphMgr::_supportGenerated, this, &GraphMgr::onSupportGenerated);
    connect(this, &GraphMgr::_picksDropped, this, &GraphMgr::onPicksDropped);
    connect(this, &GraphMgr::_cutMissed, this, &GraphMgr::onCutMissed);

    // Made once and never freed: the graph library's singletons outlive them.
    m_factory = new graph::GraphFactory();
    // The scene manager is made first among the managers because the lines below initialise it
    // before anything else uses it.
    m_sceneMgr = m_factory->createSceneManager();
    m_materialMgr = m_factory->createMaterialManager();
    m_modelMgr = m_factory->createModelManager();
    m_projectMgr = m_factory->createProjectManager();
    m_editMgr = m_factory->createEditManager();

    // The frame starts from the configured machine's build volume and side spaces; later changes
    // go through setFrameSize and the setFrame forwarders.
    const DatMachine& machine = configuredMachine();
    // The scene takes the nozzle model's path as a std::string, so the QString is passed as UTF-8.
    const QString nozzle = Utils::joinPath(PathMgr::instance()->dataDir, "nozzle.stl");
    m_sceneMgr->initialize(machine.sizeX, machine.sizeY, machine.sizeZ,
                           nozzle.toUtf8().toStdString());
    m_sceneMgr->setFrameExtruderSideSpace(machine.extruderSideSpace);
    m_sceneMgr->setFrameDittoMidSpace(machine.dittoMidSpace);
}

namespace {

// Read access to the document for a worker-side operation run on the task
// thread (graph/THREADS.md); the window refuses edits meanwhile. On the GUI
// thread, which owns the document, nothing is needed.
class WorkerLease {
public:
    // A lease is taken only when the caller runs on a thread other than the owner's. It lasts
    // until the object goes out of scope, which covers both the manager call and the hand-over
    // that follows it.
    explicit WorkerLease(const QObject* owner) {
        if (QThread::currentThread() != owner->thread()) {
            m_lease.emplace();
        }
    }

private:
    // Stays empty on the owner's thread, so no DocumentLease is ever made there.
    std::optional<graph::DocumentLease> m_lease;
};

} // namespace

void GraphMgr::emitEdited() {
    emit projEdited();
    emit projStateUpdated();
    emit sceneUpdated();
}

// --- Worker-side operations -------------------------------------------------

int GraphMgr::loadModel(const QString& path, graph::ExtruderType extruder, ProgressCallback cb,
                        void* user, bool atRunEnd) {
    Models models;
    bool meshError = false;
    const int result = m_modelMgr->loadModel(models, meshError, path, true, true, cb, user);
    if (result == 0) {
        // The lambda copies the vector of shared pointers, so the models stay alive until the
        // queued slot runs, even after this call returns. On a non-zero result nothing is handed
        // over.
        graph::DocumentLease::handOver([=] { emit _modelLoaded(models, extruder, atRunEnd); });
    }
    return result;
}

void GraphMgr::endLoadRun() {
    // After the run's last models, in the order of the queue.
    graph::DocumentLease::handOver([this] { emit _loadRunEnded(); });
}

int GraphMgr::loadAnaglyphImage(const QImage& image, const QString& name,
                                const graph::AnaglyphParam& param, graph::ExtruderType extruder,
                                graph::ReliefRefusal& refusal) {
    std::shared_ptr<graph::Model> model;
    bool meshError = false;
    const int result = m_modelMgr->loadAnaglyphImage(model, meshError, refusal, image, name, param,
                                                     nullptr, nullptr);
    if (result == 0) {
        // A single anaglyph model is wrapped in a one-element list, and atRunEnd is false, so it
        // is picked as soon as it arrives.
        graph::DocumentLease::handOver([=] { emit _modelLoaded(Models{model}, extruder, false); });
    }
    return result;
}

int GraphMgr::loadGcode(const QString& path, const QString& name, const graph::GTimeParam& param,
                        ProgressCallback cb, void* user) {
    graph::GcodeId id;
    const int result = m_modelMgr->loadGcode(id, path, param, name, cb, user);
    if (result == 0) {
        graph::DocumentLease::handOver([=] { emit _gcodeLoaded(id); });
    }
    return result;
}

int GraphMgr::loadProj(const QString& path, ProgressCallback cb, void* user) {
    graph::ProjectPtr project;
    const int result = m_projectMgr->openProject(project, path, cb, user);
    if (result == 0) {
        graph::DocumentLease::handOver([=] { emit _projectLoaded(project); });
    }
    return result;
}

int GraphMgr::readModel(const QString& path, Models& models, ProgressCallback cb, void* user) {
    bool meshError = false;
    // Nothing is handed over and no signal follows: the models reach only the caller's vector.
    return m_modelMgr->loadModel(models, meshError, path, false, false, cb, user);
}

void GraphMgr::placeNewModelList(const Models& models) {
    // The box from the models' own geometry: their cached box would ask the
    // scene whether a drag holds it back, and the scene is not this thread's.
    qxmesh::AABB box = qxmesh::AABB::invalid;
    for (const auto& model : models) {
        // A mesh model without a mesh adds nothing to the box. A slice model supplies its own box.
        if (const auto mesh = graph::PublicFunc::modelToMeshModel(model)) {
            if (mesh->mesh()) {
                box.merge(graph::PublicFunc::calcAABB(mesh->mesh()->vertices,
                                                      mesh->fullTransformedMatrix()));
            }
        } else if (const auto slc = graph::PublicFunc::modelToSlcModel(model)) {
            box.merge(slc->calcAABB());
        }
    }
    // If no model added to the box, it is still the invalid one and its minimum lies above its
    // maximum, so no model moves.
    if (box.min.x > box.max.x || box.min.y > box.max.y || box.min.z > box.max.z) {
        return; // nothing with geometry
    }
    const qxmesh::Vector3 centre = box.getCenter();
    // Example: boxes spanning x 0..10 and 20..40 give a centre x of 20, so the offset is -20. A
    // lowest z of 5 gives an offset of -5, which sets the lowest point on z = 0.
    const qxmesh::Vector3 offset(-centre.x, -centre.y, -box.min.z);
    for (const auto& model : models) {
        model->translate(offset, true);
    }
}

int GraphMgr::repairModel(const Models& models, ProgressCallback cb, void* user) {
    const WorkerLease lease(this);
    const int result = m_modelMgr->repairMesh(models, cb, user);
    if (result == 0) {
        graph::DocumentLease::handOver([=] { emit _modelRepaired(models); });
    }
    return result;
}

bool GraphMgr::saveModel(const QString& path, ProgressCallback cb, void* user) {
    const WorkerLease lease(this);
    const Models models = m_modelMgr->getExtruderTypeMesh(graph::ET_NONE);
    const int supportType = m_editMgr->getCurrentSupportType();
    const bool withSupports = supportType == 0 || supportType == 2;
    return m_modelMgr->saveMesh(path, models, withSupports, true, cb, user) == 0;
}

bool GraphMgr::saveProj(const QString& path, const QImage& thumbnail, ProgressCallback cb,
                        void* user) {
    const WorkerLease lease(this);
    if (m_projectMgr->saveProject(path, thumbnail, QImage(), cb, user) != 0) {
        return false;
    }
    // The path is copied into the lambda. onProjectSaved records the project's new name and clears
    // its modified mark on the GUI thread.
    graph::DocumentLease::handOver([=] { emit _projectSaved(path); });
    return true;
}

bool GraphMgr::saveProj(const QImage& thumbnail, ProgressCallback cb, void* user) {
    const WorkerLease lease(this);
    // Read before the save: only a modified project is written, under its name.
    const bool modified = m_projectMgr->isDirty();
    const QString name = m_projectMgr->getProjectName();
    if (m_projectMgr->saveProject(thumbnail, QImage(), cb, user) != 0) {
        return false;
    }
    if (modified) {
        graph::DocumentLease::handOver([=] { emit _projectSaved(name); });
    } else {
        // An unmodified project has no name or mark to change, so only projStateUpdated goes out,
        // emitted from the calling thread itself.
        emit projStateUpdated();
    }
    return true;
}

int GraphMgr::cutPickedModel(const Models& models, bool keepPos, ProgressCallback cb, void* user) {
    const WorkerLease lease(this);
    Models parts;
    Models replaced;
    // This is the placement used unless cutModel reports another one.
    graph::CutPlacement placement = graph::CP_APART;
    const int result = m_editMgr->cutModel(parts, replaced, placement, models, keepPos, cb, user);
    if (result != 0) {
        return result;
    }
    // A successful cut with no parts either had no picked models, in which case only the picks go,
    // or found a plane that crosses none of them, in which case the user is also told.
    if (parts.empty()) {
        // The GUI thread draws and picks meanwhile: the picks are dropped
        // there, and the user hears why nothing was cut.
        graph::DocumentLease::handOver([=] {
            if (models.empty()) {
                emit _picksDropped();
            } else {
                emit _cutMissed();
            }
        });
        return 0;
    }
    for (const auto& part : parts) {
        m_modelMgr->isMeshError(part);
    }
    // The comparison is made outside the lambda so that only a bool is captured.
    const bool keptInPlace = placement == graph::CP_KEPT_IN_PLACE;
    // The replaced models come first and the parts second, matching onCutModel's idList and
    // retList.
    graph::DocumentLease::handOver([=] { emit _modelCuted(replaced, parts, keptInPlace); });
    return 0;
}

int GraphMgr::splitPickedModels(Models& models, ProgressCallback cb, void* user) {
    const WorkerLease lease(this);
    Models results;
    const int result = m_editMgr->splitModels(results, models, cb, user);
    // On failure the picks are still dropped, and the manager's result is passed back unchanged.
    if (result != 0) {
        graph::DocumentLease::handOver([=] { emit _picksDropped(); });
        return result;
    }
    for (const auto& model : results) {
        m_modelMgr->isMeshError(model);
    }
    graph::DocumentLease::handOver([=] { emit _modelSplited(models, results); });
    return 0;
}

int GraphMgr::generateSupport(const Models& models, const support::SupportParam& param,
                              ProgressCallback cb, void* user) {
    const WorkerLease lease(this);
    graph::SupportPtrs supports;
    const int result = m_editMgr->generateSupport(supports, models, param, cb, user);
    if (result == 0) {
        graph::DocumentLease::handOver([=] { emit _supportGenerated(supports); });
    }
    return result;
}

// --- Result slots (GUI thread) ----------------------------------------------

void GraphMgr::onLoadModel(graph::ModelPtrs idList, graph::ExtruderType extruder, bool atRunEnd) {
    {
        // The braces end the history scope right after the edit, so the signals below are emitted
        // outside it.
        const ModelHistoryScope document;
        // A model that waits for the end of its run is added without touching the current pick and
        // is remembered for onLoadRunEnded. Otherwise the old picks are cleared first, so the pick
        // covers only the new models.
        if (atRunEnd) {
            m_editMgr->addModel(idList, extruder, false);
            m_runLoaded.insert(m_runLoaded.end(), idList.begin(), idList.end());
        } else {
            m_sceneMgr->clearPickedModels();
            m_editMgr->addModel(idList, extruder, true);
        }
    }
    emit modelCntChanged();
    // pickedModelChanged is emitted only when the pick actually changed.
    if (!atRunEnd) {
        emit pickedModelChanged();
    }
    emitEdited();
    emit modelLoaded(idList);
}

void GraphMgr::onLoadRunEnded() {
    // Deleted meanwhile (the user's answer to the repair question): not
    // brought back by a pick.
    const Models loaded = presentOf(m_runLoaded);
    // The list is cleared so the next run starts empty.
    m_runLoaded.clear();
    if (!loaded.empty()) {
        setModelSelected(loaded);
    }
}

void GraphMgr::onLoadGcode(graph::GcodeId id) {
    // Only one G-code job is shown at a time, so the previous one is cleared first.
    m_sceneMgr->clearGcodeModel();
    m_sceneMgr->addGcodeModel(id);
    emit gcodeLoaded();
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::onLoadProject(graph::ProjectPtr ptr) {
    // The current project is cleared before the loaded one is applied, so nothing from it remains.
    m_projectMgr->clearProject();
    m_projectMgr->applyProject(ptr);
    emit frameModeChanged();
    emit projLoaded();
    emit modelCntChanged();
    emit pickedModelChanged();
    emitEdited();
}

void GraphMgr::onProjectSaved(QString path) {
    m_projectMgr->markSaved(path);
    emit projStateUpdated();
}

void GraphMgr::replaceByParts(const graph::ModelPtrs& idList, const graph::ModelPtrs& retList) {
    {
        const ModelHistoryScope document;
        // The parts go in and the models they came from go out, as one step of the history.
        m_editMgr->replaceModel(retList, idList);
    }
    // The picked models have just left the document, so the pick is cleared.
    m_sceneMgr->clearPickedModels();
    emit modelCntChanged();
    emit pickedModelChanged();
    emitEdited();
}

void GraphMgr::onCutModel(graph::ModelPtrs idList, graph::ModelPtrs retList, bool keptInPlace) {
    replaceByParts(idList, retList);
    if (keptInPlace) {
        emit cutPartsKeptInPlace();
    }
}

void GraphMgr::onSplitModel(graph::ModelPtrs idList, graph::ModelPtrs retList) {
    replaceByParts(idList, retList);
    // The parts are passed first and the source models second, as the public signal's desModels
    // and srcModels.
    emit modelSplited(retList, idList);
}

void GraphMgr::onRepairModel(graph::ModelPtrs idList) {
    m_modelMgr->updateMesh(idList);
    // The outcome is reset before it is filled, so no value from an earlier repair remains.
    m_lastRepair = RepairOutcome();
    m_lastRepair.partsGivenBack = m_modelMgr->partsGivenBackByRepair();
    for (const auto& model : idList) {
        // Becomes true if any repaired model still has an error; with an empty list it stays
        // false.
        m_lastRepair.defectsLeft = m_lastRepair.defectsLeft || isModelError(model);
    }
    emit modelRepaired();
    emit pickedModelChanged();
    emitEdited();
}

void GraphMgr::onSupportGenerated(graph::SupportPtrs idList) {
    m_editMgr->addSupport(idList);
    emitEdited();
}

void GraphMgr::onPicksDropped() {
    m_sceneMgr->clearPickedModels();
    emit pickedModelChanged();
}

void GraphMgr::onCutMissed() {
    // The cleared pick is announced with pickedModelChanged before cutMissedModels.
    onPicksDropped();
    emit cutMissedModels();
}
