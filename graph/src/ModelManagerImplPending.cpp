// Model manager operations whose work (picture reliefs) is
// not part of this build yet. Each one says so
// and answers as a failure or as "nothing there": none of them pretends to
// have done its work. Each is replaced where its work is built.

#include "graph/src/ModelManagerImpl.h"
#include "graph/src/Refusal.h"

#include "qxmesh/src/Log.h"

#include <QImage>

#include <cstdio>

namespace graph {

namespace {

// Said once per run: the window may ask again and again.
int unavailable(const char* operation) {
    if (isFirstRefusal(operation)) {
        qxmesh::logText("%s is not available in this build\n", operation);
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

} // namespace graph
