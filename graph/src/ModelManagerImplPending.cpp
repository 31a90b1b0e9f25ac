// Model manager operations whose work (picture reliefs, saving, repair) is
// not part of this build yet. Each one says so
// and answers as a failure or as "nothing there": none of them pretends to
// have done its work. Each is replaced where its work is built.

#include "graph/src/ModelManagerImpl.h"
#include "graph/src/Refusal.h"

#include <QImage>

#include <cstdio>

namespace graph {

namespace {

// Said once per run: the window may ask again and again.
int unavailable(const char* operation) {
    if (isFirstRefusal(operation)) {
        std::printf("%s is not available in this build\n", operation);
    }
    return 1;
}

} // namespace

int ModelManagerImpl::loadAnaglyphImage(std::shared_ptr<Model>&, bool& error, const QImage&,
                                        const QString&, const AnaglyphParam&,
                                        qxmesh::ProgressCallback, void*) {
    error = false;
    return unavailable("loadAnaglyphImage");
}

int ModelManagerImpl::saveMesh(const QString&, const Models&, bool, bool, qxmesh::ProgressCallback,
                               void*) {
    return unavailable("saveMesh");
}

int ModelManagerImpl::saveSupport(const QString&, const Models&, ExtruderType, bool,
                                  qxmesh::ProgressCallback, void*) {
    return unavailable("saveSupport");
}

int ModelManagerImpl::saveSlc(const QString&, const std::shared_ptr<Model>&,
                              qxmesh::ProgressCallback, void*) {
    return unavailable("saveSlc");
}

int ModelManagerImpl::repairMesh(const Models&, qxmesh::ProgressCallback, void*) {
    return unavailable("repairMesh");
}

bool ModelManagerImpl::updateMesh(const Models&) {
    unavailable("updateMesh");
    return false;
}

} // namespace graph
