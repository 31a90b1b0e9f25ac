#pragma once

// Slicing jobs made as the slicing window makes them: small models made of
// boxes, a machine record, a slicing profile and the scene's facts, turned
// into the slicer's job record by EngineProfileBuilder and sliced by the
// build's slicer program, several at once; the G-code read back as moves.
// Shared by the tables that check every settings field and every expert
// dialog row against the G-code. The bodies live in SliceJobs.cpp, compiled
// once for each test program that uses them.

#include "engine/src/QXModel.h"
#include "engine/src/SliceProfile.h"
#include "qxmesh/src/Mesh.h"
#include "src/back/DatMachine.h"
#include "src/back/SliceMaterialChoice.h"
#include "src/back/SliceProfile.h"
#include "src/back/SliceSceneFacts.h"

#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace slicejobs {

inline constexpr int kVk240 = 34;
inline constexpr int kPla = 1;

// ---------------------------------------------------------------------------
// The jobs: models made of boxes, a machine, a profile and the scene.

using Box = qxmesh::AABB;

inline Box box(float x0, float y0, float z0, float x1, float y1, float z1) {
    return Box(qxmesh::Vector3(x0, y0, z0), qxmesh::Vector3(x1, y1, z1));
}

// One model file of the job: closed boxes (overlaps are one solid).
struct Part {
    std::vector<Box> boxes;
    int extruder = 0;                     // 0 right, 1 left
    int type = engine::QXModelType_Model; // or a support
    // A round pillar instead: centre, radius, height, sides.
    float cylinder[4] = {0, 0, 0, 0};
    int sides = 0;
    // Or a prism: a convex outline, counter-clockwise, and its height.
    std::vector<qxmesh::Vector2> outline;
    float height = 0;
};

struct Job {
    std::string label; // which row's base or changed job, for its files
    DatMachine machine;
    SliceProfile profile;
    SliceSceneFacts scene;
    SliceMaterialChoice materials;
    std::vector<Part> parts;
    int supportType = 1; // 0 tree, 1 line
    // For a field that no profile key sets: the job record after the
    // window's conversion, changed as a machine or a base file would.
    std::function<void(engine::SliceProfile&)> edit;
};

void writePart(const QString& path, const Part& part);

const DatMachine& vk240();

// The VK240's built-in "Standard" profile for PLA with the 0.4 mm nozzle.
SliceProfile standard();

// The job record as the window makes it for the slice request.
engine::SliceProfile engineProfile(const Job& job, const QString& engineDir,
                                   const QString& tempDir);

// A machine that has every feature the dialogs know.
DatMachine fullMachine();

// ---------------------------------------------------------------------------
// What a job's G-code holds, in the dialect the program writes.

struct Move {
    int layer = -1; // printed layer from 0; -1 before the first
    std::string structure;
    int tool = 0;
    double x0 = 0, y0 = 0, x = 0, y = 0, z = 0;
    double e = 0;     // filament pushed by this move
    double speed = 0; // mm/s
    bool extrudes = false;
    bool planar = false; // the move names x or y
    double length() const { return std::hypot(x - x0, y - y0); }
};

struct Gcode {
    bool sliced = false;
    std::string why;                                // when not sliced
    std::vector<std::string> header;                // the lines before ";start"
    std::vector<std::string> start;                 // the commands before the first layer
    std::vector<std::string> end;                   // the commands after ";end"
    std::vector<double> thickness;                  // of each layer
    std::vector<std::vector<std::string>> commands; // of each layer, moves left out
    std::vector<Move> moves;
    // Every command of the layers with the number of moves before it.
    std::vector<std::pair<std::size_t, std::string>> events;
    std::vector<Move> startMoves; // the moves of the start code
    int numbered = 0;             // lines with a line number
    int highestNumber = 0;
    std::string body; // every line from ";start" on

    bool headerHas(const std::string& prefix) const;
    // The first command starting with `prefix`: in the start code, else in
    // the layers; empty when none.
    std::string command(const std::string& prefix) const;
    int count(const std::string& prefix) const;
};

// The value of `letter`'s word in a G-code line, comment left out.
bool word(const std::string& line, char letter, double& value);

Gcode readGcode(const std::string& path);

// ---------------------------------------------------------------------------
// Slicing jobs with the build's slicer program, several at once.

class Slicer {
public:
    explicit Slicer(int parallel);
    ~Slicer();

    std::vector<Gcode> sliceAll(const std::vector<Job>& jobs);

private:
    struct Running;
    Running start(const Job& job, std::size_t index);

    int m_parallel;
    QTemporaryDir m_dir;
    std::unique_ptr<QTemporaryDir> m_kept;
};

// ---------------------------------------------------------------------------
// The base jobs: small models with what a row needs switched on.

Part model(std::vector<Box> boxes, int extruder = 0);
Part support(std::vector<Box> boxes);

// The scene's facts as the document would give them for the parts.
void sceneOf(Job& j);

Job jobOf(std::vector<Part> parts, const DatMachine& machine = vk240());

inline const Box kCube = box(-8, -8, 0, 8, 8, 4);
inline const Box kLow = box(-8, -8, 0, 8, 8, 1.5f);

DatMachine withoutWipe(DatMachine m);

// ---------------------------------------------------------------------------
// The table: one row per field the application writes.

using Change = std::function<void(Job&)>;

// A profile key set to a value.
template <typename T, typename V>
inline Change set(T SliceProfile::*key, V value) {
    return [key, value](Job& j) { j.profile.*key = static_cast<T>(value); };
}
template <typename T, typename V>
inline Change set(T SliceProfile::*key, V value, Change more) {
    return [key, value, more](Job& j) {
        j.profile.*key = static_cast<T>(value);
        more(j);
    };
}
// The job record after the window's conversion, as a machine or a base
// file would set it: for fields no profile key reaches alone.
Change edit(std::function<void(qxslicer::slicer_config_t&)> f);
Change machine(std::function<void(DatMachine&)> f);
Change then(Change a, Change b);

// The base jobs of rows that need a setting switched on beforehand.
inline const Change overhangOn = set(&SliceProfile::overhangSpeedEnable, true, [](Job& j) {
    for (float SliceProfile::*k :
         {&SliceProfile::overhangSpeedShell75, &SliceProfile::overhangSpeedShell50,
          &SliceProfile::overhangSpeedShell25, &SliceProfile::overhangSpeedShell10,
          &SliceProfile::overhangSpeedInfill}) {
        j.profile.*k = 300;
    }
});

// A base job by name: a plain one, or one with a setting of its own
// shared by several rows.
Job baseJob(const std::string& name);

// As many slices at once as the machine has cores, at least two.
int parallelSlices();

} // namespace slicejobs
