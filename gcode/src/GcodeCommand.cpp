#include "gcode/src/GcodeCommand.h"

#include "qxmesh/src/MeshFileHelpers.h"

#include <climits>
#include <cstring>

namespace graph {

void GcodeCommandStore::setSourceText(BulkText text, size_t size, std::vector<size_t> lineMarks) {
    m_text = std::move(text);
    m_size = size;
    m_lineMarks = std::move(lineMarks);
}

std::string_view GcodeCommandStore::text(size_t index) const {
    const size_t mark = index / kLinesPerMark;
    if (!m_text || mark >= m_lineMarks.size())
        return {};
    const char* const end = m_text.get() + m_size;
    const char* p = m_text.get() + m_lineMarks[mark];
    for (size_t skip = index % kLinesPerMark; skip > 0; --skip) {
        const void* feed = std::memchr(p, '\n', static_cast<size_t>(end - p));
        if (!feed)
            return {};
        p = static_cast<const char*>(feed) + 1;
    }
    const void* feed = std::memchr(p, '\n', static_cast<size_t>(end - p));
    const char* lineEnd = feed ? static_cast<const char*>(feed) : end;
    while (p < lineEnd && qxmesh::meshfile::isSpace(*p))
        ++p;
    if (lineEnd > p && lineEnd[-1] == '\r')
        --lineEnd;
    return std::string_view(p, static_cast<size_t>(lineEnd - p));
}

int GcodeCommandStore::line(size_t index) const {
    if (!m_text)
        return 0;
    return index < static_cast<size_t>(INT_MAX) ? static_cast<int>(index + 1) : INT_MAX;
}

} // namespace graph
