/*
 * Builds an OpenGL context for a worker thread that shares the view's objects and hands it to that
 * thread, then checks on the worker that making it current took effect.
 */
#include "src/back/WorkerGlContext.h"

#include "qxmesh/src/Log.h"

#include <QGLContext>
#include <QOpenGLContext>
#include <QThread>

namespace WorkerGlContext {

QGLContext* make(QGLContext* view, QThread* worker) {
    if (!view) {
        return nullptr;
    }
    auto* own = new QGLContext(view->format(), view->device());
    if (own->create(view) && own->isValid() && own->contextHandle()) {
        // The underlying context is moved so that the worker, not the creating thread, can make it
        // current.
        own->contextHandle()->moveToThread(worker);
        return own;
    }
    delete own;
    return nullptr;
}

bool makeCurrent(QGLContext* context, const char* who) {
    QX_ASSERT(context, return false);
    context->makeCurrent();
    // The check compares the current context with this one's handle.
    if (QOpenGLContext::currentContext() != context->contextHandle()) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "%s: its OpenGL context could not be made current\n",
                      who);
        return false;
    }
    return true;
}

} // namespace WorkerGlContext
