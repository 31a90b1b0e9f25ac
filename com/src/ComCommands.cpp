// The printer command set: one text request and its reply per command.
#include "com/src/Com.h"

#include "com/src/Atof.h"
#include "com/src/ComText.h"

#include <boost/regex.hpp>

#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

namespace com {

namespace {

using Clock = std::chrono::steady_clock;

// A reply of several data lines must end within the command's time-out, however
// fast each single line arrives.
class Deadline {
public:
    // Starts counting when constructed, so in data_lines_query the write of the request and its
    // acknowledgement already use up part of the time-out. passed() compares whole, truncated
    // milliseconds with a strict "greater than": with a time-out of 1000 it turns true only once
    // 1001 ms have gone.
    explicit Deadline(int timeout) : m_start(Clock::now()), m_timeout(timeout) {}
    bool passed() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_start)
                   .count() > m_timeout;
    }

private:
    Clock::time_point m_start;
    int m_timeout;
};

// "Key: value" lines: the key is the text before the first ":", the value starts
// after it and its blanks.
bool splitKeyValue(const char* line, std::string& key, const char*& value) {
    // Only the first colon splits, so in "Mac Address: 00:1A:2B" the key is "Mac Address" and the
    // value keeps its later colons. Callers skip a line without a colon rather than fail the
    // query.
    const char* colon = strchr(line, ':');
    if (!colon)
        return false;
    key.assign(line, static_cast<size_t>(colon - line));
    value = colon + 1;
    while (*value == ' ' || *value == '\t')
        ++value;
    return true;
}

// Only trailing spaces and tabs go; leading blanks were already skipped by splitKeyValue.
std::string trimRight(const char* text) {
    size_t n = strlen(text);
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t'))
        --n;
    return std::string(text, n);
}

// Position of `marker` in `line` at or after `from`, or npos.
size_t findFrom(const std::string& line, const char* marker, size_t from) {
    // Passing npos on means a chain of searches, each starting after the one before, yields npos
    // as soon as any earlier marker is missing. The caller then needs to test only the last one.
    return from == std::string::npos ? std::string::npos : line.find(marker, from);
}

// The text from just after `begin` (a marker of length `skip`) up to `end`.
std::string between(const std::string& line, size_t begin, size_t skip, size_t end) {
    // Callers must pass a found `begin` with begin + skip within the line, or substr throws
    // std::out_of_range. With end npos the rest of the line is taken: for "X:1.5 Y:2", begin 0,
    // skip 2 and end 6 give "1.5 ".
    const size_t start = begin + skip;
    if (end == std::string::npos)
        return line.substr(start);
    return line.substr(start, end - start);
}

float floatBetween(const std::string& line, size_t begin, size_t skip, size_t end) {
    return Atof(between(line, begin, skip, end).c_str());
}

int intBetween(const std::string& line, size_t begin, size_t skip, size_t end) {
    return Atoi(between(line, begin, skip, end).c_str());
}

} // namespace

// --- commands with a fixed reply ---

// Writes the request and expects "CMD <code> Received." and "ok", the code being
// the request's first word.
int Com::fixed_command(const char* request, int timeout) {
    // A failed write returns its code without reading, so no reply is awaited for a request the
    // printer never got.
    const int rc = write_request(request, timeout);
    if (rc != COM_OK)
        return rc;
    return expect_acknowledgement(request, timeout);
}

int Com::expect_acknowledgement(const char* request, int timeout) {
    const int rc = expect_line(ComText::acknowledgement(request).c_str(), timeout);
    if (rc != COM_OK)
        return rc;
    return expect_line("ok", timeout);
}

int Com::fixed_commandf(int timeout, const char* format, ...) {
    // The request is built from an empty text; when finish() refuses it, nothing is written and
    // the link is untouched.
    ComText request("");
    va_list args;
    va_start(args, format);
    request.vformat(format, args);
    va_end(args);
    if (!request.finish())
        return COM_INVALID_ARGS;
    return fixed_command(request.c_str(), timeout);
}

// With no axis given the bare "~G28" is sent.
int Com::homing(bool x, bool y, bool z, int timeout) {
    ComText request("~G28");
    if (x)
        request.add(" X");
    if (y)
        request.add(" Y");
    if (z)
        request.add(" Z");
    if (!request.finish())
        return COM_INVALID_ARGS;
    return fixed_command(request.c_str(), timeout);
}

