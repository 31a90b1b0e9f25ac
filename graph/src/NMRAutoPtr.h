#pragma once

namespace graph {

// A lib3mf handle as its flat interface passes it (PLib3MFBase*), named here
// without lib3mf's headers.
using Lib3mfHandle = void**;

// Owns one lib3mf handle (model, reader, writer, iterator, build item, object,
// component, mesh object) and releases it when it goes out of scope, so that
// every way out of a 3MF operation, failures included, gives its handles back.
class NMRAutoPtr {
public:
    NMRAutoPtr() = default;
    ~NMRAutoPtr() { reset(); }
    NMRAutoPtr(const NMRAutoPtr&) = delete;
    NMRAutoPtr& operator=(const NMRAutoPtr&) = delete;
    NMRAutoPtr(NMRAutoPtr&& o) noexcept : m_handle(o.m_handle) { o.m_handle = nullptr; }
    NMRAutoPtr& operator=(NMRAutoPtr&& o) noexcept;

    Lib3mfHandle get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    // Releases the handle held and gives the place for a lib3mf call to put a new one.
    Lib3mfHandle* out() {
        reset();
        return &m_handle;
    }
    void reset();

private:
    Lib3mfHandle m_handle = nullptr;
};

} // namespace graph
