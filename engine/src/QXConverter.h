#pragma once

#include <QString>

class QFile;

namespace graph {
struct GTimeParam;
struct GcodeInfo;
} // namespace graph

namespace engine {

class SliceScene;
struct GHeaderFlags;
struct SliceProfile;

// Turns the slicer program's output into the job's target: a ".gx" target
// gets the header, the thumbnails and the G-code; any other target a copy of
// the output. The target is written as "<target>.tmp" and then moved into
// place, which fails when the target exists.
class QXConverter {
public:
    // analyse: whether the output is G-code or X3G whose print time and
    // filament fill info (SVG output is not).
    static bool convertGcode(SliceScene& scene, const QString& target, const QString& output,
                             const GHeaderFlags& flags, const SliceProfile& profile,
                             const graph::GTimeParam& timeParam, const QString& thumb0,
                             const QString& thumb1, graph::GcodeInfo& info, bool analyse);

    // Append the whole file to out in blocks of 4096 bytes; the bytes
    // written, or -1 when the file cannot be read or out does not take them.
    static qint64 writeFile(QFile& out, const QString& path);
};

} // namespace engine
