/*
 * Serves one link of the simulated printer on its own thread. run reads bytes and hands them to
 * process, which offers them in a fixed order to the stream upload, the packet upload and the
 * parameter packet readers, and treats what none of them claims as text lines. Text lines are
 * matched against kCommands, and the handlers change the shared PrinterState under the simulator's
 * mutex, then answer through acknowledge and reply, which apply the current faults. An upload is
 * opened by "~M28", whose framing comes from the earlier "~M601" of the same link; its data then
 * follows, and "~M29" stores it.
 */
#include "com/sim/SimSession.h"

#include "com/src/Atof.h"
#include "com/src/Crc.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace comsim {

namespace {

// Each upload packet is taken as exactly this many bytes, whatever its length field says; the part
// after the payload must be zero padding.
constexpr size_t kPacketSize = 16 + 4096;
// Text without a line end that grows past 64 KiB is thrown away by process.
constexpr size_t kMaxLine = 64 * 1024;
// Poll timeout of run. It limits how late a stop, a pause in upload data or an abandoned upload is
// noticed, and it is also the sleep used while the link is deaf.
constexpr int kPollMs = 20;
// A paced upload is read in pieces this small, with a pause after each.
constexpr size_t kPaceChunk = 1024;
// The kernel may hold this much of a paced upload, so that the client's sending
// follows the pace instead of filling a large buffer at once.
constexpr int kPacedReceiveBuffer = 16 * 1024;
// Pause between the two halves of a split reply line, so that the halves are likely to reach the
// client in separate reads.
constexpr int kSplitPauseMs = 20;
// The single line sent in place of a whole reply under the garbage and garble_code faults.
const char kNoise[] = "#%! line noise !%#";

// Numbers as the printer's firmware writes them: "." as decimal point, always.
std::string number(float value, int decimals) {
    // to_chars ignores the locale, so the decimal point is always "."; for example, 10.5f with 2
    // decimals gives "10.50".
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, end.ptr);
}

// A build size as the printer reports it: whole millimetres, and the
// fraction of a size that has one.
std::string sizeText(float value) {
    // Without a precision, fixed to_chars writes the shortest text that reads back as the same
    // float: 220.0f gives "220" and 150.5f gives "150.5".
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, end.ptr);
}

// The value of a word such as "X10.5" or "S210" among blank-separated arguments.
bool word(const std::string& args, char letter, float& value) {
    // Walks the words between single blanks and takes the first one that starts with the letter,
    // which is compared case-sensitively. Repeated blanks give empty words, and the end > at test
    // skips them. For example, with "T1 S210" and 'S', the word "T1" ends at 2, the scan moves on
    // to 3, and the value is read from "210".
    size_t at = 0;
    while (at < args.size()) {
        const size_t end = std::min(args.find(' ', at), args.size());
        if (end > at && args[at] == letter) {
            value = com::Atof(args.c_str() + at + 1);
            return true;
        }
        at = end + 1;
    }
    return false;
}

// The float is truncated toward zero, so "S210.7" gives 210; the fallback is used only when no
// word has the letter.
int intWord(const std::string& args, char letter, int fallback) {
    float value = 0;
    return word(args, letter, value) ? static_cast<int>(value) : fallback;
}

// Reads the four bytes at p with the most significant byte first, as the packet header stores its
// fields.
uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The caller must make sure that at + 4 <= s.size(); thumbnailOf does this by first requiring at
// least 58 bytes.
uint32_t littleEndian32(const std::string& s, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data() + at);
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Appends the value most significant byte first, as used by the lengths and counts of the binary
// replies.
void putBigEndian32(std::string& out, uint32_t value) {
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16);
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value);
}

// The picture of a stored file: its own, or the larger one in a "gx" header.
std::string thumbnailOf(const StoredFile& file) {
    if (!file.thumbnail.empty())
        return file.thumbnail;
    const std::string& d = file.data;
    if (d.size() < 58 || d.compare(0, 11, "xgcode 1.0\n") != 0)
        return std::string();
    const uint32_t first = littleEndian32(d, 16);
    const uint32_t second = littleEndian32(d, 20);
    const uint32_t gcode = littleEndian32(d, 24);
    if (second < gcode && gcode <= d.size())
        return d.substr(second, gcode - second);
    if (first < second && second <= d.size())
        return d.substr(first, second - first);
    return std::string();
}

// Counts ";LAYER:" only where it starts a line. Searching again from at + 1 moves past each match.
// "G1\n;LAYER:0\nM2 ;LAYER:1" counts 1.
int countLayers(const std::string& gcode) {
    int layers = 0;
    for (size_t at = gcode.find(";LAYER:"); at != std::string::npos;
         at = gcode.find(";LAYER:", at + 1)) {
        if (at == 0 || gcode[at - 1] == '\n')
            ++layers;
    }
    return layers;
}

} // namespace