namespace {

// Appends " <letter><value>" for each given axis; the letters name the axes in order.
bool buildMove(ComText& request, const char* letters, const bool given[], const float values[]) {
    // Stops at the NUL of `letters`, so `given` and `values` need at least one entry per letter.
    // An axis not given adds nothing, and with none given the request is the bare command.
    for (int i = 0; letters[i]; ++i) {
        const char key[3] = {' ', letters[i], '\0'};
        if (given[i])
            request.add_float(key, values[i]);
    }
    return request.finish();
}

bool buildJog(ComText& request, bool x, bool y, bool z, bool e, bool f, float xv, float yv,
              float zv, float ev, float fv) {
    // The arrays follow the order of "XYZEF": index 3 is E, index 4 is F.
    const bool given[] = {x, y, z, e, f};
    const float values[] = {xv, yv, zv, ev, fv};
    return buildMove(request, "XYZEF", given, values);
}

} // namespace

int Com::jog(bool x, bool y, bool z, bool e, bool f, float xv, float yv, float zv, float ev,
             float fv, int timeout) {
    ComText request("~G1");
    if (!buildJog(request, x, y, z, e, f, xv, yv, zv, ev, fv))
        return COM_INVALID_ARGS;
    return fixed_command(request.c_str(), timeout);
}

int Com::jog_to(bool x, bool y, bool z, bool e, bool f, float xv, float yv, float zv, float ev,
                float fv, int timeout) {
    // The request is built before the mode changes, so invalid arguments return without touching
    // the printer's coordinate mode.
    ComText request("~G1");
    if (!buildJog(request, x, y, z, e, f, xv, yv, zv, ev, fv))
        return COM_INVALID_ARGS;
    // If absolute mode is refused, the printer is still relative, so nothing is restored.
    int rc = set_coordinate_mode(true, timeout);
    if (rc != COM_OK)
        return rc;
    rc = write_request(request.c_str(), timeout);
    if (rc == COM_OK)
        rc = expect_acknowledgement(request.c_str(), timeout);
    // Once absolute mode was accepted the printer goes back to relative mode
    // whatever became of the move, as every later jog is relative: a jog of
    // 1000 mm taken as absolute would drive the axis to its end.
    const int back = set_coordinate_mode(false, timeout);
    // The move's failure wins over the restore's. A move that timed out with a good restore
    // returns the time-out; a good move with a failed restore returns the restore's code.
    return rc != COM_OK ? rc : back;
}

int Com::set_coordinate_mode(bool absolute, int timeout) {
    return fixed_command(absolute ? "~G90\r\n" : "~G91\r\n", timeout);
}

int Com::set_coordinate(bool x, bool y, bool z, bool e, float xv, float yv, float zv, float ev,
                        int timeout) {
    const bool given[] = {x, y, z, e};
    const float values[] = {xv, yv, zv, ev};
    ComText request("~G92");
    if (!buildMove(request, "XYZE", given, values))
        return COM_INVALID_ARGS;
    return fixed_command(request.c_str(), timeout);
}

int Com::stop_jog(int timeout) {
    return fixed_command("~M112\r\n", timeout);
}
int Com::enable_stepper_motor(int timeout) {
    return fixed_command("~M17\r\n", timeout);
}
int Com::disable_stepper_motor(int timeout) {
    return fixed_command("~M18\r\n", timeout);
}

int Com::set_current_extruder(bool first, int timeout) {
    return fixed_command(first ? "~M108 T0\r\n" : "~M108 T1\r\n", timeout);
}

// Fan 0 and 1 select T0 and T1; any other number sends the command with no T word.
int Com::start_fan(int fan, int timeout) {
    return fixed_command(fan == 0   ? "~M106 T0\r\n"
                         : fan == 1 ? "~M106 T1\r\n"
                                    : "~M106\r\n",
                         timeout);
}

int Com::stop_fan(int fan, int timeout) {
    return fixed_command(fan == 0   ? "~M107 T0\r\n"
                         : fan == 1 ? "~M107 T1\r\n"
                                    : "~M107\r\n",
                         timeout);
}

