#pragma once

#include "graph/src/Project.h"
#include "qxmesh/src/base/Progress.h"

#include <QString>
#include <QStringList>

class QImage;

namespace graph {

// The document as a whole: a new project, a project file read into a Project
// and put into the scene, the scene saved as a project file, the scene
// cleared, and the project's name, file and modified state. Made by
// GraphFactory. The file operations run on the task thread, the others on the
// GUI thread. Int results: 0 done; the file operations share the model
// manager's scale (1 unreadable or refused, 2 out of memory, 3 another error).
class ProjectManager {
public:
    virtual ~ProjectManager() = default;

    // Names the project "untitled.qmp" with no file of its own, hides both
    // prime towers and marks the scene unmodified. Models stay: clear first.
    virtual int newProject() = 0;
    // Reads a project file into `project` (replaced); neither the scene nor
    // the project's name is touched.
    virtual int openProject(ProjectPtr& project, const QString& path,
                            qxmesh::ProgressCallback progress, void* user) = 0;
    // Puts a project read by openProject into the scene: its models, frame
    // mode, prime towers and model names; the project is named after the file
    // read and the scene ends unmodified. -1 for a null project, which
    // changes nothing.
    virtual int applyProject(const ProjectPtr& project) = 0;
    // Saves under the project's own name when the scene is modified;
    // succeeds without writing when it is not.
    virtual int saveProject(const QImage& thumbnail, const QImage& thumbnail2,
                            qxmesh::ProgressCallback progress, void* user) = 0;
    virtual int saveProject(const QString& path, const QImage& thumbnail, const QImage& thumbnail2,
                            qxmesh::ProgressCallback progress, void* user) = 0;
    // A save runs on the task thread while the window shows the project's
    // name and modified mark, so it changes neither: the caller hands each
    // save that wrote `path` back here, on the GUI thread. The project is
    // then named `path`, has a file, and the scene is unmodified.
    virtual void markSaved(const QString& path) = 0;
    // Empties the undo history, returns to model editing and removes every
    // model, the support preview and the picks. Towers and name stay.
    virtual int clearProject() = 0;
    // True while the project has no file of its own.
    virtual bool isUntitled() = 0;
    // Never in the G-code preview, which shows a sliced job rather than the project.
    virtual bool isDirty() = 0;
    // The document's own changes, also while the G-code preview shows a job
    // over it: what closing the program or replacing the document would lose.
    virtual bool isDocumentDirty() = 0;
    // In the G-code preview the shown job's name ("untitled.g" without one).
    virtual QString getProjectName() = 0;
    virtual QStringList getSupprotedProjectExt() = 0;
};

} // namespace graph
