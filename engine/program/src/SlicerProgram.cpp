#include "engine/program/src/SlicerProgram.h"

#include "engine/program/src/BandSlicer.h"
#include "engine/program/src/ChildProcess.h"
#include "engine/program/src/CuraEngineRun.h"
#include "engine/program/src/ExtraRegions.h"
#include "engine/program/src/GcodeRewriter.h"
#include "engine/program/src/LayerBandPlanner.h"
#include "engine/program/src/ModelConverter.h"
#include "engine/program/src/NotHonoured.h"
#include "engine/program/src/Progress.h"
#include "engine/program/src/SliceJob.h"
#include "engine/program/src/SlicePlan.h"
#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/qxslicer/src/DiskFile.h"
#include "engine/qxslicer/src/FitReason.h"
#include "engine/qxslicer/src/ModelsFit.h"
#include "engine/qxslicer/src/ParamFile.h"
#include "engine/qxslicer/src/SlicerConfig.h"
#include "qxmesh/src/base/AABB.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <exception>
#include <fcntl.h>
#include <iterator>
#include <memory>
#include <set>
#include <signal.h>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qxslicer {

namespace {

// Shares of the whole run in the progress lines: the engine takes nearly all.
constexpr double kConverted = 0.05;
constexpr double kSliced = 0.95;

[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

void checkStopped() {
    if (const int signal = ChildProcess::terminationSignal()) {
        fail("slicing was stopped (signal " + std::to_string(signal) + ")");
    }
}

const char kWorkPrefix[] = "qxslicer-";
constexpr std::size_t kWorkPrefixLength = sizeof(kWorkPrefix) - 1;

// Empties and removes a working folder: its files, not what they link to.
// Only a real folder of this user is touched, never one a link leads to.
void removeWorkFolder(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || info.st_uid != getuid()) {
        close(fd);
        return;
    }
    DIR* dir = fdopendir(fd); // owns fd from here on
    if (!dir) {
        close(fd);
        return;
    }
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            unlinkat(fd, name.c_str(), 0);
        }
    }
    closedir(dir);
    rmdir(path.c_str());
}

// The owner of a working folder named "qxslicer-<pid>-XXXXXX", or 0.
pid_t ownerOf(const std::string& name) {
    if (name.compare(0, kWorkPrefixLength, kWorkPrefix) != 0) {
        return 0;
    }
    std::size_t end = kWorkPrefixLength;
    while (end < name.size() && end - kWorkPrefixLength < 9 && name[end] >= '0' &&
           name[end] <= '9') {
        ++end;
    }
    if (end == kWorkPrefixLength || name.size() != end + 7 || name[end] != '-') {
        return 0;
    }
    return static_cast<pid_t>(std::strtol(name.c_str() + kWorkPrefixLength, nullptr, 10));
}

// A run that was killed outright had no chance to remove its folder; the
// next run removes the folders of processes that are gone.
void removeFoldersOfDeadRuns(const std::string& tmp) {
    std::vector<std::string> dead;
    if (DIR* dir = opendir(tmp.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const pid_t owner = ownerOf(entry->d_name);
            if (owner > 0 && owner != getpid() && ::kill(owner, 0) != 0 && errno == ESRCH) {
                dead.push_back(tmp + "/" + entry->d_name);
            }
        }
        closedir(dir);
    }
    for (const std::string& path : dead) {
        removeWorkFolder(path);
    }
}

