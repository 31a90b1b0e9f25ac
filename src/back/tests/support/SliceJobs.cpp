/*
 * Builds slicing jobs from simple meshes and profiles, runs the external slicer on them in
 * parallel, and parses the resulting G-code for the tests. A Job holds parts, a machine, a profile
 * and scene facts. writePart turns each part into a mesh file, engineProfile stacks the builder's
 * steps into an engine profile, and Slicer::sliceAll starts up to m_parallel callers, waits for
 * them in start order and reads each output with readGcode. Named base jobs come from a table;
 * derived names apply a Change to another base, and sceneOf is rerun whenever parts, machine or
 * frame mode change.
 */
#include "support/SliceJobs.h"

#include "engine/src/QXCaller.h"
#include "qxmesh/src/QXMParser.h"
#include "src/back/DataMgr.h"
#include "src/back/EngineProfileBuilder.h"
#include "src/back/PathMgr.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <thread>

namespace slicejobs {

void writePart(const QString& path, const Part& part) {
    // Indices into a box's eight corners, three per triangle, offset by the box's first vertex;
    // corner i takes the max x, y and z where bits 1, 2 and 4 of i are set.
    static const uint32_t faces[] = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                     2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    auto mesh = std::make_shared<qxmesh::Mesh>();
    if (part.sides > 0) {
        // Centres of the bottom and the top, then the rim below and above.
        const float* c = part.cylinder;
        mesh->vertices.emplace_back(c[0], c[1], 0.0f);
        mesh->vertices.emplace_back(c[0], c[1], c[3]);
        for (int i = 0; i < part.sides; ++i) {
            // Rim point i becomes vertex 2 + 2i at the bottom and 2 + 2i + 1 at the top.
            const double a = 2.0 * 3.14159265358979 * i / part.sides;
            const float x = c[0] + c[2] * static_cast<float>(std::cos(a));
            const float y = c[1] + c[2] * static_cast<float>(std::sin(a));
            mesh->vertices.emplace_back(x, y, 0.0f);
            mesh->vertices.emplace_back(x, y, c[3]);
        }
        const uint32_t n = static_cast<uint32_t>(part.sides);
        for (uint32_t i = 0; i < n; ++i) {
            // j wraps to 0 so that the last side closes onto the first: with 90 sides, side 89
            // joins vertices 180 and 181 to vertices 2 and 3.
            const uint32_t j = (i + 1) % n;
            const uint32_t lo0 = 2 + 2 * i, hi0 = lo0 + 1, lo1 = 2 + 2 * j, hi1 = lo1 + 1;
            // Each side adds a bottom triangle to centre 0, a top triangle to centre 1 and two
            // wall triangles.
            mesh->indices.insert(mesh->indices.end(),
                                 {0, lo1, lo0, 1, hi0, hi1, lo0, lo1, hi1, lo0, hi1, hi0});
        }
    }
    if (!part.outline.empty()) {
        // Bottom points take indices 0..n-1 and top points n..2n-1.
        const uint32_t n = static_cast<uint32_t>(part.outline.size());
        for (float z : {0.0f, part.height}) {
            for (const qxmesh::Vector2& p : part.outline) {
                mesh->vertices.emplace_back(p.x, p.y, z);
            }
        }
        // Both caps fan out from the first point; the five points of "bent" give i = 1..3, so
        // three triangles per cap.
        for (uint32_t i = 1; i + 1 < n; ++i) {
            mesh->indices.insert(mesh->indices.end(), {0, i + 1, i, n, n + i, n + i + 1});
        }
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t j = (i + 1) % n;
            mesh->indices.insert(mesh->indices.end(), {i, j, n + j, i, n + j, n + i});
        }
    }
    for (const Box& b : part.boxes) {
        // Each box appends its own eight corners, so base moves its face indices past every vertex
        // already in the mesh.
        const uint32_t base = static_cast<uint32_t>(mesh->vertices.size());
        for (int i = 0; i < 8; ++i) {
            mesh->vertices.emplace_back(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y,
                                        i & 4 ? b.max.z : b.min.z);
        }
        for (uint32_t f : faces) {
            mesh->indices.push_back(base + f);
        }
    }
    // ASSERT_EQ fails the test and only returns from this function; the caller carries on.
    ASSERT_EQ(qxmesh::QXMParser().save(path.toStdString(), {{mesh, qxmesh::Matrix4::identity}},
                                       nullptr, nullptr),
              0);
}

