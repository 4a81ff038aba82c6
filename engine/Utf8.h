#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 text handling. Strings in the engine are UTF-8; these turn them into bytes
// and back, never failing: invalid sequences become U+FFFD.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Text to bytes, without BOM.
    static std::vector<uint8_t> Encode(std::string_view text);
    // Bytes to text; a leading BOM is dropped.
    static std::string Decode(std::span<const uint8_t> bytes);
    static std::string Decode(std::string_view bytes);
    // The same, in place: text that is already valid is not copied.
    static void DecodeInPlace(std::string& bytes);

    // Each maximal ill-formed subsequence replaced by one U+FFFD.
    static std::string Sanitize(std::string_view text);
    static bool IsValid(std::string_view text);

    static std::u32string ToCodePoints(std::string_view text);
    static std::string FromCodePoints(std::u32string_view codePoints);
    // Surrogates and values past U+10FFFF append U+FFFD.
    static void Append(std::string& out, char32_t codePoint);
    // Decodes one code point at `pos` and moves past it (one maximal ill-formed
    // subsequence gives U+FFFD).
    static char32_t Next(std::string_view text, std::size_t& pos);
};

}  // namespace engine
