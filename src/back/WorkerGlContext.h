#pragma once

class QGLContext;
class QThread;

// The OpenGL context of a worker thread (the task thread, the model
// gallery's): made with the 3-D view's format and paint device, sharing the
// view's objects, so that display lists built on the worker draw in the view.
namespace WorkerGlContext {

// Made from `view` and handed to `worker`; null when no shared context can
// be made (the worker then runs without one).
QGLContext* make(QGLContext* view, QThread* worker);
// On the worker: makes its context current; false, with a log line naming
// `who`, when that failed.
bool makeCurrent(QGLContext* context, const char* who);

} // namespace WorkerGlContext
