#pragma once

#include "com/src/CancelToken.h"
#include "com/src/ComErrno.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace com {

class FileHandle;

// Progress of an upload: percent, kibibytes per second since the last report and
// the caller's pointer. Called on the thread that runs the upload.
using progress_callback = void (*)(int percent, float kbps, void* user);

// Waits of the protocol. The defaults are what printers expect; tests and tools
// shorten them.
struct ComTiming {
    int drain_ms = 1000;      // input thrown away after a reply of the wrong form
    int close_delay_ms = 500; // pause between an upload's last data and its "~M29"
    int progress_ms = 500;    // least time between two upload progress reports
    int packet_ms = 1000;     // wait for each byte of a parameter packet reply
    // Uploads to network printers: room to send more data (either framing), or
    // a checked packet's acknowledgement.
    int upload_wait_ms = 5000;
    // Checked-packet uploads of network printers:
    int stall_pause_ms = 30000; // rest after a stalled link, before reconnecting
    int resend_pause_ms = 1500; // rest before a packet the link refused goes again
    int reconnect_ms = 30000;   // time-out of the reconnect in an upload
};

// One link to one printer. Owns what every transport shares: the receive buffer
// and line reader, the cancel request of uploads, the log file, the printer's
// identity as last read and its protocol version. The printer commands, uploads
// and parameter packets are built here on the transports' link operations.
//
// An object is used by one thread, its connection thread; only abort_start_print,
// set_cancel_token, interrupt and get_proto_version may be called from another.
//
// Time-outs are in milliseconds and bound each wait for the printer (a reply
// line, a block of data, room to send). A time-out of 0 or less waits without
// limit: until the printer answers, the link fails or interrupt() is called.
class Com {
public:
    // Deletes logs older than a day from the folder; with the log flag opens a new
    // log there. Throws std::runtime_error "open log file failure".
    Com(const std::string& log_folder, bool log_flag);
    virtual ~Com();
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;

    // For tests: called with each text request just before it is written, on the
    // thread that writes it, so a test can tell which thread talks to printers.
    // Null removes the observer. Safe from any thread.
    using request_observer = void (*)(const char* request, void* user);
    static void set_request_observer(request_observer observer, void* user);

    // For tests: called on the thread that does it before every operation that
    // can wait for a printer, whatever the transport (socket, serial device or
    // USB): opening a link, each wait for or transfer of its bytes. A test so
    // tells that no printer I/O runs on a thread that must never wait, such as
    // a window's. Null, the default, removes the observer; while none is set a
    // link pays one atomic load per operation. Safe from any thread; once the
    // call that removes it returns, the observer is no longer running anywhere.
    enum class LinkIo { open, read, write };
    using io_observer = void (*)(LinkIo io, void* user);
    static void set_io_observer(io_observer observer, void* user);

    // --- link operations of the transports; each returns a com_errno ---
    virtual int connect(int timeout, bool handshake, bool reconnect_check) = 0;
    virtual int disconnect() = 0;
    // 0 while the link is open, 1 when it is closed.
    virtual int get_com_stat() = 0;
    virtual int com_write(const char* data, int length, int& bytes_written, int timeout) = 0;
    // One reply line without its line end, NUL-terminated. A line that does not fit
    // `size` fails with 12 and stays buffered.
    virtual int com_readline(char* buffer, int size, int& length, int timeout);
    virtual int com_send_file(const std::string& local_path, const std::string& printer_name,
                              progress_callback callback, void* user, int percent_range,
                              const std::string& m29_argument, int timeout) = 0;
    virtual int get_file_list(std::vector<std::string>& names, int timeout) = 0;
    virtual int get_file_info(const std::string& name, std::vector<unsigned char>& image,
                              int timeout) = 0;
    // Exactly `length` bytes: 0 only when all of them arrived, so the binary
    // replies may use what it read without counting.
    virtual int com_read(char* buffer, int length, int& bytes_read, int timeout) = 0;
    virtual int com_clear_buffer(int timeout) = 0;