const DatMachine& vk240() {
    return DataMgr::machine(kVk240);
}

SliceProfile standard() {
    // Takes the profile named "Standard"; if none is found, the test fails and a default
    // SliceProfile is returned.
    const DatProfile* pla = vk240().solutions.at(0.4f).findProfile(kPla, 1.75f);
    EXPECT_TRUE(pla);
    for (const DatNamedProfile& named : pla->profiles) {
        if (named.first == QLatin1String("Standard")) {
            return named.second;
        }
    }
    ADD_FAILURE() << "no Standard profile";
    return SliceProfile();
}

engine::SliceProfile engineProfile(const Job& job, const QString& engineDir,
                                   const QString& tempDir) {
    // The builder steps run in order: base from the machine files, then platform, material and
    // prime tower, then conversion of the job's profile; job.edit runs last, so its changes
    // override all the others.
    engine::SliceProfile e = EngineProfileBuilder::emptyProfile();
    EXPECT_TRUE(EngineProfileBuilder::getBaseProfile(e, job.machine, job.scene.frameMode, engineDir,
                                                     tempDir));
    EngineProfileBuilder::getPlatformProfile(e, job.profile, job.machine, job.scene);
    EngineProfileBuilder::getMaterialProfile(e, job.materials);
    EngineProfileBuilder::getPrimeTowerProfile(e, job.scene);
    EngineProfileBuilder::convertProfile(job.profile, e, job.machine, job.scene);
    if (job.edit) {
        job.edit(e);
    }
    return e;
}

DatMachine fullMachine() {
    DatMachine m = vk240();
    // The chained assignments set every listed feature flag to true.
    m.dualExtruder = m.independentX = true;
    m.separatedFan = m.extraFan = m.auxFan = m.idleExtruderTemp = true;
    m.linearAdvance = m.accelerationCtrl = m.layerPause = m.seqPrint = m.wipeExtrude = true;
    m.lineNumber = true;
    m.maxChamberTemp = 60;
    m.dittoMidSpace = 30;
    return m;
}

