// Writes the base settings file that ships in the engine folder: every setting
// at its default.

#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/qxslicer/src/DiskFile.h"
#include "engine/qxslicer/src/SlicerConfig.h"

#include <cstdio>
#include <exception>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <default-fdm.cfg>\n", argv[0]);
        return 2;
    }
    try {
        qxslicer::ConfigParser parser;
        qxslicer::slicer_config_t config;
        parser.set_default(config);
        parser.save(std::make_shared<qxslicer::DiskFile>(argv[1]), config);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
