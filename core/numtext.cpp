// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtext.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "core/context.h"

namespace numtext {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a number beyond the range of a double is too large (rather than too small):
// its first significant digit stands at a power of ten of 0 or more. `normal` is
// StrToFloat's C form: [-] digits [. digits] e [-] digits, the exponent below 500.
bool beyondLargest(const std::string& normal) {
    const std::size_t e = normal.find('e');
    const std::size_t point = std::min(normal.find('.'), e);
    const std::size_t start = normal[0] == '-' ? 1 : 0;
    const std::size_t first = normal.find_first_not_of("0.", start);
    if (first == std::string::npos || first >= e)
        return false; // zero: never beyond the range
    const long exponent = std::strtol(normal.c_str() + e + 1, nullptr, 10);
    const long place =
        first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
    return place + exponent >= 0;
}

// The text as the message quotes it. A control character would end the message early
// (NUL: what() is a C string) or vanish in the box, so each is shown by its sign from
// Unicode's Control Pictures (U+2400 + code, U+2421 for DEL), in UTF-8. A tab stays: it
// shows as the blank it is. Every other byte is kept.
std::string visible(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
            out += '\xE2';
            out += '\x90';
            out += static_cast<char>(byte == 0x7F ? 0xA1 : 0x80 + byte);
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

ConvertError::ConvertError(const std::string& text)
    : PlatformError("'" + visible(text) + "' is not a valid floating point value") {}

char decimalSeparator() { return core::currentContext().decimalSeparator; }
void setDecimalSeparator(char s) { core::currentContext().decimalSeparator = s; }

double StrToFloat(const std::string& text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ')
        ++i;

    // The number is rebuilt in the C locale's form and converted by from_chars, which
    // rounds correctly and knows no locale.
    std::string normal;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            normal += '-';
        ++i;
    }
    bool mantissa = false;
    bool digits = false;
    while (i < n && isDigit(text[i])) {
        normal += text[i++];
        mantissa = digits = true;
    }
    if (i < n && text[i] == decimalSeparator()) {
        ++i;
        mantissa = true;
        normal += '.';
        while (i < n && isDigit(text[i])) {
            normal += text[i++];
            digits = true;
        }
    }
    if (!mantissa)
        throw ConvertError(text);
    if (!digits)
        normal += '0'; // the separator alone reads as zero
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            ++i;
        }
        int exponent = 0;
        while (i < n && isDigit(text[i]) && exponent < 500) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        normal += negative ? "e-" : "e";
        normal += std::to_string(exponent);
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        throw ConvertError(text);

    if (normal.find('e') == std::string::npos)
        normal += "e0";
    double value = 0;
    const std::from_chars_result read =
        std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // Too small for a double: zero of the number's sign, as strtod gives.
        if (!beyondLargest(normal))
            return normal[0] == '-' ? -0.0 : 0.0;
        fpu::raiseOverflow();
    }
    return value;
}

namespace {

/// FormatFloat of a finite value whose 18 significant digits `sci` (to_chars' scientific
/// form, d.ddddddddddddddddde±x) have a power of ten from −30 to 16, to at most 30
/// decimals: the same text, made in one buffer. The integer part then has at most 18
/// digits, so that no exponent form is written.
std::string formatShort(const char* sci, int exp10, int decimals, bool negative, bool zero) {
    // The digits of the integer part and the fraction, `point` of them before the point.
    char all[1 + 30 + 18 + 30 + 1];
    int size = 0, point = 1;
    if (zero) {
        all[size++] = '0';
    } else if (exp10 < 0) {
        all[size++] = '0';
        for (int k = 0; k < -exp10 - 1; ++k)
            all[size++] = '0';
    } else {
        point = exp10 + 1;
    }
    if (!zero) {
        all[size++] = sci[0];
        std::memcpy(all + size, sci + 2, 17);
        size += 17;
    }
    // Rounded to `decimals` places, halves away from zero.
    const bool roundUp = size - point > decimals && all[point + decimals] >= '5';
    while (size < point + decimals)
        all[size++] = '0';
    size = point + decimals;
    char* digits = all + 1; // room for a carried 1 in front
    std::memmove(digits, all, static_cast<std::size_t>(size));
    if (roundUp) {
        int k = size - 1;
        while (k >= 0 && digits[k] == '9')
            digits[k--] = '0';
        if (k < 0) {
            --digits;
            digits[0] = '1';
            ++size;
            ++point;
        } else {
            ++digits[k];
        }
    }
    int lead = 0;
    while (lead + 1 < point && digits[lead] == '0')
        ++lead;
    bool isZero = point - lead == 1 && digits[lead] == '0';
    for (int k = point; isZero && k < size; ++k)
        isZero = digits[k] == '0';

    std::string out;
    out.reserve(static_cast<std::size_t>(size - lead + 2));
    if (negative && !isZero)
        out += '-';
    out.append(digits + lead, static_cast<std::size_t>(point - lead));
    if (decimals > 0) {
        out += decimalSeparator();
        out.append(digits + point, static_cast<std::size_t>(decimals));
    }
    return out;
}

} // namespace