// handle_line searches this table in order for an exact code match. Several codes share a handler,
// which then looks at the code to choose its action. A code that is not listed gets the "unknown
// command" error reply.
const SimSession::Command SimSession::kCommands[] = {
    {"G28", &SimSession::homing},
    {"G1", &SimSession::move},
    {"G90", &SimSession::coordinate_mode},
    {"G91", &SimSession::coordinate_mode},
    {"G92", &SimSession::set_position},
    {"M112", &SimSession::plain},
    {"M17", &SimSession::motors},
    {"M18", &SimSession::motors},
    {"M108", &SimSession::select_tool},
    {"M106", &SimSession::fan},
    {"M107", &SimSession::fan},
    {"M146", &SimSession::light},
    {"M104", &SimSession::tool_temp},
    {"M140", &SimSession::platform_temp},
    {"M116", &SimSession::servo},
    {"M117", &SimSession::servo},
    {"M24", &SimSession::print_control},
    {"M25", &SimSession::print_control},
    {"M26", &SimSession::print_control},
    {"M663", &SimSession::speed},
    {"M610", &SimSession::rename},
    {"M611", &SimSession::tool_count},
    {"M612", &SimSession::extruder_distance},
    {"M901", &SimSession::projector},
    {"M902", &SimSession::projector},
    {"M904", &SimSession::projector},
    {"M905", &SimSession::projector},
    {"M118", &SimSession::check_size},
    {"M115", &SimSession::info},
    {"M114", &SimSession::position},
    {"M119", &SimSession::status},
    {"M105", &SimSession::temperatures},
    {"M27", &SimSession::progress},
    {"M650", &SimSession::get_extruder_distance},
    {"M903", &SimSession::projector_status},
    {"M601", &SimSession::take_control},
    {"M602", &SimSession::release_control},
    {"M28", &SimSession::begin_file},
    {"M29", &SimSession::end_file},
    {"M23", &SimSession::select_file},
    {"M600", &SimSession::install_firmware},
    {"M661", &SimSession::list_files},
    {"M662", &SimSession::thumbnail},
};

// --- the link ---

SimSession::SimSession(PrinterSim& sim, int fd) : m_sim(sim), m_fd(fd) {
    // getsockopt with SO_TYPE succeeds only on a socket, so m_socket tells send_all whether to use
    // send or write, since a pty master is not a socket.
    int type = 0;
    socklen_t size = sizeof type;
    m_socket = getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) == 0;
    // The smaller receive buffer is set only when pacing is configured, and it applies to the link
    // for its whole life.
    if (m_socket && sim.m_options.upload_rate > 0)
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &kPacedReceiveBuffer, sizeof kPacedReceiveBuffer);
}

// Runs until the link dies or the simulator stops, then always calls end_link so that this link's
// control and stream upload are released.
void SimSession::run() {
    char chunk[8192];
    while (m_alive && !m_sim.m_stopping.load()) {
        // Once the stop_reading_at fault has hit, the link is never read again but stays open, so
        // the client's data backs up; the loop still ends when the simulator stops.
        if (m_deaf) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
            continue;
        }
        struct pollfd pfd = {m_fd, POLLIN, 0};
        const int n = ::poll(&pfd, 1, kPollMs);
        // An interrupted poll is simply retried; any other poll error ends the link.
        if (n < 0 && errno != EINTR)
            break;
        if (n > 0) {
            // A paced upload reads 1024 bytes and then sleeps for their share of the rate. At
            // 20000 bytes per second, a full piece sleeps 1024 * 1000000 / 20000 = 51200
            // microseconds.
            const size_t want = upload_paced() ? kPaceChunk : sizeof chunk;
            // read, not recv: the link may be a pty's master as well as a socket.
            const ssize_t got = ::read(m_fd, chunk, want);
            // Zero means the client closed its end and a negative value means a read error; both
            // end the link.
            if (got <= 0)
                break;
            if (want == kPaceChunk)
                std::this_thread::sleep_for(std::chrono::microseconds(
                    static_cast<long long>(got) * 1000000 / m_sim.m_options.upload_rate));
            m_in.append(chunk, static_cast<size_t>(got));
            // The pause is also seen on arrival, should this thread not have
            // woken up during it.
            const Clock::time_point now = Clock::now();
            // A silence of at least close_gap_ms before these bytes sets m_gap, so that a "~M29"
            // at their start is read as the client closing the file rather than as upload data.
            if (now - m_lastData >= std::chrono::milliseconds(m_sim.m_options.close_gap_ms))
                m_gap = true;
            m_lastData = now;
            process();
            continue;
        }
        // Quiet link: notice pauses and abandoned uploads of this link.
        const auto quiet =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_lastData)
                .count();
        // Only an unfinished stream upload owned by this link is watched here. After data_idle_ms
        // without data (10000 ms by default) it is discarded, so a later "~M29" stores nothing.
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        PrinterSim::Upload& up = m_sim.m_upload;
        if (up.open && up.owner == this && !up.packets &&
            static_cast<long long>(up.data.size()) < up.size) {
            if (quiet >= m_sim.m_options.close_gap_ms)
                m_gap = true;
            if (quiet >= m_sim.m_options.data_idle_ms)
                up = PrinterSim::Upload();
        }
    }
    end_link();
}

// Checks the same conditions for both framings: an open upload owned by this link that still
// misses data. While it holds, run reads in small paced pieces.
bool SimSession::upload_paced() const {
    if (m_sim.m_options.upload_rate <= 0)
        return false;
    std::lock_guard<std::mutex> lock(m_sim.m_mutex);
    const PrinterSim::Upload& up = m_sim.m_upload;
    return up.open && up.owner == this && static_cast<long long>(up.data.size()) < up.size;
}