    // --- shared state and utilities ---
    // The text of a code; null for 17 and for values outside 0..16.
    static const char* error_str(int code);
    void get_proto_version(std::string& version) const;
    // Cancels the upload in progress or, when none runs, the next one to start.
    // Returns 0. Safe from any thread.
    int abort_start_print();
    // Gives the next upload its own cancel request, so that a command queued for
    // later can be cancelled before it starts. Safe from any thread.
    void set_cancel_token(const CancelToken& token);
    // Ends the wait in progress at once and makes every later wait fail with
    // COM_DISCONNECTED until the next connect, so that a disconnect or a close
    // asked by another thread never waits for a printer that does not answer.
    // The connection thread then calls disconnect, which no longer waits either.
    // Safe from any thread.
    void interrupt();
    // Appends one line to the log; nothing when logging is off. Throws
    // std::runtime_error "It's not enough disk space" when the log cannot be written.
    void com_log(const char* text);
    // Deletes the transport logs of the folder older than the age; -1 when the
    // folder cannot be read, else 0.
    static int clear_log(const std::string& folder, int max_age_seconds);
    unsigned int crc32(const char* data, int length) const;
    bool check_crc32(const std::string& path, unsigned int& crc) const;
    const std::string& log_path() const { return m_logPath; }
    void set_timing(const ComTiming& timing) { m_timing = timing; }
    const ComTiming& timing() const { return m_timing; }
    // How long the printer had taken nothing of the data sent to it when the
    // last upload gave up for that; 0 when that upload ended otherwise. Read
    // on the thread that ran the upload.
    int upload_stalled_ms() const { return m_uploadStalledMs; }
    // Whether the printer closed or reset the link, or the device went away,
    // since the link was last opened: a failure then tells of a printer that
    // is gone, not of one that answered wrongly. Connection thread only.
    bool link_closed() const { return m_linkClosed; }

    // --- commands with a fixed reply ---
    int homing(bool x, bool y, bool z, int timeout);
    int jog(bool x, bool y, bool z, bool e, bool f, float xv, float yv, float zv, float ev,
            float fv, int timeout);
    int jog_to(bool x, bool y, bool z, bool e, bool f, float xv, float yv, float zv, float ev,
               float fv, int timeout);
    int set_coordinate_mode(bool absolute, int timeout);
    int set_coordinate(bool x, bool y, bool z, bool e, float xv, float yv, float zv, float ev,
                       int timeout);
    int stop_jog(int timeout);
    int enable_stepper_motor(int timeout);
    int disable_stepper_motor(int timeout);
    int set_current_extruder(bool first, int timeout);
    int start_fan(int fan, int timeout);
    int stop_fan(int fan, int timeout);
    int set_led_color(unsigned char r, unsigned char g, unsigned char b, unsigned int f,
                      int timeout);
    int set_extruder_temp(bool first, int temperature, int timeout);
    int set_platform_temp(int temperature, int timeout);
    int open_servo(int timeout);
    int close_servo(int timeout);
    int pause_print(int timeout);
    int continue_print(int timeout);
    int abort_print(int timeout);
    int set_print_speed_percentage(unsigned int percent, int timeout);
    int set_machine_name(const std::string& name, int timeout);
    int set_machine_extrcnt(unsigned int count, int timeout);
    int set_machine_extrdist(bool x, bool y, float xv, float yv, int timeout);
    int open_projector(int timeout);
    int close_projector(int timeout);
    int show_gray_picture(unsigned char index, int timeout);
    int show_picture(unsigned char index, int timeout);
    int check_size(int x, int y, int z, int t, int timeout);

    // --- queries ---
    int get_machine_info(std::string& type, std::string& name, std::string& firmware,
                         std::string& serial, float& size_x, float& size_y, float& size_z,
                         int& tool_count, std::string& mac, int timeout);
    int get_current_position(float& x1, float& x2, float& y, float& z, float& a, float& b,
                             int timeout);
    int get_machine_status(int& endstop_x, int& endstop_y, int& endstop_z, std::string& status,
                           std::string& move_mode, std::string& current_file, int& s, int& l,
                           int& j, int& f, int& led, int timeout);
    int get_temp(int& t0, int& t0_target, int& t1, int& t1_target, int& platform,
                 int& platform_target, int timeout);
    int get_print_progress(int& bytes_done, int& bytes_total, int& layer, int& layer_total,
                           int timeout);
    int get_machine_extrdist(float& x, float& y, int timeout);
    int get_projector_status(int& status, int timeout);

