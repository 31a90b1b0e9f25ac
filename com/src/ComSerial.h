#pragma once

#include "com/src/Com.h"

#include <string>

namespace com {

// A printer's controller board on a serial device at 115200 baud, in raw mode:
// the binary parameter packets and the text replies pass unchanged. It offers
// the text protocol's link operations and no file operations.
class ComSerial : public Com {
public:
    ComSerial(const std::string& device_path, const std::string& log_folder, bool log_flag);
    ~ComSerial() override;

    // Opens and configures the device; a second call while open gives 0 at once.
    // The handshake takes control with "~M601 S0". The reconnect check is not used.
    int connect(int timeout, bool handshake, bool reconnect_check) override;
    int disconnect() override;
    int get_com_stat() override;
    int com_write(const char* data, int length, int& bytes_written, int timeout) override;
    // One read of up to `length` bytes: 0 only when all of them came at once.
    int com_read(char* buffer, int length, int& bytes_read, int timeout) override;
    // Reads and drops input until the line has been quiet for the time-out; a
    // device that keeps sending gives 9 after clear_rounds time-outs.
    int com_clear_buffer(int timeout) override;
    // A serial link carries no files: nothing is sent, the results are empty.
    int com_send_file(const std::string& local_path, const std::string& printer_name,
                      progress_callback callback, void* user, int percent_range,
                      const std::string& m29_argument, int timeout) override;
    int get_file_list(std::vector<std::string>& names, int timeout) override;
    int get_file_info(const std::string& name, std::vector<unsigned char>& image,
                      int timeout) override;

    static constexpr int clear_rounds = 10;

protected:
    int receive_transfer(char* dst, int capacity, int& received, int timeout,
                         const char* prefix) override;

private:
    // 0 when the device can be read (or written), 9 after the time-out, 10 after
    // interrupt(), 1 on error. A time-out of 0 or less waits without limit.
    int wait_device(bool write, int timeout, const char* prefix);
    void close_device();

    std::string m_path;
    int m_fd = -1;
};

} // namespace com
