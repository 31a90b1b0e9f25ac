/*
 * Prepares and starts one run of the slicer program and reads its progress. start saves the
 * profile's settings file, builds the option list from the profile and models, and refuses
 * elements that the unescaped parameter file cannot hold. It then writes the program path and
 * options to a parameter file and launches the program with that file's path as its only argument.
 * While the program runs, parseProgress takes "progress:" values and logs how long each stage took
 * until its "finished" line.
 */
#include "engine/src/QXCaller.h"

#include "qxmesh/src/Log.h"

#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/qxslicer/src/DiskFile.h"
#include "engine/src/Utils.h"

#include <QDebug>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <set>

namespace engine {

namespace {

// Writes the parts to the log as QDebug shows them (strings quoted, lists
// bracketed), one line.
template <typename... Parts>
void logDebug(const Parts&... parts) {
    QString text;
    {
        // QDebug writes into text when it is destroyed, so the inner scope ends before text is
        // read.
        QDebug debug(&text);
        (debug << ... << parts);
    }
    // QDebug adds a space after each part; the last one is dropped.
    if (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    qxmesh::logText("%s\n", qPrintable(text));
}

// Pre-extrusion lengths of every model after the first in sequential jobs.
constexpr float kSequentialPreExtrudeMax = 50.0f;

QByteArray number(float value) {
    // Up to 6 significant digits, so 0.4f is written as "0.4".
    return QByteArray::number(static_cast<double>(value), 'g', 6);
}

// "layer,value;" for every step, the value scaled as value * mul / div.
QByteArray stepList(const StepList& steps, float mul, float div) {
    QByteArray text;
    for (const auto& step : steps) {
        // For example, step (12, 50) with mul 0.2 and div 100 gives "12,0.1;". Every step,
        // including the last, ends with a semicolon.
        text += QByteArray::number(step.first) + ',' + number(step.second * mul / div) + ';';
    }
    return text;
}

QByteArray modelTypeWord(const QXModel& model, int supportType) {
    if (model.type != QXModelType_Support) {
        return "model";
    }
    // supportType 1 gives line support; any other value gives tree support.
    return supportType == 1 ? "line-support" : "tree-support";
}

bool hasLineEndOrQuote(const QByteArray& bytes) {
    return bytes.contains('"') || bytes.contains('\n') || bytes.contains('\r');
}

} // namespace

int QXCaller::start(const QString& outputFile, const QString& paramFile,
                    const std::vector<QXModel>& models, const SliceProfile& profile,
                    int supportType) {
    m_profile = profile;
    logDebug("slicer program:", m_profile.program);

    const std::vector<QByteArray> options =
        getGcodeCommandParameter(models, outputFile, supportType);
    // Checked before the parameter file is opened, so a refused start leaves that file as it was.
    // The settings file has already been saved by getGcodeCommandParameter.
    const QString unusable = unusableElement(m_profile.program, options, models);
    if (!unusable.isEmpty()) {
        return refuseStart(unusable);
    }

    QFile file(paramFile);
    const QString notWritten = QStringLiteral("the parameter file %1 cannot be written: %2");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return refuseStart(notWritten.arg(paramFile, file.errorString()));
    }
    const QByteArray text = parameterText(m_profile.program, options);
    // A short write or a failed flush is refused; QFile closes the file when it goes out of scope
    // on that return.
    if (file.write(text) != text.size() || !file.flush()) {
        return refuseStart(notWritten.arg(paramFile, file.errorString()));
    }
    file.close();
    return launch({paramFile});
}

std::vector<QByteArray> QXCaller::getComOptions(const std::vector<QXModel>& models,
                                                const QString& outputFile, int supportType) const {
    const qxslicer::slicer_config_t& cfg = m_profile.config;
    std::vector<QByteArray> options;
    options.push_back(m_profile.x3g ? "-X" : "-G");
    options.push_back(Utils::encodePath(outputFile));
    options.push_back("--config");
    options.push_back(Utils::encodePath(m_profile.configFile));

    // A job is sequential when the models carry at least two different sequence numbers. Models
    // with no path get no description.
    const bool sequential = getSequenceCnt(models) >= 2;
    for (std::size_t i = 0; i < models.size(); ++i) {
        const QXModel& model = models[i];
        if (model.path.isEmpty()) {
            continue;
        }
        float preExtrude0 = cfg.preExtrude.length0;
        float preExtrude1 = cfg.preExtrude.length1;
        // Every model after index 0 in a sequential job has its pre-extrusion capped at 50. For
        // example, 120 becomes 50 and 30 stays 30. Index 0 is exempt even when its model was
        // skipped for having no path.
        if (sequential && i > 0) {
            preExtrude0 = std::min(preExtrude0, kSequentialPreExtrudeMax);
            preExtrude1 = std::min(preExtrude1, kSequentialPreExtrudeMax);
        }
        options.push_back("--model");
        // Fields are joined by "*" and split from their values by ":", and the value is everything
        // after the first colon, so the path must hold neither; unusableElement refuses such
        // paths.
        options.push_back("file:" + Utils::encodePath(model.path) +
                          "*extruder:" + QByteArray::number(model.extruder) +
                          "*type:" + modelTypeWord(model, supportType) +
                          "*format:" + (model.type == QXModelType_Slc ? "slc" : "qxm") +
                          "*sequence:" + QByteArray::number(model.sequence) + "*preExtrudeLen0:" +
                          number(preExtrude0) + "*preExtrudeLen1:" + number(preExtrude1));
    }

    if (!m_profile.pauseLayers.empty()) {
        QByteArray layers;
        for (int layer : m_profile.pauseLayers) {
            // Each layer is followed by a comma, so layers 3 and 10 give "3,10,".
            layers += QByteArray::number(layer) + ',';
        }
        options.push_back("--pause-layers");
        options.push_back(layers);
    }
    const std::pair<const char*, const QString*> names[] = {
        {"--machineType", &m_profile.machineType},
        {"--materialR", &m_profile.materialR},
        {"--materialL", &m_profile.materialL},
    };
    for (const auto& name : names) {
        // An empty name leaves its option out.
        if (!name.second->isEmpty()) {
            options.push_back(name.first);
            options.push_back(name.second->toUtf8());
        }
    }
    const std::pair<const char*, float> densities[] = {
        {"--materialDensityR", m_profile.materialDensityR},
        {"--materialDensityL", m_profile.materialDensityL},
    };
    for (const auto& density : densities) {
        // A density of 0 leaves its option out.
        if (density.second != 0) {
            options.push_back(density.first);
            options.push_back(number(density.second));
        }
    }
    return options;
}

std::vector<QByteArray> QXCaller::getGcodeCommandParameter(const std::vector<QXModel>& models,
                                                           const QString& outputFile,
                                                           int supportType) const {
    qxslicer::ConfigParser parser;
    // Saved first, because the --config option that getComOptions adds points the program at this
    // file.
    parser.save(
        std::make_shared<qxslicer::DiskFile>(Utils::toNativeStdFilePath(m_profile.configFile)),
        m_profile.config);

    std::vector<QByteArray> options = getComOptions(models, outputFile, supportType);
    const float layerHeight = m_profile.config.layerHeight;
    const struct {
        const char* option;
        const StepList* steps;
        float mul;
        float div;
    } lists[] = {
        {"--gradual-heights", &m_profile.gradualHeights, layerHeight, 100.0f}, // percent to mm
        {"--reset-densitys", &m_profile.resetDensities, 1.0f, 100.0f}, // percent to a fraction
        {"--reset-tempsR", &m_profile.resetTempsR, 1.0f, 1.0f},
        {"--reset-tempsL", &m_profile.resetTempsL, 1.0f, 1.0f},
        {"--reset-tempsPlat", &m_profile.resetTempsPlat, 1.0f, 1.0f},
        {"--reset-tempsChamber", &m_profile.resetTempsChamber, 1.0f, 1.0f},
        {"--reset-fansR", &m_profile.resetFansR, 1.0f, 1.0f},
        {"--reset-fansL", &m_profile.resetFansL, 1.0f, 1.0f},
        {"--reset-auxFans", &m_profile.resetAuxFans, 1.0f, 1.0f},
    };
    for (const auto& list : lists) {
        if (!list.steps->empty()) {
            options.push_back(list.option);
            options.push_back(stepList(*list.steps, list.mul, list.div));
        }
    }
    logDebug("slicer options:", options);
    return options;
}

int QXCaller::getSequenceCnt(const std::vector<QXModel>& models) {
    std::set<int> sequences;
    for (const QXModel& model : models) {
        // Counts distinct sequence numbers; an empty model list gives 0.
        sequences.insert(model.sequence);
    }
    return static_cast<int>(sequences.size());
}

QByteArray QXCaller::parameterText(const QString& program, const std::vector<QByteArray>& options) {
    const QByteArray path = Utils::encodePath(program);
    // The first line is the path quoted, then the same path bare, as ParamFile reads it.
    QByteArray text = '"' + path + '"' + path + '\n';
    for (std::size_t i = 0; i < options.size(); ++i) {
        const QByteArray& element = options[i];
        // An element starting with "-" shares its line with the next element when that one does
        // not start with "-". So "--materialDensityR" and "-1.5" take separate lines, and every
        // other element ends its line.
        const bool pairsWithNext =
            element.startsWith('-') && i + 1 < options.size() && !options[i + 1].startsWith('-');
        text += '"' + element + '"' + (pairsWithNext ? ' ' : '\n');
    }
    return text;
}

QString QXCaller::unusableElement(const QString& program, const std::vector<QByteArray>& options,
                                  const std::vector<QXModel>& models) {
    // Nothing in the parameter file is escaped, so a quote or a line end would
    // end an element early, and "*" or ":" would split a model's description.
    if (hasLineEndOrQuote(Utils::encodePath(program))) {
        // The encoded form is checked because that is what parameterText writes.
        return QStringLiteral("Slicer program path not usable: %1").arg(program);
    }
    for (const QByteArray& element : options) {
        if (hasLineEndOrQuote(element)) {
            return QStringLiteral("Slicer parameter not usable: %1")
                .arg(QString::fromUtf8(element));
        }
    }
    for (const QXModel& model : models) {
        // The raw path is checked, since the description is split at "*" and at its first ":",
        // which would also reject a drive letter's colon.
        if (model.path.contains(QLatin1Char('*')) || model.path.contains(QLatin1Char(':'))) {
            return QStringLiteral("Model file path not usable: %1").arg(model.path);
        }
    }
    return QString();
}

void QXCaller::beginParseProgress() {
    // Restarts the stage timer, so the first stage is timed from the launch.
    Caller::beginParseProgress();
    m_stageTimer.start();
}

void QXCaller::parseProgress(const QByteArray& line) {
    if (line.isEmpty()) {
        return;
    }
    if (line.startsWith("progress:")) {
        // The value after the last colon is used; a value that does not parse sets progress to 0.
        const QByteArray value = line.mid(line.lastIndexOf(':') + 1).trimmed();
        bool ok = false;
        const float progress = value.toFloat(&ok);
        m_progress = ok ? progress : 0.0f;
    }
    const int finished = line.indexOf("finished");
    // The text before "finished" names the stage, and restart gives the milliseconds since the
    // last such line or since the launch. For example, "slice finished" after 1200 ms logs "slice
    // :1200".
    if (finished >= 0) {
        const QString stage = QString::fromUtf8(line.left(finished)) + QLatin1Char(':') +
                              QString::number(m_stageTimer.restart());
        qxmesh::logAt(qxmesh::LogLevel::Debug, "%s\n", qPrintable(stage));
    }
}

} // namespace engine
