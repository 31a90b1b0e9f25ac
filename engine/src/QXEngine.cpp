/*
 * Runs one slicing job through the external slicer program. slice resets the job's state and makes
 * a new caller. beginSlice then picks temporary file names, writes each model, support and
 * slice-contour file, records each one in m_models, starts the program and saves the thumbnails.
 * runProgram polls the program and turns its progress into percents, and endSlice derives the
 * header flags from m_models and the document before handing the output to QXConverter. Every
 * failing path removes the job's temporary files, and failWith keeps only the first reason.
 */
#include "engine/src/QXEngine.h"

#include "qxmesh/src/Log.h"

#include "engine/src/Exception.h"
#include "engine/src/GXFileHeader.h"
#include "engine/src/QXCaller.h"
#include "engine/src/QXConverter.h"
#include "engine/src/Singleton.h"
#include "engine/src/SliceProfile.h"
#include "engine/src/TempFileMgr.h"
#include "graph/src/GcodeInfo.h"

#include <QFile>
#include <QImage>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace engine {

namespace {

constexpr int kExtruderLeft = 1;  // in the document
constexpr int kExtruderRight = 2; // in the document
// Values of SliceScene::frameMode that set the duplicate and mirror flags; 0 sets neither.
constexpr int kFrameDuplicate = 1;
constexpr int kFrameMirror = 2;

// Every call returns the same instance, so setPath in beginSlice affects every later getTempFile
// call.
TempFileMgr& tempFiles() {
    return *Singleton<TempFileMgr>::instance();
}

// The document's extruder of the supports written for extruder index e.
int supportExtruder(int index) {
    // Index 1 maps to document extruder 1 (left); any other index maps to 2 (right).
    return index == 1 ? kExtruderLeft : kExtruderRight;
}

} // namespace

QXEngine::QXEngine(std::shared_ptr<SliceScene> scene) : Engine(std::move(scene)) {}

QXEngine::~QXEngine() = default;