// A private folder for the run's files, removed with them at the end. Its
// name carries this process's id.
class WorkDir {
public:
    WorkDir() {
        const char* tmp = std::getenv("TMPDIR");
        const std::string folder = tmp && *tmp ? tmp : "/tmp";
        removeFoldersOfDeadRuns(folder);
        std::string pattern =
            folder + "/" + kWorkPrefix + std::to_string(static_cast<long>(getpid())) + "-XXXXXX";
        if (!mkdtemp(&pattern[0])) {
            fail("cannot make a working folder: " + std::string(std::strerror(errno)));
        }
        m_path = pattern;
    }
    ~WorkDir() { removeWorkFolder(m_path); }
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

void sliceJob(const SliceJob& job, Progress& progress);
RewriteResult sliceWhileRewriting(const slicer_config_t& cfg, const SlicePlan& plan,
                                  const std::string& workDir, const std::string& engineGcode,
                                  const RewriteSettings& rewrite, const std::string& output,
                                  Progress& progress);

FitBox fitBox(const qxmesh::AABB& box) {
    return FitBox{{box.min.x, box.min.y, box.min.z}, {box.max.x, box.max.y, box.max.z}};
}

// How the job's models become the engine's: moved into its coordinates and,
// for shrinkage compensation, scaled about the middle of all models.
ModelConversion conversionOf(const SliceJob& job, const slicer_config_t& cfg) {
    ModelConversion how;
    how.shift = qxmesh::Vector3(-cfg.platform.centerX, -cfg.platform.centerY, 0.0f);
    how.layers.first = cfg.firstLayerHeight;
    how.layers.other = cfg.layerHeight;
    how.layers.count =
        2 + static_cast<int>(std::ceil(std::max(0.0f, cfg.platform.sizeZ - cfg.firstLayerHeight) /
                                       cfg.layerHeight));
    if (scalesModels(cfg)) {
        // Placed as the application places them when it judges the job.
        std::vector<FitBox> boxes;
        for (const JobModel& model : job.models) {
            if (!model.isSupport()) {
                checkStopped();
                boxes.push_back(fitBox(modelBox(model)));
            }
        }
        const ShrinkageScale scale = shrinkageScale(cfg, boxes);
        std::copy(std::begin(scale.scale), std::end(scale.scale), std::begin(how.scale));
        std::copy(std::begin(scale.centre), std::end(scale.centre), std::begin(how.scaleCentre));
    }
    return how;
}

// A path is laid by a nozzle about as wide as the path; a layer taller than
// that leaves the bead hanging in the air above the layer below.
void checkLayerHeights(const SliceJob& job, const slicer_config_t& cfg) {
    constexpr float kSlack = 0.001f;
    const auto check = [&](const std::string& what, float height) {
        if (height > cfg.pathWidth + kSlack) {
            fail(what + " of " + number(height, 3) + " mm is more than the path width of " +
                 number(cfg.pathWidth, 3) +
                 " mm: layers cannot be taller than their paths are wide");
        }
    };
    check("the first layer's height", cfg.firstLayerHeight);
    check("the layer height", cfg.layerHeight);
    for (const auto& step : job.gradualHeights) {
        check("the layer height from layer " + std::to_string(step.first), step.second);
    }
}

// What the engine cannot print, said before it runs rather than after: a
// model above the machine's height or beside the plate (the print would be
// refused at its end anyway), and models all lower than the middle of the
// first layer, where the engine cuts that layer, which leave it nothing. The
// rule is the one the application asks before it hands a job over; the
// reason names every way the models reach beyond the machine at once.
void checkModelsFit(const SliceJob& job, const slicer_config_t& cfg,
                    const std::vector<ConvertedModel>& converted) {
    std::vector<FitBox> boxes;
    boxes.reserve(converted.size());
    TowerFacts towers;
    bool used[2] = {false, false};
    std::set<int> sequences;
    for (std::size_t i = 0; i < converted.size(); ++i) {
        boxes.push_back(fitBox(converted[i].box));
        used[job.models[i].extruder] = true;
        sequences.insert(job.models[i].sequence);
    }
    towers.smallBase = hasSmallBase(job, cfg, converted) ? SmallBase::Yes : SmallBase::No;
    towers.bothExtruders = used[0] && used[1];
    towers.oneByOne = sequences.size() > 1;
    // A list of layer heights may give the first layer another height.
    const std::string reason =
        fitReason(judgeModelsFit(boxes, cfg, !job.gradualHeights.empty(), towers));
    if (!reason.empty()) {
        fail(reason);
    }
}

// The output file a parameter file names, even when the rest of it is wrong.
std::string outputOf(const ParamFile& params) {
    for (std::size_t i = 0; i + 1 < params.args.size(); ++i) {
        if (params.args[i] == "-G" || params.args[i] == "-X") {
            return params.args[i + 1];
        }
    }
    return {};
}

void slice(const std::string& paramFile, Progress& progress) {
    ParamFile params;
    try {
        params = readParamFile(paramFile);
    } catch (const std::exception& e) {
        fail(std::string("bad parameter file: ") + e.what());
    }
    // The output is replaced, or gone when the run fails: never an old one.
    const std::string output = outputOf(params);
    if (!output.empty()) {
        std::remove(output.c_str());
    }
    try {
        SliceJob job;
        try {
            job = readSliceJob(params);
        } catch (const std::exception& e) {
            fail(std::string("bad parameter file: ") + e.what());
        }
        sliceJob(job, progress);
    } catch (...) {
        if (!output.empty()) {
            std::remove(output.c_str());
        }
        throw;
    }
}

void sliceJob(const SliceJob& job, Progress& progress) {
    if (job.x3g) {
        fail("X3G output is not supported: the slicer writes G-code only");
    }
    if (job.models.empty()) {
        fail("the job has no model to slice");
    }

    slicer_config_t cfg;
    try {
        ConfigParser().load(std::make_shared<DiskFile>(job.configFile), cfg);
    } catch (const std::exception& e) {
        fail(std::string("cannot read the settings file: ") + e.what());
    }

    checkLayerHeights(job, cfg);

    WorkDir work;
    progress.beginStage(0.0, kConverted);
    const ModelConversion how = conversionOf(job, cfg);
    std::vector<ConvertedModel> converted;
    for (std::size_t i = 0; i < job.models.size(); ++i) {
        checkStopped();
        const std::string mesh = work.path() + "/model" + std::to_string(i) + ".stl";
        ModelConversion own = how;
        const bool model = !job.models[i].isSupport();
        const bool grownSupport =
            job.models[i].kind == JobModel::LineSupport && cfg.lineSupport.margin > 0;
        // The layers' areas decide where sparse infill is not combined; their
        // outlines make the small islands' denser infill, the wall around the
        // models and the supports' horizontal expansion.
        own.areas = model && cfg.infill.sparseCombineCnt > 1 && cfg.infill.minCombineLayerArea > 0;
        own.loops = (model && (cfg.infillSmallDensity.enable || cfg.wall.enable)) || grownSupport;
        converted.push_back(convertModel(job.models[i], mesh, own));
        if (grownSupport) {
            // The engine grows only the supports it makes itself.
            LayerLoops wider = grown(converted.back().layerLoops, cfg.lineSupport.margin);
            moveLoops(wider, how.shift.x, how.shift.y);
            if (!writeLayerSlabs(mesh, wider, how.layers, 0)) {
                fail("cannot write the engine's model file " + mesh);
            }
        }
        progress.report(static_cast<double>(i + 1) / static_cast<double>(job.models.size()));
    }
    checkStopped();
    checkModelsFit(job, cfg, converted);
    SlicePlan plan = makePlan(job, cfg, converted, work.path());
    for (std::string& said : CuraEngineRun::partlyHonoured(cfg, plan)) {
        plan.warnings.push_back(std::move(said));
    }
    for (const std::string& warning : plan.warnings) {
        std::fprintf(stderr, "qxslicer: warning: %s\n", warning.c_str());
    }

    // What the engine cannot do of the settings, told once per setting.
    RewriteSettings rewrite = makeRewriteSettings(job, cfg, plan);
    for (const NotHonoured& setting : notHonoured(cfg, plan)) {
        rewrite.notHonoured.push_back(headerText(setting));
        std::fprintf(stderr, "qxslicer: warning: setting not honoured: %s\n",
                     rewrite.notHonoured.back().c_str());
    }
    // A list step finer than the engine prints is printed at its finest.
    for (const HeldHeight& held : heldLayerHeights(job.gradualHeights)) {
        rewrite.notHonoured.push_back("per-layer heights = " + number(held.asked, 3) +
                                      " mm from layer " + std::to_string(held.layer) +
                                      " (outside the layer heights the engine prints: printed at " +
                                      number(held.printed, 3) + " mm)");
        std::fprintf(stderr, "qxslicer: warning: setting not honoured: %s\n",
                     rewrite.notHonoured.back().c_str());
    }

    progress.beginStage(kConverted, kSliced);
    const std::string engineGcode = work.path() + "/engine.gcode";
    RewriteResult result;
    if (plan.bands.size() <= 1) {
        result =
            sliceWhileRewriting(cfg, plan, work.path(), engineGcode, rewrite, job.output, progress);
    } else {
        sliceInBands(cfg, plan, work.path(), engineGcode, progress);
        checkStopped();
        progress.beginStage(kSliced, 1.0);
        result =
            rewriteGcode(engineGcode, CuraEngineRun::dialect(), rewrite, job.output, &progress);
    }
    checkStopped();
    // What only the finished print shows, as the header has it too.
    for (const std::string& warning : rewriteWarnings(result)) {
        std::fprintf(stderr, "qxslicer: warning: %s\n", warning.c_str());
    }
    progress.finish();
}

// One run of the engine, its G-code rewritten on a thread of its own while
// the engine still writes it: the engine writes layer by layer through most
// of its run, so the rewriting is done soon after the engine is, and uses a
// core the engine leaves idle. The result is the same as rewriting the whole
// file afterwards.
RewriteResult sliceWhileRewriting(const slicer_config_t& cfg, const SlicePlan& plan,
                                  const std::string& workDir, const std::string& engineGcode,
                                  const RewriteSettings& rewrite, const std::string& output,
                                  Progress& progress) {
    // The rewriting opens the file before the engine does; the engine empties
    // it on opening and then only appends.
    if (std::FILE* file = std::fopen(engineGcode.c_str(), "wb")) {
        std::fclose(file);
    } else {
        fail("cannot make the engine's G-code file " + engineGcode + ": " + std::strerror(errno));
    }
    std::atomic<bool> engineDone{false};
    std::exception_ptr rewriteError;
    bool rewritingFailedFirst = false;
    RewriteResult result;
    std::thread rewriting([&] {
        try {
            result = rewriteGcode(engineGcode, CuraEngineRun::dialect(), rewrite, output, nullptr,
                                  [&engineDone] { return engineDone.load(); });
        } catch (...) {
            rewriteError = std::current_exception();
            rewritingFailedFirst = !engineDone;
            if (rewritingFailedFirst) {
                // Nothing can come of the engine's work now.
                ChildProcess::killAll();
            }
        }
    });
    std::exception_ptr engineError;
    try {
        sliceInBands(cfg, plan, workDir, engineGcode, progress);
    } catch (...) {
        engineError = std::current_exception();
    }
    engineDone = true;
    rewriting.join();
    // A rewriting that failed while the engine ran is the reason (it ended
    // the engine); otherwise a failed engine is, and what the rewriting made
    // of its partial G-code goes.
    if (rewriteError && (rewritingFailedFirst || !engineError)) {
        std::rethrow_exception(rewriteError);
    }
    if (engineError) {
        std::remove(output.c_str());
        std::rethrow_exception(engineError);
    }
    return result;
}

} // namespace

int runSlicerProgram(const std::string& paramFile, std::FILE* out) {
    Progress progress(out);
    std::string reason;
    try {
        slice(paramFile, progress);
        return 0;
    } catch (const std::bad_alloc&) {
        reason = "out of memory";
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
        reason = "unknown failure";
    }
    std::fprintf(stderr, "qxslicer: %s\n", oneLine(reason).c_str());
    return 1;
}

} // namespace qxslicer
