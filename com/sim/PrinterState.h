#pragma once

#include "com/src/PrinterModel.h"

#include <map>
#include <string>
#include <vector>

namespace comsim {

// What the printer is doing, reported by "~M119" as a pair of texts.
enum class Machine { Ready, Busy, Error, Homing, Paused, Heating, Printing, Completed };

// The "MachineStatus" and "MoveMode" texts of a machine state.
struct MachineTexts {
    const char* status;
    const char* move_mode;
};
MachineTexts machine_texts(Machine machine);

// A file in the printer's storage.
struct StoredFile {
    std::string data;
    // The picture "~M662" returns; empty: taken from a "gx" file's header.
    std::string thumbnail;
};

// Everything the simulated printer remembers. Defaults describe an idle printer
// of the one model the application drives.
struct PrinterState {
    // identity, as "~M115" reports it
    std::string type = com::vk240::machine_type;
    std::string name = "VK240";
    std::string firmware = "V2.4.1";
    std::string serial = "QV240A000001";
    std::string mac = "88:A9:A7:10:00:01";
    float size_x = com::vk240::size_x;
    float size_y = com::vk240::size_y;
    float size_z = com::vk240::size_z;
    int tool_count = com::vk240::tool_count;
    // protocol version announced to network clients; below "2.0" uploads from them
    // travel in checked packets
    std::string version = "2.0";
    // model code of discovery replies (the USB product id of the model)
    unsigned short model_code = com::vk240::product_id;

    // motion: X of each carriage, Y, Z, A (extruder), B
    float x1 = 0, x2 = 0, y = 0, z = 0, a = 0, b = 0;
    bool absolute = false;
    bool motors_on = true;
    int endstop_x = 0, endstop_y = 0, endstop_z = 0;
    int current_tool = 0;

    Machine machine = Machine::Ready;
    std::string current_file;
    bool filament = true;
    int led = 1;
    unsigned int led_rgb = 0xFFFFFF;
    bool fan[2] = {false, false};
    bool servo = false;
    unsigned int speed_percent = 100;

    // temperatures in whole degrees: tool 0, tool 1, platform
    int temp[3] = {25, 25, 24};
    int target[3] = {0, 0, 0};

    // the print in progress
    long long print_done = 0;
    long long print_total = 0;
    int layer = 0;
    int layer_count = 0;

    float extruder_dist_x = 0, extruder_dist_y = 0;
    int projector_status = 0;
    int projector_picture = -1;

    std::map<std::string, StoredFile> files;
    long long free_bytes = 256ll << 20;
    // the controller's parameter memory
    std::vector<unsigned char> eeprom = std::vector<unsigned char>(1024, 0);
    // firmware files installed with "~M600", newest last
    std::vector<std::string> installed;
};

} // namespace comsim