// A poll with zero timeout reports whether the peer closed its writing side, hung up or failed.
// take_control calls it on another link's session while holding the simulator's mutex.
bool SimSession::client_gone() const {
    struct pollfd pfd = {m_fd, POLLRDHUP, 0};
    return ::poll(&pfd, 1, 0) > 0 && (pfd.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

// A packet upload stays open, because take_upload_packet gives ownership to whichever link
// delivers the next good packet.
void SimSession::end_link() {
    std::lock_guard<std::mutex> lock(m_sim.m_mutex);
    if (m_sim.m_controller == this)
        m_sim.m_controller = nullptr;
    // A stream upload cannot go on over another link; packet uploads may.
    if (m_sim.m_upload.owner == this && !m_sim.m_upload.packets)
        m_sim.m_upload = PrinterSim::Upload();
}

// Stream upload data is offered first, then upload packets, then parameter packets, and only then
// text lines. NeedMore stops processing until more bytes arrive.
void SimSession::process() {
    while (m_alive && !m_in.empty()) {
        // Clearing the code keeps garble_code from applying to the acknowledgements of binary
        // packets.
        m_code.clear(); // only a text request names the code of its reply
        Take take = take_upload_data();
        if (take == Take::NotMine)
            take = take_upload_packet();
        if (take == Take::NotMine)
            take = take_parameter_packet();
        if (take == Take::NeedMore)
            return;
        if (take == Take::Taken)
            continue;
        const size_t lf = m_in.find('\n');
        if (lf == std::string::npos) {
            // A printer's line buffer is small; endless text without a line end is dropped.
            if (m_in.size() > kMaxLine)
                m_in.clear();
            return;
        }
        // The raw line keeps its line end for the request log. The trailing CR is stripped
        // afterwards, so both "\r\n" and "\n" endings are accepted.
        const std::string raw = m_in.substr(0, lf + 1);
        m_in.erase(0, lf + 1);
        log_request(raw);
        std::string line = raw.substr(0, lf);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        handle_line(line);
    }
}

// Upload data of the stream framing: the announced number of bytes after "ok".
SimSession::Take SimSession::take_upload_data() {
    std::lock_guard<std::mutex> lock(m_sim.m_mutex);
    PrinterSim::Upload& up = m_sim.m_upload;
    if (!up.open || up.packets || up.owner != this)
        return Take::NotMine;
    // missing is the number of bytes still owed. It turns negative after an abandoned upload is
    // marked with size -1, and from then on the stream reader claims nothing.
    const long long missing = up.size - static_cast<long long>(up.data.size());
    if (missing <= 0)
        return Take::NotMine;
    // After a gap, bytes that could still become "~M29" are held back. "~M" alone returns
    // NeedMore, while "~M29" itself marks the upload as broken and leaves the line to the text
    // path, where end_file stores nothing.
    if (m_gap) {
        static const std::string closing = "~M29";
        const size_t n = std::min(m_in.size(), closing.size());
        if (m_in.compare(0, n, closing, 0, n) == 0) {
            if (n < closing.size())
                return Take::NeedMore;
            // The client gave up and closes the file: what came is not a whole file.
            up.data.clear();
            up.size = -1;
            m_gap = false;
            return Take::NotMine;
        }
    }
    // As soon as data flows, the gap is forgotten, so a "~M29" inside the data that follows is
    // taken as data.
    m_gap = false;
    // The take is capped at what is still owed; any text requests after the data stay in m_in.
    size_t take =
        static_cast<size_t>(std::min<long long>(missing, static_cast<long long>(m_in.size())));
    Faults& faults = m_sim.m_faults;
    bool drop = false;
    // Example: with drop_upload_at=1000, 900 bytes stored and 500 available, room is 100, so only
    // 100 bytes are taken before the link is shut down. A limit already passed gives a room of 0.
    if (faults.drop_upload_at >= 0) {
        const long long room = faults.drop_upload_at - static_cast<long long>(up.data.size());
        if (room <= static_cast<long long>(take)) {
            take = static_cast<size_t>(std::max<long long>(room, 0));
            drop = true;
        }
    }
    // This fault sets the link deaf after the bytes up to the limit. If both limits are reached in
    // the same call, the deaf return below comes first and the drop fault stays armed.
    if (faults.stop_reading_at >= 0) {
        const long long room = faults.stop_reading_at - static_cast<long long>(up.data.size());
        if (room <= static_cast<long long>(take)) {
            take = static_cast<size_t>(std::max<long long>(room, 0));
            m_deaf = true;
        }
    }
    up.data.append(m_in, 0, take);
    m_in.erase(0, take);
    if (m_deaf)
        return Take::NeedMore;
    // The drop happens only once. shutdown makes the client see the link end, and m_alive ends
    // run, whose end_link then discards the upload.
    if (drop) {
        faults.drop_upload_at = -1;
        m_alive = false;
        ::shutdown(m_fd, SHUT_RDWR);
    }
    return Take::Taken;
}

// Upload data of the packet framing: 16-byte header and 4096 bytes, acknowledged
// with "N<index> ok" or "N<index> error".
SimSession::Take SimSession::take_upload_packet() {
    std::string answer;
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        PrinterSim::Upload& up = m_sim.m_upload;
        // A '~' byte lets text requests such as "~M29" through while a packet upload is open.
        // There is no owner check here, so any link may continue a packet upload.
        if (!up.open || !up.packets || m_in[0] == '~')
            return Take::NotMine;
        if (static_cast<long long>(up.data.size()) >= up.size)
            return Take::NotMine;
        // Header fields, read with the most significant byte first: magic at 0, index at 4,
        // payload length at 8 and CRC-32 at 12.
        if (m_in.size() < kPacketSize)
            return Take::NeedMore;
        const auto* header = reinterpret_cast<const unsigned char*>(m_in.data());
        const uint32_t index = bigEndian32(header + 4);
        const uint32_t length = bigEndian32(header + 8);
        const uint32_t crc = bigEndian32(header + 12);
        Faults& faults = m_sim.m_faults;
        // Linger on with a zero timeout makes a later close of this socket send a reset instead of
        // a normal end.
        if (faults.reset_at_packet >= 0 && index == static_cast<uint32_t>(faults.reset_at_packet)) {
            // The printer drops the link hard, as after a crash: the client sees a reset.
            faults.reset_at_packet = -1;
            struct linger hard = {1, 0};
            setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
            m_in.clear();
            m_alive = false;
            m_reset = true;
            return Take::Taken;
        }
        // The checks run in order and the first failure is named. The index must be the next one
        // expected, so a refused packet has to be sent again with the same index.
        const char* refusal = nullptr;
        // Padding example: with length 100, bytes 116 to 4111 must all be zero; bytes beyond this
        // packet are not examined.
        if (bigEndian32(header) != 0x5A5AA5A5u)
            refusal = "bad magic";
        else if (index != up.next_index)
            refusal = "unexpected index";
        else if (length < 1 || length > 4096)
            refusal = "bad length";
        else if (com::crc32(m_in.data() + 16, length) != crc)
            refusal = "bad CRC-32";
        else if (m_in.find_first_not_of('\0', 16 + length) < kPacketSize)
            refusal = "padding not zero";
        // Only real refusals are recorded here, not the errors injected by packet_errors.
        if (refusal)
            m_sim.m_refusals.push_back("packet " + std::to_string(index) + ": " + refusal);
        bool good = refusal == nullptr;
        // An injected error stores nothing and does not advance next_index, so the client must
        // resend the same packet.
        if (good && faults.packet_errors > 0) {
            --faults.packet_errors;
            good = false;
        }
        if (good) {
            up.data.append(m_in, 16, length);
            ++up.next_index;
            up.owner = this;
        }
        // The packet is removed from the input whether it was accepted or refused.
        m_in.erase(0, kPacketSize);
        // After the given number of answered packets, the rest are still read, checked and stored,
        // but no longer answered.
        if (faults.silent_after_packets >= 0) {
            if (faults.silent_after_packets == 0)
                return Take::Taken;
            --faults.silent_after_packets;
        }
        uint32_t acked = index;
        // The acknowledged index is one less than the real one; for packet 0 it wraps to
        // 4294967295 as an unsigned 32-bit value.
        if (faults.wrong_ack_index > 0) {
            --faults.wrong_ack_index;
            acked = index - 1;
        }
        answer = "N" + std::to_string(acked) + (good ? " ok" : " error");
    }
    // The answer is sent after the lock scope ends, so pauses and blocking sends in reply do not
    // hold the simulator's mutex.
    reply({answer});
    return Take::Taken;
}

// A parameter packet: 0xD5, length, command, address, data and CRC-8.
SimSession::Take SimSession::take_parameter_packet() {
    // Layout: 0xD5, then a length byte counting the command, address and data bytes, then those
    // bytes, then a CRC-8 over them. A whole packet is 3 + length bytes, so a lone command 1 takes
    // 4 bytes.
    if (static_cast<unsigned char>(m_in[0]) != 0xD5)
        return Take::NotMine;
    if (m_in.size() < 2)
        return Take::NeedMore;
    const size_t covered = static_cast<unsigned char>(m_in[1]);
    if (m_in.size() < 3 + covered)
        return Take::NeedMore;
    const std::string packet = m_in.substr(0, 3 + covered);
    m_in.erase(0, 3 + covered);
    log_request(packet);
    const auto* body = reinterpret_cast<const unsigned char*>(packet.data() + 2);
    // The status starts as 0x15, the ASCII NAK code, and becomes 0x06, the ASCII ACK code, only on
    // success.
    unsigned char status = 0x15;
    if (com::crc8_maxim(body, covered) == static_cast<unsigned char>(packet.back()) &&
        covered >= 1) {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        // Command 1 is only acknowledged.
        if (body[0] == 1) {
            status = 0x06;
        } else if (body[0] == 13 && covered >= 3) {
            const size_t address = body[1] | (body[2] << 8);
            const size_t count = covered - 3;
            std::vector<unsigned char>& memory = m_sim.m_state.eeprom;
            // Each injected failure uses up one write attempt and leaves memory unchanged, so the
            // status stays NAK.
            if (m_sim.m_faults.eeprom_failures > 0) {
                --m_sim.m_faults.eeprom_failures;
            } else if (address + count <= memory.size()) {
                std::copy(body + 3, body + 3 + count, memory.begin() + static_cast<long>(address));
                status = 0x06;
            }
        }
    }
    // The answer is itself a parameter packet carrying one status byte.
    const unsigned char answer[4] = {0xD5, 0x01, status, com::crc8_maxim(&status, 1)};
    reply({}, std::string(reinterpret_cast<const char*>(answer), sizeof answer));
    return Take::Taken;
}

// Text requests and parameter packets are logged here, but upload data is not. The flush keeps the
// file current while the simulator runs.
void SimSession::log_request(const std::string& raw) {
    std::lock_guard<std::mutex> lock(m_sim.m_mutex);
    m_sim.m_requests.push_back(raw);
    if (m_sim.m_requestLog) {
        fwrite(raw.data(), 1, raw.size(), m_sim.m_requestLog);
        fflush(m_sim.m_requestLog);
    }
}

void SimSession::handle_line(const std::string& line) {
    // A line that does not start with '~' has already been logged, but it gets no reply.
    if (line.empty() || line[0] != '~')
        return;
    // "~M104 T1 S210" gives the code "M104" and the args "T1 S210"; everything after the first
    // blank, blanks included, is the args.
    const size_t blank = line.find(' ');
    const std::string code =
        line.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
    const std::string args = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        // Temperatures and the print are moved on to the present before any handler reads or
        // changes them.
        m_sim.advance();
    }
    // m_code lets reply garble only the replies to the configured code.
    m_code = code;
    for (const Command& command : kCommands) {
        if (code == command.code) {
            (this->*command.handler)(code, args);
            return;
        }
    }
    reply({"Error: unknown command " + code, "ok"});
}

