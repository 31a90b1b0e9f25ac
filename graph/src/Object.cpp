/*
 * Every setter compares before it writes, so repeating a value notifies nothing. Visibility,
 * status and highlight changes ask for a redraw, the dirty flag asks for a resave, and the attach
 * flag asks for both.
 */
#include "graph/src/Object.h"

namespace graph {

void Object::show() {
    if (!m_visible) {
        needUpdate();
        m_visible = true;
    }
}

void Object::hide() {
    if (m_visible) {
        needUpdate();
        m_visible = false;
    }
}

void Object::resetStatus(int status) {
    if (m_status != status) {
        m_status = status;
        needUpdate();
    }
}

void Object::setStatus(RenderStatus status) {
    if ((m_status & status) == 0) {
        m_status |= status;
        needUpdate();
    }
}

void Object::unsetStatus(RenderStatus status) {
    if ((m_status & status) != 0) {
        // Clears whichever of the given bits are set and notifies once.
        m_status &= ~status;
        needUpdate();
    }
}

void Object::setDirtyFlag() {
    if (!m_dirty) {
        m_dirty = true;
        // Only the change from clean to dirty asks for a resave; clearDirtyFlag notifies nothing.
        needResave();
    }
}

void Object::setAttachFlag(bool attach) {
    if (m_attach != attach) {
        m_attach = attach;
        needResave();
        needUpdate();
    }
}

void Object::enableHighlight(bool enable) {
    if (m_highlight != enable) {
        m_highlight = enable;
        needUpdate();
    }
}

} // namespace graph
