// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the number texts. The first byte picks the decimal separator ('.' or
// ',') and the number of decimals of the pattern (0 to 20); the rest is the text. Checks:
//   - StrToFloat gives a finite value, or ConvertError whose message quotes the text
//     with no control character but tab, or an overflow;
//   - an accepted text holds only spaces, signs, digits, the separator and E or e;
//   - FormatFloat's text of that value reads back within half a unit of its last
//     decimal (15 significant digits for the exponent form), carries a minus sign only
//     for a value below zero, and, when it has at most 15 significant digits, is what
//     FormatFloat makes of the value read back;
//   - StrToFloat reads what the C library's strtod reads (in the "C" locale) of the same
//     text in its own form, to the bit, the sign of zero included, and overflows where
//     strtod gives an infinity.
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

#include "core/fpu.h"
#include "core/numtext.h"

namespace {

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

int significantDigits(const std::string& text) {
    int count = 0;
    bool leading = true;
    for (const char c : text) {
        if (c == 'E')
            break;
        if (c < '0' || c > '9')
            continue;
        if (leading && c == '0')
            continue;
        leading = false;
        ++count;
    }
    return count;
}

// The accepted text as strtod reads it: no spaces, '.' for the separator, a digit in
// an empty mantissa and in an empty exponent; then strtod in the "C" locale. Sets
// *overflow when strtod gives an infinity.
double strtodOf(const std::string& text, char separator, bool* overflow) {
    std::string c;
    bool mantissaDigit = false, exponent = false, exponentDigit = false;
    for (const char ch : text) {
        if (ch == ' ')
            continue;
        if (ch == 'E' || ch == 'e') {
            if (!mantissaDigit)
                c += '0';
            exponent = true;
            c += 'e';
        } else if (ch == separator) {
            c += '.';
        } else {
            if (ch >= '0' && ch <= '9')
                (exponent ? exponentDigit : mantissaDigit) = true;
            c += ch;
        }
    }
    if (!exponent && !mantissaDigit)
        c += '0';
    if (exponent && !exponentDigit)
        c += '0';
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    errno = 0;
    const double value = strtod_l(c.c_str(), nullptr, cLocale);
    *overflow = errno == ERANGE && std::isinf(value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const int decimals = (data[0] >> 1) % 21;
    numtext::setDecimalSeparator(separator);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    double value = 0;
    try {
        value = numtext::StrToFloat(text);
    } catch (const numtext::ConvertError& e) {
        const std::string message = e.what();
        const std::string tail = "' is not a valid floating point value";
        check(message.size() >= text.size() + tail.size() + 1 && message.front() == '\'' &&
              message.compare(message.size() - tail.size(), tail.size(), tail) == 0);
        for (const char c : message) {
            const auto byte = static_cast<unsigned char>(c);
            check((byte >= 0x20 || byte == '\t') && byte != 0x7F);
        }
        return 0;
    } catch (const fpu::FloatError& e) {
        check(e.kind() == fpu::FloatError::Kind::Overflow);
        bool overflow = false;
        strtodOf(text, separator, &overflow);
        check(overflow);
        return 0;
    }
    check(std::isfinite(value));
    for (const char c : text)
        check(c == ' ' || c == '+' || c == '-' || (c >= '0' && c <= '9') || c == separator ||
              c == 'E' || c == 'e');
    bool overflow = false;
    const double expected = strtodOf(text, separator, &overflow);
    check(!overflow && std::memcmp(&expected, &value, sizeof value) == 0);

    const std::string pattern = "0." + std::string(static_cast<std::size_t>(decimals), '0');
    const std::string shown = numtext::FormatFloat(pattern, value);
    double back = 0;
    try {
        back = numtext::StrToFloat(shown);
    } catch (const fpu::PlatformError&) {
        check(false); // what it writes, it reads
    }
    const bool exponentForm = shown.find('E') != std::string::npos;
    const double tolerance =
        exponentForm ? std::fabs(value) * 1e-14
                     : 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + std::fabs(value) * 4e-16;
    check(std::fabs(back - value) <= tolerance);
    check(shown[0] != '-' || back < 0);
    if (significantDigits(shown) <= 15)
        check(numtext::FormatFloat(pattern, back) == shown);
    return 0;
}