// --- replies ---

bool SimSession::send_all(const char* data, size_t length) {
    // Partial writes are continued until everything is sent. MSG_NOSIGNAL keeps a closed socket
    // from raising SIGPIPE. A failure or a zero-byte write marks the link dead.
    while (length > 0) {
        const ssize_t n =
            m_socket ? ::send(m_fd, data, length, MSG_NOSIGNAL) : ::write(m_fd, data, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_alive = false;
            return false;
        }
        data += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}

void SimSession::reply(const Lines& lines, const std::string& binary) {
    // The faults are copied once, so that a whole reply follows one setting. Under silent, nothing
    // is sent, but the handler's change to the state has already happened.
    const Faults faults = m_sim.faults();
    if (faults.silent)
        return;
    std::vector<std::string> pieces;
    // The noise line replaces all lines and any binary part of the reply.
    if (faults.garbage || (!faults.garble_code.empty() && faults.garble_code == m_code)) {
        pieces.push_back(std::string(kNoise) + "\r\n");
    } else {
        for (const std::string& line : lines)
            pieces.push_back(line + "\r\n");
        if (!binary.empty())
            pieces.push_back(binary);
    }
    const auto pause = [](int ms) {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    };
    // Merged replies pay the delay once and go out in a single send.
    if (faults.merge_lines) {
        std::string all;
        for (const std::string& piece : pieces)
            all += piece;
        pause(faults.reply_delay_ms);
        send_all(all.data(), all.size());
        return;
    }
    for (const std::string& piece : pieces) {
        pause(faults.reply_delay_ms);
        // Example: "ok\r\n" goes out as "ok", then a 20 ms pause, then "\r\n". A binary part is
        // one piece and is split the same way.
        if (faults.split_lines && piece.size() > 1) {
            const size_t half = piece.size() / 2;
            if (!send_all(piece.data(), half))
                return;
            pause(kSplitPauseMs);
            if (!send_all(piece.data() + half, piece.size() - half))
                return;
        } else if (!send_all(piece.data(), piece.size())) {
            return;
        }
    }
}

// The binary part follows the "ok" line, so for "~M661" the client reads the text lines before the
// list.
void SimSession::acknowledge(const std::string& code, const Lines& data,
                             const std::string& binary) {
    Lines lines;
    lines.reserve(data.size() + 2);
    lines.push_back("CMD " + code + " Received.");
    lines.insert(lines.end(), data.begin(), data.end());
    lines.push_back("ok");
    reply(lines, binary);
}

// --- commands with a fixed reply ---

void SimSession::homing(const std::string& code, const std::string& args) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        PrinterState& s = m_sim.m_state;
        // Without X, Y or Z, all axes are homed, and X zeroes both carriages. Any of these letters
        // anywhere in the args counts, so "~G28 Z" zeroes only z.
        const bool all = args.find_first_of("XYZ") == std::string::npos;
        if (all || args.find('X') != std::string::npos)
            s.x1 = s.x2 = 0;
        if (all || args.find('Y') != std::string::npos)
            s.y = 0;
        if (all || args.find('Z') != std::string::npos)
            s.z = 0;
    }
    acknowledge(code, {});
}

