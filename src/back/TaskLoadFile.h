#pragma once

#include "src/back/TaskBase.h"

#include "gcode/src/GTimeParam.h"
#include "graph/src/ExtruderType.h"

#include <QStringList>

// Loads a list of model, slice-contour, project and G-code files, in order, on
// the task thread. Each loaded file enters the document through the graph
// facade's queued result slot; the run goes on past a failing file, and the
// files that failed are reported together when it ends.
class TaskLoadFile : public TaskBase {
    Q_OBJECT
public:
    TaskLoadFile();
    ~TaskLoadFile() override;

    // With `flag`, G-code files are shown under the document's name (a fresh
    // slice in the temporary folder shows as "part.gx" for a document "part").
    // Called on the GUI thread.
    void setArgs(const QStringList& files, const graph::GTimeParam& param,
                 graph::ExtruderType extruder, bool flag);
    const QStringList& showNames() const { return m_showNames; }
    const QStringList& files() const { return m_files; }
    // Whether the G-code is a fresh slicing result shown under the document's name.
    bool useSceneName() const { return m_useSceneName; }

    bool blocksNewProj() const override;
    // Reads its files only; the models come in through the facade's result slot.
    bool readsDocument() const override;
    QString description() const override;
    void run() override;

    static void updateCall(int percent, void* task);
    // True for 0, and the current file is announced as opened; otherwise
    // notes it as failed, with `reason` (what the reader found) under the
    // message when there is one. The run reports every failure it noted at
    // its end, in one error.
    bool checkRet(int result, const QString& reason = QString());

signals:
    // A file of the list that was loaded; files that failed or were skipped
    // are not announced. Emitted on the task thread.
    void fileOpened(const QString& path);

private:
    QStringList m_files;
    QStringList m_showNames;
    graph::ExtruderType m_extruder = graph::ET_NONE;
    bool m_useSceneName = false;
    graph::GTimeParam m_timeParam;
    int m_cur = 0; // the file being loaded
    // The failures of this run's files, each with its reason, a blank line
    // between two.
    QString m_failures;
};