    // --- files on the printer ---
    int start_print(const std::string& local_path, const std::string& printer_name,
                    progress_callback callback, void* user, const std::string& m29_argument,
                    int timeout);
    int start_remote_print(const std::string& printer_name, int timeout);
    int update_firmware(const std::string& local_path, const std::string& printer_name,
                        progress_callback callback, void* user, const std::string& m29_argument,
                        int timeout);

    // --- parameter packets ---
    // 0 when written, -1 when the write failed.
    int send_command(unsigned char command, int address, unsigned char* data, int length);
    // 0 for a reply with a success status, else -1.
    int parse_response();
    // 1 when the request could not be written, else the reply's 0 or -1.
    int write_eeprom(int address, unsigned char* data, int length);
    // 0 when the first 512 parameter bytes were set to 0xFF, 1 otherwise.
    int clear_firmware_parameters();

    // Size of the line buffer of command exchanges: the longest line the receive
    // buffer can hold, so that long names in replies never wedge the link.
    static constexpr int reply_line_size = 4096;
    // Thumbnails larger than this are refused before anything is allocated.
    static constexpr unsigned int max_thumbnail_size = 16u << 20;

protected:
    // One transfer of the link into `dst`: 0 and the count (0 when nothing came
    // but the link is fine), or a code. `prefix` names the caller in log lines.
    virtual int receive_transfer(char* dst, int capacity, int& received, int timeout,
                                 const char* prefix) = 0;

    // Forgets buffered input (a new link, or a drain).
    void reset_receive_buffer();
    // Whether input is buffered that no reply line has taken yet.
    bool has_buffered_input() const { return m_pos < m_count; }
    // The transports say when the printer closed or reset the link, and when
    // a new link opened.
    void note_link_closed() { m_linkClosed = true; }
    void note_link_opened() {
        m_linkClosed = false;
        m_lateReply = false;
        m_lateAcknowledgement.clear();
    }
    // An upload channel tells that the printer took nothing for `ms`.
    void note_upload_stalled(int ms) { m_uploadStalledMs = ms; }
    // Tells the I/O observer, if there is one, of an operation of a transport.
    static void observe_io(LinkIo io);
    // Moves up to `length` buffered bytes to `dst`; returns how many.
    int take_buffered(char* dst, int length);

