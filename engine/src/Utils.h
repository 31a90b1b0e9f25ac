#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace graph {
struct GTimeParam;
struct GcodeInfo;
} // namespace graph

namespace engine {

class SliceScene;
struct GHeaderFlags;
struct GXFileHeader;
struct SliceProfile;

// Header and path helpers of the slicing job.
class Utils {
public:
    Utils() = delete;

    // A header with the profile's facts and the thumbnails' sizes; time and
    // filament are 0 until the G-code has been analysed.
    static void makeGxHeader(GXFileHeader& header, const SliceProfile& profile, uint32_t thumb0Size,
                             uint32_t thumb1Size, uint16_t flags);
    static uint16_t getGxHeaderFlags(const GHeaderFlags& flags);
    // Patches print time and filament of a written gx file in place; 0 on
    // success, -1 when the file cannot be read or written.
    static int updatePrintTimeAndMaterial(const QString& gxPath, float minutes, float metresR,
                                          float metresL);

    // The bytes by which a path reaches the file system and the slicer
    // program. Every path of a job goes through this one encoding, so that the
    // program opens the very file the job wrote.
    static QByteArray encodePath(const QString& path);
    static std::string toNativeStdFilePath(const QString& path);

    // Fills info from the G-code file; throws std::runtime_error
    // "getGcodeInformation failed <code>." when the analysis fails.
    static void getGcodeInformation(SliceScene& scene, const QString& path,
                                    const graph::GTimeParam& timeParam, float secondsPerChange,
                                    graph::GcodeInfo& info);
};

} // namespace engine
