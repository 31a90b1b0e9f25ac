#pragma once

#include "src/back/TaskBase.h"

#include <QImage>

// Saves the document's models to a mesh file, or the project, on the task
// thread. It reads the document under a lease while the window refuses edits.
class TaskSaveFile : public TaskBase {
    Q_OBJECT
public:
    TaskSaveFile();
    ~TaskSaveFile() override;

    // With `flag` the file goes to `path`, as models or as a project by its
    // suffix; without, the project is saved to its own file (`path` is then
    // only used in messages). The thumbnail is taken over: the caller gets
    // the task's previous picture back.
    void setFileName(QImage& thumbnail, const QString& path, bool flag);

    QString description() const override;
    void run() override;

    static void updateCall(int percent, void* task);
    // What the user is told when the save to `path` failed: why, where the
    // reason can be told.
    static QString failureText(const QString& path);

private:
    QString m_path;
    QImage m_thumbnail;
    bool m_pathGiven = false;
};
