/*
 * Fills a slice task with the slicer's default configuration, a program path, a work folder under
 * dir and an output file, without starting it.
 */
#include "tasks/DefaultSlice.h"

#include "src/back/TaskSlice.h"

#include "engine/qxslicer/src/ConfigParser.h"

#include <QDir>

namespace slicetest {

bool armDefaultSlice(TaskSlice& task, const std::vector<std::shared_ptr<graph::Model>>& models,
                     const QString& dir, const QString& program) {
    engine::SliceProfile profile;
    qxslicer::ConfigParser().set_default(profile.config);
    profile.program =
        program.isEmpty() ? QStringLiteral(QX_APP_DIR "/engine/qxslicer.exe") : program;
    profile.tempDir = QDir(dir).filePath(QStringLiteral("work"));
    // mkpath also succeeds when the folder already exists, so the same dir can be armed again.
    if (!QDir().mkpath(profile.tempDir)) {
        return false;
    }
    task.setArgs(models, profile, graph::GTimeParam(),
                 QDir(dir).filePath(QStringLiteral("out.gcode")), nullptr, nullptr);
    return true;
}

} // namespace slicetest
