#include "graph/src/ModelManagerImpl.h"

#include "graph/src/ManagerGuard.h"
#include "graph/src/MeshModel.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/RenderSlcData.h"
#include "graph/src/STEPParser.h"
#include "graph/src/SlcModel.h"
#include "graph/src/_3mfParser.h"
#include "qxmesh/src/FailureReason.h"
#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshClosure.h"
#include "qxmesh/src/MeshLevel.h"
#include "qxmesh/src/MeshLoader.h"
#include "qxmesh/src/MeshTriAdjacency.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <future>
#include <optional>

namespace graph {

namespace {

// A lay-flat plane this close to facing straight down already lies on the plate.
constexpr float kDownTolerance = 1e-5f;

} // namespace

struct ModelManagerImpl::LoadContext {
    QString path;
    std::string pathUtf8;
    std::string fileName; // with its extension, the name of the models made
    bool check;
    bool level;
    qxmesh::ProgressCallback progress;
    void* user;
};

ModelManagerImpl::ModelManagerImpl() = default;
ModelManagerImpl::~ModelManagerImpl() = default;

int ModelManagerImpl::loadModel(Models& models, bool& error, const QString& path, bool check,
                                bool level, qxmesh::ProgressCallback progress, void* user) {
    error = false;
    const LoadContext file{path,
                           path.toUtf8().toStdString(),
                           QFileInfo(path).fileName().toUtf8().toStdString(),
                           check,
                           level,
                           progress,
                           user};
    const std::string ext = PublicFunc::getFileExt(file.pathUtf8);
    return guardLoading([&] {
        if (ext == "stl" || ext == "obj") {
            return loadMeshFile(models, error, file);
        }
        if (ext == "3mf") {
            return load3mfFile(models, error, file);
        }
        if (ext == "step" || ext == "stp") {
            return loadStepFile(models, error, file);
        }
        if (ext == "slc") {
            return loadSlcFile(models, file);
        }
        qxmesh::logAt(qxmesh::LogLevel::Error, "Unsupport File Type(%s)!\n", ext.c_str());
        return 4;
    });
}

int ModelManagerImpl::loadMeshFile(Models& models, bool& error, const LoadContext& file) {
    // Each step's time goes to the log: a slow load says where it spent it.
    QElapsedTimer step;
    step.start();
    qxmesh::MeshLoadReport report;
    const std::shared_ptr<qxmesh::Mesh> mesh =
        qxmesh::MeshLoader::loadMesh(file.pathUtf8, file.progress, file.user, &report);
    // A file without a single triangle has nothing to place on the plate.
    if (!mesh || mesh->indices.empty()) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Load Model From File(%s)!\n",
                      file.pathUtf8.c_str());
        return 1;
    }
    qxmesh::logAt(qxmesh::LogLevel::Debug, "Mesh read in %lld ms\n",
                  static_cast<long long>(step.restart()));
    // The lists or buffers need this thread's OpenGL context; the level-plane
    // search and the defect test only read the mesh, so they run beside them,
    // each on a thread of its own. The plane is set once all have read.
    // A plane that already faces down is nothing to level to.
    auto levelPlane = [](bool found, const qxmesh::Plane& plane) -> std::optional<qxmesh::Plane> {
        if (found && std::fabs(-1.0f - plane.normal.z) > kDownTolerance) {
            return plane;
        }
        return std::nullopt;
    };
    std::future<std::optional<qxmesh::Plane>> level;
    if (file.level && report.levelSearched) { // searched while the file was read ahead
        std::promise<std::optional<qxmesh::Plane>> searched;
        searched.set_value(levelPlane(report.levelFound, report.levelPlane));
        level = searched.get_future();
    } else if (file.level) {
        level = std::async(std::launch::async, [mesh, levelPlane]() {
            QElapsedTimer searching;
            searching.start();
            qxmesh::Plane plane;
            const bool found = qxmesh::MeshLevel::getLevelPlane(
                *mesh, qxmesh::MeshTriAdjacency::getTriAdjacencys(*mesh), plane);
            qxmesh::logAt(qxmesh::LogLevel::Debug, "Level plane searched in %lld ms\n",
                          static_cast<long long>(searching.elapsed()));
            return levelPlane(found, plane);
        });
    }
    std::future<bool> defective;
    if (file.check) {
        defective = std::async(std::launch::async, [this, mesh]() {
            QElapsedTimer testing;
            testing.start();
            const bool result = isMeshError(mesh);
            qxmesh::logAt(qxmesh::LogLevel::Debug, "Mesh checked in %lld ms\n",
                          static_cast<long long>(testing.elapsed()));
            return result;
        });
    }
    auto model = std::make_shared<MeshModel>(mesh);
    qxmesh::logAt(qxmesh::LogLevel::Debug, "Drawing lists or buffers built in %lld ms\n",
                  static_cast<long long>(step.restart()));
    model->setLoadReport(report);
    if (level.valid()) {
        if (const std::optional<qxmesh::Plane> plane = level.get()) {
            mesh->setMaxPlane(*plane);
        }
    }
    if (defective.valid()) {
        model->setError(defective.get() ? EF_ERROR : EF_NO_ERROR);
        error = error || model->getError() == EF_ERROR;
    }
    model->setLocalFilePath(file.path);
    model->setName(file.fileName);
    models.push_back(model);
    return 0;
}

