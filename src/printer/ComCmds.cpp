/*
 * Implements the printer queries and print-control commands. Each exec calls one transport
 * operation with the current ComCmd::defTimeout, stores the code in the command's own record and
 * returns that record's address. The queries turn raw answers into record fields through ComRules,
 * which holds the machine-type check, the percent arithmetic and the state and LED mappings.
 * ComGetInfo, ComGetStatus and ComGetPrintInfo convert nothing when the code is nonzero.
 */
#include "src/printer/ComCmds.h"

#include "src/back/DatMachine.h"
#include "src/back/DataTables.h"

#include "com/src/Com.h"
#include "com/src/PrinterModel.h"

#include <typeinfo>

namespace {

QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// The built-in data's number of the one machine the transports report.
int vk240MachineId() {
    // Computed once, on the first call, by applying the built-in VK240 data to a blank machine;
    // C++11 makes this static initialisation thread-safe.
    static const int id = [] {
        DatMachine m{};
        DataTables::applyVK240(m);
        return m.id;
    }();
    return id;
}

} // namespace

std::atomic<int> ComCmd::defTimeout{3000};

ComCmd::~ComCmd() = default;

bool ComCmd::isSameType(const ComCmd* other) const {
    // typeid of a dereferenced polymorphic object gives its dynamic class; a null other gives
    // false.
    return other && typeid(*this) == typeid(*other);
}

namespace ComRules {

int machineIdOfType(const std::string& type) {
    return type == com::vk240::machine_type ? vk240MachineId() : 0;
}

int percentOf(int bytesDone, int bytesTotal) {
    // A total below 1 gives 0 and avoids dividing by zero. Otherwise the result is truncated: 50
    // of 200 bytes gives 25, and 199 of 200 gives 99.
    if (bytesTotal < 1)
        return 0;
    return static_cast<int>(static_cast<float>(bytesDone) * 100.0f /
                            static_cast<float>(bytesTotal));
}

// The status picks the family and moveMode refines it: READY with HOMING is homing,
// BUILDING_FROM_SD with WAIT_ON_PLATFORM is heating, and any unlisted status falls to busy.
int machineState(const std::string& status, const std::string& moveMode) {
    if (status == "READY") {
        if (moveMode == "READY")
            return ComStateReady;
        return moveMode == "HOMING" ? ComStateHoming : ComStateBusy;
    }
    if (status == "ERROR")
        return ComStateError;
    if (status == "BUILDING_FROM_SD") {
        if (moveMode == "PAUSED")
            return ComStatePaused;
        if (moveMode == "WAIT_ON_TOOL" || moveMode == "WAIT_ON_PLATFORM")
            return ComStateHeating;
        return ComStatePrinting;
    }
    if (status == "BUILDING_COMPLETED")
        return ComStateCompleted;
    if (status == "BUILDING_ONBOARD" && moveMode == "HOMING")
        return ComStateHoming;
    return ComStateBusy;
}

int lightOf(int led) {
    // Swaps 0 and 1; any other value, including the -1 that ComGetStatus starts with, gives 2.
    switch (led) {
    case 0:
        return 1;
    case 1:
        return 0;
    default:
        return 2;
    }
}

} // namespace ComRules

ComRet* ComPlainCmd::exec(com::Com* com) {
    // The timeout is loaded on each call, so a store into defTimeout applies from the next command
    // on.
    m_ret.code = call(*com, ComCmd::defTimeout.load());
    return &m_ret;
}

int ComAbortPrint::call(com::Com& com, int timeout) {
    return com.abort_print(timeout);
}

int ComContinuePrint::call(com::Com& com, int timeout) {
    return com.continue_print(timeout);
}

int ComPausePrint::call(com::Com& com, int timeout) {
    return com.pause_print(timeout);
}

int ComStopJog::call(com::Com& com, int timeout) {
    return com.stop_jog(timeout);
}

ComRet* ComGetExtruderDist::exec(com::Com* com) {
    m_ret.code = com->get_machine_extrdist(m_ret.x, m_ret.y, ComCmd::defTimeout.load());
    return &m_ret;
}

ComRet* ComGetInfo::exec(com::Com* com) {
    std::string type, name, firmware, serial, mac;
    m_ret.code =
        com->get_machine_info(type, name, firmware, serial, m_ret.sizeX, m_ret.sizeY, m_ret.sizeZ,
                              m_ret.toolCount, mac, ComCmd::defTimeout.load());
    // On failure the texts and the machine id are left untouched.
    if (m_ret.code != 0)
        return &m_ret;
    const int id = ComRules::machineIdOfType(type);
    if (id != 0)
        m_ret.machineId = id;
    else
        m_ret.code = 1; // keeps the application from driving printers it does not know
    // The texts are converted even for an unknown type, so the record still shows what answered.
    m_ret.type = fromUtf8(type);
    m_ret.name = fromUtf8(name);
    m_ret.firmware = fromUtf8(firmware);
    m_ret.serialNumber = fromUtf8(serial);
    m_ret.macAddress = fromUtf8(mac);
    return &m_ret;
}

ComRet* ComGetPos::exec(com::Com* com) {
    m_ret.code = com->get_current_position(m_ret.x1, m_ret.x2, m_ret.y, m_ret.z, m_ret.a, m_ret.b,
                                           ComCmd::defTimeout.load());
    return &m_ret;
}

ComRet* ComGetPrintInfo::exec(com::Com* com) {
    int done = 0, total = 0;
    m_ret.code = com->get_print_progress(done, total, m_ret.layer, m_ret.layerCount,
                                         ComCmd::defTimeout.load());
    // The percent is set only on success, from the bytes done and the total.
    if (m_ret.code == 0)
        m_ret.percent = ComRules::percentOf(done, total);
    return &m_ret;
}

ComRet* ComGetStatus::exec(com::Com* com) {
    // Because every value starts at -1, one that the call leaves unset reads as false for the
    // flags and as 2 for the light.
    int endX = -1, endY = -1, endZ = -1, s = -1, l = -1, j = -1, f = -1, led = -1;
    std::string status, moveMode, file;
    m_ret.code = com->get_machine_status(endX, endY, endZ, status, moveMode, file, s, l, j, f, led,
                                         ComCmd::defTimeout.load());
    if (m_ret.code != 0)
        return &m_ret;
    m_ret.endstopX = endX == 1;
    m_ret.endstopY = endY == 1;
    m_ret.endstopZ = endZ == 1;
    m_ret.filamentLoaded = s == 1;
    m_ret.currentFile = fromUtf8(file);
    m_ret.light = ComRules::lightOf(led);
    m_ret.state = ComRules::machineState(status, moveMode);
    return &m_ret;
}

ComRet* ComGetTemp::exec(com::Com* com) {
    m_ret.code =
        com->get_temp(m_ret.tool0Temp, m_ret.tool0Target, m_ret.tool1Temp, m_ret.tool1Target,
                      m_ret.platformTemp, m_ret.platformTarget, ComCmd::defTimeout.load());
    return &m_ret;
}
