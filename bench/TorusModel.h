#pragma once

// The torus job of the slicer benchmarks: a ".qxm" model the slicer program
// reads, its settings file and parameter file, and the program run from them.
#include "bench/BenchSupport.h"
#include "engine/program/src/SliceJob.h"
#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/qxslicer/src/DiskFile.h"
#include "engine/qxslicer/src/SlicerConfig.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/QXMParser.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

// A torus lying on the plate, 78 mm across and 18 mm high, of
// 2 x rings x sides triangles.
inline void writeTorusModel(const std::string& path, int rings, int sides) {
    std::vector<float> xyz;
    appendTorusVertices(xyz, rings, sides, 30.0f, 9.0f);
    auto mesh = std::make_shared<qxmesh::Mesh>();
    for (std::size_t i = 0; i + 2 < xyz.size(); i += 3)
        mesh->vertices.emplace_back(xyz[i], xyz[i + 1], xyz[i + 2] + 9.0f);
    appendTorusFaces(mesh->indices, rings, sides);
    if (qxmesh::QXMParser().save(path, {{mesh, qxmesh::Matrix4::identity}}, nullptr, nullptr) != 0)
        throw std::runtime_error("cannot write " + path);
}

struct TorusJob {
    std::string dir;
    qxslicer::SliceJob job;
    qxslicer::slicer_config_t cfg;
};

// The torus in a folder of its own under /tmp ("<name>-<pid>"), with
// settings at their defaults on a 220 mm machine, as `adjust` leaves them.
inline TorusJob makeTorusJob(const std::string& name, int rings, int sides,
                             const std::function<void(qxslicer::slicer_config_t&)>& adjust = {}) {
    TorusJob j;
    j.dir = "/tmp/" + name + "-" + std::to_string(::getpid());
    if (std::system(("mkdir -p " + j.dir).c_str()) != 0)
        throw std::runtime_error("cannot make " + j.dir);
    qxslicer::JobModel model;
    model.path = j.dir + "/torus.qxm";
    writeTorusModel(model.path, rings, sides);
    qxslicer::ConfigParser parser;
    parser.set_default(j.cfg);
    j.cfg.platform.sizeX = j.cfg.platform.sizeY = j.cfg.platform.sizeZ = 220;
    if (adjust)
        adjust(j.cfg);
    j.job.models = {model};
    j.job.output = j.dir + "/out.gcode";
    j.job.configFile = j.dir + "/settings.cfg";
    parser.save(std::make_shared<qxslicer::DiskFile>(j.job.configFile), j.cfg);
    return j;
}

// The program's parameter file for the job at `path`: `modelTail` ends the
// model's line ("*key:value" pairs), `more` holds whole lines of options.
inline void writeTorusParams(const TorusJob& j, const std::string& path,
                             const std::string& modelTail, const std::string& more = "") {
    std::ofstream(path) << "\"" QX_SLICER_PROGRAM "\"" QX_SLICER_PROGRAM "\n"
                        << "\"-G\" \"" << j.job.output << "\"\n"
                        << "\"--config\" \"" << j.job.configFile << "\"\n"
                        << "\"--model\" \"file:" << j.job.models[0].path
                        << "*extruder:0*type:model*format:qxm*sequence:0" << modelTail << "\"\n"
                        << more;
}

inline double secondsSince(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Processor time (user and system) so far of RUSAGE_SELF or RUSAGE_CHILDREN
// (the children waited for).
inline double cpuSecondsOf(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Runs the slicer program on a parameter file, its standard output dropped;
// its wall time. Throws when it fails.
inline double runSlicerProgram(const std::string& params) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        execl(QX_SLICER_PROGRAM, QX_SLICER_PROGRAM, params.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the program failed");
    return secondsSince(start);
}

} // namespace bench
