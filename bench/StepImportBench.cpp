// Times STEP import through libOCCTWrapper, whose import program reads and
// meshes in a process of its own, against OpenCASCADE reading and meshing the
// same files with the same settings in the calling process. Each run is a
// fresh program that loads ten files one after another, as a user opens them:
// parts with holes and fillets, a hollow shell, a ring of tori and assemblies
// of up to 56 solids, from 20 KB to about 1 MB, written here by OpenCASCADE.
// The program's run loads an eleventh file in the middle of the ten, one that
// crashes OpenCASCADE; it must cost its own load only, so the files after it
// must not pay for the import program's new start.
//
// Prints per file the medians of both, the totals and their ratio, what the
// crashing file cost, and the total when every file starts an import program
// of its own, as each load did before the library kept one. Run on an optimised build:
//   build/<dir>/bench/StepImportBench [runs]

#include "occtw/fixtures/StepFixtures.h"
#include "occtw/src/OCCTWrapper.h"
#include "occtw/step/StepLoad.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Writer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr float kDeflection = 0.005f; // as the program asks for
constexpr float kAngle = 1.0f;
// Where the crashing file stands among the ten.
constexpr size_t kCrashAfter = 5;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

TopoDS_Shape cutAll(TopoDS_Shape body, const std::vector<TopoDS_Shape>& tools) {
    TopTools_ListOfShape arguments;
    arguments.Append(body);
    TopTools_ListOfShape cutters;
    for (const TopoDS_Shape& t : tools) {
        cutters.Append(t);
    }
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(cutters);
    cut.Build();
    return cut.IsDone() ? cut.Shape() : body;
}

TopoDS_Shape filleted(const TopoDS_Shape& body, double radius) {
    BRepFilletAPI_MakeFillet fillet(body);
    for (TopExp_Explorer ex(body, TopAbs_EDGE); ex.More(); ex.Next()) {
        fillet.Add(radius, TopoDS::Edge(ex.Current()));
    }
    fillet.Build();
    return fillet.IsDone() ? fillet.Shape() : body;
}

TopoDS_Shape hole(double x, double y, double r, double h) {
    return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, -1), gp::DZ()), r, h + 2).Shape();
}

TopoDS_Shape washer() {
    return cutAll(BRepPrimAPI_MakeCylinder(12, 3).Shape(), {hole(0, 0, 6, 3)});
}

TopoDS_Shape bracket() {
    const TopoDS_Shape foot = BRepPrimAPI_MakeBox(60, 30, 6).Shape();
    const TopoDS_Shape wall = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 6, 30, 40).Shape();
    TopoDS_Shape body = BRepAlgoAPI_Fuse(foot, wall).Shape();
    body = filleted(body, 1.0);
    return cutAll(body,
                  {hole(20, 10, 3, 6), hole(20, 20, 3, 6), hole(45, 10, 3, 6), hole(45, 20, 3, 6)});
}

TopoDS_Shape plate(int columns, int rows) {
    std::vector<TopoDS_Shape> holes;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            holes.push_back(hole(5 + 10 * i, 5 + 10 * j, 3, 4));
        }
    }
    return cutAll(BRepPrimAPI_MakeBox(10 * columns, 10 * rows, 4).Shape(), holes);
}

TopoDS_Shape knob() {
    const TopoDS_Shape stem = BRepPrimAPI_MakeCylinder(8, 20).Shape();
    const TopoDS_Shape head = BRepPrimAPI_MakeSphere(gp_Pnt(0, 0, 24), 12).Shape();
    return cutAll(BRepAlgoAPI_Fuse(stem, head).Shape(), {hole(0, 0, 3, 15)});
}

TopoDS_Shape shell() {
    const TopoDS_Shape outer = filleted(BRepPrimAPI_MakeBox(80, 50, 30).Shape(), 4.0);
    const TopoDS_Shape inner = BRepPrimAPI_MakeBox(gp_Pnt(3, 3, 3), 74, 44, 30).Shape();
    return cutAll(outer, {inner});
}

