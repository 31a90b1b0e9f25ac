#pragma once

#include "com/src/Com.h"

namespace com {

// A printer reached over a connected stream socket: the link of network printers.
// The control exchange takes control with "~M601 S1", learns the printer's
// protocol version and identity, and uploads travel as a plain stream. How the
// socket is opened is left to a subclass (TCP) or to an opener function given to
// the constructor (a socket made by someone else, such as a simulator's pair).
class ComSocket : public Com {
public:
    // Opens a new link within the time-out: 0 and the connected descriptor, or a
    // com_errno. The descriptor then belongs to the ComSocket.
    using LinkOpener = int (*)(int timeout, int& fd, void* user);

    ComSocket(LinkOpener opener, void* user, const std::string& log_folder, bool log_flag);
    ~ComSocket() override;

    int connect(int timeout, bool handshake, bool reconnect_check) override;
    int disconnect() override;
    int get_com_stat() override;
    int com_write(const char* data, int length, int& bytes_written, int timeout) override;
    int com_read(char* buffer, int length, int& bytes_read, int timeout) override;
    int com_clear_buffer(int timeout) override;
    int com_send_file(const std::string& local_path, const std::string& printer_name,
                      progress_callback callback, void* user, int percent_range,
                      const std::string& m29_argument, int timeout) override;
    int get_file_list(std::vector<std::string>& names, int timeout) override;
    int get_file_info(const std::string& name, std::vector<unsigned char>& image,
                      int timeout) override;

    // Opens a fresh link without the control exchange, closing the open one.
    int reconnect(int timeout);

protected:
    ComSocket(const std::string& log_folder, bool log_flag);
    virtual int open_link(int timeout, int& fd);
    int receive_transfer(char* dst, int capacity, int& received, int timeout,
                         const char* prefix) override;
    // 0 when the socket can be read (or written), 9 after the time-out, 10 once
    // interrupt() was called, 1 on error. A time-out of 0 or less waits without limit.
    int wait_socket(bool write, int timeout, const char* prefix);
    void close_socket();
    int socket_fd() const { return m_socket; }

private:
    class StreamChannel;
    int open_socket(int timeout);

    LinkOpener m_opener = nullptr;
    void* m_user = nullptr;
    int m_socket = -1;
};

} // namespace com
