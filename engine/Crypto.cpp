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

CryptoResult Run(bool encrypt, std::span<const uint8_t> input, std::span<const uint8_t> key,
                 std::span<const uint8_t> iv) {
    const char* what = encrypt ? "AES encrypt" : "AES decrypt";
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return CryptoResult::Failure(std::string(what) + ": out of memory");
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_192_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) !=
        1) {
        return CryptoResult::Failure(std::string(what) + ": cipher set-up failed");
    }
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
        total += static_cast<std::size_t>(written);
    }
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + total, &written) != 1) {
        return CryptoResult::Failure(encrypt ? "AES encrypt: final block failed"
                                             : "AES decrypt: bad padding");
    }
    total += static_cast<std::size_t>(written);
    out.resize(total);
    return CryptoResult::Success(std::move(out));
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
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
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        const uint32_t v = uint32_t{bytes[i]} << 16;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out += "==";
    } else if (rest == 2) {
        const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back('=');
    }
    return out;
}

CryptoResult Crypto::Base64Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (IsAsciiSpace(c)) continue;
        if (c != '=' && SextetOf(c) < 0) return CryptoResult::Failure("base64: invalid character");
        compact.push_back(c);
    }
    if (compact.size() % 4 != 0) return CryptoResult::Failure("base64: length is not a multiple of 4");
    std::size_t padding = 0;
    while (padding < compact.size() && padding < 3 && compact[compact.size() - 1 - padding] == '=') ++padding;
    if (padding > 2) return CryptoResult::Failure("base64: too much padding");
    const std::size_t dataEnd = compact.size() - padding;
    if (compact.find('=') < dataEnd) return CryptoResult::Failure("base64: padding inside the text");

    std::vector<uint8_t> out;
    out.reserve(compact.size() / 4 * 3);
    for (std::size_t i = 0; i < compact.size(); i += 4) {
        std::array<int, 4> s{};
        int present = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = compact[i + static_cast<std::size_t>(k)];
            s[static_cast<std::size_t>(k)] = c == '=' ? 0 : SextetOf(c);
            if (c != '=') ++present;
        }
        const uint32_t v = (static_cast<uint32_t>(s[0]) << 18) | (static_cast<uint32_t>(s[1]) << 12) |
                           (static_cast<uint32_t>(s[2]) << 6) | static_cast<uint32_t>(s[3]);
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (present >= 3) out.push_back(static_cast<uint8_t>(v >> 8));
        if (present == 4) out.push_back(static_cast<uint8_t>(v));
        // Bits below the last whole byte must be zero, or two texts would decode alike.
        if ((present == 2 && (v & 0xFFFF) != 0) || (present == 3 && (v & 0xFF) != 0)) {
            return CryptoResult::Failure("base64: non-zero bits in the padding");
        }
    }
    return CryptoResult::Success(std::move(out));
}

}  // namespace engine