int Com::set_led_color(unsigned char r, unsigned char g, unsigned char b, unsigned int f,
                       int timeout) {
    // The unsigned char values are promoted to int for %d, so 255 prints as "255".
    return fixed_commandf(timeout, "~M146 r%d g%d b%d F%u", r, g, b, f);
}

int Com::set_extruder_temp(bool first, int temperature, int timeout) {
    // `first` picks tool 0, otherwise tool 1; for example 210 for the second extruder gives "~M104
    // S210 T1".
    return fixed_commandf(timeout, "~M104 S%d T%d", temperature, first ? 0 : 1);
}

int Com::set_platform_temp(int temperature, int timeout) {
    return fixed_commandf(timeout, "~M140 S%d", temperature);
}

int Com::open_servo(int timeout) {
    return fixed_command("~M116\r\n", timeout);
}
int Com::close_servo(int timeout) {
    return fixed_command("~M117\r\n", timeout);
}
int Com::pause_print(int timeout) {
    return fixed_command("~M25\r\n", timeout);
}
int Com::continue_print(int timeout) {
    return fixed_command("~M24\r\n", timeout);
}
int Com::abort_print(int timeout) {
    return fixed_command("~M26\r\n", timeout);
}

// A speed of 0 percent is refused before anything is written.
int Com::set_print_speed_percentage(unsigned int percent, int timeout) {
    if (percent == 0)
        return COM_INVALID_ARGS;
    return fixed_commandf(timeout, "~M663 S%u", percent);
}

int Com::set_machine_name(const std::string& name, int timeout) {
    ComText request("~M610 ");
    // The name is checked with is_safe before it goes into the request. Unlike fixed_command, a
    // failed write here drains the link before returning.
    if (!ComText::is_safe(name) || !request.add(name).finish())
        return COM_INVALID_ARGS;
    const int rc = write_request(request.c_str(), timeout);
    if (rc != COM_OK) {
        drain();
        return rc;
    }
    return expect_acknowledgement(request.c_str(), timeout);
}

int Com::set_machine_extrcnt(unsigned int count, int timeout) {
    ComText request("~M611");
    request.format(" S%u", count);
    if (!request.finish())
        return COM_INVALID_ARGS;
    // The acknowledgement must be exactly "CMD M611 Received."; the following line is compared
    // directly, so any line other than "ok" fails with COM_COMMAND_FAILURE and no drain.
    int rc = write_request(request.c_str(), timeout);
    if (rc != COM_OK)
        return rc;
    rc = expect_line("CMD M611 Received.", timeout);
    if (rc != COM_OK)
        return rc;
    char line[reply_line_size];
    int length = 0;
    rc = read_line(line, length, timeout);
    if (rc != COM_OK)
        return rc;
    return strcmp(line, "ok") == 0 ? COM_OK : COM_COMMAND_FAILURE;
}

int Com::set_machine_extrdist(bool x, bool y, float xv, float yv, int timeout) {
    const bool given[] = {x, y};
    const float values[] = {xv, yv};
    ComText request("~M612");
    if (!buildMove(request, "XY", given, values))
        return COM_INVALID_ARGS;
    return fixed_command(request.c_str(), timeout);
}

int Com::open_projector(int timeout) {
    return fixed_command("~M901\r\n", timeout);
}
int Com::close_projector(int timeout) {
    return fixed_command("~M902\r\n", timeout);
}

int Com::show_gray_picture(unsigned char index, int timeout) {
    return fixed_commandf(timeout, "~M904 %u", static_cast<unsigned int>(index));
}

int Com::show_picture(unsigned char index, int timeout) {
    return fixed_commandf(timeout, "~M905 %u", static_cast<unsigned int>(index));
}

int Com::check_size(int x, int y, int z, int t, int timeout) {
    // A negative T is refused before writing. The printer answers this command with only "ok",
    // with no acknowledgement line.
    if (t < 0)
        return COM_INVALID_ARGS;
    ComText request("~M118");
    request.format(" X%d Y%d Z%d T%d", x, y, z, t);
    if (!request.finish())
        return COM_INVALID_ARGS;
    const int rc = write_request(request.c_str(), timeout);
    if (rc != COM_OK)
        return rc;
    return expect_line("ok", timeout);
}

// --- queries ---

