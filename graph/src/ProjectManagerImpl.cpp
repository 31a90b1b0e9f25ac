#include "graph/src/ProjectManagerImpl.h"

#include "graph/src/CommandManager.h"
#include "graph/src/DataCache.h"
#include "graph/src/GcodeModel.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/Refusal.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"

#include <QImage>

namespace graph {

namespace {

const char* const kUntitledProject = "untitled.qmp";
const char* const kUntitledGcode = "untitled.g";

Scene* scene() {
    return Singleton<Scene>::instance();
}

// Project files are not read or written by this build yet; the document is
// left exactly as it was.
int unavailable(const char* operation) {
    reportUnavailable(operation);
    return 1;
}

// A record from a file may hold any number; an unknown frame mode or
// extruder falls back to the plain one.
FrameMode frameModeOf(int value) {
    return value == FM_DUPLICATE || value == FM_MIRROR ? FrameMode(value) : FM_NORMAL;
}

ExtruderType extruderOf(int value) {
    return value == ET_LEFT || value == ET_RIGHT ? ExtruderType(value) : ET_NONE;
}

void applyTower(PrimeTower& tower, const ProjectTowerInfo& info) {
    tower.setExtruder(extruderOf(info.extruder));
    tower.setSize(info.size);
    tower.setBaseSize(info.baseSize);
    tower.setThickness(info.thickness);
    tower.setPosition(qxmesh::Vector2(info.x, info.y));
    tower.setVisible(info.visible);
}

} // namespace

ProjectManagerImpl::ProjectManagerImpl() : m_name(QString::fromLatin1(kUntitledProject)) {}

ProjectManagerImpl::~ProjectManagerImpl() = default;

int ProjectManagerImpl::newProject() {
    m_name = QString::fromLatin1(kUntitledProject);
    m_untitled = true;
    Scene* s = scene();
    s->primeTower(ET_RIGHT)->hide();
    s->primeTower(ET_LEFT)->hide();
    s->setDirty(false);
    return 0;
}

int ProjectManagerImpl::openProject(ProjectPtr&, const QString&, qxmesh::ProgressCallback, void*) {
    return unavailable("openProject");
}

int ProjectManagerImpl::applyProject(const ProjectPtr& project) {
    if (!project) {
        return -1;
    }
    Scene* s = scene();
    s->resetModel(project->models);
    s->setFrameMode(frameModeOf(project->info.frameMode));
    Singleton<DataCache>::instance()->resetModelNameCache(project->models);
    applyTower(*s->primeTower(ET_RIGHT), project->info.rightTower);
    applyTower(*s->primeTower(ET_LEFT), project->info.leftTower);
    s->setDirty(false);
    return 0;
}

int ProjectManagerImpl::saveProject(const QImage&, const QImage&, qxmesh::ProgressCallback, void*) {
    return unavailable("saveProject");
}

int ProjectManagerImpl::saveProject(const QString&, const QImage&, const QImage&,
                                    qxmesh::ProgressCallback, void*) {
    return unavailable("saveProject");
}

int ProjectManagerImpl::clearProject() {
    // Every history goes, not only the current mode's: a step left in the
    // model-editing history would bring removed models back on undo.
    Singleton<CommandManager>::instance()->clearAllCommand();
    Scene* s = scene();
    s->setRenderMode(RM_MODEL_EDIT, true);
    s->clearModel();
    s->setPreviewSupport(nullptr);
    Singleton<PickContainer>::instance()->reset();
    Singleton<DataCache>::instance()->resetModelNameCache({});
    return 0;
}

bool ProjectManagerImpl::isUntitled() {
    return m_untitled;
}

bool ProjectManagerImpl::isDirty() {
    const Scene* s = scene();
    return s->renderMode() != RM_GCODE_PREVIEW && s->isDirty();
}

QString ProjectManagerImpl::getProjectName() {
    const Scene* s = scene();
    if (s->renderMode() != RM_GCODE_PREVIEW) {
        return m_name;
    }
    if (const GcodeModel* gcode = s->gcodeModel()) {
        return QString::fromStdString(gcode->name());
    }
    return QString::fromLatin1(kUntitledGcode);
}

QStringList ProjectManagerImpl::getSupprotedProjectExt() {
    return QStringList{QStringLiteral("qmp")};
}

} // namespace graph
