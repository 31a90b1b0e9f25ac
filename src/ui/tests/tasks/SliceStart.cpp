/*
 * Starts a slice with the slicer's defaults on the task thread, and names the slicer program the
 * build produces.
 */
#include "tasks/SliceStart.h"

#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/src/SliceProfile.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskSlice.h"

#include <QDir>

namespace qxtest {

QString buildSlicerProgram() {
    // QX_APP_DIR is a string literal joined to the path at compile time.
    return QStringLiteral(QX_APP_DIR "/engine/qxslicer.exe");
}

bool startSlice(TaskSlice& slice, const std::vector<std::shared_ptr<graph::Model>>& models,
                const QString& dir, const QString& program) {
    engine::SliceProfile profile;
    qxslicer::ConfigParser().set_default(profile.config);
    profile.program = program;
    profile.tempDir = QDir(dir).filePath(QStringLiteral("work"));
    // A work folder that cannot be made ends the call before the task is armed.
    if (!QDir().mkpath(profile.tempDir)) {
        return false;
    }
    slice.setArgs(models, profile, graph::GTimeParam(),
                  QDir(dir).filePath(QStringLiteral("out.gcode")), nullptr, nullptr);
    // The result is whether the task thread took the slice; the slice itself runs later.
    return TaskMgr::instance()->doTask(&slice);
}

} // namespace qxtest
