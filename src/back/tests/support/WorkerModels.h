#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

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