void SimSession::move(const std::string& code, const std::string& args) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        PrinterState& s = m_sim.m_state;
        // X moves the carriage of the current tool and E moves a; B is never moved. In relative
        // mode, with x1=10, "X5" gives 15; in absolute mode it gives 5.
        float* const axes[] = {s.current_tool == 1 ? &s.x2 : &s.x1, &s.y, &s.z, &s.a};
        const char letters[] = {'X', 'Y', 'Z', 'E'};
        for (int i = 0; i < 4; ++i) {
            float value = 0;
            if (word(args, letters[i], value))
                *axes[i] = s.absolute ? value : *axes[i] + value;
        }
    }
    acknowledge(code, {});
}

void SimSession::coordinate_mode(const std::string& code, const std::string&) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        m_sim.m_state.absolute = code == "G90";
    }
    acknowledge(code, {});
}

void SimSession::set_position(const std::string& code, const std::string& args) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        PrinterState& s = m_sim.m_state;
        float* const axes[] = {s.current_tool == 1 ? &s.x2 : &s.x1, &s.y, &s.z, &s.a};
        const char letters[] = {'X', 'Y', 'Z', 'E'};
        // word writes straight into the axis, and only for letters that are present.
        for (int i = 0; i < 4; ++i)
            word(args, letters[i], *axes[i]);
    }
    acknowledge(code, {});
}

