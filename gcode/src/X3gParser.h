#pragma once

#include "gcode/src/GcodeCommand.h"

#include "qxmesh/src/base/Progress.h"

#include <string>
#include <vector>

namespace graph {

// Reads an X3G file (the binary printer-command stream the slicer writes for
// printers of that command set) into move records, so that X3G jobs preview
// like G-code. Queued moves become records; tool changes and a few display
// messages steer layers, extruder and support colouring; every other known
// command is passed over by its payload length. O(file size).
class X3gParser {
public:
    static const float STEP_PER_MM_X;
    static const float STEP_PER_MM_Y;
    static const float STEP_PER_MM_Z;
    static const float STEP_PER_MM_A;
    static const float STEP_PER_MM_B;

    X3gParser();

    // Appends the file's layers to `layers` (which should be empty). 0 when
    // the file was read to its end; -1, with a message on standard output and
    // nothing appended, when it cannot be opened or read, holds a command
    // this reader does not know, or ends inside a command.
    int loadX3g(const std::string& path, std::vector<LayerCommand>& layers,
                qxmesh::ProgressCallback progress, void* user);

private:
    enum Failure { XF_NONE, XF_UNKNOWN, XF_TRUNCATED };

    bool parseCmd(unsigned char command);
    bool parseQueuePoint();
    bool parseSetExtruder();
    bool parseShowMsg();
    bool parseStartNotification();
    bool parseToolCmd();
    void increaseLayerPath(bool newLayer);
    void postProcX3gCmds();
    // Reads bytes into `buffer` up to a zero byte or `count` bytes and
    // terminates it; `buffer` holds count + 1 bytes.
    bool parseString(char* buffer, int count);
    // The next `count` payload bytes, or null when the file ends first.
    const unsigned char* take(size_t count);
    bool unknown();

    double m_e[2];
    float m_layerValue;
    float m_extrudeRatio;
    int m_currentTool;
    bool m_outsideSupport;
    std::vector<LayerCommand>* m_result = nullptr;
    unsigned char m_commandLength[256];
    unsigned char m_toolCommandLength[256];

    // The load in progress: its bytes, the first layer it made, its records.
    const unsigned char* m_data = nullptr;
    size_t m_size = 0;
    size_t m_pos = 0;
    size_t m_firstLayer = 0;
    Failure m_failure = XF_NONE;
    std::shared_ptr<GcodeCommandStore> m_store;
};

} // namespace graph
