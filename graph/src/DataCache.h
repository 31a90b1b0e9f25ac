#pragma once

#include "graph/src/ExtruderType.h"
#include "graph/src/PrimeTowerData.h"
#include "graph/src/ThreadOwner.h"
#include "support/src/SupportParam.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace graph {

class Model;
class PrimeTower;
class Support;

// Edit data that outlives one edit (a Singleton<DataCache>): the support
// parameters of the scene and of the support-editing phase in progress, the
// bookkeeping of that phase (a snapshot of the supports when it began and what
// was added and removed since), the prime towers as they were when tower
// editing began, and per model name the highest sequence number given out.
class DataCache {
public:
    DataCache();
    ~DataCache();

    // The current parameters move to the editing slot; the new ones become current.
    void setSupportParam(const support::SupportParam& param);
    const support::SupportParam& supportParam() const { return m_supportParam; }
    void setEditSupportParam(const support::SupportParam& param) { m_editSupportParam = param; }
    const support::SupportParam& editSupportParam() const { return m_editSupportParam; }

    // Support-editing phase. A support is old when it is in the snapshot or a
    // branch of one; any other support is new.
    void initCachedSupport();
    void clearCachedSupport();
    static bool supportInCached(const std::shared_ptr<Support>& support,
                                const std::vector<std::shared_ptr<Support>>& list);
    void addCachedSupport(const std::vector<std::shared_ptr<Support>>& supports);
    void removeCachedSupport(const std::vector<std::shared_ptr<Support>>& supports);
    void getCachedSupport(std::vector<std::shared_ptr<Support>>& added,
                          std::vector<std::shared_ptr<Support>>& removed) const;
    const std::vector<float>& getSupportModelZCached() const { return m_supportModelZ; }
    // The top-level models of the snapshot, in the order of the lowest z values.
    const std::vector<std::shared_ptr<Model>>& getSupportModelsCached() const {
        return m_supportModels;
    }
    // The lowest z of the model when the phase began; false for a model that
    // was not in the scene then.
    bool cachedModelZ(const std::shared_ptr<Model>& model, float& z) const;

    // Prime towers when tower editing began: the first slot, then the second.
    void setPrimeTowerCached(const std::shared_ptr<PrimeTower>& first,
                             const std::shared_ptr<PrimeTower>& second);
    // The second slot's state for the left extruder, the first one's for any other.
    void primeTowerCached(ExtruderType extruder, PrimeTowerData& out) const;

    // 0 the first time a name is asked for, then 1, 2, ...
    int getModelNameSequence(const std::string& name);
    void pushModelNameCache(const std::string& name);
    void updateNameCache(const std::string& name, int sequence);
    // Gives each model, and each member of a group, the next number of its
    // name. Models are numbered when they enter the document (added or
    // duplicated), on the thread that owns it, never when a file is read.
    void numberModels(const std::vector<std::shared_ptr<Model>>& models);
    // Re-seeds the counters from the models, members of groups included.
    void resetModelNameCache(const std::vector<std::shared_ptr<Model>>& models);

    // Singleton<DataCache>::instance() runs it: the GUI thread, or a worker under a
    // DocumentLease (graph/THREADS.md).
    void checkAccess() const { m_threads.check("DataCache"); }

private:
    ThreadOwner m_threads;
    support::SupportParam m_editSupportParam;
    support::SupportParam m_supportParam;
    std::vector<std::shared_ptr<Support>> m_cachedSupports;
    std::vector<std::shared_ptr<Support>> m_addedSupports;
    std::vector<std::shared_ptr<Support>> m_removedSupports;
    std::vector<float> m_supportModelZ;
    std::vector<std::shared_ptr<Model>> m_supportModels;
    PrimeTowerData m_primeTowerData[2];
    std::map<std::string, int> m_modelNameSequences;
};

} // namespace graph