void SimSession::plain(const std::string& code, const std::string&) {
    acknowledge(code, {});
}

void SimSession::motors(const std::string& code, const std::string&) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        m_sim.m_state.motors_on = code == "M17";
    }
    acknowledge(code, {});
}

void SimSession::select_tool(const std::string& code, const std::string& args) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        // Any T other than 1, including a missing one, selects tool 0.
        m_sim.m_state.current_tool = intWord(args, 'T', 0) == 1 ? 1 : 0;
    }
    acknowledge(code, {});
}

void SimSession::fan(const std::string& code, const std::string& args) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        // Without T, both fans switch; with T0 or T1, only that fan does, and any other T changes
        // nothing.
        const int tool = intWord(args, 'T', -1);
        const bool on = code == "M106";
        for (int i = 0; i < 2; ++i) {
            if (tool < 0 || tool == i)
                m_sim.m_state.fan[i] = on;
        }
    }
    acknowledge(code, {});
}

void SimSession::light(const std::string& code, const std::string& args) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        PrinterState& s = m_sim.m_state;
        // The letters are lower case. Each channel is cut to 8 bits and a missing one counts as 0:
        // "r255 g0 b16" gives 0xFF0010. The LED is off only when all three channels are 0.
        const unsigned int r = static_cast<unsigned int>(intWord(args, 'r', 0)) & 0xFF;
        const unsigned int g = static_cast<unsigned int>(intWord(args, 'g', 0)) & 0xFF;
        const unsigned int b = static_cast<unsigned int>(intWord(args, 'b', 0)) & 0xFF;
        s.led_rgb = (r << 16) | (g << 8) | b;
        s.led = s.led_rgb != 0 ? 1 : 0;
    }
    acknowledge(code, {});
}

void SimSession::tool_temp(const std::string& code, const std::string& args) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        const int tool = intWord(args, 'T', 0) == 1 ? 1 : 0;
        // A missing S sets the target to 0.
        m_sim.m_state.target[tool] = intWord(args, 'S', 0);
    }
    acknowledge(code, {});
}

void SimSession::platform_temp(const std::string& code, const std::string& args) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        m_sim.m_state.target[2] = intWord(args, 'S', 0);
    }
    acknowledge(code, {});
}

void SimSession::servo(const std::string& code, const std::string&) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        m_sim.m_state.servo = code == "M116";
    }
    acknowledge(code, {});
}

void SimSession::print_control(const std::string& code, const std::string&) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        PrinterState& s = m_sim.m_state;
        // Pausing works only from Printing or Heating, and resuming only from Paused, always to
        // Printing. Stopping works from any state and clears the print. In every case the command
        // is acknowledged, even when nothing changed.
        if (code == "M25" && (s.machine == Machine::Printing || s.machine == Machine::Heating)) {
            s.machine = Machine::Paused;
        } else if (code == "M24" && s.machine == Machine::Paused) {
            s.machine = Machine::Printing;
        } else if (code == "M26") {
            s.machine = Machine::Ready;
            s.current_file.clear();
            s.print_done = s.print_total = 0;
            s.layer = s.layer_count = 0;
        }
    }
    acknowledge(code, {});
}

void SimSession::speed(const std::string& code, const std::string& args) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        // A missing S restores 100 percent.
        m_sim.m_state.speed_percent = static_cast<unsigned int>(intWord(args, 'S', 100));
    }
    acknowledge(code, {});
}

void SimSession::rename(const std::string& code, const std::string& args) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        // The whole args become the name, blanks included, and an empty name is accepted.
        m_sim.m_state.name = args;
    }
    acknowledge(code, {});
}

void SimSession::tool_count(const std::string& code, const std::string& args) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        // tool_count decides whether "~M114" and "~M105" report a second carriage and a second
        // tool.
        m_sim.m_state.tool_count = intWord(args, 'S', 1);
    }
    acknowledge(code, {});
}

void SimSession::extruder_distance(const std::string& code, const std::string& args) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        word(args, 'X', m_sim.m_state.extruder_dist_x);
        word(args, 'Y', m_sim.m_state.extruder_dist_y);
    }
    acknowledge(code, {});
}

