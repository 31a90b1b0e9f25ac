#pragma once

#include <memory>
#include <vector>

namespace qxrepair {

struct _s_mesh_data;
class ModelRepairData;

// Progress report of a long operation: the percent done and the caller's
// pointer, passed through unchanged.
using ProgressCallback = void (*)(int percent, void* user);

// Entry of the repair library: builds the topology of one mesh, repairs it
// automatically and hands the surviving faces back.
class RepairModel {
public:
    // Builds the repair data from the record; a record that cannot be built
    // (an index beyond the vertices, no face indices, memory exhausted)
    // leaves the object without data. The record is only read.
    explicit RepairModel(const _s_mesh_data& mesh);
    // The same, using the record up: its arrays are released as soon as
    // they are read (whether or not the data can be built), so that a large
    // mesh is not in memory twice.
    explicit RepairModel(_s_mesh_data&& mesh);
    ~RepairModel();
    RepairModel(const RepairModel&) = delete;
    RepairModel& operator=(const RepairModel&) = delete;

    // Removes small isolated groups, over-shared, folded and hanging faces,
    // closes the holes (never giving a vertex pair a third face), unifies the
    // windings of the parts that still have edges whose two faces disagree
    // (kept where it leaves fewer), and makes sure that no part comes out
    // with more open, over-shared or wrongly wound edges than it came in
    // with: such a part loses the filling faces on those edges or, failing
    // that, is given back as it came in (see PartGuard). Writes the result
    // into `out`: the input's vertices unchanged and in order, and the live
    // faces with their normals.
    // Reports 10, 20, 30, 40, 50, 60 and 100 after its steps when a callback
    // is given. -1 (with `out` untouched) when there is no repair data.
    int repairAuto(_s_mesh_data& out, ProgressCallback progress, void* user);

    // How many parts of the input the last repair gave back as they came in,
    // because repairing made them worse.
    int partsGivenBack() const { return m_partsGivenBack; }

    // The model check's hole test (ModelRepairData::checkHole); false
    // without repair data, the segments then untouched.
    bool checkModel(std::vector<float>& segments);

    // The repair data; null when construction failed.
    ModelRepairData* data() const { return m_data.get(); }

private:
    void settleErrorEdges();
    void writeBack(_s_mesh_data& out) const;

    std::unique_ptr<ModelRepairData> m_data;
    int m_partsGivenBack = 0;
};

} // namespace qxrepair
