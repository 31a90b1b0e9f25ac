#pragma once

#include "engine/src/Engine.h"
#include "engine/src/QXModel.h"

#include <memory>
#include <vector>

namespace engine {

class QXCaller;

// A job run by the slicer program: temporary model files, settings and
// parameters, the program's run, and the conversion of its output.
class QXEngine : public Engine {
public:
    explicit QXEngine(std::shared_ptr<SliceScene> scene);
    ~QXEngine() override;

    int slice(const QString& target, const ModelList& models, const SliceProfile& profile,
              const graph::GTimeParam& timeParam, const QImage* thumb0, const QImage* thumb1,
              graph::GcodeInfo& info) override;

    // The job's files, in the order they were written (for tests and logs).
    const std::vector<QXModel>& modelFiles() const { return m_models; }

    // The two writers of the temporary model files; they throw Exception
    // with code 3 when a file is not written.
    void saveNonSequantialTempModel(const ModelList& models, const SliceProfile& profile);
    void saveSequentialTempModel(const ModelList& models, const SliceProfile& profile);

private:
    void beginSlice(const ModelList& models, const SliceProfile& profile, const QImage* thumb0,
                    const QImage* thumb1);
    void endSlice(const QString& target, const SliceProfile& profile,
                  const graph::GTimeParam& timeParam, graph::GcodeInfo& info);
    void processTempFile(const SliceProfile& profile);
    void removeTempFile();
    int runProgram();
    // Keeps the reason of the job's failure, unless one is kept already.
    void failWith(const QString& reason);

    void saveTempModel(const ModelList& models, const QString& path, int extruder, int type,
                       int sequence);
    void saveTempSupport(const ModelList& models, const QString& path, int extruder, int type,
                         bool duplicate, int sequence);
    void saveTempSlc(const ModelPtr& model, const QString& path, int extruder, int sequence);
    int extruderIndex(const ModelPtr& model) const;
    bool isSlc(const ModelPtr& model) const;

    bool m_gcodeOutput = true;
    QString m_thumb0File;
    QString m_thumb1File;
    QString m_outputFile;
    QString m_paramFile;
    QString m_settingsFile;
    std::vector<QXModel> m_models;
    // Made and destroyed on the job's thread, within slice.
    std::unique_ptr<QXCaller> m_caller;
};

} // namespace engine
