#pragma once

#include "com/sim/PrinterSim.h"

#include <chrono>
#include <string>
#include <vector>

namespace comsim {

// One link of the simulated printer: reads requests, keeps the printer's state
// and writes the replies, byte for byte as a printer does.
class SimSession {
public:
    SimSession(PrinterSim& sim, int fd);
    // Serves the link until it ends or the simulator stops.
    void run();
    // True once the client has closed its end, even before this link noticed.
    bool client_gone() const;
    // True while this link's upload takes its data at the chosen rate.
    bool upload_paced() const;
    // True when the link is to end with a reset (the descriptor closed at once,
    // its linger set to zero) rather than an orderly close.
    bool reset_requested() const { return m_reset; }

private:
    using Clock = std::chrono::steady_clock;
    using Lines = std::vector<std::string>;
    using Handler = void (SimSession::*)(const std::string& code, const std::string& args);
    struct Command {
        const char* code;
        Handler handler;
    };
    static const Command kCommands[];

    // What a reader of binary input made of the bytes at the front of the input.
    enum class Take { NotMine, Taken, NeedMore };
    void process();
    Take take_upload_data();
    Take take_upload_packet();
    Take take_parameter_packet();
    void handle_line(const std::string& line);
    void log_request(const std::string& raw);
    void end_link();

    // Writes reply lines (each ended by CR LF) and binary data after them, as the
    // faults in force shape them.
    void reply(const Lines& lines, const std::string& binary = std::string());
    // "CMD <code> Received.", the data lines, "ok".
    void acknowledge(const std::string& code, const Lines& data = Lines(),
                     const std::string& binary = std::string());
    bool send_all(const char* data, size_t length);

    // text commands
    void homing(const std::string& code, const std::string& args);
    void move(const std::string& code, const std::string& args);
    void coordinate_mode(const std::string& code, const std::string& args);
    void set_position(const std::string& code, const std::string& args);
    void plain(const std::string& code, const std::string& args);
    void motors(const std::string& code, const std::string& args);
    void select_tool(const std::string& code, const std::string& args);
    void fan(const std::string& code, const std::string& args);
    void light(const std::string& code, const std::string& args);
    void tool_temp(const std::string& code, const std::string& args);
    void platform_temp(const std::string& code, const std::string& args);
    void servo(const std::string& code, const std::string& args);
    void print_control(const std::string& code, const std::string& args);
    void speed(const std::string& code, const std::string& args);
    void rename(const std::string& code, const std::string& args);
    void tool_count(const std::string& code, const std::string& args);
    void extruder_distance(const std::string& code, const std::string& args);
    void projector(const std::string& code, const std::string& args);
    void check_size(const std::string& code, const std::string& args);
    void info(const std::string& code, const std::string& args);
    void position(const std::string& code, const std::string& args);
    void status(const std::string& code, const std::string& args);
    void temperatures(const std::string& code, const std::string& args);
    void progress(const std::string& code, const std::string& args);
    void get_extruder_distance(const std::string& code, const std::string& args);
    void projector_status(const std::string& code, const std::string& args);
    void take_control(const std::string& code, const std::string& args);
    void release_control(const std::string& code, const std::string& args);
    void begin_file(const std::string& code, const std::string& args);
    void end_file(const std::string& code, const std::string& args);
    void select_file(const std::string& code, const std::string& args);
    void install_firmware(const std::string& code, const std::string& args);
    void list_files(const std::string& code, const std::string& args);
    void thumbnail(const std::string& code, const std::string& args);

    PrinterSim& m_sim;
    int m_fd;
    bool m_socket = true; // false for a pty's master
    bool m_reset = false;
    std::string m_in;
    std::string m_code; // the code of the text request being answered
    bool m_alive = true;
    // Uploads of this link travel in checked packets.
    bool m_packets = false;
    // A pause in upload data: "~M29" after it closes the upload early.
    bool m_gap = false;
    // The link is no longer read (Faults::stop_reading_at).
    bool m_deaf = false;
    Clock::time_point m_lastData = Clock::now();
};

} // namespace comsim