int Com::begin_query(const char* request, int timeout) {
    // Shared first step of every query: the write, then the "CMD <code> Received." line; data
    // lines follow only after both succeeded.
    const int rc = write_request(request, timeout);
    if (rc != COM_OK)
        return rc;
    return expect_line(ComText::acknowledgement(request).c_str(), timeout);
}

// Reads the data lines of a query up to "ok". The whole reply must end within the
// time-out, however fast each line comes. `handle` gets each data line and returns
// 0 to go on or a code that fails the query; the rest of the reply is still read
// up to "ok" (or drained), so that the next command does not find it.
template <typename Handle>
int Com::data_lines_query(const char* request, int timeout, Handle handle) {
    // Built before begin_query, so the whole exchange, write included, must fit in the time-out.
    const Deadline deadline(timeout);
    int rc = begin_query(request, timeout);
    if (rc != COM_OK)
        return rc;
    // Holds the first failure a handler returned. After one, later lines are still read but no
    // longer handed to `handle`.
    int result = COM_OK;
    char line[reply_line_size];
    for (;;) {
        int length = 0;
        rc = read_line(line, length, timeout);
        // With no handler failure the read's own code is returned. Otherwise the reply's rest is
        // drained and the handler's code, the first cause, is kept.
        if (rc != COM_OK) {
            if (result == COM_OK)
                return rc;
            drain();
            return result;
        }
        if (strcmp(line, "ok") == 0)
            return result;
        // Tested after the "ok" check, so a reply whose "ok" arrives just late still counts as
        // whole. Lines still to come are left to write_request, which discards them before the
        // next request.
        if (deadline.passed()) {
            note_late_reply(); // the lines up to its "ok"
            return result != COM_OK ? result : COM_TIMEOUT;
        }
        if (result == COM_OK)
            result = handle(line, length);
    }
}

int Com::get_machine_info(std::string& type, std::string& name, std::string& firmware,
                          std::string& serial, float& size_x, float& size_y, float& size_z,
                          int& tool_count, std::string& mac, int timeout) {
    // Cleared first, so a key the printer leaves out reads as empty or zero, not as a value from
    // an earlier call.
    type.clear();
    name.clear();
    firmware.clear();
    serial.clear();
    mac.clear();
    size_x = size_y = size_z = 0.0f;
    tool_count = 0;

    std::string key;
    return data_lines_query("~M115\r\n", timeout, [&](const char* line, int) {
        const char* value = nullptr;
        if (!splitKeyValue(line, key, value))
            return COM_OK;
        if (key == "Machine Type") {
            type = trimRight(value);
        } else if (key == "Machine Name") {
            name = trimRight(value);
        } else if (key == "Firmware") {
            firmware = trimRight(value);
        } else if (key == "SN") {
            serial = trimRight(value);
        } else if (key == "X") {
            // The value holds all three sizes, for example "150 Y:150 Z:140": Y: at 4 and Z: at 10
            // give 150, 150 and 140. Without "Y:" or "Z:" all three sizes stay 0.
            const std::string sizes = value;
            const size_t y = sizes.find("Y:");
            const size_t z = findFrom(sizes, "Z:", y);
            if (y == std::string::npos || z == std::string::npos)
                return COM_OK;
            size_x = Atof(sizes.substr(0, y).c_str());
            size_y = floatBetween(sizes, y, 2, z);
            size_z = floatBetween(sizes, z, 2, std::string::npos);
        } else if (key == "Tool Count") {
            tool_count = Atoi(value);
        } else if (key == "Mac Address") {
            // Unlike the other fields, the address is kept untrimmed.
            mac = value;
        }
        return COM_OK;
    });
}

// Reads the single data line of a query and the "ok" after it; `parse` returns
// false for a line of the wrong form, which drains and gives 13.
template <typename Parse>
int Com::single_line_query(const char* request, int timeout, Parse parse) {
    int rc = begin_query(request, timeout);
    if (rc != COM_OK)
        return rc;
    char line[reply_line_size];
    int length = 0;
    // A failed read returns its code without a drain; only a line of the wrong form is drained.
    rc = read_line(line, length, timeout);
    if (rc != COM_OK)
        return rc;
    if (!parse(std::string(line, static_cast<size_t>(length)))) {
        drain();
        return COM_COMMAND_FAILURE;
    }
    return expect_line("ok", timeout);
}

