/*
 * Encrypts and decrypts byte buffers with AES-192 in CBC mode through OpenSSL's EVP calls, and
 * turns bytes into base64 text and back. The two AES entry points check sizes first and then share
 * one routine, which relies on those checks. Base64 decoding has two stages: the entry point sorts
 * out white space, length and padding, and a helper then decodes text known to be well formed. No
 * state is kept between calls.
 */
#include "engine/Crypto.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace engine {

namespace {

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// Answers an empty string when both sizes fit, which the callers take as no error; the key is
// checked first, so a call with both wrong reports the key.
std::string SizeError(std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    if (key.size() != Crypto::kKeySize) {
        return "AES-192 key must be " + std::to_string(Crypto::kKeySize) + " bytes, got " +
               std::to_string(key.size());
    }
    if (iv.size() != Crypto::kIvSize) {
        return "AES IV must be " + std::to_string(Crypto::kIvSize) + " bytes, got " +
               std::to_string(iv.size());
    }
    return {};
}

// Key and IV must already have passed SizeError: EVP takes bare pointers and reads 24 and 16 bytes
// whatever the spans hold.
CryptoResult Run(bool encrypt, std::span<const uint8_t> input, std::span<const uint8_t> key,
                 std::span<const uint8_t> iv) {
    const char* what = encrypt ? "AES encrypt" : "AES decrypt";
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return CryptoResult::Failure(std::string(what) + ": out of memory");
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_192_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) !=
        1) {
        return CryptoResult::Failure(std::string(what) + ": cipher set-up failed");
    }
    // One block of room beyond the input covers the padding, which adds 1 to 16 bytes: 20 bytes in
    // give 32 out, within the 36 reserved. Empty input skips the loop, and encrypting it still
    // yields one full block from the final call.
    std::vector<uint8_t> out(input.size() + Crypto::kBlockSize);
    int written = 0;
    std::size_t total = 0;
    // EVP takes int lengths; feed large inputs in pieces.
    constexpr std::size_t kChunk = 1 << 20;
    for (std::size_t at = 0; at < input.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, input.size() - at);
        if (EVP_CipherUpdate(ctx.get(), out.data() + total, &written, input.data() + at,
                             static_cast<int>(n)) != 1) {
            return CryptoResult::Failure(std::string(what) + ": update failed");
        }
        // The count written can differ from the piece fed in, since EVP holds back an unfinished
        // block, or the last one when decrypting, until a later call. The next piece therefore
        // goes to total, not to at.
        total += static_cast<std::size_t>(written);
    }
    // Encrypting, this writes the padded last block; decrypting, it checks and strips the padding.
    // Passing means the padding was well formed, which does not prove that the key was the right
    // one.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + total, &written) != 1) {
        return CryptoResult::Failure(encrypt ? "AES encrypt: final block failed"
                                             : "AES decrypt: bad padding");
    }
    total += static_cast<std::size_t>(written);
    out.resize(total);
    return CryptoResult::Success(std::move(out));
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// What each byte is in base64 text: its six bits (0 to 63), padding, white space or
// neither. Padding and the two classes above it have bit 6 or 7 set, so one OR over a
// group of four tells whether all four are plain digits.
constexpr uint8_t kPad = 64;
constexpr uint8_t kSpace = 128;
constexpr uint8_t kStray = 255;
// All bytes start as stray, so a character not named below is refused. A digit's value is its
// place in kAlphabet: A gives 0 and / gives 63.
constexpr std::array<uint8_t, 256> kSextets = [] {
    std::array<uint8_t, 256> table{};
    table.fill(kStray);
    for (uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    table['='] = kPad;
    for (const char c : {' ', '\t', '\n', '\r', '\f', '\v'}) table[static_cast<unsigned char>(c)] = kSpace;
    return table;
}();

uint8_t SextetOf(char c) {
    // Through unsigned char, because a plain char may be signed and a byte above 127 would then
    // index before the table.
    return kSextets[static_cast<unsigned char>(c)];
}

// Decodes `text`, which holds only digits and padding (no white space), its length a
// multiple of 4 with at most two "=" and only at the end. Fails on non-zero pad bits.
CryptoResult DecodeChecked(std::string_view text) {
    std::vector<uint8_t> out(text.size() / 4 * 3);
    uint8_t* o = out.data();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    // The last group is kept out of the loop, as it alone may hold padding: 8 characters leave 4
    // for the loop.
    const std::size_t whole = text.empty() ? 0 : text.size() - 4;
    for (std::size_t i = 0; i < whole; i += 4) {
        // TWFu has the digits 19, 22, 5 and 46, which pack to 0x4D616E, the three bytes of Man.
        const uint32_t v = (uint32_t{kSextets[p[i]]} << 18) | (uint32_t{kSextets[p[i + 1]]} << 12) |
                           (uint32_t{kSextets[p[i + 2]]} << 6) | kSextets[p[i + 3]];
        o[0] = static_cast<uint8_t>(v >> 16);
        o[1] = static_cast<uint8_t>(v >> 8);
        o[2] = static_cast<uint8_t>(v);
        o += 3;
    }
    if (!text.empty()) {
        const unsigned char* q = p + whole;
        // Digits in the last group: TQ== has 2 and yields one byte, TWE= has 3 and yields two.
        // TR== packs to 0x4D1000, whose low 16 bits are not zero, and is refused below.
        const int present = q[2] == '=' ? 2 : (q[3] == '=' ? 3 : 4);
        const uint32_t v = (uint32_t{kSextets[q[0]]} << 18) | (uint32_t{kSextets[q[1]]} << 12) |
                           (present >= 3 ? uint32_t{kSextets[q[2]]} << 6 : 0) |
                           (present == 4 ? uint32_t{kSextets[q[3]]} : 0);
        // Bits below the last whole byte must be zero, or two texts would decode alike.
        if ((present == 2 && (v & 0xFFFF) != 0) || (present == 3 && (v & 0xFF) != 0)) {
            return CryptoResult::Failure("base64: non-zero bits in the padding");
        }
        *o++ = static_cast<uint8_t>(v >> 16);
        if (present >= 3) *o++ = static_cast<uint8_t>(v >> 8);
        if (present == 4) *o++ = static_cast<uint8_t>(v);
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return CryptoResult::Success(std::move(out));
}

}  // namespace

CryptoResult Crypto::Aes192CbcEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                      std::span<const uint8_t> iv) {
    if (auto error = SizeError(key, iv); !error.empty())
        return CryptoResult::Failure("AES encrypt: " + error);
    return Run(true, plain, key, iv);
}

