#pragma once

#include "graph/src/RenderStatus.h"

namespace graph {

// Base of everything drawn in the scene: models, supports and prime towers.
// Each change of its state turns into one of two notifications, redraw needed
// (needUpdate) and project modified (needResave); an unchanged value notifies
// nothing. The base notifies nobody: the derived classes know the scene.
class Object {
public:
    Object() = default;
    // A copy starts fresh: visible, clean, detached, highlight on, no status.
    Object(const Object&) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual bool isVisible() const { return m_visible; }
    virtual void show();
    virtual void hide();
    virtual int status() const { return m_status; }
    virtual void resetStatus(int status);
    // Sets the bits only when none of them is set yet.
    virtual void setStatus(RenderStatus status);
    virtual void unsetStatus(RenderStatus status);
    virtual bool isPicked() const { return (m_status & RS_PICKED) != 0; }
    virtual bool dirtyFlag() const { return m_dirty; }
    virtual void clearDirtyFlag() { m_dirty = false; }
    virtual void setDirtyFlag();
    virtual bool attachFlag() const { return m_attach; }
    virtual void setAttachFlag(bool attach);
    virtual void enableHighlight(bool enable);
    virtual bool isHighlightEnabled() const { return m_highlight; }
    virtual void needUpdate() {}
    virtual void needResave() {}

protected:
    // Raw access for derived classes that copy a whole object state.
    void copyObjectState(const Object& o) {
        m_visible = o.m_visible;
        m_dirty = o.m_dirty;
        m_attach = o.m_attach;
        m_highlight = o.m_highlight;
        m_status = o.m_status;
    }

private:
    bool m_visible = true;
    bool m_dirty = false;
    bool m_attach = false; // hangs under another support as its child
    bool m_highlight = true;
    int m_status = 0; // RenderStatus bits
};

} // namespace graph
