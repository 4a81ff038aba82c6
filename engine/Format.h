#pragma once
// Number and text formatting for everything the player reads.
//
// Fixed, N and P formats round the exact binary value half away from zero; rules that
// want half to even call RoundHalfEven first. Nothing here throws: a format that cannot
// be honoured keeps its text as written and says so in the debug log.

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Format {
public:
    // One argument of Compose, held only for the duration of the call.
    struct Arg {
        enum class Kind { Integer, Float, Double, Text };

        template <std::integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char>) Arg(I value)
            : kind(Kind::Integer), integer(static_cast<int64_t>(value)) {}
        Arg(float value) : kind(Kind::Float), floating(value) {}
        Arg(double value) : kind(Kind::Double), floating(value) {}
        Arg(std::string_view value) : kind(Kind::Text), text(value) {}
        Arg(const std::string& value) : kind(Kind::Text), text(value) {}
        Arg(const char* value) : kind(Kind::Text), text(value == nullptr ? "" : value) {}
        Arg(bool) = delete;

        Kind kind;
        int64_t integer = 0;
        double floating = 0;  // a float argument is held exactly, remembered as a float
        std::string_view text;
    };

    // Composite format: "{0}", "{1:F2}", "{0:P0}", "{2:0.0}", "{{" and "}}". Every
    // occurrence of a placeholder is replaced; one whose argument is missing, or that is
    // malformed, stays as written (with a warning).
    template <class... Args>
    static std::string Compose(std::string_view format, const Args&... args) {
        const std::array<Arg, sizeof...(Args)> list{Arg(args)...};
        return ComposeArgs(format, std::span<const Arg>(list.data(), list.size()));
    }
    static std::string ComposeArgs(std::string_view format, std::span<const Arg> args);

    // Formats one value with a format text as written after the colon ("F1", "N0",
    // "P0", "0.00", "D2"); an empty format gives the default text.
    static std::string Apply(const Arg& value, std::string_view format);

    // Fixed decimals ("F0".."F2", "0", "0.0", "0.00"): the exact binary value rounded
    // half away from zero; no "-" on a value that rounds to zero.
    static std::string Fixed(double value, int decimals);
    // Thousands separators "," and no decimals, rounded like Fixed.
    static std::string N0(double value);
    static std::string Grouped(double value, int decimals);
    // value × 100 in double, rounded as Fixed, then "%": 0.2f gives "20%".
    static std::string P0(double value);
    static std::string Percent(double value, int decimals);

    // Default texts: integers in decimal; a float with at most 7 significant digits and
    // a double in its shortest round-trip form, both without exponent and without
    // trailing zeros or point.
    template <std::integral I>
    requires(!std::same_as<I, bool>) static std::string Default(I value) { return std::to_string(value); }
    static std::string Default(float value);
    static std::string Default(double value);

    // Round to the nearest whole number, halves to the even neighbour.
    static float RoundHalfEven(float value);
    static double RoundHalfEven(double value);

    // Optional white space around, optional sign, decimal digits; nothing on empty text,
    // any other character or overflow.
    static std::optional<int32_t> ParseInt32(std::string_view text);
    static std::optional<int64_t> ParseInt64(std::string_view text);

    // Text helpers over UTF-8. Positions and lengths of Find and Substring count 16-bit
    // text units, as the game's texts were measured.
    static std::string Trim(std::string_view text);  // Unicode white space, U+3000 included
    // Whether Trim would leave nothing; stops at the first other character, so a long
    // text costs no more than its leading white space.
    static bool IsBlank(std::string_view text);
    static std::string ToUpperAscii(std::string_view text);
    static bool Contains(std::string_view text, std::string_view part);
    static std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
    static int Find(std::string_view text, std::string_view part);  // -1 when absent
    static std::string Substring(std::string_view text, int start, int length = -1);
    static int Utf16Units(std::string_view text);
    // One text per character; a character above U+FFFF (two units) stays whole.
    static std::vector<std::string> SplitUtf16Units(std::string_view text);
    static bool IsWhiteSpace(char32_t codePoint);
};

}  // namespace engine
