#include "engine/program/src/BandSlicer.h"

#include "engine/program/src/BandJoiner.h"
#include "engine/program/src/ChildProcess.h"
#include "engine/program/src/CuraEngineRun.h"
#include "engine/program/src/LayerBandPlanner.h"
#include "engine/program/src/Progress.h"
#include "engine/program/src/SlabCut.h"
#include "engine/program/src/SlicePlan.h"
#include "engine/qxslicer/src/SlicerConfig.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cstdio>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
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
    RunsProgress(const std::vector<double>& layers, Progress& whole)
        : m_whole(whole), m_weight(layers), m_done(layers.size(), 0.0) {
        double sum = 0;
        for (double weight : m_weight) {
            sum += weight;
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

constexpr float kMillimetres = 1000.0f;

bool isPrinted(const PlanMesh& mesh) {
    return mesh.role != PlanMesh::Density;
}

// The job's meshes, read once for the cuts of all bands.
std::vector<StlFaces> readMeshes(const SlicePlan& plan) {
    std::vector<StlFaces> meshes;
    for (const PlanMesh& mesh : plan.groups.front()) {
        meshes.push_back(readStlFaces(mesh.path));
    }
    return meshes;
}

// What each band's run slices: its own layers and the reach of the engine's
// work on them. None when every run must slice the whole job: when the work
// on a layer reaches through the whole print, and when the job does not
// begin on the plate (the engine moves such a job down by whole layers of the
// run's height, which a run cut from above would not).
std::vector<BandSlab> planSlabs(const slicer_config_t& cfg, const SlicePlan& plan,
                                const std::vector<StlFaces>& meshes) {
    float lowest = FLT_MAX;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        if (isPrinted(plan.groups.front()[i]) && meshes[i].count() > 0) {
            lowest = std::min(lowest, meshes[i].bottom);
        }
    }
    const float firstMiddle = plan.bands.front().firstHeight / kMillimetres / 2.0f;
    if (lowest > firstMiddle) {
        return {};
    }
    std::vector<BandSlab> slabs;
    for (std::size_t k = 0; k < plan.bands.size(); ++k) {
        const LayerBand& band = plan.bands[k];
        const LayerReach reach = CuraEngineRun::layerReach(bandConfig(cfg, band), plan);
        if (!reach.bounded) {
            return {};
        }
        slabs.push_back(bandSlab(band, k + 1 == plan.bands.size(), reach.below, reach.above));
    }
    return slabs;
}

// A band's run: its plan, and the meshes cut for it, each with the job's
// mesh it stands in for.
struct BandRun {
    SlicePlan plan;
    std::vector<std::pair<std::string, std::string>> cutMeshes;
};

void removeCutMeshes(const BandRun& run) {
    for (const auto& mesh : run.cutMeshes) {
        std::remove(mesh.first.c_str());
    }
}

// The run of a band: the job's meshes cut to the band's slab, in files named
// from `prefix`, those with nothing in it left out. The whole job when the
// slab holds nothing that prints.
BandRun bandRun(const SlicePlan& plan, const std::vector<StlFaces>& meshes, const BandSlab& slab,
                const std::string& prefix) {
    BandRun run{plan, {}};
    if (slab.fromPlate && slab.toTop) {
        return run;
    }
    const float bottom = slab.fromPlate ? -FLT_MAX : slab.bottom / kMillimetres;
    const float top = slab.toTop ? FLT_MAX : slab.top / kMillimetres;
    std::vector<PlanMesh>& group = run.plan.groups.front();
    group.clear();
    bool printed = false;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        PlanMesh mesh = plan.groups.front()[i];
        mesh.path = prefix + "-" + std::to_string(i) + ".stl";
        if (writeSlab(meshes[i], bottom, top, mesh.path) > 0) {
            run.cutMeshes.emplace_back(mesh.path, plan.groups.front()[i].path);
            printed = printed || isPrinted(mesh);
            group.push_back(mesh);
        }
    }
    if (!printed) {
        removeCutMeshes(run);
        return BandRun{plan, {}};
    }
    run.plan.slicedFromAbove = !slab.fromPlate;
    return run;
}

// The layers of a run: of its slab, or of the whole job up to `top` µm.
double runLayers(const LayerBand& band, const BandSlab* slab, double top) {
    const double bottom = slab && !slab->fromPlate ? slab->bottom : 0.0;
    const double end = slab && !slab->toTop ? slab->top : top;
    return std::max(1.0, (end - bottom) / band.height);
}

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

    // Each run slices only its band's part of the job, when it can; a mesh
    // that cannot be read here leaves every run the whole job, which the
    // engine reads for itself.
    std::vector<StlFaces> meshes;
    if (plan.groups.size() == 1) {
        try {
            meshes = readMeshes(plan);
        } catch (const std::runtime_error&) {
            meshes.clear();
        }
    }
    const std::vector<BandSlab> slabs =
        meshes.empty() ? std::vector<BandSlab>() : planSlabs(cfg, plan, meshes);
    float top = 0;
    for (const StlFaces& mesh : meshes) {
        top = std::max(top, mesh.top);
    }
    std::vector<double> layers;
    for (std::size_t k = 0; k < count; ++k) {
        layers.push_back(
            runLayers(plan.bands[k], slabs.empty() ? nullptr : &slabs[k], top * kMillimetres));
    }

    // The longest runs first, so that the last to end is a short one.
    std::vector<std::size_t> order(count);
    for (std::size_t k = 0; k < count; ++k) {
        order[k] = k;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&layers](std::size_t a, std::size_t b) { return layers[a] > layers[b]; });

    const int atOnce = bandRunsAtOnce(static_cast<int>(count));
    RunsProgress shares(layers, progress);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorLock;
    std::exception_ptr firstError;
    const auto work = [&] {
        for (std::size_t n; !failed && (n = next++) < count;) {
            const std::size_t k = order[n];
            try {
                Progress own([&, k](double fraction) { shares.report(k, fraction); });
                const BandRun run = slabs.empty() ? BandRun{plan, {}}
                                                  : bandRun(plan, meshes, slabs[k],
                                                            workDir + "/band" + std::to_string(k));
                parts[k].meshNames = run.cutMeshes;
                CuraEngineRun::run(bandConfig(cfg, plan.bands[k]), run.plan, parts[k].gcode, own,
                                   atOnce > 1);
                removeCutMeshes(run);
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
