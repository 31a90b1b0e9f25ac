#pragma once

#include <map>
#include <string>
#include <vector>

namespace qxslicer {

// The file the slicer program is given as its one argument. Line 1 holds the
// program's path in double quotes and then bare; every option word and value
// after it stands in double quotes, an option and its value on one line. No
// element holds a double quote or a line end, so nothing is escaped.
struct ParamFile {
    std::string program;
    std::vector<std::string> args; // option words and values, in order
};

// Throws std::runtime_error when the file cannot be read or a quote is not
// closed on its line.
ParamFile readParamFile(const std::string& path);
ParamFile parseParamText(const std::string& text);

// The fields of a "--model" value ("file:<path>*extruder:0*type:model*..."):
// fields are separated by "*", and each is split at its first ":" so that a
// value keeps any ":" of its own. A field without ":" maps to an empty value.
std::map<std::string, std::string> splitModelDescription(const std::string& description);

} // namespace qxslicer
