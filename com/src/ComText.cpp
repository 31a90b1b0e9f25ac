/*
 * Builds one printer request by appending text, fixed-point numbers and printf output to a string,
 * remembering any value that could not be written. finish() then rejects invalid or overlong text
 * and adds CR LF; the static helpers give the expected acknowledgement line and screen names for
 * control characters.
 */
#include "com/src/ComText.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace com {

ComText& ComText::add(const char* text) {
    m_text += text;
    return *this;
}

ComText& ComText::add(const std::string& text) {
    m_text += text;
    return *this;
}

ComText& ComText::add_float(const char* key, float value) {
    if (!std::isfinite(value)) {
        m_valid = false;
        return *this;
    }
    char digits[64];
    // Fixed format with precision 3 turns 1.5 into "1.500" without consulting the locale; even the
    // largest float needs only about 44 characters here.
    const auto result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3);
    m_text += key;
    m_text.append(digits, result.ptr);
    return *this;
}

ComText& ComText::format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vformat(format, args);
    va_end(args);
    return *this;
}

ComText& ComText::vformat(const char* format, va_list args) {
    char text[128];
    const int n = vsnprintf(text, sizeof text, format, args);
    // A negative n is an error; a result of 128 or more characters was cut short, so the request
    // is marked invalid instead of sending a truncated line.
    if (n < 0 || static_cast<size_t>(n) >= sizeof text)
        m_valid = false;
    else
        m_text.append(text, static_cast<size_t>(n));
    return *this;
}

bool ComText::finish() {
    if (!m_valid || m_text.size() > max_request)
        return false;
    m_text += "\r\n";
    return true;
}

std::string ComText::acknowledgement(const char* request) {
    const char* p = request;
    // For "~M601 S1\r\n" the code is "M601", giving "CMD M601 Received.".
    if (*p == '~')
        ++p;
    const char* end = p;
    while (*end && *end != ' ' && *end != '\r' && *end != '\n')
        ++end;
    return "CMD " + std::string(p, end) + " Received.";
}

bool ComText::is_safe(const std::string& text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Rejects CR, LF, tab and every other byte below 0x20, and DEL; bytes of 0x80 and above
        // pass.
        if (u < 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

} // namespace com
