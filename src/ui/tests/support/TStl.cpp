#include "support/TStl.h"

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/StlParser.h"
#include "qxmesh/src/base/Matrix4.h"

#include <QFile>

#include <memory>

bool writeTStl(const QString& path) {
    // The outline seen from the front (x, z), counter-clockwise, swept from
    // y = -5 to y = 5.
    const float outline[8][2] = {{-5, 0},  {5, 0},    {5, 10},   {15, 10},
                                 {15, 20}, {-15, 20}, {-15, 10}, {-5, 10}};
    auto mesh = std::make_shared<qxmesh::Mesh>();
    for (float y : {-5.0f, 5.0f}) {
        for (const auto& xz : outline) {
            mesh->vertices.emplace_back(xz[0], y, xz[1]);
        }
    }
    // The front face: the stem, and the bar fanned from its top left corner
    // through every point of its lower edge.
    const uint32_t front[6][3] = {{0, 1, 2}, {0, 2, 7}, {5, 6, 7}, {5, 7, 2}, {5, 2, 3}, {5, 3, 4}};
    for (const auto& t : front) {
        mesh->indices.insert(mesh->indices.end(), {t[0], t[1], t[2]});
        mesh->indices.insert(mesh->indices.end(), {t[0] + 8, t[2] + 8, t[1] + 8});
    }
    for (uint32_t i = 0; i < 8; ++i) {
        const uint32_t j = (i + 1) % 8;
        mesh->indices.insert(mesh->indices.end(), {i, j + 8, j, i, i + 8, j + 8});
    }
    qxmesh::Mesh::computeFaceNormals(mesh->normals, mesh->vertices, mesh->indices);
    mesh->updateBoundingBox();
    qxmesh::MeshList meshes;
    meshes.emplace_back(mesh, qxmesh::Matrix4::identity);
    qxmesh::STLParser writer;
    return writer.saveMesh(QFile::encodeName(path).toStdString(), meshes, true, nullptr) == 0;
}