int QXEngine::slice(const QString& target, const ModelList& models, const SliceProfile& profile,
                    const graph::GTimeParam& timeParam, const QImage* thumb0, const QImage* thumb1,
                    graph::GcodeInfo& info) {
    // Cleared at the start so that a stale flag or reason from an earlier call of slice does not
    // affect this one.
    m_cancel = false;
    m_failure.clear();
    // Only a ".svgx" target, in any case, means SVG output; processTempFile then names the output
    // ".svg" and the converter does not analyse it.
    m_gcodeOutput = !target.endsWith(QStringLiteral(".svgx"), Qt::CaseInsensitive);
    m_caller = std::make_unique<QXCaller>();
    int result = -1;
    try {
        beginSlice(models, profile, thumb0, thumb1);
        result = runProgram();
        // A cancel (1) or a program failure (-1) skips conversion; runProgram has already removed
        // the temporary files.
        if (result == 0) {
            report(99);
            endSlice(target, profile, timeParam, info);
            report(100);
        }
    } catch (const Exception& e) {
        // Exception carries its own result code: 2 for conversion, 3 for file writing, 4 for
        // program start. The log adds a newline only when the text lacks one.
        removeTempFile();
        qxmesh::logAt(qxmesh::LogLevel::Error, "%s%s", e.text.c_str(),
                      !e.text.empty() && e.text.back() == '\n' ? "" : "\n");
        result = e.code;
        // failWith ignores this when an earlier reason, such as the caller's own at start, was
        // kept first.
        failWith(QString::fromStdString(e.text));
    } catch (const std::exception& e) {
        removeTempFile();
        qxmesh::logAt(qxmesh::LogLevel::Error, "%s\n", e.what());
        result = -1;
        failWith(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        removeTempFile();
        qxmesh::logAt(qxmesh::LogLevel::Error, "Unknown Exception While Slicing!\n");
        result = -1;
        failWith(QStringLiteral("Unknown Exception While Slicing!"));
    }
    // The program's process belongs to this thread; it ends with the job.
    m_caller.reset();
    return result;
}

// Returns 0 on a normal exit, 1 on cancel and -1 on an abnormal exit; isRunning fills progress
// with the program's latest fraction.
int QXEngine::runProgram() {
    float progress = 0;
    bool running = m_caller->isRunning(progress);
    // 1 as soon as the program runs, whatever its first line said.
    int reported = 0;
    if (running) {
        report(1);
        reported = 1;
    }
    while (running) {
        // Checked before each report, so a cancel takes effect within one polling round and also
        // removes the temporary files.
        if (m_cancel) {
            m_caller->terminal();
            removeTempFile();
            return 1;
        }
        // The program's fraction, 0 to 1, becomes 1 to 99 percent.
        const float fraction = std::clamp(progress, 0.0f, 1.0f);
        // For example, a fraction of 0.5 gives int(49 + 1) = 50, and a fraction of 1 gives 99,
        // which leaves 100 for the written target.
        const int percent = static_cast<int>(fraction * 98.0f + 1.0f);
        // Only rising values are reported, so a fraction that falls back never lowers the percent
        // shown.
        if (percent > reported) {
            report(percent);
            reported = percent;
        }
        // Sleeps 1 ms between polls so the loop does not spin a core.
        QThread::msleep(1);
        running = m_caller->isRunning(progress);
    }
    // The exit is checked only after the loop ends; on an abnormal exit the caller's reason
    // becomes the job's failure.
    if (!m_caller->isNormalExit()) {
        removeTempFile();
        failWith(m_caller->failureReason());
        return -1;
    }
    return 0;
}

void QXEngine::failWith(const QString& reason) {
    // The first reason is the cause: a step that fails after it only follows.
    if (m_failure.isEmpty()) {
        // Stored trimmed, so trailing newlines from the log-style texts do not reach the reported
        // reason.
        m_failure = reason.trimmed();
    }
}

void QXEngine::beginSlice(const ModelList& models, const SliceProfile& profile,
                          const QImage* thumb0, const QImage* thumb1) {
    // Set before any name is requested, since processTempFile and the model writers all take their
    // names from this manager.
    tempFiles().setPath(profile.tempDir);
    // Names come first, because the writers below and removeTempFile rely on them.
    processTempFile(profile);
    if (profile.sequential) {
        saveSequentialTempModel(models, profile);
    } else {
        saveNonSequantialTempModel(models, profile);
    }
    // A copy, so the caller's profile is untouched; this copy's configFile points at the job's
    // temporary settings file.
    SliceProfile jobProfile = profile;
    jobProfile.configFile = m_settingsFile;
    const int supportType = m_scene->getCurrentSupportType();
    // Runs after the writers, because start receives m_models, the list they filled.
    if (m_caller->start(m_outputFile, m_paramFile, m_models, jobProfile, supportType) != 0) {
        failWith(m_caller->failureReason());
        throw Exception{4, "qxslicer Caller Start Fail!"};
    }
    // Thumbnails are saved after the program starts. The format follows the suffix. An absent
    // thumbnail, or one that fails to save, has its name cleared, which the converter reads as
    // absent and removeTempFile skips.
    const std::pair<const QImage*, QString*> thumbs[] = {{thumb0, &m_thumb0File},
                                                         {thumb1, &m_thumb1File}};
    for (const auto& thumb : thumbs) {
        if (!thumb.first || !thumb.first->save(*thumb.second)) {
            thumb.second->clear();
        }
    }
}

void QXEngine::endSlice(const QString& target, const SliceProfile& profile,
                        const graph::GTimeParam& timeParam, graph::GcodeInfo& info) {
    // Any extruder other than 1, including a ditto support's 0, counts as right; for example, one
    // left model and one right support set leftUsed, rightUsed and supportUsed.
    GHeaderFlags flags;
    for (const QXModel& model : m_models) {
        flags.rightUsed = flags.rightUsed || model.extruder != 1;
        flags.leftUsed = flags.leftUsed || model.extruder == 1;
        flags.supportUsed = flags.supportUsed || model.type == QXModelType_Support;
    }
    flags.raftUsed = profile.config.raft.enable;
    const int frameMode = m_scene->frameMode();
    flags.duplicate = frameMode == kFrameDuplicate;
    flags.mirror = frameMode == kFrameMirror;

    if (!QXConverter::convertGcode(*m_scene, target, m_outputFile, flags, profile, timeParam,
                                   m_thumb0File, m_thumb1File, info, m_gcodeOutput)) {
        throw Exception{2, "QXConverter Fail!"};
    }
    // Reached only on success; failures are cleaned up by slice's handlers.
    removeTempFile();
}

// Clears files left under the QXTemp prefix, then takes new names. The output suffix is ".gcode",
// or ".x3g" when the profile asks for X3G, and ".svg" for an SVG job, which overrides X3G.
void QXEngine::processTempFile(const SliceProfile& profile) {
    TempFileMgr& files = tempFiles();
    files.removeTempFiles(QStringLiteral("QXTemp"));
    QString outputSuffix = QStringLiteral(".gcode");
    if (profile.x3g) {
        outputSuffix = QStringLiteral(".x3g");
    }
    if (!m_gcodeOutput) {
        outputSuffix = QStringLiteral(".svg");
    }
    m_outputFile = files.getTempFile(QStringLiteral("QXTemp")) + outputSuffix;
    m_thumb0File = files.getTempFile(QStringLiteral("QXTempThumb0")) + QStringLiteral(".bmp");
    m_thumb1File = files.getTempFile(QStringLiteral("QXTempThumb1")) + QStringLiteral(".png");
    m_settingsFile = files.getTempFile(QStringLiteral("QXTempConf")) + QStringLiteral(".cfg");
    m_paramFile = files.getTempFile(QStringLiteral("QXTempParam")) + QStringLiteral(".txt");
}

// Deletes every listed model file and each named job file, skipping empty names; m_models keeps
// its entries.
void QXEngine::removeTempFile() {
    for (const QXModel& model : m_models) {
        if (!model.path.isEmpty()) {
            QFile::remove(model.path);
        }
    }
    for (const QString* path :
         {&m_thumb0File, &m_thumb1File, &m_settingsFile, &m_paramFile, &m_outputFile}) {
        if (!path->isEmpty()) {
            QFile::remove(*path);
        }
    }
}

// Converts the document's numbering to the job's index: left (1) gives 1, and right, none or any
// other value gives 0.
int QXEngine::extruderIndex(const ModelPtr& model) const {
    return m_scene->getMeshExtruder(model) == kExtruderLeft ? 1 : 0;
}

// Any nonzero model type counts as slice-contour.
bool QXEngine::isSlc(const ModelPtr& model) const {
    return m_scene->getModelType(model) != 0;
}

void QXEngine::saveTempModel(const ModelList& models, const QString& path, int extruder, int type,
                             int sequence) {
    if (m_scene->saveMesh(path, models) != 0) {
        // A half-written file has no entry in the list; it goes now or never.
        QFile::remove(path);
        throw Exception{3, "Fail To Save Right Extruder Mesh!\n"};
    }
    // Recorded only after a successful write, so removeTempFile never sees an unwritten path.
    m_models.push_back({path, type, extruder, sequence});
}

void QXEngine::saveTempSupport(const ModelList& models, const QString& path, int extruder, int type,
                               bool duplicate, int sequence) {
    // In a ditto job, document extruder 0 asks for every support; otherwise only the supports of
    // this index's extruder are wanted, so index 0 asks for document extruder 2.
    const int wanted = duplicate ? 0 : supportExtruder(extruder);
    const bool any = std::any_of(models.begin(), models.end(), [&](const ModelPtr& model) {
        return m_scene->getSupportCount(model, wanted) > 0;
    });
    // No file is written when no model has a matching support, so m_models gets no empty support
    // entry.
    if (!any) {
        return;
    }
    if (m_scene->saveSupport(path, models, wanted) != 0) {
        QFile::remove(path);
        throw Exception{3, "Fail To Save Support Mesh!\n"};
    }
    // Ditto supports are recorded with extruder 0.
    m_models.push_back({path, type, duplicate ? 0 : extruder, sequence});
}

void QXEngine::saveTempSlc(const ModelPtr& model, const QString& path, int extruder, int sequence) {
    if (m_scene->saveSlc(path, model) != 0) {
        QFile::remove(path);
        throw Exception{3, "Fail to save slc support\n"};
    }
    m_models.push_back({path, QXModelType_Slc, extruder, sequence});
}

void QXEngine::saveNonSequantialTempModel(const ModelList& models, const SliceProfile& profile) {
    TempFileMgr& files = tempFiles();
    // Numbers each side's slice-contour files separately; the second left one is named from
    // "QXTempSlcL1".
    int slcCount[2] = {0, 0}; // right, left
    ModelList meshes[2];
    for (const ModelPtr& model : models) {
        const int extruder = extruderIndex(model);
        if (isSlc(model)) {
            const QString name = QStringLiteral("QXTempSlc%1%2")
                                     .arg(extruder == 1 ? QLatin1Char('L') : QLatin1Char('R'))
                                     .arg(slcCount[extruder]++);
            saveTempSlc(model, files.getTempFile(name) + QStringLiteral(".slc"), extruder, 0);
        } else {
            meshes[extruder].push_back(model);
        }
    }
    // At most one mesh file per extruder, right first; a side with no meshes writes nothing.
    for (int extruder : {0, 1}) {
        if (!meshes[extruder].empty()) {
            const QString name = QStringLiteral("QXTemp%1").arg(extruder);
            saveTempModel(meshes[extruder], files.getTempFile(name) + QStringLiteral(".qxm"),
                          extruder, QXModelType_Model, 0);
        }
    }
    // With ditto printing, one file holds every support; otherwise each extruder gets its own
    // file, and saveTempSupport skips a side with none.
    if (profile.config.dittoPrint.enable) {
        saveTempSupport(models, files.getTempFile(QStringLiteral("QXTempSup.qxm")), 0,
                        QXModelType_Support, true, 0);
    } else {
        for (int extruder : {0, 1}) {
            const QString name = QStringLiteral("QXTempSup%1.qxm").arg(extruder);
            saveTempSupport(models, files.getTempFile(name), extruder, QXModelType_Support, false,
                            0);
        }
    }
}

void QXEngine::saveSequentialTempModel(const ModelList& models, const SliceProfile& profile) {
    // The model's place comes before the process id, which must stay the last
    // part of every name: the clean-up of other instances reads it there.
    TempFileMgr& files = tempFiles();
    int slcCount[2] = {0, 0};
    // Each model gets its own files, tagged with its place i, which is also its sequence number; a
    // left mesh at place 2 is named from "QXTemp1_2.qxm".
    for (int i = 0; i < static_cast<int>(models.size()); ++i) {
        const ModelPtr& model = models[static_cast<std::size_t>(i)];
        const int extruder = extruderIndex(model);
        if (isSlc(model)) {
            const QString name = QStringLiteral("QXTempSlc%1%2_%3.slc")
                                     .arg(extruder == 1 ? QLatin1Char('L') : QLatin1Char('R'))
                                     .arg(slcCount[extruder]++)
                                     .arg(i);
            saveTempSlc(model, files.getTempFile(name), extruder, i);
        } else {
            const QString name = QStringLiteral("QXTemp%1_%2.qxm").arg(extruder).arg(i);
            saveTempModel({model}, files.getTempFile(name), extruder, QXModelType_Model, i);
        }
        if (profile.config.dittoPrint.enable) {
            const QString name = QStringLiteral("QXTempSup_%1.qxm").arg(i);
            saveTempSupport({model}, files.getTempFile(name), 0, QXModelType_Support, true, i);
        } else {
            for (int e : {0, 1}) {
                const QString name = QStringLiteral("QXTempSup%1_%2.qxm").arg(e).arg(i);
                saveTempSupport({model}, files.getTempFile(name), e, QXModelType_Support, false, i);
            }
        }
    }
}

} // namespace engine