CryptoResult Crypto::Aes192CbcDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                      std::span<const uint8_t> iv) {
    if (auto error = SizeError(key, iv); !error.empty())
        return CryptoResult::Failure("AES decrypt: " + error);
    // PKCS#7 always adds at least one byte, so an empty text cannot be a cipher text.
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        return CryptoResult::Failure("AES decrypt: length " + std::to_string(cipher.size()) +
                                     " is not a positive multiple of 16");
    }
    return Run(false, cipher, key, iv);
}

std::string Crypto::Base64Encode(std::span<const uint8_t> bytes) {
    // Four characters for each started group of three: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string out((bytes.size() + 2) / 3 * 4, '\0');
    char* o = out.data();
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = kAlphabet[(v >> 6) & 63];
        o[3] = kAlphabet[v & 63];
        o += 4;
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // The second digit carries the byte's last two bits and four zeros, the zeros
        // DecodeChecked insists on.
        const uint32_t v = uint32_t{bytes[i]} << 16;
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = '=';
        o[3] = '=';
    } else if (rest == 2) {
        const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = kAlphabet[(v >> 6) & 63];
        o[3] = '=';
    }
    return out;
}

CryptoResult Crypto::Base64Decode(std::string_view text) {
    // One pass finds the first character that is not a digit: a text without white space
    // and with padding only in its last group is decoded as it stands.
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t firstOther = 0;
    while (firstOther + 4 <= text.size()) {
        if (((kSextets[p[firstOther]] | kSextets[p[firstOther + 1]] | kSextets[p[firstOther + 2]] |
              kSextets[p[firstOther + 3]]) &
             0xC0) != 0) {
            break;
        }
        firstOther += 4;
    }
    while (firstOther < text.size() && SextetOf(text[firstOther]) < 64) ++firstOther;

    bool spaced = false;
    // What lies before firstOther is known to be digits, so the class check can start there.
    for (std::size_t i = firstOther; i < text.size(); ++i) {
        const uint8_t s = SextetOf(text[i]);
        if (s == kStray) return CryptoResult::Failure("base64: invalid character");
        if (s == kSpace) spaced = true;
    }
    std::string compact;
    std::string_view digits = text;
    if (spaced) {
        compact.reserve(text.size());
        for (const char c : text) {
            if (SextetOf(c) != kSpace) compact.push_back(c);
        }
        digits = compact;
    }
    if (digits.size() % 4 != 0) return CryptoResult::Failure("base64: length is not a multiple of 4");
    std::size_t padding = 0;
    while (padding < digits.size() && padding < 3 && digits[digits.size() - 1 - padding] == '=') ++padding;
    if (padding > 2) return CryptoResult::Failure("base64: too much padding");
    const std::size_t dataEnd = digits.size() - padding;
    // firstOther is a position in text and does not fit the compacted copy, so that one is
    // searched from its start. When there is no =, find answers npos, which is not below dataEnd.
    if (digits.find('=', spaced ? 0 : firstOther) < dataEnd) {
        return CryptoResult::Failure("base64: padding inside the text");
    }
    return DecodeChecked(digits);
}

}  // namespace engine