void SimSession::projector(const std::string& code, const std::string& args) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        PrinterState& s = m_sim.m_state;
        // M901 turns the projector on and M902 off; M904 and M905 set the picture number from the
        // args.
        if (code == "M901" || code == "M902")
            s.projector_status = code == "M901" ? 1 : 0;
        else
            s.projector_picture = com::Atoi(args.c_str());
    }
    acknowledge(code, {});
}

void SimSession::check_size(const std::string&, const std::string&) {
    // Unlike the other commands, this answer is only "ok", without a "CMD ... Received." line.
    reply({"ok"});
}

// --- queries ---

void SimSession::info(const std::string& code, const std::string&) {
    Lines data;
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        const PrinterState& s = m_sim.m_state;
        data = {"Machine Type: " + s.type,
                "Machine Name: " + s.name,
                "Firmware: " + s.firmware,
                "SN: " + s.serial,
                "X: " + sizeText(s.size_x) + " Y: " + sizeText(s.size_y) +
                    " Z: " + sizeText(s.size_z),
                "Tool Count: " + std::to_string(s.tool_count),
                "Mac Address: " + s.mac};
    }
    acknowledge(code, data);
}

void SimSession::position(const std::string& code, const std::string&) {
    std::string line;
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        const PrinterState& s = m_sim.m_state;
        // With more than one tool, both carriages are reported as X1 and X2; otherwise only x1 is
        // reported, as X.
        line = s.tool_count > 1 ? "X1:" + number(s.x1, 2) + " X2:" + number(s.x2, 2)
                                : "X:" + number(s.x1, 2);
        line += " Y:" + number(s.y, 2) + " Z:" + number(s.z, 2) + " A:" + number(s.a, 2) +
                " B:" + number(s.b, 2);
    }
    acknowledge(code, {line});
}

void SimSession::status(const std::string& code, const std::string&) {
    Lines data;
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        const PrinterState& s = m_sim.m_state;
        const MachineTexts texts = machine_texts(s.machine);
        data = {"Endstop: X-max:" + std::to_string(s.endstop_x) + " Y-max:" +
                    std::to_string(s.endstop_y) + " Z-min:" + std::to_string(s.endstop_z),
                std::string("MachineStatus: ") + texts.status,
                std::string("MoveMode: ") + texts.move_mode,
                "Status: S:" + std::to_string(s.filament ? 1 : 0) + " L:0 J:0 F:0",
                "LED: " + std::to_string(s.led),
                "CurrentFile: " + s.current_file};
    }
    acknowledge(code, data);
}

void SimSession::temperatures(const std::string& code, const std::string&) {
    std::string line;
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        const PrinterState& s = m_sim.m_state;
        // Each pair is the current temperature and its target. With a single tool, the defaults
        // give "T0:25/0 B:24/0".
        const auto pair = [&](const char* key, int i) {
            return std::string(key) + std::to_string(s.temp[i]) + "/" + std::to_string(s.target[i]);
        };
        line = pair("T0:", 0);
        if (s.tool_count > 1)
            line += " " + pair("T1:", 1);
        line += " " + pair("B:", 2);
    }
    acknowledge(code, {line});
}

void SimSession::progress(const std::string& code, const std::string&) {
    Lines data;
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        const PrinterState& s = m_sim.m_state;
        data = {"SD printing byte " + std::to_string(s.print_done) + "/" +
                    std::to_string(s.print_total),
                "Layer: " + std::to_string(s.layer) + "/" + std::to_string(s.layer_count)};
    }
    acknowledge(code, data);
}

void SimSession::get_extruder_distance(const std::string& code, const std::string&) {
    std::string line;
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        const PrinterState& s = m_sim.m_state;
        line = "X: " + number(s.extruder_dist_x, 2) + " Y: " + number(s.extruder_dist_y, 2);
    }
    acknowledge(code, {line});
}

void SimSession::projector_status(const std::string& code, const std::string&) {
    int value = 0;
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        value = m_sim.m_state.projector_status;
    }
    acknowledge(code, {"Projector Status: " + std::to_string(value)});
}

// --- control ---

void SimSession::take_control(const std::string& code, const std::string& args) {
    std::string answer;
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        // A printer notices a client that hung up before it gives control to another.
        const auto* holder = static_cast<const SimSession*>(m_sim.m_controller);
        // The stale holder is checked only when another link asks for control.
        if (holder && holder != this && holder->client_gone())
            m_sim.m_controller = nullptr;
        const bool free = m_sim.m_controller == nullptr || m_sim.m_controller == this;
        // The occupied fault refuses even the link that already holds control. Other commands are
        // served whether or not a link holds control.
        if (m_sim.m_faults.occupied || !free) {
            answer = "Control failed.";
        } else {
            m_sim.m_controller = this;
            // Example: args "S1" with version "2.0" gives "Control Success V2.0" and stream
            // uploads. With version "1.5", "S1" gives packet uploads and "Control Success.".
            // Without "S1", the uploads are always stream uploads.
            const bool network = args == "S1";
            const std::string& version = m_sim.m_state.version;
            const bool versioned = network && com::Atof(version.c_str()) >= 2.0f;
            m_packets = network && !versioned;
            answer = versioned ? "Control Success V" + version : std::string("Control Success.");
        }
    }
    acknowledge(code, {answer});
}

