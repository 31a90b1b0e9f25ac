// Parameter packets: the binary requests that write a controller's parameter memory.
#include "com/src/Com.h"

#include "com/src/Crc.h"
#include "qxmesh/src/Log.h"

#include <cstdio>
#include <cstring>

namespace com {

namespace {

// Requests and replies both begin with this byte. parse_response scans for it to find the start of
// a reply.
constexpr unsigned char kStart = 0xD5;
constexpr unsigned char kWriteParameters = 13;
constexpr int kMaxData = 250;
constexpr int kParameterBytes = 512;
constexpr int kBlock = 16;
constexpr int kAttempts = 4;
// Noise before a reply's start byte is skipped, but not without end.
constexpr int kMaxNoise = 4096;

bool isSuccess(unsigned char status) {
    return status == 0x01 || status == 0x06 || status == 0x81 || status == 0x86;
}

} // namespace

// Builds start byte, length, command, optional little-endian address, data and CRC-8/MAXIM. The
// length byte and CRC cover command through data. Example: command 13, address 0x10 and 16 data
// bytes give a covered length of 19 and a 22-byte packet. A negative address omits the address
// field. The largest case, 3 + 250 covered bytes, fills all 256 bytes of the buffer.
int Com::send_command(unsigned char command, int address, unsigned char* data, int length) {
    const bool withData = data && length > 0;
    if (address > 0xFFFF || (withData && length > kMaxData))
        return -1;
    unsigned char packet[256];
    int n = 0;
    packet[n++] = kStart;
    packet[n++] = 0;
    packet[n++] = command;
    if (address >= 0) {
        packet[n++] = static_cast<unsigned char>(address & 0xFF);
        packet[n++] = static_cast<unsigned char>((address >> 8) & 0xFF);
    }
    if (withData) {
        memcpy(packet + n, data, static_cast<size_t>(length));
        n += length;
    }
    const int covered = n - 2;
    packet[1] = static_cast<unsigned char>(covered);
    packet[n] = crc8_maxim(packet + 2, static_cast<size_t>(covered));
    ++n;
    int written = 0;
    const int rc = com_write(reinterpret_cast<const char*>(packet), n, written, 1000);
    if (rc != COM_OK) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "write com failed: %d\n", rc);
        return -1;
    }
    return 0;
}

int Com::read_packet_byte(unsigned char& byte) {
    int got = 0;
    // A byte counts only when com_read delivers exactly one within m_timing.packet_ms.
    const int rc = com_read(reinterpret_cast<char*>(&byte), 1, got, m_timing.packet_ms);
    return rc == COM_OK && got == 1 ? 0 : -1;
}

int Com::parse_response() {
    unsigned char byte = 0;
    int skipped = 0;
    // At most kMaxNoise bytes before the start byte are discarded before giving up.
    do {
        if (read_packet_byte(byte) != 0 || skipped++ > kMaxNoise)
            return -1;
    } while (byte != kStart);

    unsigned char payloadLength = 0;
    if (read_packet_byte(payloadLength) != 0)
        return -1;
    unsigned char payload[256];
    for (int i = 0; i < payloadLength; ++i) {
        if (read_packet_byte(payload[i]) != 0)
            return -1;
    }
    unsigned char received = 0;
    if (read_packet_byte(received) != 0)
        return -1;
    // A reply's CRC covers only the payload, unlike a request's, which also covers nothing before
    // the command.
    const unsigned char computed = crc8_maxim(payload, payloadLength);
    if (computed != received) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "response CRC error: %c != %c\n", computed,
                      received);
        return -1;
    }
    // The status byte is payload[0], so an empty payload is rejected even when its CRC matches.
    if (payloadLength == 0) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "payloadlength error: %d\n",
                      static_cast<int>(payloadLength));
        return -1;
    }
    if (!isSuccess(payload[0])) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "return value: 0x%x\n", payload[0]);
        return -1;
    }
    return 0;
}

int Com::write_eeprom(int address, unsigned char* data, int length) {
    // A send failure returns 1 while a bad reply returns -1, so callers should test only for
    // non-zero.
    if (send_command(kWriteParameters, address, data, length) != 0)
        return 1;
    return parse_response();
}

int Com::clear_firmware_parameters() {
    drain();
    unsigned char blank[kBlock];
    memset(blank, 0xFF, sizeof blank);
    // Writes 0xFF over all 512 bytes in 32 blocks of 16. Each block gets up to 4 attempts, and the
    // first block that fails every attempt stops the run with blocks already cleared left as they
    // are.
    for (int address = 0; address < kParameterBytes; address += kBlock) {
        qxmesh::logAt(qxmesh::LogLevel::Debug, "clear from 0x%x to 0x%x\n", address,
                      address + kBlock);
        bool written = false;
        for (int attempt = 0; attempt < kAttempts && !written; ++attempt)
            written = write_eeprom(address, blank, kBlock) == 0;
        if (!written)
            return 1;
    }
    return 0;
}

} // namespace com
