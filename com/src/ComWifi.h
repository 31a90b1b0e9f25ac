#pragma once

#include "com/src/ComSocket.h"

#include <string>

namespace com {

// A network printer reached over TCP at an IPv4 address and port. Printers that
// announce protocol 2.0 or later take uploads as a plain stream; older ones take
// checked packets, each acknowledged, and such an upload survives a stalled or
// reset link by reconnecting and sending the packet again.
class ComWifi : public ComSocket {
public:
    // The address is dotted IPv4 text; anything else fails at connect with 1.
    ComWifi(const std::string& address, unsigned short port, const std::string& log_folder,
            bool log_flag);
    ~ComWifi() override;

    int com_send_file(const std::string& local_path, const std::string& printer_name,
                      progress_callback callback, void* user, int percent_range,
                      const std::string& m29_argument, int timeout) override;
    // The two upload framings; com_send_file picks one by the protocol version.
    int com_send_file_v1(const std::string& local_path, const std::string& printer_name,
                         progress_callback callback, void* user, int percent_range,
                         const std::string& m29_argument, int timeout);
    int com_send_file_v2(const std::string& local_path, const std::string& printer_name,
                         progress_callback callback, void* user, int percent_range, int timeout);

    // One upload packet: 16-byte header (magic, index, length, CRC-32, all
    // big-endian) and 4096 data bytes, zero-padded after the length.
    static constexpr int packet_data_size = 4096;
    static constexpr int packet_size = 16 + packet_data_size;
    static void build_packet(unsigned int index, const char* data, int length, char* packet);

    // How the last opening of the link went, as far as the system told: what a
    // user can act on when a connect fails (a wrong address, nothing listening
    // at the port, no answer at all). The result codes stay those of the
    // transport.
    enum class LinkOpen { opened, bad_address, refused, no_answer, failed };
    LinkOpen link_open() const { return m_linkOpen; }

protected:
    int open_link(int timeout, int& fd) override;

private:
    class PacketChannel;

    std::string m_address;
    unsigned short m_port;
    LinkOpen m_linkOpen = LinkOpen::failed;
};

} // namespace com