TopoDS_Shape gear(int teeth) {
    TopoDS_Shape body = BRepPrimAPI_MakeCylinder(30, 10).Shape();
    TopTools_ListOfShape arguments;
    arguments.Append(body);
    TopTools_ListOfShape tools;
    for (int i = 0; i < teeth; ++i) {
        const double a = 2 * M_PI * i / teeth;
        gp_Trsf turn;
        turn.SetRotation(gp::OZ(), a);
        tools.Append(BRepPrimAPI_MakeBox(gp_Pnt(28, -2, 0), 6, 4, 10).Shape().Moved(turn));
    }
    BRepAlgoAPI_Fuse fuse;
    fuse.SetArguments(arguments);
    fuse.SetTools(tools);
    fuse.Build();
    return cutAll(fuse.IsDone() ? fuse.Shape() : body, {hole(0, 0, 8, 10)});
}

TopoDS_Shape primitive(int kind, const gp_Pnt& at) {
    const gp_Ax2 axes(at, gp::DZ());
    switch (kind % 5) {
    case 0:
        return BRepPrimAPI_MakeBox(at, 12, 8, 5).Shape();
    case 1:
        return BRepPrimAPI_MakeCylinder(axes, 5, 14).Shape();
    case 2:
        return BRepPrimAPI_MakeSphere(at, 6).Shape();
    case 3:
        return BRepPrimAPI_MakeTorus(axes, 6, 2).Shape();
    default:
        return BRepPrimAPI_MakeCone(axes, 6, 1, 10).Shape();
    }
}

TopoDS_Shape assembly(int columns, int rows, int firstKind) {
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            builder.Add(all, primitive(firstKind + row * columns + column,
                                       gp_Pnt(column * 20, row * 20, 0)));
        }
    }
    return all;
}

bool writeShape(const TopoDS_Shape& shape, const std::string& path) {
    STEPControl_Writer writer;
    return writer.Transfer(shape, STEPControl_AsIs) == IFSelect_RetDone &&
           writer.Write(path.c_str()) == IFSelect_RetDone;
}

struct Fixture {
    const char* name;
    std::function<TopoDS_Shape()> make;
};

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t fileSize(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
}

// How a run loads: OpenCASCADE in the program itself, the library as it is,
// or the library with a new import program for every file (as it was before
// it kept one).
enum class Way { Alone, Library, ProgramPerFile };

// One program run: loads the files in order, one way or another, and writes
// each load's milliseconds and corner count to the descriptor.
int loadAll(Way way, const std::vector<std::string>& files, int out) {
    std::string report;
    for (const std::string& file : files) {
        size_t corners = 0;
        if (way == Way::ProgramPerFile) {
            occtwEndImport(); // ends the program the last load kept
        }
        const Clock::time_point start = Clock::now();
        if (way != Way::Alone) {
            occtw_step_load_result_t* result =
                occtwLoadStep(file.c_str(), "UTF8", nullptr, nullptr, kDeflection, kAngle);
            for (int i = 0; result && i < result->solid_count; ++i) {
                corners += static_cast<size_t>(result->solids[i].corner_count);
            }
            occtwFreeStep(result);
        } else {
            std::vector<std::vector<occtw_coord3f_t>> kept; // as the library keeps them
            occtw::loadStep(
                file.c_str(), "UTF8", kDeflection, kAngle, [](int, float) {},
                [&](const std::string&, const std::vector<occtw_coord3f_t>& c) {
                    kept.push_back(c);
                    corners += c.size();
                });
        }
        const double ms = msSince(start);
        report += std::to_string(ms) + " " + std::to_string(corners) + "\n";
    }
    return ::write(out, report.data(), report.size()) == static_cast<ssize_t>(report.size()) ? 0
                                                                                             : 1;
}

struct Timing {
    double ms = 0;
    size_t corners = 0;
};

