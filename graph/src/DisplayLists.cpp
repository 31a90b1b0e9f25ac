/*
 * Deletes OpenGL display lists and buffer objects that may be released from any thread. On the
 * application thread with a context current, the ids are deleted at once; anywhere else they are
 * appended to one of two process-wide queues guarded by a single mutex, and
 * deletePendingDisplayLists drains both queues. The build helpers open display lists and record
 * each new id in the caller's vector. On an OpenGL error they log it and delete what the build
 * made; on out-of-memory they also set the caller's unrenderable flag and throw std::bad_alloc.
 */
#include "graph/src/DisplayLists.h"

#include "qxmesh/src/Log.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QThread>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <new>

namespace graph {

namespace {

// Function-local statics are created on the first call, and this one mutex guards both queues.
std::mutex& pendingMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<unsigned>& pendingIds() {
    static std::vector<unsigned> ids;
    return ids;
}

std::vector<unsigned>& pendingBuffers() {
    static std::vector<unsigned> ids;
    return ids;
}

// Deletes at once on the drawing thread, else queues under the lock.
void release(std::vector<unsigned>& ids, std::vector<unsigned>& pending,
             void (*deleteNow)(std::vector<unsigned>&)) {
    if (ids.empty())
        return;
    // On the drawing thread the ids go straight to deletion. Elsewhere they are copied into the
    // queue and the caller's vector is emptied, so no id is both queued and still held by the
    // caller.
    if (onDrawingThread()) {
        deleteNow(ids);
        return;
    }
    std::lock_guard<std::mutex> lock(pendingMutex());
    pending.insert(pending.end(), ids.begin(), ids.end());
    ids.clear();
}

int failBuild(const char* source, int line, unsigned code, std::vector<unsigned>& ids,
              bool& unrenderable, void (*deleteNow)(std::vector<unsigned>&)) {
    qxmesh::logAt(qxmesh::LogLevel::Error,
                  "[%s, %d]: OpenGL Error, ErrorCode = %d, ErrorString = %s\n", source, line,
                  static_cast<int>(code), reinterpret_cast<const char*>(gluErrorString(code)));
    // The failed build's ids are deleted before the error is classified, so neither the throwing
    // path nor the returning path leaves partial lists behind.
    deleteNow(ids);
    // Only out-of-memory escalates to an exception. The flag is set before the throw, so the
    // caller sees it even though nothing is returned.
    if (code == GL_OUT_OF_MEMORY) {
        unrenderable = true;
        throw std::bad_alloc();
    }
    return static_cast<int>(code);
}

} // namespace

// Returns false when there is no application object, when running on any other thread, or when the
// application thread has no current context.
bool onDrawingThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread() &&
           QOpenGLContext::currentContext() != nullptr;
}

void deleteDisplayListsNow(std::vector<unsigned>& ids) {
    for (unsigned id : ids) {
        // Id 0 is skipped, and ids that are no longer lists are filtered out by glIsList. So a
        // vector with a duplicate id deletes it once: the second time, glIsList is false.
        if (id != 0 && glIsList(id))
            glDeleteLists(id, 1);
    }
    ids.clear();
}

void deleteBufferObjectsNow(std::vector<unsigned>& ids) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // Zeros are stripped so glDeleteBuffers receives only real names; the vector is emptied in
    // every case.
    ids.erase(std::remove(ids.begin(), ids.end(), 0u), ids.end());
    if (context && !ids.empty())
        context->functions()->glDeleteBuffers(static_cast<GLsizei>(ids.size()), ids.data());
    ids.clear();
}

void releaseDisplayLists(std::vector<unsigned>& ids) {
    release(ids, pendingIds(), &deleteDisplayListsNow);
}

void releaseBufferObjects(std::vector<unsigned>& ids) {
    release(ids, pendingBuffers(), &deleteBufferObjectsNow);
}

void deletePendingDisplayLists() {
    std::vector<unsigned> ids;
    std::vector<unsigned> buffers;
    {
        // The queues are swapped out under the lock and deleted outside it. Ids that other threads
        // queue in the meantime wait for the next pass.
        std::lock_guard<std::mutex> lock(pendingMutex());
        ids.swap(pendingIds());
        buffers.swap(pendingBuffers());
    }
    deleteDisplayListsNow(ids);
    deleteBufferObjectsNow(buffers);
}

size_t pendingDisplayListCount() {
    std::lock_guard<std::mutex> lock(pendingMutex());
    return pendingIds().size();
}

size_t pendingBufferObjectCount() {
    std::lock_guard<std::mutex> lock(pendingMutex());
    return pendingBuffers().size();
}

int failDisplayListBuild(const char* source, int line, unsigned code, std::vector<unsigned>& ids,
                         bool& unrenderable) {
    return failBuild(source, line, code, ids, unrenderable, &deleteDisplayListsNow);
}

int failBufferBuild(const char* source, int line, unsigned code, std::vector<unsigned>& ids,
                    bool& unrenderable) {
    return failBuild(source, line, code, ids, unrenderable, &deleteBufferObjectsNow);
}

int openDisplayList(unsigned mode, const char* source, int line, std::vector<unsigned>& ids,
                    bool& unrenderable) {
    // glGenLists returns 0 when it fails. A nonzero id is recorded before the error check so that
    // failDisplayListBuild deletes it along with the rest.
    const GLuint id = glGenLists(1);
    if (id != 0)
        ids.push_back(id);
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        return failDisplayListBuild(source, line, error, ids, unrenderable);
    // Example: 0 returned with GL_NO_ERROR is handled as GL_OUT_OF_MEMORY, so the flag is set and
    // std::bad_alloc is thrown.
    if (id == 0) // out of names without an error code
        return failDisplayListBuild(source, line, GL_OUT_OF_MEMORY, ids, unrenderable);
    // The list is opened only after both checks pass, so a build that returns an error never
    // leaves a list open.
    glNewList(id, mode);
    return 0;
}

} // namespace graph
