/*
 * Turns the text of the slicer program's parameter file into its program path and its list of
 * quoted arguments, and splits one model description into named fields. readParamFile loads the
 * whole file as binary text and hands it to parseParamText, which takes the first line as the
 * program and gives every later line to quotedElements.
 */
#include "engine/qxslicer/src/ParamFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qxslicer {

namespace {

// The quoted elements of one line, appended to out.
void quotedElements(const std::string& line, std::vector<std::string>& out) {
    std::size_t pos = 0;
    // Each pass takes one pair of quotes and skips what lies between pairs, so the line `"--layer"
    // "0.2"` yields --layer and 0.2.
    while ((pos = line.find('"', pos)) != std::string::npos) {
        const std::size_t end = line.find('"', pos + 1);
        if (end == std::string::npos) {
            throw std::runtime_error("unmatched '\"' in slicer parameters: " + line);
        }
        out.push_back(line.substr(pos + 1, end - pos - 1));
        pos = end + 1;
    }
}

} // namespace

ParamFile parseParamText(const std::string& text) {
    ParamFile result;
    std::size_t lineStart = 0;
    bool first = true;
    while (lineStart < text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) {
            lineEnd = text.size();
        }
        const std::string line = text.substr(lineStart, lineEnd - lineStart);
        if (first) {
            // "<program>"<program>: the quoted copy is the one to use.
            const std::size_t close = line.size() > 1 ? line.find('"', 1) : std::string::npos;
            if (line.empty() || line[0] != '"' || close == std::string::npos) {
                throw std::runtime_error("slicer parameters do not start with the program");
            }
            result.program = line.substr(1, close - 1);
            first = false;
        } else {
            quotedElements(line, result.args);
        }
        // Stepping past the '\n' means a final line end leaves no empty line to parse, and a '\r'
        // left before it stands outside any quotes, so it is ignored.
        lineStart = lineEnd + 1;
    }
    // Still true only when the text was empty.
    if (first) {
        throw std::runtime_error("slicer parameters are empty");
    }
    return result;
}

ParamFile readParamFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("fail to open file " + path);
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throw std::runtime_error("fail to read file " + path);
    }
    return parseParamText(text);
}

std::map<std::string, std::string> splitModelDescription(const std::string& description) {
    std::map<std::string, std::string> fields;
    std::size_t start = 0;
    // Using <= lets a last empty field be visited; empty fields are skipped, so "a:1*" gives only
    // a.
    while (start <= description.size()) {
        std::size_t end = description.find('*', start);
        if (end == std::string::npos) {
            end = description.size();
        }
        const std::string field = description.substr(start, end - start);
        const std::size_t colon = field.find(':');
        if (!field.empty()) {
            // A repeated key keeps its last value.
            fields[field.substr(0, colon)] =
                colon == std::string::npos ? std::string() : field.substr(colon + 1);
        }
        start = end + 1;
    }
    return fields;
}

} // namespace qxslicer