bool Gcode::headerHas(const std::string& prefix) const {
    // rfind(prefix, 0) == 0 is true only when the line starts with prefix.
    return std::any_of(header.begin(), header.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}
// Searches the start section first, then each layer in order, and returns the first whole line
// that begins with prefix, or an empty string.
std::string Gcode::command(const std::string& prefix) const {
    for (const std::string& l : start) {
        if (l.rfind(prefix, 0) == 0) {
            return l;
        }
    }
    for (const auto& layer : commands) {
        for (const std::string& l : layer) {
            if (l.rfind(prefix, 0) == 0) {
                return l;
            }
        }
    }
    return {};
}
// Counts only layer commands, that is the non-move lines of the body; moves and the start and end
// lines are not included.
int Gcode::count(const std::string& prefix) const {
    int n = 0;
    for (const auto& layer : commands) {
        for (const std::string& l : layer) {
            n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        }
    }
    return n;
}

bool word(const std::string& line, char letter, double& value) {
    // Drops any comment after ';', skips the command word, and parses the first later word that
    // begins with letter: "G1 X10 E0.5 ; X3" with 'X' gives 10; a word made of the letter alone is
    // skipped.
    std::istringstream words(line.substr(0, line.find(';')));
    std::string w;
    words >> w;
    while (words >> w) {
        if (w.size() > 1 && w[0] == letter) {
            value = std::atof(w.c_str() + 1);
            return true;
        }
    }
    return false;
}

Gcode readGcode(const std::string& path) {
    Gcode g;
    std::ifstream in(path);
    std::string line;
    // Header lines run until ";start", the start section until the first ";layer:", and the end
    // section from ";end".
    enum { Header, Start, Body, End } part = Header;
    std::string structure;
    int tool = 0;
    double e[2] = {0, 0};
    double x = 0, y = 0, z = 0, f = 0;
    while (std::getline(in, line)) {
        // "N12 G1 X1" is counted, raises highestNumber to 12 and becomes "G1 X1"; a line with no
        // space stays as it is, because npos + 1 is 0.
        if (!line.empty() && line[0] == 'N') {
            ++g.numbered;
            g.highestNumber = std::max(g.highestNumber, std::atoi(line.c_str() + 1));
            line = line.substr(line.find(' ') + 1);
        }
        if (part == Header) {
            if (line == ";start") {
                part = Start;
            } else {
                g.header.push_back(line);
            }
            continue;
        }
        // body holds every line after the header, comments included.
        g.body += line;
        g.body += '\n';
        if (line.rfind(";layer:", 0) == 0) {
            part = Body;
            // ";layer:0.2" records a thickness of 0.2 and opens a new command list; a layer's
            // index is the count of thicknesses minus one.
            g.thickness.push_back(std::atof(line.c_str() + 7));
            g.commands.emplace_back();
            continue;
        }
        if (line == ";end") {
            part = End;
            continue;
        }
        if (line.rfind(";structure:", 0) == 0) {
            // The structure tag applies to every following move until the next tag.
            structure = line.substr(11);
            continue;
        }
        if (line.empty() || line[0] == ';') {
            continue;
        }
        // "M108 T1" or "T1" selects tool 1; any other final character selects tool 0.
        if (line.rfind("M108 T", 0) == 0 || (line[0] == 'T' && line.size() > 1)) {
            tool = line.back() == '1' ? 1 : 0;
        }
        double v = 0;
        // G92 E resets the current tool's extruder position, so the next E difference is taken
        // from that value.
        if (line.rfind("G92", 0) == 0 && word(line, 'E', v)) {
            e[tool] = v;
        }
        const bool move = line.rfind("G0 ", 0) == 0 || line.rfind("G1 ", 0) == 0;
        if (move && part != Header) {
            Move m;
            // Moves made before any ";layer:" get layer -1.
            m.layer = static_cast<int>(g.thickness.size()) - 1;
            m.structure = structure;
            m.tool = tool;
            // A move starts at the previous position; X, Y, Z and F keep their last values when a
            // move omits them.
            m.x0 = x;
            m.y0 = y;
            // The bitwise | makes both X and Y get parsed even when X is found.
            const bool planar = word(line, 'X', x) | word(line, 'Y', y);
            word(line, 'Z', z);
            if (word(line, 'F', v)) {
                f = v;
            }
            if (word(line, 'E', v)) {
                // E is absolute per tool: "G1 X5 E3.5" after a position of 3.0 gives m.e = 0.5.
                m.e = v - e[tool];
                e[tool] = v;
            }
            m.x = x;
            m.y = y;
            m.z = z;
            // F is in mm per minute and speed in mm per second, so F1800 gives 30.
            m.speed = f / 60.0;
            // A move extrudes only if it has X or Y and E grows by more than 1e-7, so retractions
            // and pure Z moves do not extrude.
            m.extrudes = planar && m.e > 1e-7;
            m.planar = planar;
            if (part == Body) {
                g.moves.push_back(m);
            } else {
                (part == Start ? g.start : g.end).push_back(line);
                if (part == Start) {
                    g.startMoves.push_back(m);
                }
            }
            continue;
        }
        if (part == Start) {
            g.start.push_back(line);
        } else if (part == End) {
            g.end.push_back(line);
        } else if (part == Body) {
            g.commands.back().push_back(line);
            // Each command is paired with the number of moves before it, which places it within
            // the move sequence.
            g.events.emplace_back(g.moves.size(), line);
        }
    }
    // A file without layers, including a missing file that reads as empty, is not marked sliced.
    g.sliced = !g.thickness.empty();
    return g;
}

struct Slicer::Running {
    std::size_t index = 0;
    std::unique_ptr<engine::QXCaller> caller;
    QString output;
};

// At least one job always runs at a time.
Slicer::Slicer(int parallel) : m_parallel(std::max(1, parallel)) {
    // QX_KEEP_JOBS=1 keeps every job's files to look at.
    if (qEnvironmentVariableIsSet("QX_KEEP_JOBS")) {
        // This folder stays after the run and its path is printed; without the variable, the files
        // go into m_dir.
        m_kept = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/qx-jobs-XXXXXX"));
        m_kept->setAutoRemove(false);
        std::printf("jobs in %s\n", qPrintable(m_kept->path()));
    }
}

Slicer::~Slicer() = default;

std::vector<Gcode> Slicer::sliceAll(const std::vector<Job>& jobs) {
    // Results keep the order of the jobs, whatever order the programs finish in.
    std::vector<Gcode> out(jobs.size());
    std::deque<std::size_t> waiting;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        waiting.push_back(i);
    }
    std::deque<Running> running;
    while (!waiting.empty() || !running.empty()) {
        // Fills free slots up to m_parallel; a job whose program does not start is answered at
        // once and its slot is reused.
        while (!waiting.empty() && static_cast<int>(running.size()) < m_parallel) {
            const std::size_t i = waiting.front();
            waiting.pop_front();
            running.push_back(start(jobs[i], i));
            if (!running.back().caller) {
                out[i].why = "the slicer program did not start";
                running.pop_back();
            }
        }
        // Reached when every job just taken failed to start; the outer condition ends the loop
        // once the queue is empty as well.
        if (running.empty()) {
            continue;
        }
        // Waits for the oldest running job first, so a slow early job delays refilling even when
        // later jobs are done; the order of results is not affected.
        Running r = std::move(running.front());
        running.pop_front();
        r.caller->wait();
        // Only a normal exit has its output read; a G-code file without ";layer:" lines still gets
        // a reason in why.
        if (r.caller->isNormalExit()) {
            out[r.index] = readGcode(r.output.toStdString());
            if (!out[r.index].sliced) {
                out[r.index].why = "no layers in the G-code";
            }
        } else {
            out[r.index].why = "the slicer program failed";
        }
    }
    return out;
}

