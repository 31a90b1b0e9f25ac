// Model manager operations whose work (picture reliefs) is
// not part of this build yet. Each one says so
// and answers as a failure or as "nothing there": none of them pretends to
// have done its work. Each is replaced where its work is built.

#include "graph/src/ModelManagerImpl.h"
#include "graph/src/Refusal.h"

#include <QImage>

namespace graph {

int ModelManagerImpl::loadAnaglyphImage(std::shared_ptr<Model>&, bool& error, const QImage&,
                                        const QString&, const AnaglyphParam&,
                                        qxmesh::ProgressCallback, void*) {
    error = false;
    reportUnavailable("loadAnaglyphImage");
    return 1;
}

} // namespace graph