int Com::get_current_position(float& x1, float& x2, float& y, float& z, float& a, float& b,
                              int timeout) {
    x1 = x2 = y = z = a = b = 0.0f;
    return single_line_query("~M114\r\n", timeout, [&](const std::string& line) {
        const size_t npos = std::string::npos;
        size_t yAt;
        // Two reply forms: "X1:a X2:b Y:..." for two X carriages, or "X:a Y:...", where x2 stays
        // 0. For "X:10 Y:20 Z:30 A:0" x1 reads "10 " and y reads "20 ".
        const size_t dual = line.find("X1:");
        if (dual != npos) {
            const size_t second = line.find("X2:", dual);
            yAt = findFrom(line, "Y:", second);
            if (second == npos || yAt == npos)
                return false;
            x1 = floatBetween(line, dual, 3, second);
            x2 = floatBetween(line, second, 3, yAt);
        } else {
            const size_t single = line.find("X:");
            yAt = findFrom(line, "Y:", single);
            if (single == npos || yAt == npos)
                return false;
            x1 = floatBetween(line, single, 2, yAt);
        }
        const size_t zAt = line.find("Z:", yAt);
        const size_t aAt = findFrom(line, "A:", zAt);
        if (zAt == npos || aAt == npos)
            return false;
        // B is optional: without it b stays 0 and a takes the rest of the line.
        const size_t bAt = line.find("B:", aAt);
        y = floatBetween(line, yAt, 2, zAt);
        z = floatBetween(line, zAt, 2, aAt);
        a = floatBetween(line, aAt, 2, bAt);
        if (bAt != npos)
            b = floatBetween(line, bAt, 2, npos);
        return true;
    });
}

int Com::get_machine_status(int& endstop_x, int& endstop_y, int& endstop_z, std::string& status,
                            std::string& move_mode, std::string& current_file, int& s, int& l,
                            int& j, int& f, int& led, int timeout) {
    // Function-local statics, compiled once on first use; C++11 makes that first initialisation
    // thread-safe. Each axis pattern is searched in the whole line, so "Endstop: X-max:1 Y-max:0
    // Z-min:1" fills all three.
    static const boost::regex endstopRe[3] = {boost::regex("X-(max|min):\\s*(\\d+)"),
                                              boost::regex("Y-(max|min):\\s*(\\d+)"),
                                              boost::regex("Z-(max|min):\\s*(\\d+)")};
    static const boost::regex statusRe("S:(\\d+)\\s*L:(\\d+)\\s*J:(\\d+)\\s*F:(\\d+)");
    // -1 marks a value the reply did not give.
    endstop_x = endstop_y = endstop_z = -1;
    s = l = j = f = led = -1;
    status.clear();
    move_mode.clear();
    current_file.clear();
    int* const endstops[3] = {&endstop_x, &endstop_y, &endstop_z};

    std::string key;
    return data_lines_query("~M119\r\n", timeout, [&](const char* line, int) {
        const char* value = nullptr;
        if (!splitKeyValue(line, key, value))
            return COM_OK;
        boost::cmatch match;
        if (key == "Endstop") {
            for (int axis = 0; axis < 3; ++axis) {
                if (boost::regex_search(line, match, endstopRe[axis]))
                    *endstops[axis] = Atoi(match[2].first);
            }
        } else if (key == "MachineStatus") {
            status = trimRight(value);
        } else if (key == "MoveMode") {
            move_mode = trimRight(value);
        } else if (key == "Status") {
            // A status line without its numbers fails the query.
            if (!boost::regex_search(line, match, statusRe))
                return COM_UNKNOWN_ERROR;
            s = Atoi(match[1].first);
            l = Atoi(match[2].first);
            j = Atoi(match[3].first);
            f = Atoi(match[4].first);
        } else if (key == "CurrentFile") {
            // A later empty CurrentFile line does not wipe a name an earlier line gave.
            const std::string file = trimRight(value);
            if (!file.empty())
                current_file = file;
        } else if (key == "LED") {
            led = Atoi(value);
        }
        return COM_OK;
    });
}

