/*
 * Holds editing state that lasts across operations: a support-editing phase, the prime tower
 * states and the per-name numbering of models. initCachedSupport snapshots every model's supports
 * and the lowest z of each scene model. addCachedSupport and removeCachedSupport then record net
 * changes against that snapshot, so a support added and removed again within the phase appears in
 * neither list. getCachedSupport copies the lists out, and clearCachedSupport ends the phase. Each
 * model name maps to its last used sequence number, which numberModels hands out and
 * resetModelNameCache rebuilds from the models' current numbers.
 */
#include "graph/src/DataCache.h"

#include "graph/src/BindModel.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "graph/src/Support.h"

#include <algorithm>

namespace graph {

namespace {

// Only the first match is erased; a support pushed twice keeps one entry.
void eraseFirst(std::vector<std::shared_ptr<Support>>& list, const std::shared_ptr<Support>& s) {
    const auto it = std::find(list.begin(), list.end(), s);
    if (it != list.end()) {
        list.erase(it);
    }
}

} // namespace

DataCache::DataCache() = default;

DataCache::~DataCache() {
    clearCachedSupport();
}

void DataCache::setSupportParam(const support::SupportParam& param) {
    // The previous parameters move to m_editSupportParam before the new ones replace them, so only
    // the last two sets are kept.
    m_editSupportParam = m_supportParam;
    m_supportParam = param;
}

void DataCache::initCachedSupport() {
    // A phase starts from nothing, also after one that ended without being folded.
    clearCachedSupport();
    Scene* scene = Singleton<Scene>::instance();
    for (const auto& model : scene->allModels()) {
        const auto supports = model->supports();
        m_cachedSupports.insert(m_cachedSupports.end(), supports.begin(), supports.end());
    }
    const auto models = scene->getModels();
    m_supportModelZ.clear();
    m_supportModelZ.reserve(models.size());
    for (const auto& model : models) {
        // Kept index for index with m_supportModels, which cachedModelZ relies on.
        m_supportModelZ.push_back(model->aabb().min.z);
    }
    m_supportModels = models;
}

bool DataCache::cachedModelZ(const std::shared_ptr<Model>& model, float& z) const {
    // Bounded by the shorter list, so neither list is read past its end.
    const size_t n = std::min(m_supportModels.size(), m_supportModelZ.size());
    for (size_t i = 0; i < n; ++i) {
        if (m_supportModels[i] == model) {
            z = m_supportModelZ[i];
            return true;
        }
    }
    return false;
}

void DataCache::clearCachedSupport() {
    // Swapped with empty vectors so their storage is released, not only their elements.
    std::vector<std::shared_ptr<Support>>().swap(m_cachedSupports);
    std::vector<std::shared_ptr<Support>>().swap(m_addedSupports);
    std::vector<std::shared_ptr<Support>>().swap(m_removedSupports);
    std::vector<float>().swap(m_supportModelZ);
    std::vector<std::shared_ptr<Model>>().swap(m_supportModels);
}

bool DataCache::supportInCached(const std::shared_ptr<Support>& support,
                                const std::vector<std::shared_ptr<Support>>& list) {
    for (const auto& s : list) {
        // A support also counts as cached when a listed support holds it as a child; every entry
        // is dereferenced, so the list must hold no null.
        if (s == support || s->hasChild(support)) {
            return true;
        }
    }
    return false;
}

void DataCache::addCachedSupport(const std::vector<std::shared_ptr<Support>>& supports) {
    for (const auto& s : supports) {
        if (!supportInCached(s, m_cachedSupports)) {
            m_addedSupports.push_back(s);
        }
        eraseFirst(m_removedSupports, s);
    }
}

void DataCache::removeCachedSupport(const std::vector<std::shared_ptr<Support>>& supports) {
    for (const auto& s : supports) {
        if (supportInCached(s, m_cachedSupports)) {
            m_removedSupports.push_back(s);
        }
        eraseFirst(m_addedSupports, s);
    }
}

void DataCache::getCachedSupport(std::vector<std::shared_ptr<Support>>& added,
                                 std::vector<std::shared_ptr<Support>>& removed) const {
    added = m_addedSupports;
    removed = m_removedSupports;
}

void DataCache::setPrimeTowerCached(const std::shared_ptr<PrimeTower>& first,
                                    const std::shared_ptr<PrimeTower>& second) {
    if (first) {
        // A null tower leaves its slot's earlier state in place.
        m_primeTowerData[0] = first->state();
    }
    if (second) {
        m_primeTowerData[1] = second->state();
    }
}

void DataCache::primeTowerCached(ExtruderType extruder, PrimeTowerData& out) const {
    // Slot 1 serves ET_LEFT and slot 0 every other extruder, matching second and first in
    // setPrimeTowerCached.
    out = m_primeTowerData[extruder == ET_LEFT ? 1 : 0];
}

int DataCache::getModelNameSequence(const std::string& name) {
    m_threads.checkEdit("DataCache");
    const auto it = m_modelNameSequences.find(name);
    // Example: the first call for a name stores and returns 0, the next returns 1, then 2.
    if (it == m_modelNameSequences.end()) {
        m_modelNameSequences.emplace(name, 0);
        return 0;
    }
    return ++it->second;
}

void DataCache::pushModelNameCache(const std::string& name) {
    // An existing name keeps its number; a new one starts at 0, so the next getModelNameSequence
    // for it returns 1.
    m_modelNameSequences.emplace(name, 0);
}

void DataCache::updateNameCache(const std::string& name, int sequence) {
    // A first-seen name starts from its own number, so that the next model of
    // that name does not take a number a model already shows.
    const auto it = m_modelNameSequences.find(name);
    if (it == m_modelNameSequences.end()) {
        // Example: a first model shown as 3 stores 3, so the next of that name gets 4; a later 2
        // leaves it at 3, and a negative number stores 0.
        m_modelNameSequences.emplace(name, std::max(sequence, 0));
    } else if (sequence > it->second) {
        it->second = sequence;
    }
}

void DataCache::numberModels(const std::vector<std::shared_ptr<Model>>& models) {
    for (const auto& model : models) {
        if (PublicFunc::isBindModel(model)) {
            // Members of a bound model are numbered before the bound model itself, each by its own
            // name.
            for (const auto& member : static_cast<const BindModel&>(*model).models()) {
                member->setSequence(getModelNameSequence(member->name()));
            }
        }
        model->setSequence(getModelNameSequence(model->name()));
    }
}

void DataCache::resetModelNameCache(const std::vector<std::shared_ptr<Model>>& models) {
    // Started over, so names of models no longer passed in are forgotten and restart at 0.
    m_modelNameSequences.clear();
    for (const auto& model : models) {
        updateNameCache(model->name(), model->sequence());
        if (PublicFunc::isBindModel(model)) {
            for (const auto& member : static_cast<const BindModel&>(*model).models()) {
                updateNameCache(member->name(), member->sequence());
            }
        }
    }
}

} // namespace graph