std::string FormatFloat(const std::string& pattern, double value) {
    int decimals = 0;
    const std::size_t point = pattern.find('.');
    if (point != std::string::npos)
        for (std::size_t k = point + 1; k < pattern.size() && pattern[k] == '0'; ++k)
            ++decimals;

    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);

    // 18 significant digits, correctly rounded: d.ddddddddddddddddde±x
    char buffer[64];
    auto res =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
    if (decimals <= 30 && buffer[19] == 'e') {
        int exp10 = 0;
        const char* e = buffer + 21;
        std::from_chars(e, res.ptr, exp10);
        if (buffer[20] == '-')
            exp10 = -exp10;
        if (magnitude == 0.0 || (exp10 >= -30 && exp10 <= 16))
            return formatShort(buffer, exp10, decimals, negative, magnitude == 0.0);
    }
    std::string sci(buffer, res.ptr);
    const std::size_t ePos = sci.find('e');
    std::string digitsOnly = sci.substr(0, 1) + sci.substr(2, ePos - 2); // 18 digits
    const int exp10 = std::atoi(sci.c_str() + ePos + 1);

    // Decimal digits of the value as an integer part and a fraction, from the 18
    // digits: value = 0.<digitsOnly> * 10^(exp10 + 1).
    const int intDigits = exp10 + 1; // digits before the point (may be <= 0)
    std::string intPart, fracPart;
    if (magnitude == 0.0) {
        intPart = "0";
    } else if (intDigits <= 0) {
        intPart = "0";
        fracPart = std::string(static_cast<std::size_t>(-intDigits), '0') + digitsOnly;
    } else if (intDigits >= static_cast<int>(digitsOnly.size())) {
        intPart =
            digitsOnly + std::string(static_cast<std::size_t>(intDigits) - digitsOnly.size(), '0');
    } else {
        intPart = digitsOnly.substr(0, static_cast<std::size_t>(intDigits));
        fracPart = digitsOnly.substr(static_cast<std::size_t>(intDigits));
    }

    // Round to `decimals` places, halves away from zero.
    const bool roundUp = fracPart.size() > static_cast<std::size_t>(decimals) &&
                         fracPart[static_cast<std::size_t>(decimals)] >= '5';
    fracPart.resize(static_cast<std::size_t>(decimals), '0');
    if (roundUp) {
        std::string all = intPart + fracPart;
        int k = static_cast<int>(all.size()) - 1;
        while (k >= 0 && all[static_cast<std::size_t>(k)] == '9') {
            all[static_cast<std::size_t>(k)] = '0';
            --k;
        }
        if (k < 0)
            all.insert(all.begin(), '1');
        else
            ++all[static_cast<std::size_t>(k)];
        intPart = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
        fracPart = all.substr(all.size() - static_cast<std::size_t>(decimals));
    }
    std::size_t lead = 0;
    while (lead + 1 < intPart.size() && intPart[lead] == '0')
        ++lead;
    intPart.erase(0, lead);

    const bool zero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
    if (zero)
        return decimals > 0 ? "0" + std::string(1, decimalSeparator()) + fracPart : "0";

    if (intPart.size() > 18) {
        // Exponent form, 15 significant digits.
        char e[64];
        auto r15 = std::to_chars(e, e + sizeof e, magnitude, std::chars_format::scientific, 14);
        std::string s(e, r15.ptr);
        const std::size_t ep = s.find('e');
        std::string mant = s.substr(0, 1);
        std::string rest = s.substr(2, ep - 2);
        while (!rest.empty() && rest.back() == '0')
            rest.pop_back();
        const int x = std::atoi(s.c_str() + ep + 1);
        std::string out = negative ? "-" : "";
        out += mant;
        if (!rest.empty())
            out += decimalSeparator() + rest;
        out += "E" + std::to_string(x);
        return out;
    }

    std::string out = negative ? "-" : "";
    out += intPart;
    if (decimals > 0)
        out += decimalSeparator() + fracPart;
    return out;
}

std::string exponentText(double value, int decimals) {
    // to_chars, not printf: the C library's locale (the user's, under Qt) has a separator
    // of its own.
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, decimals).ptr;
    std::string s(text, end);
    for (char& c : s)
        if (c == '.')
            c = decimalSeparator();
        else if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

} // namespace numtext
