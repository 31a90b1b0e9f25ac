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
    ~RepairModel();
    RepairModel(const RepairModel&) = delete;
    RepairModel& operator=(const RepairModel&) = delete;

    // Removes small isolated groups, over-shared, folded and hanging faces,
    // closes the holes, unifies the windings of the pieces that still have
    // edges whose two faces disagree (kept only when it leaves fewer), takes
    // out again the filling faces that would leave more edges of three or
    // more faces or of disagreeing windings than the model check found in
    // the input, and writes the result into `out`: the input's
    // vertices unchanged and in order, and the live faces with their normals.
    // Reports 10, 20, 30, 40, 50, 60 and 100 after its steps when a callback
    // is given. -1 (with `out` untouched) when there is no repair data.
    int repairAuto(_s_mesh_data& out, ProgressCallback progress, void* user);

    // The model check's hole test (ModelRepairData::checkHole); false
    // without repair data, the segments then untouched.
    bool checkModel(std::vector<float>& segments);

    // The repair data; null when construction failed.
    ModelRepairData* data() const { return m_data.get(); }

private:
    void settleErrorEdges();
    void writeBack(_s_mesh_data& out) const;

    std::unique_ptr<ModelRepairData> m_data;
};

} // namespace qxrepair
