/*
 * Turns numbers into text and back, fills numbered placeholders in format strings, and trims,
 * searches and slices UTF-8 text. ComposeArgs scans a format and hands each usable placeholder to
 * Apply, which picks a formatter from the format text and falls back to DefaultText with a warning
 * when none fits. Doubles shown with fixed places go through Decimal: exact digits first, then
 * rounding done on the digit text, then assembly with sign and point. Integers under F, N or D
 * skip that path and work on their own decimal text. Functions share no mutable state, so they can
 * be called in any order.
 */
#include "engine/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/Utf8.h"

namespace engine {

namespace {

// Two rules use this limit: Decimal clamps a larger count to it, while LetterPrecision rejects it,
// so "F100" counts as an unknown format.
constexpr int kMaxDecimals = 99;

std::string NonFiniteText(double value) {
    // NaN must be tested first: it compares false with everything and would otherwise come out as
    // "-Infinity".
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// Adds one unit at the last digit of a run of decimal digits; true when the carry runs
// out of the front (999 -> 000).
bool IncrementDigits(std::string& digits) {
    // The test runs before the decrement, so the unsigned index stops at zero without wrapping. An
    // empty string skips the loop and reports a carry, which RoundedDigits relies on when no
    // decimals are kept.
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

// The exact decimal expansion of |value| as integer digits and fraction digits. A double
// m·2^e has at most 53 - exp fraction digits, so printing that many is exact.
void ExactDigits(double magnitude, std::string& integerPart, std::string& fractionPart) {
    int exponent = 0;
    // frexp scales the value into [0.5, 1) times 2^exponent, so its lowest possible bit is worth
    // 2^(exponent - 53). For 2.5 the exponent is 2, which asks for 51 fraction digits.
    std::frexp(magnitude, &exponent);
    int precision = 53 - exponent;
    // Large values have no fraction bits, and a negative precision would not request an exact
    // fixed expansion.
    if (precision < 0) precision = 0;
    // The smallest subnormal, 2^-1074, needs 1074 fraction digits, so this cap loses nothing and
    // keeps the text within the buffer.
    if (precision > 1100) precision = 1100;
    static constexpr size_t kBufferSize = 1500;
    char buffer[kBufferSize];
    const auto result =
        std::to_chars(buffer, buffer + kBufferSize, magnitude, std::chars_format::fixed, precision);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t point = text.find('.');
    // With precision 0, to_chars writes no point and the whole text is the integer part.
    if (point == std::string_view::npos) {
        integerPart.assign(text);
        fractionPart.clear();
    } else {
        integerPart.assign(text.substr(0, point));
        fractionPart.assign(text.substr(point + 1));
    }
}

// Rounds |value| to `decimals` places, half away from zero, giving the integer and
// fraction digits (the fraction exactly `decimals` long).
void RoundedDigits(double magnitude, int decimals, std::string& integerPart, std::string& fractionPart) {
    ExactDigits(magnitude, integerPart, fractionPart);
    // Ensures at least `decimals` digits exist, so the later resize only ever cuts and never fills
    // with null characters.
    if (fractionPart.size() < static_cast<size_t>(decimals))
        fractionPart.append(decimals - fractionPart.size(), '0');
    // The expansion is exact, so the first dropped digit alone decides: 5 and up is at
    // least half and goes away from zero.
    const bool roundUp = fractionPart.size() > static_cast<size_t>(decimals) && fractionPart[decimals] >= '5';
    // Cut only after the deciding digit was read. For 1.005 to two places the stored value is
    // slightly below, 1.00499..., so the third digit is 4 and the result stays 1.00.
    fractionPart.resize(decimals);
    if (roundUp && IncrementDigits(fractionPart) && IncrementDigits(integerPart)) integerPart.insert(0, "1");
}

// True for an empty string too, so a value without fraction digits can still count as zero in
// Assemble.
bool AllZero(std::string_view digits) {
    return digits.find_first_not_of('0') == std::string_view::npos;
}

std::string Assemble(bool negative, const std::string& integerPart, const std::string& fractionPart) {
    std::string out;
    // A value that rounds to zero shows no sign.
    if (negative && !(AllZero(integerPart) && AllZero(fractionPart))) out += '-';
    out += integerPart;
    if (!fractionPart.empty()) {
        out += '.';
        out += fractionPart;
    }
    return out;
}

// Expects bare digits, since a leading "-" would be counted as one. A comma goes wherever the
// digits still to come are a multiple of three: "1234567" has 6 left at index 1 and 3 left at
// index 4, giving "1,234,567".
std::string GroupThousands(const std::string& integerPart) {
    std::string out;
    const size_t n = integerPart.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integerPart[i];
    }
    return out;
}

// Decimal places of a digit pattern such as "0", "0.0", "0.00"; nothing for other text.
std::optional<int> PatternDecimals(std::string_view format) {
    if (format.empty() || format[0] != '0') return std::nullopt;
    size_t i = 0;
    while (i < format.size() && format[i] == '0') ++i;
    // The number of leading zeros has no effect: "000" means no decimals, just like "0", and pads
    // nothing.
    if (i == format.size()) return 0;
    if (format[i] != '.') return std::nullopt;
    // Everything after the point counts as a place, and the loop below then insists that it is all
    // zeros. "0.00" gives 4 - 1 - 1 = 2, and "0." gives 0.
    const size_t decimals = format.size() - i - 1;
    for (size_t k = i + 1; k < format.size(); ++k)
        if (format[k] != '0') return std::nullopt;
    return static_cast<int>(decimals);
}

// "F2" -> 2; "F" alone -> the default of two places; nothing when the rest is not digits.
std::optional<int> LetterPrecision(std::string_view format, int fallback) {
    // Reads format.size() and skips the first character, so callers must pass a non-empty format.
    // The fallback is 2 for F, N and P, and 0 for D.
    if (format.size() == 1) return fallback;
    int value = 0;
    const auto result = std::from_chars(format.data() + 1, format.data() + format.size(), value);
    // from_chars stops quietly at the first character it can't use, so the end pointer must be
    // checked to refuse "F2x". It also accepts a minus sign, hence the test for negative values.
    if (result.ec != std::errc() || result.ptr != format.data() + format.size() || value < 0 ||
        value > kMaxDecimals)
        return std::nullopt;
    return value;
}

double AsDouble(const Format::Arg& arg) {
    return arg.kind == Format::Arg::Kind::Integer ? static_cast<double>(arg.integer) : arg.floating;
}

std::string DefaultText(const Format::Arg& arg) {
    switch (arg.kind) {
        case Format::Arg::Kind::Integer:
            return std::to_string(arg.integer);
        case Format::Arg::Kind::Float:
            // Narrowing back to float loses nothing and selects the seven-digit overload. Printed
            // as a double, 0.1f would show the digits of its binary error.
            return Format::Default(static_cast<float>(arg.floating));
        case Format::Arg::Kind::Double:
            return Format::Default(arg.floating);
        case Format::Arg::Kind::Text:
            return std::string(arg.text);
    }
    return {};
}

bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Magnitude of an optionally signed run of digits, allowing white space around; nothing
// when the text is not of that form or the magnitude passes `limit`.
std::optional<std::pair<bool, uint64_t>> ParseMagnitude(std::string_view text, uint64_t positiveLimit,
                                                        uint64_t negativeLimit) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsAsciiSpace(text[begin])) ++begin;
    while (end > begin && IsAsciiSpace(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    // Covers empty text, blank text and a lone sign. White space between sign and digits, as in "-
    // 5", fails in the digit loop instead.
    if (begin == end) return std::nullopt;
    const uint64_t limit = negative ? negativeLimit : positiveLimit;
    uint64_t magnitude = 0;
    for (size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests for overflow before multiplying. With limit 2147483647 and magnitude 214748364,
        // digit 7 gives a bound of 214748364 and passes, while digit 8 gives 214748363 and is
        // refused. The limit must be at least 9, or the subtraction would wrap.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    return std::make_pair(negative, magnitude);
}

// One decoded character with its byte range in the source text, `end` exclusive, so callers can
// count by character yet copy the original bytes.
struct CodePointSpan {
    char32_t codePoint;
    size_t begin;
    size_t end;
};

std::vector<CodePointSpan> CodePoints(std::string_view text) {
    std::vector<CodePointSpan> out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t begin = pos;
        const char32_t cp = Utf8::Next(text, pos);
        if (pos == begin) ++pos;  // never stall on a decoder that did not move
        out.push_back({cp, begin, pos});
    }
    return out;
}

// UTF-16 stores code points above U+FFFF as a surrogate pair, and all others as one unit.
int UnitsOf(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

// In the value's own precision: a float rule must not be rounded in double.
template <std::floating_point F>
F HalfEven(F value) {
    if (!std::isfinite(value)) return value;
    const F below = std::floor(value);
    // Exact: value and its floor lie within one unit of each other.
    const F fraction = value - below;
    if (fraction < F(0.5)) return below;
    if (fraction > F(0.5)) return below + F(1);
    // An exact half goes to whichever neighbour is even: 2.5 gives 2 and 3.5 gives 4. For -2.5 the
    // floor is -3, fmod yields -1, and the result is -2.
    return std::fmod(below, F(2)) == F(0) ? below : below + F(1);
}

// The exact value rounded half away from zero to `decimals` places (0 to 99), with ","
// every three integer digits when `grouped`.
std::string Decimal(double value, int decimals, bool grouped) {
    // Infinities and NaN have no digits for the steps below to split and round.
    if (!std::isfinite(value)) return NonFiniteText(value);
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    std::string integerPart, fractionPart;
    RoundedDigits(std::fabs(value), decimals, integerPart, fractionPart);
    // signbit is also set for -0.0, but Assemble drops the sign of anything whose digits are all
    // zero.
    return Assemble(std::signbit(value), grouped ? GroupThousands(integerPart) : integerPart, fractionPart);
}

}  // namespace

std::string Format::Fixed(double value, int decimals) {
    return Decimal(value, decimals, false);
}

std::string Format::Grouped(double value, int decimals) {
    return Decimal(value, decimals, true);
}

std::string Format::N0(double value) {
    return Grouped(value, 0);
}

std::string Format::Percent(double value, int decimals) {
    // Checked before scaling so that NaN and infinite inputs come back without a percent sign.
    if (!std::isfinite(value)) return NonFiniteText(value);
    return Fixed(value * 100.0, decimals) + "%";
}

std::string Format::P0(double value) {
    return Percent(value, 0);
}

std::string Format::Default(float value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value == 0.0f) return "0";
    // Seven significant digits of the exact value (half away from zero), laid out
    // without exponent: 1e15f shows its digits, never "1E+15".
    static constexpr size_t kBufferSize = 200;
    char buffer[kBufferSize];
    const double magnitude = std::fabs(static_cast<double>(value));
    // 120 digits after the first hold any float's exact expansion.
    const auto result =
        std::to_chars(buffer, buffer + kBufferSize, magnitude, std::chars_format::scientific, 120);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    std::string digits;
    // The text reads "d.ddd...e+XX": take the digit before the point, then everything from index 2
    // up to the "e". Digit k then has the weight 10^(exponent - k).
    digits += text[0];
    digits.append(text.substr(2, e - 2));
    int exponent = 0;
    // from_chars accepts "-" but not "+", so a plus sign has to be stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    const bool roundUp = digits.size() > 7 && digits[7] >= '5';
    digits.resize(7);
    // A carry out of the front makes the number one power of ten larger. 1e15f is stored as
    // 999999986991104, so its seven nines become zeros, the digits restart as 1000000 and the
    // exponent goes from 14 to 15.
    if (roundUp && IncrementDigits(digits)) {
        digits.insert(0, "1");
        digits.resize(7);
        ++exponent;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string integerPart, fractionPart;
    if (exponent >= 0) {
        const size_t integerDigits = static_cast<size_t>(exponent) + 1;
        // Too few digits to reach the point are filled with zeros; otherwise the point falls
        // inside them. 1234.5f has digits "12345" and exponent 3, so four digits go left of the
        // point and "5" goes right.
        if (digits.size() <= integerDigits) {
            integerPart = digits + std::string(integerDigits - digits.size(), '0');
        } else {
            integerPart = digits.substr(0, integerDigits);
            fractionPart = digits.substr(integerDigits);
        }
    } else {
        integerPart = "0";
        // An exponent of -1 puts the first digit right after the point, and each further step down
        // adds a zero. 0.00125f has exponent -3, so two zeros precede "125".
        fractionPart = std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    return Assemble(value < 0, integerPart, fractionPart);
}

std::string Format::Default(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // Negative zero also compares equal to 0.0, so it prints "0" where to_chars would write "-0".
    if (value == 0.0) return "0";
    // Shortest text that reads back as the same double, in plain notation.
    static constexpr size_t kBufferSize = 400;
    char buffer[kBufferSize];
    const auto result = std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

float Format::RoundHalfEven(float value) {
    return HalfEven(value);
}

double Format::RoundHalfEven(double value) {
    return HalfEven(value);
}

std::optional<int32_t> Format::ParseInt32(std::string_view text) {
    const auto parsed = ParseMagnitude(text, 2147483647ULL, 2147483648ULL);
    if (!parsed) return std::nullopt;
    // Widened to 64 bits so that 2147483648 can be held and negated before narrowing to the lowest
    // int32_t.
    const int64_t magnitude = static_cast<int64_t>(parsed->second);
    return static_cast<int32_t>(parsed->first ? -magnitude : magnitude);
}

std::optional<int64_t> Format::ParseInt64(std::string_view text) {
    const auto parsed = ParseMagnitude(text, 9223372036854775807ULL, 9223372036854775808ULL);
    if (!parsed) return std::nullopt;
    const uint64_t magnitude = parsed->second;
    if (!parsed->first) return static_cast<int64_t>(magnitude);
    // Negate in unsigned arithmetic: -2^63 has no positive counterpart.
    return static_cast<int64_t>(0 - magnitude);
}

std::string Format::Apply(const Arg& value, std::string_view format) {
    // A text argument ignores its format without a warning.
    if (format.empty() || value.kind == Arg::Kind::Text) return DefaultText(value);
    const double number = AsDouble(value);
    // Patterns start with "0" and the other formats with a letter, so testing patterns first can't
    // hide a letter format.
    if (const auto decimals = PatternDecimals(format)) return Fixed(number, *decimals);
    const char letter = format[0];
    switch (letter) {
        case 'F':
        case 'f':
            // A malformed precision leaves the switch and reaches the shared warning below, as an
            // unknown letter does.
            if (const auto decimals = LetterPrecision(format, 2)) {
                // Integers keep every digit: a double could not hold the largest exactly.
                if (value.kind == Arg::Kind::Integer) {
                    std::string out = std::to_string(value.integer);
                    if (*decimals > 0) out += "." + std::string(static_cast<size_t>(*decimals), '0');
                    return out;
                }
                return Fixed(number, *decimals);
            }
            break;
        case 'N':
        case 'n':
            if (const auto decimals = LetterPrecision(format, 2)) {
                if (value.kind == Arg::Kind::Integer) {
                    const bool negative = value.integer < 0;
                    std::string magnitude = std::to_string(value.integer);
                    // The sign is removed from the text because negating the lowest int64_t would
                    // overflow.
                    if (negative) magnitude.erase(0, 1);
                    return Assemble(negative, GroupThousands(magnitude),
                                    std::string(static_cast<size_t>(*decimals), '0'));
                }
                return Grouped(number, *decimals);
            }
            break;
        case 'P':
        case 'p':
            if (const auto decimals = LetterPrecision(format, 2)) return Percent(number, *decimals);
            break;
        case 'D':
        case 'd':
            // D applies to integers only; a float or double falls through to the warning and its
            // default text.
            if (value.kind == Arg::Kind::Integer) {
                if (const auto width = LetterPrecision(format, 0)) {
                    const bool negative = value.integer < 0;
                    std::string digits = std::to_string(value.integer);
                    if (negative) digits.erase(0, 1);
                    // The width counts digits without the sign, so -42 with "D4" gives "-0042". A
                    // longer number is never cut.
                    if (digits.size() < static_cast<size_t>(*width))
                        digits.insert(0, static_cast<size_t>(*width) - digits.size(), '0');
                    return (negative ? "-" : "") + digits;
                }
            }
            break;
        default:
            break;
    }
    Log::Warning("Format: unknown number format \"" + std::string(format) + "\", default text used");
    return DefaultText(value);
}

std::string Format::ComposeArgs(std::string_view format, std::span<const Arg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Doubled braces are handled before placeholders, so "{{0}}" comes out as the literal
        // "{0}" rather than as an argument.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        // Also copies a single "}", which needs no escaping outside a placeholder.
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // "{index}" or "{index:format}"; anything else is kept as written.
        const size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            Log::Warning("Format: unclosed placeholder in \"" + std::string(format) + "\"");
            // No later "}" exists, so the rest of the format is copied as it stands and scanning
            // ends.
            out.append(format.substr(i));
            break;
        }
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        const size_t colon = inside.find(':');
        const std::string_view indexText = inside.substr(0, colon);
        // Without a colon the format is empty, which Apply answers with the default text; "{0:}"
        // does the same.
        const std::string_view formatText =
            colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
        size_t index = 0;
        const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The whole index text must be digits. "{ 0}", "{-1}" and "{:F2}" all fail here and are
        // kept as written.
        const bool wellFormed = !indexText.empty() && parsed.ec == std::errc() &&
                                parsed.ptr == indexText.data() + indexText.size();
        if (!wellFormed || index >= args.size()) {
            Log::Warning("Format: placeholder {" + std::string(inside) + "} has no argument in \"" +
                         std::string(format) + "\"");
            out.append(format.substr(i, close - i + 1));
        } else {
            // The inserted text is not scanned again, so braces inside an argument stay literal.
            out += Apply(args[index], formatText);
        }
        i = close + 1;
    }
    return out;
}

// Wider than IsAsciiSpace, which number parsing uses. The range ending at U+200A leaves out the
// zero width space U+200B.
bool Format::IsWhiteSpace(char32_t c) {
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::string Format::Trim(std::string_view text) {
    const std::vector<CodePointSpan> points = CodePoints(text);
    size_t first = 0;
    size_t last = points.size();
    while (first < last && IsWhiteSpace(points[first].codePoint)) ++first;
    while (last > first && IsWhiteSpace(points[last - 1].codePoint)) --last;
    // Must come before the copy: with nothing left, points[first] would lie past the end, and for
    // empty text last - 1 would wrap.
    if (first == last) return {};
    return std::string(text.substr(points[first].begin, points[last - 1].end - points[first].begin));
}

bool Format::IsBlank(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t begin = pos;
        const char32_t cp = Utf8::Next(text, pos);
        // Forces progress as in CodePoints, since the loop would not end if the decoder left the
        // position unchanged.
        if (pos == begin) ++pos;
        if (!IsWhiteSpace(cp)) return false;
    }
    return true;
}

// Working byte by byte is fine for UTF-8, because every byte of a multi-byte character is above
// the a to z range. Accented letters keep their case.
std::string Format::ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// An empty part is found in any text, including an empty one.
bool Format::Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Format::ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty search text would match at the same position forever.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t pos = 0;
    while (true) {
        const size_t found = text.find(from, pos);
        if (found == std::string_view::npos) break;
        out.append(text.substr(pos, found - pos));
        out.append(to);
        // Continues after the match in the source, so matches don't overlap and replacements
        // aren't searched: "aaa" with "aa" replaced by "b" gives "ba".
        pos = found + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

int Format::Utf16Units(std::string_view text) {
    int units = 0;
    for (const CodePointSpan& point : CodePoints(text)) units += UnitsOf(point.codePoint);
    return units;
}

int Format::Find(std::string_view text, std::string_view part) {
    const size_t found = text.find(part);
    if (found == std::string_view::npos) return -1;
    // The search yields a byte offset, so the text before the match is measured in units. In "éx"
    // the "x" is at byte 2 but unit 1. An empty part gives 0.
    return Utf16Units(text.substr(0, found));
}

std::string Format::Substring(std::string_view text, int start, int length) {
    const int total = Utf16Units(text);
    // A negative length means up to the end. The sum is taken in 64 bits because start plus length
    // could overflow an int.
    if (start < 0 || start > total || (length >= 0 && start + static_cast<int64_t>(length) > total)) {
        Log::Warning("Format: substring outside the text, clamped");
    }
    const int64_t from = start < 0 ? 0 : (start > total ? total : start);
    // The length counts from the clamped start: start -2 with length 3 on "abcdef" yields "abc".
    int64_t to = length < 0 ? total : from + length;
    if (to > total) to = total;
    // A character belongs to the result when its first unit does: a pair is never cut.
    std::string out;
    int64_t unit = 0;
    for (const CodePointSpan& point : CodePoints(text)) {
        // For a two-unit character followed by "a", start 0 with length 1 returns the whole pair,
        // while start 1 skips it because its first unit is 0.
        if (unit >= from && unit < to) out.append(text.substr(point.begin, point.end - point.begin));
        unit += UnitsOf(point.codePoint);
    }
    return out;
}

// The result can have fewer entries than Utf16Units reports, so its indexes don't match Find or
// Substring positions once a two-unit character occurs.
std::vector<std::string> Format::SplitUtf16Units(std::string_view text) {
    std::vector<std::string> characters;
    for (const CodePointSpan& point : CodePoints(text))
        characters.emplace_back(text.substr(point.begin, point.end - point.begin));
    return characters;
}

}  // namespace engine
