#pragma once

#include "engine/qxslicer/src/ConfigWords.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <string>

namespace qxslicer {

// The text of a setting in the settings tree, found by its dotted key
// ("shell.count", or "layerHeight" at the top level): the value without a
// "#" remark and without trailing white space. Throws
// boost::property_tree::ptree_bad_path when the key is absent.
std::string get_config_string(const boost::property_tree::ptree& tree, const char* key);

// The setting converted to the fallback's type, or the fallback when the key
// is absent or its text does not convert. Never throws.
//
// bool: exactly "true", "false", "1" or "0"; anything else keeps the fallback.
// float, int: the whole text as a number of that type, with an optional sign;
// an int must fit 32 bits, a float must not overflow single precision.
bool get_config_value(const boost::property_tree::ptree& tree, const char* key,
                      const bool& fallback);
float get_config_value(const boost::property_tree::ptree& tree, const char* key,
                       const float& fallback);
int get_config_value(const boost::property_tree::ptree& tree, const char* key, const int& fallback);
// An enumerated setting: the text must be one word of the key's own table,
// case included.
int get_config_value(const boost::property_tree::ptree& tree, const char* key, const int& fallback,
                     const WordTable& words);

} // namespace qxslicer
