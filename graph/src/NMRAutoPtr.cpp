/*
 * Moving releases the held handle first, and self-move does nothing. reset releases once and
 * nulls, so repeated calls are harmless.
 */
#include "graph/src/NMRAutoPtr.h"

#include "Model/COM/NMR_DLLInterfaces.h"

namespace graph {

NMRAutoPtr& NMRAutoPtr::operator=(NMRAutoPtr&& o) noexcept {
    if (this != &o) {
        reset();
        m_handle = o.m_handle;
        o.m_handle = nullptr;
    }
    return *this;
}

void NMRAutoPtr::reset() {
    if (m_handle) {
        NMR::lib3mf_release(m_handle);
        m_handle = nullptr;
    }
}

} // namespace graph
