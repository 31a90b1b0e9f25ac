#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class GraphMgr;

namespace graph {
class Model;
}

namespace qxtest {

// Writes a cube of the given side, standing on z = 0 and centred on the z
// axis, as binary STL; whether it was written.
bool writeCubeStl(const QString& path, float size);

// The models of a mesh file, read by the graph library's model manager on the
// task thread, as a load task reads them (the document is not changed).
std::vector<std::shared_ptr<graph::Model>> loadOnWorker(const QString& path);

// The graph facade, made as the 3-D view makes it: with the view's context
// current, after the task thread was started over that context.
GraphMgr* viewFacade();

// Writes a G-code job of `layers` layers of 0.2 mm, each one 20 mm line.
bool writeGcode(const QString& path, int layers);

// Marks every process this one starts from now on (through the environment
// they inherit), and counts the running processes that carry the mark.
class ProcessMark {
public:
    ProcessMark();
    ~ProcessMark();
    int running() const;

private:
    QByteArray m_entry;
};

} // namespace qxtest