int Com::get_temp(int& t0, int& t0_target, int& t1, int& t1_target, int& platform,
                  int& platform_target, int timeout) {
    t0 = t0_target = t1 = t1_target = platform = platform_target = 0;
    return single_line_query("~M105\r\n", timeout, [&](const std::string& line) {
        const size_t npos = std::string::npos;
        // For "T0:210/210 T1:0/0 B:60/60", T0: is at 0 and its slash at 6, T1: at 11, its slash at
        // 15, B: at 18 and its slash at 22. Without T1, t0's target runs up to "B:".
        const size_t t0At = line.find("T0:");
        const size_t t0Slash = findFrom(line, "/", t0At);
        if (t0At == npos || t0Slash == npos)
            return false;
        const size_t t1At = line.find("T1:", t0Slash);
        size_t t1Slash = npos;
        if (t1At != npos) {
            t1Slash = line.find('/', t1At);
            if (t1Slash == npos)
                return false;
        }
        // The search for "B:" starts after the last slash found, so B: must come after the
        // extruder values.
        const size_t bAt = line.find("B:", t1At != npos ? t1Slash : t0Slash);
        const size_t bSlash = findFrom(line, "/", bAt);
        if (bAt == npos || bSlash == npos)
            return false;
        t0 = intBetween(line, t0At, 3, t0Slash);
        t0_target = intBetween(line, t0Slash, 1, t1At != npos ? t1At : bAt);
        if (t1At != npos) {
            t1 = intBetween(line, t1At, 3, t1Slash);
            t1_target = intBetween(line, t1Slash, 1, bAt);
        }
        platform = intBetween(line, bAt, 2, bSlash);
        platform_target = intBetween(line, bSlash, 1, npos);
        return true;
    });
}

int Com::get_print_progress(int& bytes_done, int& bytes_total, int& layer, int& layer_total,
                            int timeout) {
    // "SD printing byte 100/2000" gives 100 and 2000; sizeof minus 1 skips the text without its
    // NUL. "Layer: 3/120" gives the layers, and either line without a slash fails the query.
    static const char progressText[] = "SD printing byte";
    bytes_done = bytes_total = layer = layer_total = 0;
    std::string key;
    return data_lines_query("~M27\r\n", timeout, [&](const char* line, int length) {
        const std::string text(line, static_cast<size_t>(length));
        const char* value = nullptr;
        const size_t progress = text.find(progressText);
        if (progress != std::string::npos) {
            const size_t begin = progress + sizeof progressText - 1;
            const size_t slash = text.find('/', begin);
            if (slash == std::string::npos)
                return COM_COMMAND_FAILURE;
            bytes_done = intBetween(text, begin, 0, slash);
            bytes_total = intBetween(text, slash, 1, std::string::npos);
        } else if (splitKeyValue(line, key, value) && key == "Layer") {
            const std::string rest = value;
            const size_t slash = rest.find('/');
            if (slash == std::string::npos)
                return COM_COMMAND_FAILURE;
            layer = Atoi(rest.substr(0, slash).c_str());
            layer_total = intBetween(rest, slash, 1, std::string::npos);
        }
        return COM_OK;
    });
}

int Com::get_machine_extrdist(float& x, float& y, int timeout) {
    x = y = 0.0f;
    return single_line_query("~M650\r\n", timeout, [&](const std::string& line) {
        const size_t xAt = line.find("X:");
        const size_t yAt = findFrom(line, "Y:", xAt);
        // A line ending right after "Y:" has no y value: for "X:1.5 Y:" yAt is 6 and 6 + 2 equals
        // the length, so the line is refused.
        if (xAt == std::string::npos || yAt == std::string::npos || yAt + 2 >= line.size())
            return false;
        x = floatBetween(line, xAt, 2, yAt);
        y = floatBetween(line, yAt, 2, std::string::npos);
        return true;
    });
}

int Com::get_projector_status(int& status, int timeout) {
    // For "Projector Status: 1" status becomes 1; it stays -1 when the query fails before its line
    // is parsed.
    static const boost::regex statusRe("Projector Status:\\s*(\\d+)");
    status = -1;
    return single_line_query("~M903\r\n", timeout, [&](const std::string& line) {
        boost::smatch match;
        if (!boost::regex_search(line, match, statusRe))
            return false;
        status = Atoi(match[1].str().c_str());
        return true;
    });
}

} // namespace com
