/*
 * Maps each record back to its source line and that line's text. A line that gives several records
 * (an arc cut into segments) is entered once through addSpreadLine, which keeps a running count of
 * the extra records. lineIndex binary-searches those entries to undo the shift. text then jumps to
 * the nearest kept line start and walks line feeds from there. Lookups give nothing until
 * setSourceText has handed over the text and its marks.
 */
#include "gcode/src/GcodeCommand.h"

#include "qxmesh/src/MeshFileHelpers.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace graph {

void GcodeCommandStore::setSourceText(BulkText text, size_t size, std::vector<size_t> lineMarks) {
    m_text = std::move(text);
    m_size = size;
    m_lineMarks = std::move(lineMarks);
}

void GcodeCommandStore::addSpreadLine(size_t record, size_t extra) {
    // extraBefore is the running total of every earlier entry's extras, so lineIndex never has to
    // add them up; this holds only while calls come in record order.
    const size_t before =
        m_spreadLines.empty() ? 0 : m_spreadLines.back().extraBefore + m_spreadLines.back().extra;
    m_spreadLines.push_back(SpreadLine{record, extra, before});
}

size_t GcodeCommandStore::lineIndex(size_t index) const {
    // upper_bound gives the first entry starting after `index`, so the entry before it is the last
    // one starting at or before it.
    auto after =
        std::upper_bound(m_spreadLines.begin(), m_spreadLines.end(), index,
                         [](size_t at, const SpreadLine& spread) { return at < spread.record; });
    if (after == m_spreadLines.begin())
        return index;
    const SpreadLine& spread = *(after - 1);
    if (index <= spread.record + spread.extra)
        return spread.record - spread.extraBefore;
    return index - spread.extraBefore - spread.extra;
}

std::string_view GcodeCommandStore::text(size_t record) const {
    const size_t index = lineIndex(record);
    const size_t mark = index / kLinesPerMark;
    // A store without text (an X3G job), or a line past the last mark, gives an empty view.
    if (!m_text || mark >= m_lineMarks.size())
        return {};
    const char* const end = m_text.get() + m_size;
    const char* p = m_text.get() + m_lineMarks[mark];
    for (size_t skip = index % kLinesPerMark; skip > 0; --skip) {
        const void* feed = std::memchr(p, '\n', static_cast<size_t>(end - p));
        // Fewer lines remain after the mark than the index needs.
        if (!feed)
            return {};
        p = static_cast<const char*>(feed) + 1;
    }
    const void* feed = std::memchr(p, '\n', static_cast<size_t>(end - p));
    const char* lineEnd = feed ? static_cast<const char*>(feed) : end;
    while (p < lineEnd && qxmesh::meshfile::isSpace(*p))
        ++p;
    // A CRLF line loses its carriage return, so it reads the same as an LF line.
    if (lineEnd > p && lineEnd[-1] == '\r')
        --lineEnd;
    return std::string_view(p, static_cast<size_t>(lineEnd - p));
}

int GcodeCommandStore::line(size_t record) const {
    if (!m_text)
        return 0;
    const size_t index = lineIndex(record);
    // Line numbers are held at INT_MAX rather than wrapping.
    return index < static_cast<size_t>(INT_MAX) ? static_cast<int>(index + 1) : INT_MAX;
}

} // namespace graph
