/*
 * Walks the text one code point at a time, copies well-formed sequences that are not controls as
 * they stand, and writes the bytes of all others as hex escapes.
 */
#include "app/ConsoleText.h"

#include "engine/Utf8.h"

namespace {

void AppendByteEscape(std::string& out, unsigned char byte) {
    constexpr const char* kHex = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0f];
}

bool IsControl(char32_t codePoint) {
    // DEL at 0x7f runs straight into C1, so 0x9f is escaped and 0xa0 passes.
    return codePoint < 0x20 || (codePoint >= 0x7f && codePoint <= 0x9f);
}

}  // namespace

std::string ConsoleText::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t codePoint = engine::Utf8::Next(text, pos);
        const std::string_view bytes = text.substr(start, pos - start);
        // Next gives U+FFFD for an ill-formed sequence; a real U+FFFD is well formed.
        const bool wellFormed = codePoint != engine::Utf8::kReplacement || engine::Utf8::IsValid(bytes);
        if (wellFormed && !IsControl(codePoint)) {
            out += bytes;
        } else {
            // A C1 control takes two bytes in UTF-8: U+009B comes out as \xc2\x9b.
            for (const char byte : bytes) AppendByteEscape(out, static_cast<unsigned char>(byte));
        }
    }
    return out;
}
