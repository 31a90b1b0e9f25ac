#include "graph/src/ProjectManagerImpl.h"

#include "graph/src/CommandManager.h"
#include "graph/src/DataCache.h"
#include "graph/src/GcodeModel.h"
#include "graph/src/ManagerGuard.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/ProjectReader.h"
#include "graph/src/ProjectWriter.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "qxmesh/src/FailureReason.h"
#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshFileHelpers.h"

#include <QImage>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace graph {

namespace {

const char* const kUntitledProject = "untitled.qmp";
const char* const kUntitledGcode = "untitled.g";

Scene* scene() {
    return Singleton<Scene>::instance();
}

const char* const kProjectExt = "qmp";
const size_t kHeaderBytes = 64;
const int kNewestVersion = 4500;

std::string utf8(const QString& text) {
    return text.toUtf8().toStdString();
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

// Why a header names no version this program reads, for the user.
std::string unknownVersionReason(const char* header, uint64_t size) {
    if (size == 0) {
        return "the file is empty";
    }
    const char kMark[] = "#Quillmarch";
    if (std::strncmp(header, kMark, sizeof kMark - 1) != 0) {
        return "the file is no project file: it does not begin with \"#Quillmarch\"";
    }
    return "the project file's version is unknown to this program";
}

// Reads the file at `path` into `project`; the result of openProject.
int readProject(Project& project, const std::string& path, int& version,
                qxmesh::ProgressCallback progress, void* user) {
    std::ifstream in(path, std::ios::binary);
    // A stream that did not open fails the seeks too.
    in.seekg(0, std::ios::end);
    const std::streamoff end = in.tellg();
    in.seekg(0, std::ios::beg);
    if (end < 0 || !in) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Open File (%s)!\n", path.c_str());
        qxmesh::FailureReason::note("the file cannot be opened");
        return 1;
    }
    const uint64_t size = static_cast<uint64_t>(end);
    char header[kHeaderBytes] = {};
    in.read(header, static_cast<std::streamsize>(std::min<uint64_t>(size, kHeaderBytes)));
    version = projectFileVersion(header);
    if (version == 0 || version > kNewestVersion) {
        qxmesh::logAt(qxmesh::LogLevel::Error,
                      "Fail To Open File (%s)!\nUnknown File Version (%i)!\n", path.c_str(),
                      version);
        qxmesh::FailureReason::note(unknownVersionReason(header, size));
        return 5;
    }
    try {
        if (size < kHeaderBytes || !in) {
            throw ProjectFileDamage::damaged(path, "header beyond the end of the file");
        }
        readProjectBody(project, in, size, version, path, progress, user);
    } catch (const ProjectFileDamage& e) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "%s", e.what());
        qxmesh::FailureReason::note(e.reason());
        return 1;
    }
    return 0;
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

int ProjectManagerImpl::openProject(ProjectPtr& project, const QString& path,
                                    qxmesh::ProgressCallback progress, void* user) {
    const std::string pathUtf8 = utf8(path);
    const std::string ext = PublicFunc::getFileExt(pathUtf8);
    if (ext != kProjectExt) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Unknown File Type(%s)!\n", ext.c_str());
        return -1;
    }
    project = std::make_shared<Project>();
    const int result = guardLoading(
        [&] { return readProject(*project, pathUtf8, m_fileVersion, progress, user); });
    if (result != 0) {
        return result;
    }
    // The name and the scene's modified flag are the old document's until
    // applyProject puts this one in its place on the GUI thread: the window
    // reads them meanwhile, and the project read may never be applied.
    project->path = path;
    return 0;
}

int ProjectManagerImpl::applyProject(const ProjectPtr& project) {
    if (!project) {
        return -1;
    }
    Scene* s = scene();
    s->resetModel(project->models);
    s->setFrameMode(frameModeOf(project->info.frameMode));
    DataCache* cache = Singleton<DataCache>::instance();
    cache->resetModelNameCache(project->models);
    if (project->hasSupportParam) {
        cache->setSupportParam(project->supportParam);
    }
    if (project->towersStored) {
        applyTower(*s->primeTower(ET_RIGHT), project->info.rightTower);
        applyTower(*s->primeTower(ET_LEFT), project->info.leftTower);
    } else {
        // Files from before prime towers: hidden, with the sizes and places
        // the user had rather than all zero.
        s->primeTower(ET_RIGHT)->setVisible(false);
        s->primeTower(ET_LEFT)->setVisible(false);
    }
    if (!project->path.isEmpty()) {
        m_name = project->path;
        m_untitled = false;
    }
    s->setDirty(false);
    return 0;
}

int ProjectManagerImpl::saveProject(const QImage& thumbnail, const QImage& thumbnail2,
                                    qxmesh::ProgressCallback progress, void* user) {
    if (!isDirty()) {
        return 0;
    }
    // An untitled project's name is no file of the user's: saving it would
    // write "untitled.qmp" into whatever folder the program runs in.
    if (m_untitled) {
        qxmesh::logAt(qxmesh::LogLevel::Warning, "None FileName\n");
        return 1;
    }
    return saveProject(m_name, thumbnail, thumbnail2, progress, user);
}

int ProjectManagerImpl::saveProject(const QString& path, const QImage& thumbnail,
                                    const QImage& thumbnail2, qxmesh::ProgressCallback progress,
                                    void* user) {
    Scene* s = scene();
    if (s->renderMode() == RM_GCODE_PREVIEW) {
        qxmesh::logAt(qxmesh::LogLevel::Warning, "Not Support To Save Gcode Model!\n");
        return 1;
    }
    if (path.isEmpty()) {
        qxmesh::logAt(qxmesh::LogLevel::Warning, "None FileName\n");
        return 1;
    }
    const std::string pathUtf8 = utf8(path);
    const int result = guardSaving([&] {
        // Written beside the target and renamed over it only when complete:
        // a failed or killed save leaves the old project as it was.
        qxmesh::AtomicFile file(pathUtf8);
        std::ofstream out;
        if (file.open()) {
            out.open(file.writePath(), std::ios::binary | std::ios::trunc);
        }
        if (!out.is_open()) {
            qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Open File (%s)!\n", pathUtf8.c_str());
            return 1;
        }
        bool written = true;
        try {
            writeProjectFile(out, *s, thumbnail, thumbnail2, progress, user);
        } catch (const ProjectWriteFailure&) {
            written = false;
        }
        out.close();
        if (!written || out.fail() || !file.commit()) {
            qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Write File (%s)!\n", pathUtf8.c_str());
            return 1;
        }
        return 0;
    });
    // The name and the modified flag change on the GUI thread (markSaved).
    return result;
}

void ProjectManagerImpl::markSaved(const QString& path) {
    m_name = path;
    m_untitled = false;
    scene()->setDirty(false);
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

bool ProjectManagerImpl::isDocumentDirty() {
    return scene()->isDirty();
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
