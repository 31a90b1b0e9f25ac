#pragma once

#include <stdexcept>

// A lookup in an ordered map that throws the map's own exception for a
// missing key, where the managers promise std::out_of_range with that text
// and a plain map::at's text varies by library.
template <class Map, class Key>
auto& mapAt(Map& map, const Key& key) {
    auto it = map.find(key);
    if (it == map.end()) {
        throw std::out_of_range("map::at:  key not found");
    }
    return it->second;
}
