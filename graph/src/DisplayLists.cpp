#include "graph/src/DisplayLists.h"

#include "qxmesh/src/Log.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QThread>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <mutex>
#include <new>

namespace graph {

namespace {

std::mutex& pendingMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<unsigned>& pendingIds() {
    static std::vector<unsigned> ids;
    return ids;
}

} // namespace

bool onDrawingThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread() &&
           QOpenGLContext::currentContext() != nullptr;
}

void deleteDisplayListsNow(std::vector<unsigned>& ids) {
    for (unsigned id : ids) {
        if (id != 0 && glIsList(id))
            glDeleteLists(id, 1);
    }
    ids.clear();
}

void releaseDisplayLists(std::vector<unsigned>& ids) {
    if (ids.empty())
        return;
    if (onDrawingThread()) {
        deleteDisplayListsNow(ids);
        return;
    }
    std::lock_guard<std::mutex> lock(pendingMutex());
    std::vector<unsigned>& pending = pendingIds();
    pending.insert(pending.end(), ids.begin(), ids.end());
    ids.clear();
}

void deletePendingDisplayLists() {
    std::vector<unsigned> ids;
    {
        std::lock_guard<std::mutex> lock(pendingMutex());
        ids.swap(pendingIds());
    }
    deleteDisplayListsNow(ids);
}

size_t pendingDisplayListCount() {
    std::lock_guard<std::mutex> lock(pendingMutex());
    return pendingIds().size();
}

int failDisplayListBuild(const char* source, int line, unsigned code, std::vector<unsigned>& ids,
                         bool& unrenderable) {
    qxmesh::logAt(qxmesh::LogLevel::Error,
                  "[%s, %d]: OpenGL Error, ErrorCode = %d, ErrorString = %s\n", source, line,
                  static_cast<int>(code), reinterpret_cast<const char*>(gluErrorString(code)));
    deleteDisplayListsNow(ids);
    if (code == GL_OUT_OF_MEMORY) {
        unrenderable = true;
        throw std::bad_alloc();
    }
    return static_cast<int>(code);
}

int openDisplayList(unsigned mode, const char* source, int line, std::vector<unsigned>& ids,
                    bool& unrenderable) {
    const GLuint id = glGenLists(1);
    if (id != 0)
        ids.push_back(id);
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        return failDisplayListBuild(source, line, error, ids, unrenderable);
    if (id == 0) // out of names without an error code
        return failDisplayListBuild(source, line, GL_OUT_OF_MEMORY, ids, unrenderable);
    glNewList(id, mode);
    return 0;
}

} // namespace graph