Slicer::Running Slicer::start(const Job& job, std::size_t index) {
    Running r;
    r.index = index;
    // Each job gets a subfolder named after its index.
    const QString dir = (m_kept ? *m_kept : m_dir).filePath(QString::number(index));
    QDir().mkpath(dir);
    {
        // job.txt holds the label, for looking at kept files.
        QFile what(dir + QStringLiteral("/job.txt"));
        if (what.open(QIODevice::WriteOnly)) {
            what.write(job.label.c_str());
        }
    }
    std::vector<engine::QXModel> models;
    for (std::size_t p = 0; p < job.parts.size(); ++p) {
        engine::QXModel model;
        model.path = dir + QStringLiteral("/part%1.qxm").arg(p);
        model.type = job.parts[p].type;
        model.extruder = job.parts[p].extruder;
        writePart(model.path, job.parts[p]);
        models.push_back(model);
    }
    // The job's folder also serves as the builder's temporary folder.
    engine::SliceProfile e = engineProfile(job, PathMgr::instance()->engineDir, dir);
    e.configFile = dir + QStringLiteral("/settings.cfg");
    r.output = dir + QStringLiteral("/job.gcode");
    r.caller = std::make_unique<engine::QXCaller>();
    // A non-zero return from start drops the caller, and sliceAll reads the null caller as a start
    // failure.
    if (r.caller->start(r.output, dir + QStringLiteral("/params.txt"), models, e,
                        job.supportType) != 0) {
        r.caller.reset();
    }
    return r;
}

