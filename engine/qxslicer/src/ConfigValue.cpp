#include "engine/qxslicer/src/ConfigValue.h"

#include <boost/property_tree/ptree.hpp>

#include <charconv>
#include <system_error>

namespace qxslicer {

std::string get_config_string(const boost::property_tree::ptree& tree, const char* key) {
    std::string text = tree.get_child(key).data();
    const std::size_t remark = text.find('#');
    if (remark != std::string::npos) {
        text.erase(remark);
    }
    const std::size_t last = text.find_last_not_of(" \t\n\v\f\r");
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

namespace {

// The setting's text, or false when the key is absent.
bool findText(const boost::property_tree::ptree& tree, const char* key, std::string& text) {
    try {
        text = get_config_string(tree, key);
        return true;
    } catch (const boost::property_tree::ptree_bad_path&) {
        return false;
    }
}

// The whole text as a number of type T: an optional sign, then the number;
// "nan" and "inf" are numbers for floats. Read the same way whatever locale
// the program has set, as the file is always written with a ".".
template <class T>
bool parseNumber(const std::string& text, T& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-') {
        ++first;
    }
    if (first == last) {
        return false;
    }
    T parsed;
    const std::from_chars_result r = std::from_chars(first, last, parsed);
    if (r.ec != std::errc() || r.ptr != last) {
        return false;
    }
    value = parsed;
    return true;
}

template <class T>
T convert(const boost::property_tree::ptree& tree, const char* key, const T& fallback) {
    std::string text;
    T value;
    if (findText(tree, key, text) && parseNumber(text, value)) {
        return value;
    }
    return fallback;
}

} // namespace

bool get_config_value(const boost::property_tree::ptree& tree, const char* key,
                      const bool& fallback) {
    std::string text;
    if (!findText(tree, key, text)) {
        return fallback;
    }
    if (text == "true" || text == "1") {
        return true;
    }
    if (text == "false" || text == "0") {
        return false;
    }
    return fallback;
}

float get_config_value(const boost::property_tree::ptree& tree, const char* key,
                       const float& fallback) {
    return convert(tree, key, fallback);
}

int get_config_value(const boost::property_tree::ptree& tree, const char* key,
                     const int& fallback) {
    return convert(tree, key, fallback);
}

int get_config_value(const boost::property_tree::ptree& tree, const char* key, const int& fallback,
                     const WordTable& words) {
    std::string text;
    if (!findText(tree, key, text)) {
        return fallback;
    }
    const auto found = words.right.find(text);
    return found == words.right.end() ? fallback : found->second;
}

} // namespace qxslicer
