/*
 * Decodes, checks and repairs UTF-8 around one decoder, Next, and one encoder, Append. Sanitize,
 * IsValid and ToCodePoints walk the text by calling Next until the position reaches the end, and
 * Sanitize passes each result to Append, which writes U+FFFD where the input was bad. Encode and
 * the decoding functions rest on IsValid and Sanitize. No state is kept between calls: the
 * position belongs to the caller.
 */
#include "engine/Utf8.h"

#include <cstring>

namespace engine {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

// Needs pos < text.size(), because the lead byte is read without a check. Each call moves pos by
// at least one byte, which is what ends the loops built on it.
char32_t Utf8::Next(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    // Allowed range of the second byte: it rules out overlong forms, surrogates and
    // values past U+10FFFF in one check.
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 are left out: they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        // E0 A0 80 is U+0800, the first value that needs three bytes; ED 9F BF is U+D7FF, the last
        // before the surrogates.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        ++pos;
        return kReplacement;
    }
    std::size_t at = pos + 1;
    for (int i = 1; i < length; ++i, ++at) {
        if (at >= text.size()) {
            // Text cut off inside a sequence gives one replacement for the whole tail: E2 82 at
            // the end yields a single U+FFFD.
            pos = at;
            return kReplacement;
        }
        const unsigned char c = byte(at);
        const bool fits = i == 1 ? (c >= low && c <= high) : IsContinuation(c);
        // E0 80 80 fails at its second byte, so E0 is replaced alone and each stray 80 after it
        // gets its own U+FFFD.
        if (!fits) {
            // The bytes read so far are one ill-formed subsequence; `c` starts afresh.
            pos = at;
            return kReplacement;
        }
        // Six bits join per byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (c & 0x3F);
    }
    pos = at;
    return value;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::Sanitize(std::string_view text) {
    if (IsValid(text)) return std::string(text);
    std::string out;
    // U+FFFD takes three bytes, so a lone bad byte grows the output by two; the spare eight cover
    // four of them.
    out.reserve(text.size() + 8);
    std::size_t pos = 0;
    while (pos < text.size()) Append(out, Next(text, pos));
    return out;
}

bool Utf8::IsValid(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Plain ASCII, eight bytes at a time: most of a save file is.
        while (pos + 8 <= text.size()) {
            uint64_t word = 0;
            std::memcpy(&word, text.data() + pos, sizeof word);
            // Tests the top bit of all eight bytes at once, so byte order does not matter.
            if ((word & 0x8080808080808080ull) != 0) break;
            pos += 8;
        }
        // The block loop may have used up the text, and text[pos] below needs a byte to read.
        if (pos == text.size()) break;
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        const char32_t cp = Next(text, pos);
        // A genuine U+FFFD in the text is three bytes; a replacement for bad input is not
        // (or is, but then the bytes differ from EF BF BD).
        if (cp == kReplacement && text.substr(start, pos - start) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

std::vector<uint8_t> Utf8::Encode(std::string_view text) {
    if (IsValid(text)) return std::vector<uint8_t>(text.begin(), text.end());
    const std::string clean = Sanitize(text);
    return std::vector<uint8_t>(clean.begin(), clean.end());
}

std::string Utf8::Decode(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return Sanitize(bytes);
}

void Utf8::DecodeInPlace(std::string& bytes) {
    if (std::string_view(bytes).substr(0, 3) == "\xEF\xBB\xBF") bytes.erase(0, 3);
    // Sanitize builds a separate string before the assignment, so the view it reads stays valid.
    if (!IsValid(bytes)) bytes = Sanitize(bytes);
}

std::string Utf8::Decode(std::span<const uint8_t> bytes) {
    return Decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::u32string Utf8::ToCodePoints(std::string_view text) {
    std::u32string out;
    std::size_t pos = 0;
    while (pos < text.size()) out.push_back(Next(text, pos));
    return out;
}

std::string Utf8::FromCodePoints(std::u32string_view codePoints) {
    std::string out;
    for (char32_t cp : codePoints) Append(out, cp);
    return out;
}

}  // namespace engine
