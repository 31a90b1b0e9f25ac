// Relief models made from pictures.

#include "graph/src/AnaglyphParam.h"
#include "graph/src/ManagerGuard.h"
#include "graph/src/MeshModel.h"
#include "graph/src/ModelLoader.h"
#include "graph/src/ModelManagerImpl.h"
#include "graph/src/ReliefRefusal.h"
#include "qxmesh/src/Log.h"

#include <QFileInfo>
#include <QImage>

namespace graph {

int ModelManagerImpl::loadAnaglyphImage(std::shared_ptr<Model>& model, bool& error,
                                        ReliefRefusal& refusal, const QImage& image,
                                        const QString& name, const AnaglyphParam& param,
                                        qxmesh::ProgressCallback progress, void* user) {
    error = false;
    refusal = ReliefRefusal::None;
    return guardLoading([&] {
        const std::shared_ptr<qxmesh::Mesh> mesh =
            ModelLoader::getReliefImageMesh(image, param, progress, user, &refusal);
        if (!mesh) {
            qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Make Relief From Image! %s\n",
                          describe(refusal));
            return 1;
        }
        const std::string modelName =
            QFileInfo(name).completeBaseName().toUtf8().toStdString() + ".stl";
        mesh->name = modelName;
        auto made = std::make_shared<MeshModel>(mesh);
        made->setLocalFilePath(name);
        made->setName(modelName);
        // Its number among the models of its name is given where it joins
        // the document, on the GUI thread, which owns the name counters.
        // The builders make closed solids; the test vouches for each one.
        made->setError(isMeshError(mesh) ? EF_ERROR : EF_NO_ERROR);
        model = made;
        return 0;
    });
}

} // namespace graph