// Runs loadAll in a fresh process, so that every run pays whatever a program
// pays for its first STEP file.
bool runFresh(Way way, const std::vector<std::string>& files, std::vector<Timing>& out) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return false;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        _exit(loadAll(way, files, fds[1]));
    }
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    out.clear();
    const char* p = text.c_str();
    for (size_t i = 0; i < files.size(); ++i) {
        char* end = nullptr;
        Timing t;
        t.ms = std::strtod(p, &end);
        t.corners = std::strtoull(end, &end, 10);
        if (end == p) {
            return false;
        }
        out.push_back(t);
        p = end;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
    const std::string stem = "/tmp/qx-step-bench-" + std::to_string(::getpid());
    const Fixture fixtures[] = {
        {"washer", washer},
        {"bracket with fillets", bracket},
        {"plate with 20 holes", [] { return plate(5, 4); }},
        {"knob", knob},
        {"hollow shell", shell},
        {"gear of 24 teeth", [] { return gear(24); }},
        {"plate with 120 holes", [] { return plate(12, 10); }},
        {"assembly of 12", [] { return assembly(4, 3, 1); }},
        {"ring of tori", [] { return assembly(8, 1, 3); }},
        {"assembly of 56", [] { return assembly(8, 7, 0); }},
    };
    std::vector<std::string> files;
    for (size_t i = 0; i < std::size(fixtures); ++i) {
        files.push_back(stem + "-" + std::to_string(i) + ".step");
        if (!writeShape(fixtures[i].make(), files.back())) {
            std::fprintf(stderr, "could not write %s\n", files.back().c_str());
            return 1;
        }
    }
    // A sound file with one placement pointing at nothing: OpenCASCADE's
    // translation follows it and crashes.
    const std::string crash = stem + "-crash.step";
    std::ofstream(crash, std::ios::binary) << occtw::fixtures::damagePlacement(
        readText(files[1]), occtw::fixtures::Damage::PointAtNothing);
    std::vector<std::string> withCrash = files;
    withCrash.insert(withCrash.begin() + kCrashAfter, crash);

    std::vector<std::vector<double>> alone(files.size()), library(files.size());
    std::vector<double> aloneTotal, libraryTotal, perFileTotal;
    std::vector<Timing> cornersAlone, timings, perFile;
    // Interleaved, so that a change of the machine's load hits all alike.
    for (int run = 0; run < runs; ++run) {
        if (!runFresh(Way::Alone, files, cornersAlone) ||
            !runFresh(Way::Library, withCrash, timings) ||
            !runFresh(Way::ProgramPerFile, files, perFile)) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
        timings.erase(timings.begin() + kCrashAfter, timings.begin() + kCrashAfter + 1);
        double p = 0;
        for (const Timing& t : perFile) {
            p += t.ms;
        }
        perFileTotal.push_back(p);
        double a = 0, l = 0;
        for (size_t i = 0; i < files.size(); ++i) {
            if (cornersAlone[i].corners != timings[i].corners) {
                std::fprintf(stderr, "%s: the two imports disagree: %zu and %zu corners\n",
                             fixtures[i].name, cornersAlone[i].corners, timings[i].corners);
                return 1;
            }
            alone[i].push_back(cornersAlone[i].ms);
            library[i].push_back(timings[i].ms);
            a += cornersAlone[i].ms;
            l += timings[i].ms;
        }
        aloneTotal.push_back(a);
        libraryTotal.push_back(l);
    }
    // The crashing file's own cost, from one more run of the program's kind.
    std::vector<Timing> crashRun;
    runFresh(Way::Library, withCrash, crashRun);

    std::printf("%d runs of a fresh program each; medians in ms\n", runs);
    std::printf("%-24s %9s %9s %12s %12s %7s\n", "file", "KB", "triangles", "OpenCASCADE",
                "libOCCTW", "ratio");
    for (size_t i = 0; i < files.size(); ++i) {
        if (i == kCrashAfter && crashRun.size() == withCrash.size()) {
            std::printf("%-24s %9zu %9s %12s %12.1f %7s\n", "(crashes OpenCASCADE)",
                        fileSize(crash) / 1024, "-", "-", crashRun[kCrashAfter].ms, "-");
        }
        const double a = median(alone[i]);
        const double l = median(library[i]);
        std::printf("%-24s %9zu %9zu %12.1f %12.1f %7.2f\n", fixtures[i].name,
                    fileSize(files[i]) / 1024, cornersAlone[i].corners / 3, a, l, l / a);
    }
    const double a = median(aloneTotal);
    const double l = median(libraryTotal);
    std::printf("%-24s %9s %9s %12.1f %12.1f %7.3f\n", "all ten", "", "", a, l, l / a);
    const double p = median(perFileTotal);
    std::printf("with a new import program for every file: %.1f ms, %.3f times OpenCASCADE "
                "alone\n",
                p, p / a);
    for (const std::string& file : files) {
        std::remove(file.c_str());
    }
    std::remove(crash.c_str());
    return 0;
}
