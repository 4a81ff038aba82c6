#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Bytes, or a failure with a message for the log.
struct CryptoResult {
    bool ok = false;
    std::vector<uint8_t> bytes;
    std::string message;

    static CryptoResult Success(std::vector<uint8_t> b) { return {true, std::move(b), {}}; }
    static CryptoResult Failure(std::string text) { return {false, {}, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

// AES-192-CBC with PKCS#7 padding, and strict base64.
class Crypto {
public:
    static constexpr std::size_t kKeySize = 24;
    static constexpr std::size_t kIvSize = 16;
    static constexpr std::size_t kBlockSize = 16;

    static CryptoResult Aes192CbcEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                         std::span<const uint8_t> iv);
    // Fails on a wrong key or IV size, a length that is not a whole number of blocks,
    // and bad padding.
    static CryptoResult Aes192CbcDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                         std::span<const uint8_t> iv);

    // Standard alphabet, "=" padding, no line breaks.
    static std::string Base64Encode(std::span<const uint8_t> bytes);
    // Ignores ASCII white space; fails on any other stray character, a bad length or
    // bad padding.
    static CryptoResult Base64Decode(std::string_view text);
};

}  // namespace engine
