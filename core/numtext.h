// SPDX-License-Identifier: GPL-3.0-or-later
// Text to number and number to text, as the calculator's fields show them.
//
// Both conversions use one decimal separator, the user's (a comma under a Slovak
// locale); the program sets it once at start from the locale. No digit grouping is
// read or written.
//
// Nothing here knows about Qt, and nothing depends on the C library's current locale.
#pragma once

#include <string>

#include "core/fpu.h"

namespace numtext {

/// A text that is not a number: "'<text>' is not a valid floating point value". Control
/// characters of the text other than tab (NUL among them) are shown by their signs
/// U+2400 to U+241F and U+2421 (DEL), so the message quotes the whole text.
class ConvertError : public fpu::PlatformError {
public:
    explicit ConvertError(const std::string& text);
};

/// The decimal separator of input and output: that of the thread's context
/// (platform/context.h), '.' until set.
char decimalSeparator();
void setDecimalSeparator(char separator);

/// Reads the whole text as one decimal number:
///   spaces, [+|-], digits [separator digits], [(E|e) [+|-] digits], spaces
/// with at least one digit or the separator in the mantissa. The exponent's digits are
/// read while its value is below 500 (a further digit makes the text invalid); an
/// exponent without digits means 0. The value is correctly rounded to a double.
/// Throws ConvertError for anything else (an empty text too), and fpu::FloatError
/// (overflow) for a value beyond the range of a double; a value too small for a
/// double becomes 0 or a denormal silently.
double StrToFloat(const std::string& text);

/// Formats a value by the pattern "0." followed by n zeros (n >= 0; "0." means none):
/// the value is taken to 18 significant digits, then rounded to n decimals with halves
/// away from zero. A result that rounds to zero is "0" (plus the separator and n zeros)
/// without a sign. A rounded magnitude of 1e18 or more is written in exponent form
/// with 15 significant digits ("1.5E20"). NaN and infinities come out as "NAN", "INF"
/// and "-INF". A pattern of another shape is treated by its count of zeros after the
/// point.
std::string FormatFloat(const std::string& pattern, double value);

/// The value in exponent form with `decimals` digits after the separator (correctly
/// rounded from the double) and an exponent of at least two digits with its sign:
/// "1.031272E-05", "-2.5E+07"; NaN and infinities come out as "NAN", "INF" and "-INF".
std::string exponentText(double value, int decimals);

} // namespace numtext
