// Times STEP import through libOCCTWrapper, whose import program reads and
// meshes in a process of its own, against OpenCASCADE reading and meshing the
// same file in this process, and prints the medians and their ratio. The file
// is 56 solids (boxes, cylinders, spheres, tori and cones) in 0.4 MB, written
// here by OpenCASCADE; the program's meshing settings give 53,000 triangles. Run on an optimised
// build:
//   build/<dir>/bench/StepImportBench [runs]

#include "occtw/src/OCCTWrapper.h"
#include "occtw/step/StepLoad.h"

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
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 7;
constexpr float kDeflection = 0.005f; // as the program asks for
constexpr float kAngle = 1.0f;

TopoDS_Shape makeSolid(int kind, const gp_Pnt& at) {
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

bool writeAssembly(const std::string& path) {
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            builder.Add(all, makeSolid(row * kColumns + column, gp_Pnt(column * 20, row * 20, 0)));
        }
    }
    STEPControl_Writer writer;
    return writer.Transfer(all, STEPControl_AsIs) == IFSelect_RetDone &&
           writer.Write(path.c_str()) == IFSelect_RetDone;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename F>
double seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
    const std::string path = "/tmp/qx-step-bench-" + std::to_string(::getpid()) + ".step";
    if (!writeAssembly(path)) {
        std::fprintf(stderr, "could not write %s\n", path.c_str());
        return 1;
    }
    struct stat st {};
    ::stat(path.c_str(), &st);

    std::vector<double> alone, contained;
    size_t cornersAlone = 0, cornersContained = 0;
    // Interleaved, so that a change of the machine's load hits both alike.
    for (int run = 0; run < runs; ++run) {
        alone.push_back(seconds([&] {
            cornersAlone = 0;
            std::vector<std::vector<occtw_coord3f_t>> kept; // as the library keeps them
            occtw::loadStep(
                path.c_str(), "UTF8", kDeflection, kAngle, [](int, float) {},
                [&](const std::string&, const std::vector<occtw_coord3f_t>& corners) {
                    kept.push_back(corners);
                    cornersAlone += corners.size();
                });
        }));
        contained.push_back(seconds([&] {
            occtw_step_load_result_t* result =
                occtwLoadStep(path.c_str(), "UTF8", nullptr, nullptr, kDeflection, kAngle);
            cornersContained = 0;
            for (int i = 0; result && i < result->solid_count; ++i) {
                cornersContained += static_cast<size_t>(result->solids[i].corner_count);
            }
            if (!result) {
                std::fprintf(stderr, "import failed: %s\n", occtwLastError());
            }
            occtwFreeStep(result);
        }));
    }
    std::remove(path.c_str());
    if (cornersAlone != cornersContained) {
        std::fprintf(stderr, "the two imports disagree: %zu and %zu corners\n", cornersAlone,
                     cornersContained);
        return 1;
    }
    const double a = median(alone);
    const double c = median(contained);
    std::printf("STEP file: %d solids, %.2f MB, %zu triangles, %d runs each\n", kRows * kColumns,
                static_cast<double>(st.st_size) / (1 << 20), cornersAlone / 3, runs);
    std::printf("OpenCASCADE alone in this process: median %.1f ms\n", a * 1e3);
    std::printf("libOCCTWrapper with its import program: median %.1f ms\n", c * 1e3);
    std::printf("ratio: %.3f\n", c / a);
    return 0;
}
