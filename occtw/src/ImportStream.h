#pragma once

#include "occtw/src/OCCTWrapper.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What passes between the library and the import program over their socket,
// in the machine's own byte order (both ends are built together).
//
// The library asks, one load at a time:
//   'L' load:  uint32 length and bytes of the path, uint32 length and bytes of
//              the code page, float deflection, float angle
// The end of the socket ends the program.
//
// The program answers:
//   'R' ready: sent once, when it has set itself up after its start
//   'S' stage: int32 stage, float fraction
//   'B' body:  uint32 name length, the name's bytes, uint32 corner count, the
//              corners as three floats each
//   'E' end:   uint32 number of bodies sent; the result is complete
//   'U' unreadable: the file cannot be read or holds no shapes
// Anything else, or the stream ending before 'E' or 'U', means the import died.
namespace occtw::stream {

enum Record : uint8_t {
    kLoad = 'L',
    kReady = 'R',
    kStage = 'S',
    kBody = 'B',
    kEnd = 'E',
    kUnreadable = 'U'
};

// Longest solid name the reader takes; names come from the file.
constexpr uint32_t kMaxNameBytes = 1u << 16;
// Longest path or code page a load request carries.
constexpr uint32_t kMaxRequestText = 1u << 16;

struct LoadRequest {
    std::string path;
    std::string codePage;
    float deflection = 0;
    float angle = 0;
};

// The request as its bytes.
std::string encodeRequest(const LoadRequest& request);
// Reads one request from a blocking descriptor; false at the end of the
// stream or on anything that is no request.
bool readRequest(int fd, LoadRequest& request);

// Buffers records and writes them to a descriptor. Every call returns false
// once a write has failed (the reading end is gone).
class Writer {
public:
    explicit Writer(int fd) : m_fd(fd) {}
    bool ready();
    bool stage(int stage, float fraction);
    bool body(const std::string& name, const std::vector<occtw_coord3f_t>& corners);
    bool end(uint32_t bodies);
    bool unreadable();
    bool flush();

private:
    bool put(const void* data, size_t size);

    int m_fd;
    bool m_failed = false;
    std::vector<char> m_buffer;
};

} // namespace occtw::stream
