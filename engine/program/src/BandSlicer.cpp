#include "engine/program/src/BandSlicer.h"

#include "engine/program/src/BandJoiner.h"
#include "engine/program/src/ChildProcess.h"
#include "engine/program/src/CuraEngineRun.h"
#include "engine/program/src/LayerBandPlanner.h"
#include "engine/program/src/Progress.h"
#include "engine/program/src/SlicePlan.h"
#include "engine/qxslicer/src/SlicerConfig.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace qxslicer {

namespace {

constexpr int kMostRunsAtOnce = 4;
constexpr double kPerMinute = 60.0;

JoinFeeds joinFeeds(const slicer_config_t& cfg) {
    JoinFeeds feeds;
    feeds.retract[0] = cfg.retract.retractSpeedT0 * kPerMinute;
    feeds.retract[1] = cfg.retract.retractSpeedT1 * kPerMinute;
    feeds.z = cfg.travelZSpeed * kPerMinute;
    feeds.travel = cfg.travelSpeed * kPerMinute;
    return feeds;
}

// The runs' shares of the whole, reported as one: each run's share is its
// count of layers, as the engine's time grows with it.
class RunsProgress {
public:
    RunsProgress(const std::vector<LayerBand>& bands, Progress& whole)
        : m_whole(whole), m_done(bands.size(), 0.0) {
        double sum = 0;
        for (const LayerBand& band : bands) {
            m_weight.push_back(1.0 / band.height);
            sum += m_weight.back();
        }
        for (double& weight : m_weight) {
            weight /= sum;
        }
    }

    void report(std::size_t run, double fraction) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_done[run] = fraction;
        double whole = 0;
        for (std::size_t k = 0; k < m_done.size(); ++k) {
            whole += m_weight[k] * m_done[k];
        }
        m_whole.report(whole);
    }

private:
    std::mutex m_lock;
    Progress& m_whole;
    std::vector<double> m_weight;
    std::vector<double> m_done;
};

} // namespace

int bandRunsAtOnce(int bands) {
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(std::min(processors / 2, bands), 1, kMostRunsAtOnce);
}

void sliceInBands(const slicer_config_t& cfg, const SlicePlan& plan, const std::string& workDir,
                  const std::string& gcode, Progress& progress) {
    if (plan.bands.size() <= 1) {
        const slicer_config_t run = plan.bands.empty() ? cfg : bandConfig(cfg, plan.bands.front());
        CuraEngineRun::run(run, plan, gcode, progress);
        return;
    }
    const std::size_t count = plan.bands.size();
    std::vector<BandPart> parts(count);
    for (std::size_t k = 0; k < count; ++k) {
        const LayerBand& band = plan.bands[k];
        parts[k].gcode = workDir + "/band" + std::to_string(k) + ".gcode";
        parts[k].firstEngineLayer = band.firstEngineLayer;
        parts[k].layerCount = band.layerCount;
        parts[k].firstLayer = band.firstModelLayer;
    }

    RunsProgress shares(plan.bands, progress);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorLock;
    std::exception_ptr firstError;
    const auto work = [&] {
        for (std::size_t k; !failed && (k = next++) < count;) {
            try {
                Progress own([&, k](double fraction) { shares.report(k, fraction); });
                CuraEngineRun::run(bandConfig(cfg, plan.bands[k]), plan, parts[k].gcode, own);
            } catch (...) {
                std::lock_guard<std::mutex> lock(errorLock);
                if (!firstError) {
                    firstError = std::current_exception();
                    failed = true;
                    // The job has failed: the other runs would only cost time.
                    ChildProcess::killAll();
                }
            }
        }
    };
    std::vector<std::thread> runs;
    const int atOnce = bandRunsAtOnce(static_cast<int>(count));
    for (int r = 1; r < atOnce; ++r) {
        runs.emplace_back(work);
    }
    work();
    for (std::thread& run : runs) {
        run.join();
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
    joinBands(parts, CuraEngineRun::dialect(), joinFeeds(cfg), gcode);
    for (const BandPart& part : parts) {
        std::remove(part.gcode.c_str());
    }
}

} // namespace qxslicer