Part model(std::vector<Box> boxes, int extruder) {
    Part p;
    p.boxes = std::move(boxes);
    p.extruder = extruder;
    return p;
}

Part support(std::vector<Box> boxes) {
    Part p = model(std::move(boxes));
    p.type = engine::QXModelType_Support;
    return p;
}

// The scene's facts as the document would give them for the parts.
void sceneOf(Job& j) {
    // Recomputes the used and model flags from scratch, so it can be rerun after parts or machine
    // change; extruder 1 counts as left and any other as right.
    SliceSceneFacts& s = j.scene;
    s.usedRight = s.usedLeft = s.modelRight = s.modelLeft = false;
    s.supportCnt = 0;
    for (const Part& p : j.parts) {
        (p.extruder == 1 ? s.usedLeft : s.usedRight) = true;
        if (p.type == engine::QXModelType_Support) {
            ++s.supportCnt;
        } else {
            (p.extruder == 1 ? s.modelLeft : s.modelRight) = true;
        }
    }
    s.supportType = j.supportType;
    // Any frame mode other than 0 marks both extruders as used.
    if (s.frameMode != 0) {
        s.usedRight = s.usedLeft = true;
    }
    // The second material is enabled only on a dual-extruder machine; otherwise its id is 255.
    j.materials.enabled[1] = j.machine.dualExtruder;
    j.materials.materialId[0] = kPla;
    j.materials.materialId[1] = j.machine.dualExtruder ? kPla : 255;
}

Job jobOf(std::vector<Part> parts, const DatMachine& machine) {
    Job j;
    j.machine = machine;
    j.profile = standard();
    j.parts = std::move(parts);
    sceneOf(j);
    return j;
}

DatMachine withoutWipe(DatMachine m) {
    m.wipeExtrude = false;
    return m;
}

