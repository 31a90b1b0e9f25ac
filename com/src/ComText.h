#pragma once

#include <cstdarg>
#include <string>

namespace com {

// One text request of the printer protocol: "~", the code, its arguments and
// CR LF. Numbers always use "." as decimal point, whatever the process locale.
class ComText {
public:
    // The longest request the printer's line buffer takes, without CR LF.
    static constexpr size_t max_request = 127;

    explicit ComText(const char* head) : m_text(head) {}

    ComText& add(const char* text);
    ComText& add(const std::string& text);
    // The key followed by the value with three decimals ("%.3f"); a value that is
    // not a finite number makes the request invalid.
    ComText& add_float(const char* key, float value);
    // printf for integer arguments only (integers do not depend on the locale).
    ComText& format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    ComText& vformat(const char* format, va_list args);
    // Appends CR LF; false when the request is too long or holds an invalid value.
    bool finish();

    const char* c_str() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    // "CMD <code> Received.", the code being the request's first word without "~".
    static std::string acknowledgement(const char* request);
    // True when the text holds no control character: a line end inside a name would
    // end the request early and let the rest run as a command of its own.
    static bool is_safe(const std::string& text);

private:
    std::string m_text;
    bool m_valid = true;
};

} // namespace com
