#pragma once

#include "graph/src/Project.h"
#include "qxmesh/src/base/Progress.h"

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <utility>

// Not part of the library's public face: the project manager's file reading.

namespace graph {

// A project file that cannot be read as it stands. what() is the whole line
// to print, naming the file and what is wrong with it; reason() says it for
// the user, who knows which file.
class ProjectFileDamage : public std::runtime_error {
public:
    ProjectFileDamage(const std::string& line, std::string reason)
        : std::runtime_error(line), m_reason(std::move(reason)) {}
    // The file at `path` is damaged: `what` is wrong with it.
    static ProjectFileDamage damaged(const std::string& path, const std::string& what) {
        return ProjectFileDamage("Damaged project file (" + path + "): " + what + "\n",
                                 "the project file is damaged: " + what);
    }
    const std::string& reason() const { return m_reason; }

private:
    std::string m_reason;
};

// The version a header text names (4500 for "#Quillmarch45 ", ...); 0 when it
// names none. `header` holds the file's first 64 bytes.
int projectFileVersion(const char* header);

// Reads the body of a project file of `version` (2000 to 4500; the stream
// stands after the 64-byte header) into `project`. Every count, length and
// index is checked against the bytes left before anything is sized or read,
// so that a damaged or hostile file ends in ProjectFileDamage rather than a
// huge allocation or a read out of bounds. Makes new models only and touches
// no shared object of the library: it runs on the task thread. Progress goes
// to the callback when the percentage of the file read rises, the last report
// being 100 once the whole file is read. `path` (UTF-8) names the file in
// messages.
void readProjectBody(Project& project, std::istream& in, uint64_t fileSize, int version,
                     const std::string& path, qxmesh::ProgressCallback progress, void* user);

} // namespace graph
