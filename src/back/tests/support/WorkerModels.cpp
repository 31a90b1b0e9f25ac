/*
 * Test helpers that write a cube STL file or a small G-code file, load a model on the task thread,
 * and give the view facade with its GL context made current. ProcessMark puts a fresh entry into
 * this process's environment, which child processes started while it lives inherit. running then
 * counts other processes whose environment holds that entry.
 */
#include "support/WorkerModels.h"

#include "support/TaskRecorder.h"

#include "src/back/GraphMgr.h"
#include "src/back/TaskMgr.h"

#include "graph/src/GraphFactory.h"
#include "graph/src/ModelManager.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/Simple3DObject.h"
#include "qxmesh/src/StlParser.h"
#include "qxmesh/src/base/Matrix4.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGLWidget>
#include <QUuid>

#include <cstdlib>

namespace qxtest {

bool writeCubeStl(const QString& path, float size) {
    qxmesh::MeshList meshes;
    meshes.emplace_back(qxmesh::Simple3DObject::makeCube(size), qxmesh::Matrix4::identity);
    qxmesh::STLParser writer;
    return writer.saveMesh(QFile::encodeName(path).toStdString(), meshes, true, nullptr) == 0;
}

std::vector<std::shared_ptr<graph::Model>> loadOnWorker(const QString& path) {
    // Made once and kept for the whole process.
    static graph::ModelManager* manager = graph::GraphFactory().createModelManager();
    std::vector<std::shared_ptr<graph::Model>> models;
    // Starts at -1, so a task that never runs is read as a failed load.
    int result = -1;
    ScriptTask task(QStringLiteral("load"), [&](ScriptTask&) {
        bool defective = false;
        result = manager->loadModel(models, defective, path, true, false, nullptr, nullptr);
    });
    TaskRecorder recorder;
    // The recorder exists before the task is queued, so it cannot miss the stoped signal. On any
    // failure the caller gets an empty list.
    if (!TaskMgr::instance()->doTask(&task) || !recorder.waitStoped(task) || result != 0) {
        models.clear();
    }
    return models;
}

GraphMgr* viewFacade() {
    static GraphMgr* facade = [] {
        // The context is made current before the facade's first creation.
        startTaskThread()->makeCurrent();
        return GraphMgr::instance();
    }();
    return facade;
}

bool writeGcode(const QString& path, int layers) {
    // For layers = 2 this writes Z0.2 with E1, then Z0.4 with E2: E is cumulative, one unit per
    // layer.
    QByteArray text = "M118 X100 Y75 Z150\n";
    for (int l = 1; l <= layers; ++l) {
        text += QStringLiteral(";layer:0.2\nG1 X0 Y0 Z%1 F3000\nG1 X20 Y0 E%2\n")
                    .arg(0.2 * l, 0, 'f', 1)
                    .arg(l)
                    .toLatin1();
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
}

ProcessMark::ProcessMark() {
    // A new UUID for each mark, so processes started under another mark are not counted.
    const QByteArray value = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    setenv("QX_TEST_PROCESS_MARK", value.constData(), 1);
    m_entry = "QX_TEST_PROCESS_MARK=" + value;
}

ProcessMark::~ProcessMark() {
    unsetenv("QX_TEST_PROCESS_MARK");
}

int ProcessMark::running() const {
    const QString self = QString::number(QCoreApplication::applicationPid());
    int count = 0;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        pid.toInt(&number);
        if (!number || pid == self) {
            continue;
        }
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        // Processes whose environment cannot be read are skipped rather than counted.
        if (!environ.open(QIODevice::ReadOnly)) {
            continue;
        }
        // A zombie has an empty environment: it is no longer running.
        const QList<QByteArray> entries = environ.readAll().split('\0');
        if (entries.contains(m_entry)) {
            ++count;
        }
    }
    return count;
}

} // namespace qxtest
