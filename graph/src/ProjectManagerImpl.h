#pragma once

#include "graph/src/ProjectManager.h"

namespace graph {

// The project manager over the one scene. It keeps only the project's name,
// whether it has a file yet and the version of the last file read; the
// document lives in the scene. Files are read by ProjectReader and written by
// ProjectWriter.
class ProjectManagerImpl : public ProjectManager {
public:
    ProjectManagerImpl();
    ~ProjectManagerImpl() override;

    int newProject() override;
    int openProject(ProjectPtr& project, const QString& path, qxmesh::ProgressCallback progress,
                    void* user) override;
    int applyProject(const ProjectPtr& project) override;
    int saveProject(const QImage& thumbnail, const QImage& thumbnail2,
                    qxmesh::ProgressCallback progress, void* user) override;
    int saveProject(const QString& path, const QImage& thumbnail, const QImage& thumbnail2,
                    qxmesh::ProgressCallback progress, void* user) override;
    void markSaved(const QString& path) override;
    int clearProject() override;
    bool isUntitled() override;
    bool isDirty() override;
    bool isDocumentDirty() override;
    QString getProjectName() override;
    QStringList getSupprotedProjectExt() override;

private:
    bool m_untitled = true;
    QString m_name;
    int m_fileVersion = 0; // of the last file read
};

} // namespace graph
