/*
 * Supplies the engine with a scene whose models are made in code. addMesh and addContours allocate
 * a Model record and return it typed as a graph::Model handle, and record casts the handle back,
 * so only handles from those two methods may be passed to the other methods. The getters answer
 * the engine's questions from the record. The save methods write meshes, supports and contour
 * stacks through the mesh library, and return 3 for any path that contains failingPath.
 * getGcodeInformation reads the summary line that the scripted slicer writes, and records every
 * path it is asked about.
 */
#include "support/FakeScene.h"

#include "graph/src/GcodeInfo.h"
#include "qxmesh/src/MeshLoader.h"
#include "qxmesh/src/Simple3DObject.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace qxtest {

namespace {

// Three identical 10 × 10 square layers, 0.2 thick, from z 0; each loop repeats its first point to
// close.
std::shared_ptr<qxmesh::slc_data_t> contourStack() {
    auto data = std::make_shared<qxmesh::slc_data_t>();
    data->minZ = 0;
    data->layerThickness = 0.2f;
    for (int layer = 0; layer < 3; ++layer) {
        qxmesh::slc_data_t::layer_t l;
        l.push_back({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
        data->layers.push_back(l);
    }
    return data;
}

} // namespace

// Valid only for handles made by addMesh or addContours, which hold a Model behind the
// graph::Model type.
FakeScene::Model& FakeScene::record(const engine::ModelPtr& model) {
    return *static_cast<Model*>(static_cast<void*>(model.get()));
}

engine::ModelPtr FakeScene::addMesh(int extruder) {
    // A cube of size 10; the tests count 12 faces in each one.
    auto model =
        std::make_shared<Model>(Model{qxmesh::Simple3DObject::makeCube(10), nullptr, extruder, {}});
    // The engine never looks inside a model; a handle to the record will do.
    return std::static_pointer_cast<graph::Model>(std::shared_ptr<void>(model));
}

engine::ModelPtr FakeScene::addContours(int extruder) {
    auto model = std::make_shared<Model>(Model{nullptr, contourStack(), extruder, {}});
    return std::static_pointer_cast<graph::Model>(std::shared_ptr<void>(model));
}

void FakeScene::addSupport(const engine::ModelPtr& model, int extruder) {
    // A support is a size-2 cube; extruder 0 makes it follow the model.
    record(model).supports.push_back({qxmesh::Simple3DObject::makeCube(2), extruder});
}

int FakeScene::getMeshExtruder(const engine::ModelPtr& model) {
    return record(model).extruder;
}

int FakeScene::getModelType(const engine::ModelPtr& model) {
    // 1 for contour models, 0 for meshes.
    return record(model).contours ? 1 : 0;
}

std::vector<std::shared_ptr<qxmesh::Mesh>> FakeScene::selectSupports(const Model& model,
                                                                     int extruder) const {
    std::vector<std::shared_ptr<qxmesh::Mesh>> meshes;
    // A model with no extruder counts as right (2), and a support with 0 takes its model's
    // extruder; asking for extruder 0 selects every support. For example, a model with 0 and a
    // support with 0 is picked for 2 or 0, but not for 1.
    const int modelExtruder = model.extruder != 0 ? model.extruder : 2;
    for (const Support& support : model.supports) {
        const int own = support.extruder != 0 ? support.extruder : modelExtruder;
        if (extruder == 0 || own == extruder) {
            meshes.push_back(support.mesh);
        }
    }
    return meshes;
}

int FakeScene::getSupportCount(const engine::ModelPtr& model, int extruder) {
    return static_cast<int>(selectSupports(record(model), extruder).size());
}

bool FakeScene::fails(const QString& path) const {
    // An empty failingPath never fails.
    if (failingPath.isEmpty() || !path.contains(failingPath)) {
        return false;
    }
    QFile half(path);
    if (half.open(QIODevice::WriteOnly)) {
        // Leaves a few bytes behind as a half-written file, so the engine's clean-up of that file
        // is exercised.
        half.write("#Quill");
    }
    return true;
}

int FakeScene::saveMesh(const QString& path, const engine::ModelList& models) {
    if (fails(path)) {
        return 3;
    }
    qxmesh::MeshList list;
    for (const engine::ModelPtr& model : models) {
        // Contour models have no mesh and are skipped.
        if (record(model).mesh) {
            list.emplace_back(record(model).mesh, qxmesh::Matrix4::identity);
        }
    }
    return qxmesh::MeshLoader::saveMesh(path.toStdString(), list, true, nullptr, nullptr);
}

int FakeScene::saveSupport(const QString& path, const engine::ModelList& models, int extruder) {
    if (fails(path)) {
        return 3;
    }
    qxmesh::MeshList list;
    for (const engine::ModelPtr& model : models) {
        for (const auto& mesh : selectSupports(record(model), extruder)) {
            list.emplace_back(mesh, qxmesh::Matrix4::identity);
        }
    }
    return qxmesh::MeshLoader::saveMesh(path.toStdString(), list, true, nullptr, nullptr);
}

int FakeScene::saveSlc(const QString& path, const engine::ModelPtr& model) {
    if (!record(model).contours) {
        // A mesh model writes nothing and reports success.
        return 0;
    }
    if (fails(path)) {
        return 3;
    }
    return qxmesh::MeshLoader::saveSlcModel(record(model).contours, path.toStdString(),
                                            qxmesh::Matrix4::identity, nullptr, nullptr);
}

// Reads the summary line the scripted slicer program writes: ";fake m,r,l".
int FakeScene::getGcodeInformation(const QString& path, const graph::GTimeParam&,
                                   float secondsPerChange_, graph::GcodeInfo& info) {
    // Recorded before any check, so analysed lists failed calls too.
    analysed << path;
    secondsPerChange = secondsPerChange_;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The check ignores case; any other suffix returns 4.
    if (suffix != "gcode" && suffix != "g" && suffix != "gx" && suffix != "x3g") {
        std::printf("Unknown File Type(%s)\n", qPrintable(suffix));
        return 4;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 1;
    }
    const QByteArray first = file.readLine().trimmed();
    if (!first.startsWith(";fake ")) {
        return 2;
    }
    // Skips ";fake " (6 characters) and expects minutes, right and left; ";fake 90.5,1.5,0" gives
    // printTime 90.5, filamentR 1.5 and filamentL 0.
    const QList<QByteArray> values = first.mid(6).split(',');
    if (values.size() != 3) {
        return 2;
    }
    info.printTime = values[0].toFloat();
    info.filamentR = values[1].toFloat();
    info.filamentL = values[2].toFloat();
    return 0;
}

int facesIn(const QString& path) {
    const auto mesh = qxmesh::MeshLoader::loadMesh(path.toStdString(), nullptr, nullptr);
    // Faces are index count / 3; -1 when the file does not load.
    return mesh ? static_cast<int>(mesh->indices.size() / 3) : -1;
}

} // namespace qxtest
