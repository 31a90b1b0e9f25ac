#pragma once

#include <cstddef>
#include <vector>

namespace graph {

// Display lists and buffer objects live in the namespace that the 3-D view's
// context shares with the task and gallery contexts. A mesh or contour model may be dropped
// on any thread, but its lists are deleted only on the drawing thread (the
// thread of the application object) with a context current, never while that
// thread may still be drawing with them from another context's point of view.
// Lists released anywhere else wait for the drawing thread's next pass; so do
// buffers.

// Whether this is the drawing thread (the application object's) with a
// context current.
bool onDrawingThread();
// Takes the ids (empties the vector): deletes them at once on the drawing
// thread with a context current, otherwise queues them.
void releaseDisplayLists(std::vector<unsigned>& ids);
// The same for buffer object names.
void releaseBufferObjects(std::vector<unsigned>& ids);
// Deletes the queued lists and buffers. The drawing thread calls it with the
// view's context current, at the start of each drawing pass.
void deletePendingDisplayLists();
// How many ids wait in the queue.
size_t pendingDisplayListCount();
size_t pendingBufferObjectCount();
// Deletes every id that is not 0 and is still a list, in the current context,
// and empties the vector.
void deleteDisplayListsNow(std::vector<unsigned>& ids);
// Deletes every name that is not 0 in the current context and empties the
// vector.
void deleteBufferObjectsNow(std::vector<unsigned>& ids);

// Building lists. On an OpenGL error a build prints it with the source file
// and line, deletes the lists it made (ids) and, when OpenGL ran out of
// memory, sets unrenderable and throws std::bad_alloc; other errors are
// returned.
int failDisplayListBuild(const char* source, int line, unsigned code, std::vector<unsigned>& ids,
                         bool& unrenderable);
// The same for a build of buffer objects.
int failBufferBuild(const char* source, int line, unsigned code, std::vector<unsigned>& ids,
                    bool& unrenderable);
// Makes the next list of a build, appends its id and opens it in the mode
// (GL_COMPILE or GL_COMPILE_AND_EXECUTE). 0 on success, else as above.
int openDisplayList(unsigned mode, const char* source, int line, std::vector<unsigned>& ids,
                    bool& unrenderable);

} // namespace graph