void SimSession::release_control(const std::string& code, const std::string&) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        if (m_sim.m_controller == this)
            m_sim.m_controller = nullptr;
    }
    // The release is confirmed even when this link did not hold control.
    acknowledge(code, {"Control Release."});
}

// --- files ---

void SimSession::begin_file(const std::string& code, const std::string& args) {
    std::string answer;
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        // The args are "<size> <name>", so "1024 cube.gx" gives 1024 and "cube.gx". "12a x" stops
        // parsing before the blank and is refused; the name may contain blanks, and a size of 0 is
        // accepted.
        const size_t blank = args.find(' ');
        long long size = -1;
        if (blank != std::string::npos && blank > 0) {
            const auto parsed = std::from_chars(args.data(), args.data() + blank, size);
            if (parsed.ptr != args.data() + blank)
                size = -1;
        }
        const std::string name =
            blank == std::string::npos ? std::string() : args.substr(blank + 1);
        if (size < 0 || name.empty()) {
            answer = "open failed";
        } else if (size > m_sim.m_state.free_bytes) {
            answer = "out of space";
        } else {
            // A new upload replaces any open one, even one belonging to another link.
            PrinterSim::Upload& up = m_sim.m_upload;
            up = PrinterSim::Upload();
            up.open = true;
            up.packets = m_packets;
            up.name = name;
            up.size = size;
            up.owner = this;
            answer = "Writing to file: " + name;
            m_gap = false;
        }
    }
    acknowledge(code, {answer});
}

void SimSession::end_file(const std::string& code, const std::string&) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        PrinterSim::Upload& up = m_sim.m_upload;
        // Only a complete upload is stored. An incomplete, abandoned or "~M29"-broken one is
        // dropped, yet the answer is the same.
        if (up.open && static_cast<long long>(up.data.size()) == up.size) {
            PrinterState& s = m_sim.m_state;
            const auto old = s.files.find(up.name);
            // The replaced file's bytes are returned to free space: with 1000 free, an old file of
            // 200 and a new one of 500, 700 remain free.
            if (old != s.files.end())
                s.free_bytes += static_cast<long long>(old->second.data.size());
            s.free_bytes -= up.size;
            // The log says what was stored, so that a job can be checked
            // against its source without the printer's storage.
            if (m_sim.m_requestLog) {
                fprintf(m_sim.m_requestLog, "# stored %s: %lld bytes, CRC-32 %08x\n",
                        up.name.c_str(), up.size,
                        static_cast<unsigned>(com::crc32(up.data.data(), up.data.size())));
                fflush(m_sim.m_requestLog);
            }
            // The empty thumbnail makes "~M662" take its picture from the file's header.
            s.files[up.name] = StoredFile{std::move(up.data), std::string()};
        }
        up = PrinterSim::Upload();
    }
    acknowledge(code, {"Done saving file."});
}

void SimSession::select_file(const std::string& code, const std::string& args) {
    Lines data;
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        PrinterState& s = m_sim.m_state;
        // The file name must match exactly. An empty file is marked Completed at once, since there
        // is nothing to print.
        const auto file = s.files.find(args);
        if (file == s.files.end()) {
            data = {"open failed, File: " + args};
        } else {
            s.current_file = args;
            s.print_total = static_cast<long long>(file->second.data.size());
            s.print_done = 0;
            s.layer = 0;
            s.layer_count = countLayers(file->second.data);
            s.machine = s.print_total > 0 ? Machine::Printing : Machine::Completed;
            data = {"File opened: " + args + " Size: " + std::to_string(s.print_total),
                    "File selected"};
        }
    }
    acknowledge(code, data);
}

void SimSession::install_firmware(const std::string& code, const std::string&) {
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        PrinterState& s = m_sim.m_state;
        // The name recorded is the last one in name order, not the most recent upload; "succeed"
        // is answered even when no file is stored.
        if (!s.files.empty())
            s.installed.push_back(s.files.rbegin()->first);
    }
    acknowledge(code, {"succeed"});
}

void SimSession::list_files(const std::string& code, const std::string&) {
    std::string binary;
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        const auto& files = m_sim.m_state.files;
        // Format: a marker, the file count, then for each file a marker, the name length and the
        // name. Counts and lengths are written most significant byte first, and names come in
        // sorted order.
        binary += "\x44\xAA\xAA\x44";
        putBigEndian32(binary, static_cast<uint32_t>(files.size()));
        for (const auto& file : files) {
            binary += "\x3A\x3A\xA3\xA3";
            putBigEndian32(binary, static_cast<uint32_t>(file.first.size()));
            binary += file.first;
        }
    }
    acknowledge(code, {}, binary);
}

void SimSession::thumbnail(const std::string& code, const std::string& args) {
    std::string binary = "\x2A\x2A\xA2\xA2";
    {
        std::lock_guard<std::mutex> lock(m_sim.m_mutex);
        const auto& files = m_sim.m_state.files;
        const auto file = files.find(args);
        // An unknown file, or one without a picture, gets a length of 0 and no picture bytes.
        const std::string image = file == files.end() ? std::string() : thumbnailOf(file->second);
        putBigEndian32(binary, static_cast<uint32_t>(image.size()));
        binary += image;
    }
    acknowledge(code, {}, binary);
}

} // namespace comsim