namespace {

const std::map<std::string, std::function<Job()>>& bases() {
    // The table is built once, and each entry makes a fresh Job that a test may change freely.
    static const std::map<std::string, std::function<Job()>> all = {
        {"cube", [] { return jobOf({model({kCube})}); }},
        {"low", [] { return jobOf({model({kLow})}); }},
        {"tall", [] { return jobOf({model({box(-8, -8, 0, 8, 8, 6)})}); }},
        {"small", [] { return jobOf({model({box(-2, -2, 0, 2, 2, 2)})}); }},
        {"round",
         [] {
             Part p;
             p.sides = 90;
             // Centre at 0, 0, radius 8 and height 1.5, as writePart reads the array.
             const float c[4] = {0, 0, 8, 1.5f};
             std::copy(std::begin(c), std::end(c), p.cylinder);
             return jobOf({p});
         }},
        // A slab whose front edge bends out a little in its middle, between
        // two sharp corners.
        {"bent",
         [] {
             Part p;
             // The middle point at y -8.6 makes the bend.
             p.outline = {{-8, -8}, {0, -8.6f}, {8, -8}, {8, 8}, {-8, 8}};
             p.height = 1.5f;
             return jobOf({p});
         }},
        // A pillar under a plate that overhangs on both sides.
        {"tee",
         [] {
             return jobOf({model({box(-3, -3, 0, 3, 3, 3), box(-12, -3, 3, 12, 3, 4.2f)})});
         }},
        // A square frame: a hole through the middle.
        {"ring",
         [] {
             // The side bars reach 0.1 mm into the top and bottom bars, so the four boxes overlap
             // into one frame.
             return jobOf({model({box(-8, -8, 0, 8, -3.9f, 2), box(-8, 3.9f, 0, 8, 8, 2),
                                  box(-8, -4, 0, -4, 4, 2), box(4, -4, 0, 8, 4, 2)})});
         }},
        // A fin a little wider than its shells, beside a block: a thin gap
        // between the shells is filled.
        {"thin",
         [] {
             // The fin is 2.6 mm deep in y and lies 4 mm from the block.
             return jobOf({model({box(-8, -8, 0, 8, 0, 3), box(-6, 4, 0, 6, 6.6f, 3)})});
         }},
        // A shelf on a pillar, held up by a line support 1 mm beside the pillar.
        {"shelf",
         [] {
             // The support stops at z 2.3, 0.2 mm below the underside of the shelf at 2.5.
             return jobOf({model({box(-9, -8, 0, -6, 8, 4), box(-9, -8, 2.5f, 8, 8, 4)}),
                           support({box(-5.6f, -7, 0, 7, 7, 2.3f)})});
         }},
        {"tree",
         [] {
             Job j = jobOf({model({box(-9, -8, 0, -6, 8, 4), box(-9, -8, 2.5f, 8, 8, 4)}),
                            support({box(-5.6f, -7, 0, 7, 7, 2.3f)})});
             // Same parts as "shelf" with supportType 0; sceneOf is rerun because it copies
             // supportType into the scene.
             j.supportType = 0;
             sceneOf(j);
             return j;
         }},
        // Two supports 4 mm apart under one shelf.
        {"posts",
         [] {
             return jobOf({model({box(-9, -8, 2.5f, 9, 8, 4), box(-12, -8, 0, -10, 8, 4)}),
                           support({box(-8, -7, 0, -2, 7, 2.3f), box(2, -7, 0, 8, 7, 2.3f)})});
         }},
        {"raft",
         [] {
             Job j = jobOf({model({kLow})});
             j.profile.raftEnable = true;
             return j;
         }},
        {"raftShelf",
         [] {
             Job j = jobOf({model({box(-9, -8, 0, -6, 8, 4), box(-9, -8, 2.5f, 8, 8, 4)}),
                            support({box(-5, -7, 0, 7, 7, 2.3f)})});
             j.profile.raftEnable = true;
             return j;
         }},
        {"brim",
         [] {
             Job j = jobOf({model({kLow})});
             j.profile.brimMode = 0;
             return j;
         }},
        {"brimRing",
         [] {
             // Built from the "ring" entry itself, so any change to "ring" carries over.
             Job j = bases().at("ring")();
             j.profile.brimMode = 0;
             return j;
         }},
        // A block and, apart, a pillar of small area.
        {"islands",
         [] {
             return jobOf({model({box(-8, -8, 0, 8, 8, 3)}), model({box(10, -3, 0, 16, 3, 3)})});
         }},
        // Every machine feature; one model on the right.
        {"full", [] { return jobOf({model({kLow})}, fullMachine()); }},
        {"skirt", [] { return jobOf({model({kLow})}, withoutWipe(fullMachine())); }},
        {"skirtLeft", [] { return jobOf({model({kLow}, 1)}, withoutWipe(fullMachine())); }},
        // Two extruders, a model on each.
        {"dual",
         [] {
             return jobOf(
                 {model({box(-16, -6, 0, -4, 6, 2)}, 0), model({box(4, -6, 0, 16, 6, 2)}, 1)},
                 withoutWipe(fullMachine()));
         }},
        {"ditto",
         [] {
             DatMachine m = fullMachine();
             m.gcodeFlavor = 0;
             Job j = jobOf({model({kLow})}, m);
             // The frame mode is set after jobOf, so sceneOf is rerun to mark both extruders as
             // used.
             j.scene.frameMode = 1;
             sceneOf(j);
             return j;
         }},
    };
    return all;
}

} // namespace

Change edit(std::function<void(qxslicer::slicer_config_t&)> f) {
    // Edits compose: the earlier edit runs first, then f on the engine config, and all of them
    // after the builder steps in engineProfile.
    return [f](Job& j) {
        auto before = j.edit;
        j.edit = [before, f](engine::SliceProfile& e) {
            if (before) {
                before(e);
            }
            f(e.config);
        };
    };
}
Change machine(std::function<void(DatMachine&)> f) {
    return [f](Job& j) {
        // sceneOf follows so that the materials and flags match the edited machine, for example
        // its dualExtruder.
        f(j.machine);
        sceneOf(j);
    };
}
// a runs before b, so b sees and can override what a did.
Change then(Change a, Change b) {
    return [a, b](Job& j) {
        a(j);
        b(j);
    };
}

