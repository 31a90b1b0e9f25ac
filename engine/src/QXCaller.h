#pragma once

#include "engine/src/Caller.h"
#include "engine/src/QXModel.h"

#include <QElapsedTimer>

#include <vector>

namespace engine {

// Runs the slicer program: writes its settings file and its parameter file,
// starts it with the parameter file as its one argument and reads its
// "progress:" lines.
class QXCaller : public Caller {
public:
    // 0 when the program runs; -1 when the parameter file could not be
    // written or the program did not start. A settings file that cannot be
    // written throws the file layer's std::runtime_error.
    int start(const QString& outputFile, const QString& paramFile,
              const std::vector<QXModel>& models, const SliceProfile& profile, int supportType);

    // Writes the settings file of the profile and gives the whole option list.
    std::vector<QByteArray> getGcodeCommandParameter(const std::vector<QXModel>& models,
                                                     const QString& outputFile,
                                                     int supportType) const;
    // The options up to the material densities.
    std::vector<QByteArray> getComOptions(const std::vector<QXModel>& models,
                                          const QString& outputFile, int supportType) const;
    // How many different sequence numbers the list holds.
    static int getSequenceCnt(const std::vector<QXModel>& models);

    // The parameter file's bytes: the program twice on line 1, then every
    // element in double quotes, an option sharing its line with its value.
    static QByteArray parameterText(const QString& program, const std::vector<QByteArray>& options);
    // Empty when every element can stand in the parameter file, else the
    // reason it cannot.
    static QString unusableElement(const QString& program, const std::vector<QByteArray>& options,
                                   const std::vector<QXModel>& models);

protected:
    void beginParseProgress() override;
    void parseProgress(const QByteArray& line) override;

private:
    QElapsedTimer m_stageTimer;
};

} // namespace engine
