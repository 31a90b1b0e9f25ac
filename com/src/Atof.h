#pragma once

namespace com {

// Reads a number of a printer reply: leading white space, an optional sign,
// digits, an optional "." and fraction digits, an optional exponent after "e" or
// "E" (limited to -128..127). Stops at the first other character; 0 when no digit
// is read. The decimal point is always ".", whatever the process locale says.
float Atof(const char* text);

// Reads a decimal integer the same way (white space, sign, digits up to the first
// other character; 0 when there is none). Printers are not trusted to keep their
// numbers small: values beyond the range of int saturate.
int Atoi(const char* text);

} // namespace com
