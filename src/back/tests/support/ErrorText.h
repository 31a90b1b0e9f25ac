#pragma once

#include <exception>
#include <functional>
#include <string>

// The message of the exception a call throws, or "" when it returns.
inline std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}