namespace {

// Base jobs with a setting of their own, shared by several rows: the job
// they start from and what they set.
const std::map<std::string, std::pair<std::string, Change>>& derivedBases() {
    using P = SliceProfile;
    // Each entry names its starting job, which may itself be derived; baseJob resolves the chain
    // recursively.
    static const std::map<std::string, std::pair<std::string, Change>> all = {
        {"overhang", {"tee", overhangOn}},
        {"chamber", {"full", machine([](DatMachine& m) { m.heatedChamber = true; })}},
        {"voltage", {"full", machine([](DatMachine& m) { m.voltage = true; })}},
        {"idle",
         {"dual", then(machine([](DatMachine& m) { m.idleExtruderTemp = true; }),
                       then(set(&P::idleExtruderTempEnable, true),
                            set(&P::idleExtruderTempHeatAheadOfTime, 5)))}},
        {"hop", {"islands", set(&P::zHopMode, 1)}},
        {"maker", {"full", machine([](DatMachine& m) { m.gcodeFlavor = 0; })}},
        {"fuzzy", {"cube", set(&P::fuzzyEnable, true)}},
        {"fuzzyRing", {"ring", set(&P::fuzzyEnable, true)}},
        {"offset", {"cube", set(&P::offsetEnable, true)}},
        {"offsetRing", {"ring", set(&P::offsetEnable, true)}},
        {"seam", {"cube", then(set(&P::shellStartPosMode, 1), set(&P::shellPrintOrder, 2))}},
        {"seamDual", {"dual", then(set(&P::shellStartPosMode, 1), set(&P::shellPrintOrder, 2))}},
        {"lines", {"cube", set(&P::fillPattern, 0)}},
        {"fewLayers",
         {"cube", then(set(&P::firstFewLayerCnt, 3), set(&P::firstFewLayerMaxSpeed, 30))}},
        {"delay", {"small", set(&P::delayAreaThreshold, 100)}},
        {"shelfTop", {"shelf", set(&P::supportLineTopSolidCnt, 2)}},
        {"shelfBase", {"shelf", set(&P::supportLineRaftCnt, 2)}},
        {"strength", {"tall", set(&P::fillInsideSolidInterval, 6)}},
        {"smallAreas", {"islands", set(&P::fillSmallAreaEnable, true)}},
        {"wall", {"dual", set(&P::wallEnable, true)}},
        {"wallRing", {"ring", set(&P::wallEnable, true)}},
        {"tower",
         {"dual",
          [](Job& j) {
              // Changes the scene only; sceneOf is not rerun, and it does not touch the towers
              // anyway.
              j.scene.primeTowerCnt = 1;
              j.scene.towers[0] = {true, 0, 20, 10, 10, 1.5f};
          }}},
        {"dualRaft", {"dual", set(&P::raftEnable, true)}},
        {"dualBrim", {"dual", set(&P::brimMode, 0)}},
    };
    return all;
}

} // namespace

Job baseJob(const std::string& name) {
    // Derived names are looked up first, so a name present in both tables takes its derived form.
    const auto derived = derivedBases().find(name);
    if (derived != derivedBases().end()) {
        Job j = baseJob(derived->second.first);
        derived->second.second(j);
        return j;
    }
    const auto plain = bases().find(name);
    if (plain == bases().end()) {
        // An unknown name fails the test but still returns a job with one low model, so the caller
        // can go on.
        ADD_FAILURE() << "no base job " << name;
        return jobOf({model({kLow})});
    }
    return plain->second();
}

int parallelSlices() {
    // hardware_concurrency may return 0; at least two slices run at once.
    return std::max(2, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace slicejobs