int ModelManagerImpl::load3mfFile(Models& models, bool& error, const LoadContext& file) {
    std::vector<std::shared_ptr<MeshModel>> loaded;
    if (_3mfParser().loadModels(loaded, file.path) != 0) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Load Models From File(%s)!\n",
                      file.pathUtf8.c_str());
        return 1;
    }
    // The reader tested every mesh itself, so the check flag plays no part.
    for (const auto& model : loaded) {
        model->mesh()->name = file.fileName;
        model->setLocalFilePath(file.path);
        model->setName(file.fileName);
        models.push_back(model);
        error = error || model->getError() == EF_ERROR;
    }
    return 0;
}

int ModelManagerImpl::loadStepFile(Models& models, bool& error, const LoadContext& file) {
    std::vector<std::shared_ptr<MeshModel>> loaded;
    std::vector<std::string> names;
    // A file without a single solid has nothing to place either.
    const int read = STEPParser().loadModels(loaded, names, file.path, file.progress, file.user);
    if (read == 0 && loaded.empty()) {
        qxmesh::FailureReason::note("the STEP file holds no solid with triangles");
    }
    if (read != 0 || loaded.empty()) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Load Models From File(%s)!\n",
                      file.pathUtf8.c_str());
        return 1;
    }
    for (size_t i = 0; i < loaded.size(); ++i) {
        const auto& model = loaded[i];
        model->mesh()->name = names[i];
        model->setName(names[i]);
        model->setLocalFilePath(file.path);
        if (file.check) {
            model->setError(isMeshError(std::shared_ptr<Model>(model)) ? EF_ERROR : EF_NO_ERROR);
            error = error || model->getError() == EF_ERROR;
        }
        models.push_back(model);
    }
    return 0;
}

int ModelManagerImpl::loadSlcFile(Models& models, const LoadContext& file) {
    // The reader reports its own failures.
    const std::shared_ptr<qxmesh::slc_data_t> data =
        qxmesh::MeshLoader::loadSlcModel(file.pathUtf8, file.progress, file.user);
    if (!data) {
        return 1;
    }
    data->name = file.fileName;
    auto model = std::make_shared<SlcModel>();
    model->setData(std::make_shared<RenderSlcData>(data));
    model->setLocalFilePath(file.path);
    model->setName(file.fileName);
    models.push_back(model);
    return 0;
}

bool ModelManagerImpl::isMeshError(const std::shared_ptr<qxmesh::Mesh>& mesh) {
    bool sound = false;
    // The same answer as the 3MF library's manifold test, without copying the
    // mesh into that library and building its edge map: on a model of
    // millions of faces that took seconds and as much memory again as the
    // mesh. A mesh the test could not vouch for counts as defective. A body
    // wound inside out is closed all the same, but its normals point inwards
    // and what relies on them (supports, lay-flat, the view's lighting) goes
    // wrong: the repair turns it outward.
    guardSaving([&] {
        sound = mesh && qxmesh::MeshClosure::isClosedAndOriented(*mesh) &&
                !qxmesh::MeshClosure::hasInsideOutPart(*mesh);
        return 0;
    });
    return !sound;
}

bool ModelManagerImpl::isMeshError(const std::shared_ptr<Model>& model) {
    if (!model || !PublicFunc::isMeshModel(model)) {
        return false;
    }
    if (model->getError() != EF_UNTESTED) {
        return model->getError() == EF_ERROR;
    }
    const bool defective = isMeshError(PublicFunc::modelToMeshModel(model)->mesh());
    model->setError(defective ? EF_ERROR : EF_NO_ERROR);
    return defective;
}

} // namespace graph