    // Log lines: raw bytes after a prefix, or a formatted message.
    void log_bytes(const char* prefix, const char* data, int length);
    void log_message(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // --- the text protocol, for the transports ---
    // Writes a whole request; first throws away the rest of a reply that did
    // not come in its time (note_late_reply), so it is not read as this one's.
    int write_request(const char* request, int timeout);
    // A reply was given up on before it had come whole: the printer may still
    // send the rest of it, after the caller has gone on.
    void note_late_reply() { m_lateReply = true; }
    // Reads one reply line into a buffer of reply_line_size bytes; a line too long
    // for it drains the link before 12 is returned.
    int read_line(char* line, int& length, int timeout);
    // Reads one line that must equal `expected`; otherwise drains, 13.
    int expect_line(const char* expected, int timeout);
    // The three replies of "~M601": acknowledgement, "Control Success." (or, with
    // accept_version, "Control Success V<version>", which becomes the protocol
    // version), "ok". "Control failed." gives 17, other lines 13; with drain, wrong
    // lines are drained first.
    int read_control_replies(bool accept_version, bool drain, int timeout);
    // The three replies of "~M602", each awaited 1000 ms; 13 at the first wrong line,
    // after a drain when asked.
    int release_control(bool drain);
    void drain() { com_clear_buffer(m_timing.drain_ms); }

    // A descriptor that becomes readable when interrupt() is called; the
    // transports poll it beside their link.
    int wake_fd() const { return m_wake; }
    // Forgets an interrupt: a new link is waited on again.
    void clear_interrupt();
    // Waits until the descriptor can be read (or written): 0, 9 after the time-out,
    // 10 once interrupt() was called, 1 on error (errno kept). A time-out of 0 or
    // less waits without limit. poll, so any descriptor number is fine. Every
    // wait is reported to the I/O observer.
    int wait_ready(int fd, bool write, int timeout);
    // Sleeps for the time unless interrupt() is called; false when it was.
    bool pause(int ms);
    // True while an upload runs whose cancel was requested.
    bool upload_cancelled() const;
    void set_proto_version(const std::string& version);

    // --- uploads, for the transports ---
    // How the bytes of one upload travel.
    class UploadChannel {
    public:
        virtual ~UploadChannel() = default;
        // Sends one block of file data; 0 once the link took it. A failure after
        // which the link cannot carry the closing request clears `close_file`.
        virtual int send_block(const char* data, int length, int timeout, bool& close_file) = 0;
        // Bytes the link took that the printer has not taken yet, as far as
        // the link can tell; 0 where the printer confirms each block itself
        // (acknowledged packets, USB transfers) or the link cannot tell.
        virtual long long untaken() { return 0; }
        // The room the printer's end offers for more data, in bytes: it grows
        // as the printer reads what its end took. -1 where the link cannot
        // tell.
        virtual long long room() { return -1; }
        // Waits at most `timeout` ms for the printer's reply without logging
        // a time-out: 0 when there is input, 9, 10 or 1 as wait_ready. Used
        // only where untaken() or room() can tell that the printer reads.
        virtual int wait_reply(int timeout) {
            static_cast<void>(timeout);
            return COM_OK;
        }
    };
    struct UploadRules {
        const char* log_prefix;     // for example "com_send_file v2: "
        int m29_wait;               // wait for the first "~M29" reply
        int m29_wait_cancelled;     // the same after a cancel
        bool send_m29_argument;     // false: always the bare "~M29\r\n"
        bool closing_failure_first; // a failed M29 write or first reply replaces the
                                    // data phase's own failure
    };
    int upload(const UploadRules& rules, UploadChannel& channel, const std::string& local_path,
               const std::string& printer_name, progress_callback callback, void* user,
               int percent_range, const std::string& m29_argument, int timeout);

    // The binary replies of the stored-file queries, read with com_read.
    int read_file_list(std::vector<std::string>& names, int timeout);
    int read_file_info(const std::string& name, std::vector<unsigned char>& image, int timeout);

    // The printer's identity as the last connect read it.
    std::string m_machineType;
    std::string m_serialNumber;
    std::string m_macAddress;

private:
    int fixed_command(const char* request, int timeout);
    // A fixed-reply command whose request (without CR LF) is formatted from integers.
    int fixed_commandf(int timeout, const char* format, ...) __attribute__((format(printf, 3, 4)));
    int expect_acknowledgement(const char* request, int timeout);
    int begin_query(const char* request, int timeout);
    template <typename Parse>
    int single_line_query(const char* request, int timeout, Parse parse);
    template <typename Handle>
    int data_lines_query(const char* request, int timeout, Handle handle);
    class UploadProgress;
    int send_data_phase(const UploadRules& rules, UploadChannel& channel, FileHandle& file,
                        long long size, const CancelToken& token, UploadProgress& progress,
                        int timeout, bool& close_file);
    int close_upload(const UploadRules& rules, UploadChannel& channel, UploadProgress& progress,
                     const std::string& m29_argument, bool cancelled, int timeout, bool& early);
    int await_close_reply(const UploadRules& rules, UploadChannel& channel,
                          UploadProgress& progress, long long request_bytes, int wait, int& left);
    int read_binary_header(const unsigned char* magic, uint32_t& value, const char* prefix,
                           const char* what, int timeout);
    int read_packet_byte(unsigned char& byte);
    int binary_query_head(const char* request, const char* code, const char* prefix, int timeout);
    CancelToken begin_upload();
    void end_upload();
    void write_log_line(const char* text, size_t length);
    // Reads and drops input until the printer has been quiet for drain_ms.
    void discard_late_reply();

    int m_wake = -1; // an eventfd, counting interrupts since the last connect
    std::unique_ptr<char[]> m_buf;
    unsigned int m_bufCap = 4096;
    unsigned int m_pos = 0;
    unsigned int m_count = 0;

    mutable std::mutex m_shared; // guards what other threads touch: tokens, version
    CancelToken m_nextToken;
    CancelToken m_activeToken;
    bool m_uploading = false;
    std::string m_version = "1.0";

    std::string m_logFolder;
    bool m_logFlag;
    std::string m_logPath;
    std::unique_ptr<FileHandle> m_log;
    std::vector<char> m_logLine;

    ComTiming m_timing;
    int m_uploadStalledMs = 0;
    bool m_linkClosed = false;
    bool m_lateReply = false; // see note_late_reply
    // After a reply given up on: the acknowledgement of the request written
    // since, before which every line is the late reply's; empty once read.
    std::string m_lateAcknowledgement;
};

} // namespace com
