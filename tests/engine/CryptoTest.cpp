/*
 * Checks AES-192 in CBC mode and Base64, first against fixed reference vectors and then by round
 * trips over many lengths. Hex and Bytes turn literals into byte vectors, and the two NIST
 * constants feed both the vector test and the hand-built bad blocks. Malformed input has to come
 * back as a failed CryptoResult with no bytes and a message naming the cause. The tables match
 * just part of each message, so rewording is possible as long as the key word stays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Crypto.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

std::vector<uint8_t> Hex(std::string_view hex) {
    std::vector<uint8_t> out;
    // The bound i + 1 < size means a pair is read only when both digits are there; an odd last
    // digit is dropped silently. "8e7" would give the single byte 0x8e.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

std::vector<uint8_t> Bytes(std::string_view text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

const std::vector<uint8_t> kNistKey = Hex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b");
const std::vector<uint8_t> kNistIv = Hex("000102030405060708090a0b0c0d0e0f");

TEST(CryptoAes, MatchesPublishedCbcAes192Vector) {
    // The two 64-digit lines join into 64 bytes, four whole cipher blocks.
    const auto plain =
        Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
            "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const auto expected =
        Hex("4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
            "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd");
    const CryptoResult cipher = Crypto::Aes192CbcEncrypt(plain, kNistKey, kNistIv);
    ASSERT_TRUE(cipher) << cipher.message;
    // PKCS#7 adds one whole block after block-aligned input.
    ASSERT_EQ(cipher.bytes.size(), plain.size() + 16);
    // The expected text has no padding block, so the 80 bytes of cipher text are cut to their
    // first 64 before comparing. The size assertion above has to come first, or begin() + 64 could
    // run past the end.
    EXPECT_EQ(std::vector<uint8_t>(cipher.bytes.begin(), cipher.bytes.begin() + 64), expected);

    const CryptoResult back = Crypto::Aes192CbcDecrypt(cipher.bytes, kNistKey, kNistIv);
    ASSERT_TRUE(back) << back.message;
    EXPECT_EQ(back.bytes, plain);
}

TEST(CryptoAes, ChineseTextSurvivesEncryptAndBase64) {
    const std::string text = "{\"Mingzi\":\"星图旅人\",\"Jinbi\":123456789,\"备注\":\"😀 二〇二四\"}";
    // The key has exactly 24 characters and the IV 16, the sizes the cipher calls demand.
    const auto key = Bytes("abcdefghijklmnopqrstuvwx");
    const auto iv = Bytes("0123456789abcdef");
    const CryptoResult cipher = Crypto::Aes192CbcEncrypt(Utf8::Encode(text), key, iv);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher.bytes.size() % 16, 0u);
    const std::string stored = Crypto::Base64Encode(cipher.bytes);
    // Base64 text has to come out as one line; some encoders break it every 64 or 76 characters.
    EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos);

    const CryptoResult decoded = Crypto::Base64Decode(stored);
    ASSERT_TRUE(decoded) << decoded.message;
    const CryptoResult plain = Crypto::Aes192CbcDecrypt(decoded.bytes, key, iv);
    ASSERT_TRUE(plain) << plain.message;
    EXPECT_EQ(Utf8::Decode(plain.bytes), text);

    // Every length up to a few blocks pads and unpads exactly.
    for (std::size_t n = 0; n <= 48; ++n) {
        // Here n bytes of value n are padded. For n = 15 the result is one block, for n = 16 it is
        // two, and for n = 0 a full block of padding. The input can look like padding itself:
        // sixteen bytes of 16 must come back whole, not stripped.
        const std::vector<uint8_t> input(n, static_cast<uint8_t>(n));
        const auto c = Crypto::Aes192CbcEncrypt(input, key, iv);
        ASSERT_EQ(c.bytes.size(), (n / 16 + 1) * 16) << n;
        const auto p = Crypto::Aes192CbcDecrypt(c.bytes, key, iv);
        ASSERT_TRUE(p) << n;
        EXPECT_EQ(p.bytes, input) << n;
    }
}

// One block whose decryption ends in `lastBytes`: encrypt an aligned plain text and
// keep only the first cipher block, so no padding block follows it.
std::vector<uint8_t> BlockDecryptingTo(std::vector<uint8_t> plainBlock) {
    // In CBC the first block depends on the key, the IV and its own plain text alone, so it still
    // decrypts correctly when cut loose from the rest. The receiver then takes the end of
    // plainBlock for padding. It needs 16 bytes of input.
    const auto cipher = Crypto::Aes192CbcEncrypt(plainBlock, kNistKey, kNistIv);
    return std::vector<uint8_t>(cipher.bytes.begin(), cipher.bytes.begin() + 16);
}

TEST(CryptoAes, DecryptReportsBadInputAsFailure) {
    // Three blocks with impossible padding. A count of 0 cannot occur, 0x11 is 17 and exceeds the
    // block size, and a last byte of 2 requires the byte before it to be 2 as well, not 1.
    std::vector<uint8_t> endsInZero(16, 'a');
    endsInZero[15] = 0x00;
    std::vector<uint8_t> endsIn17(16, 'a');
    endsIn17[15] = 0x11;
    std::vector<uint8_t> unevenPad(16, 'a');
    unevenPad[14] = 0x01;
    unevenPad[15] = 0x02;
    const auto good = Crypto::Aes192CbcEncrypt(Bytes("hello"), kNistKey, kNistIv).bytes;

    struct Case {
        const char* name;
        std::vector<uint8_t> cipher, key, iv;
        const char* messagePart;
    };
    // Each row spoils one thing and leaves the others valid, so the message can be pinned to that
    // argument. The 16-byte key is legal for AES in general but not for AES-192. "hello" pads to a
    // single block, which is why 15 bytes can be cut from it.
    const std::vector<Case> cases = {
        {"short key", good, std::vector<uint8_t>(23, 1), kNistIv, "key"},
        {"long key", good, std::vector<uint8_t>(25, 1), kNistIv, "key"},
        {"AES-128 key", good, std::vector<uint8_t>(16, 1), kNistIv, "key"},
        {"short iv", good, kNistKey, std::vector<uint8_t>(15, 1), "IV"},
        {"long iv", good, kNistKey, std::vector<uint8_t>(17, 1), "IV"},
        {"empty", {}, kNistKey, kNistIv, "length"},
        {"15 bytes", std::vector<uint8_t>(good.begin(), good.begin() + 15), kNistKey, kNistIv, "length"},
        {"17 bytes", std::vector<uint8_t>(17, 3), kNistKey, kNistIv, "length"},
        {"pad byte 0", BlockDecryptingTo(endsInZero), kNistKey, kNistIv, "padding"},
        {"pad byte 17", BlockDecryptingTo(endsIn17), kNistKey, kNistIv, "padding"},
        {"uneven pad", BlockDecryptingTo(unevenPad), kNistKey, kNistIv, "padding"},
    };
    for (const Case& c : cases) {
        const CryptoResult r = Crypto::Aes192CbcDecrypt(c.cipher, c.key, c.iv);
        EXPECT_FALSE(r) << c.name;
        // A failed call hands back no partly decrypted bytes.
        EXPECT_TRUE(r.bytes.empty()) << c.name;
        EXPECT_NE(r.message.find(c.messagePart), std::string::npos) << c.name << ": " << r.message;
    }
    // Encryption checks key and IV sizes too.
    EXPECT_FALSE(Crypto::Aes192CbcEncrypt(Bytes("x"), std::vector<uint8_t>(23, 1), kNistIv));
    EXPECT_FALSE(Crypto::Aes192CbcEncrypt(Bytes("x"), kNistKey, std::vector<uint8_t>(8, 1)));
}

TEST(CryptoBase64, EncodesAndDecodesReferenceTexts) {
    // The rows cover all three remainders of the length modulo 3, and so two, one and no padding
    // characters. The bytes ff fe fd split into the six-bit values 63, 63, 59 and 61, giving
    // "//79". The last plain text needs its explicit length because it starts with a NUL.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},
        {std::string("\0\x01\xfb", 3), "AAH7"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Crypto::Base64Encode(Bytes(plain)), encoded);
        const CryptoResult back = Crypto::Base64Decode(encoded);
        ASSERT_TRUE(back) << encoded << ": " << back.message;
        EXPECT_EQ(back.bytes, Bytes(plain)) << encoded;
    }
}

TEST(CryptoBase64, DecodingIgnoresAsciiWhiteSpace) {
    // White space may stand inside a group and even between two padding characters; text of
    // nothing else decodes to no bytes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Zm9v\nYmFy", "foobar"}, {" Zm9vYmFy\r\n", "foobar"},   {"Zm9v\tYm\fFy\v", "foobar"},
        {"Zm9vYg=\n=", "foob"},   {"Z m 9 v Y m F y", "foobar"}, {" \n ", ""},
    };
    for (const auto& [text, plain] : cases) {
        const CryptoResult r = Crypto::Base64Decode(text);
        ASSERT_TRUE(r) << text << ": " << r.message;
        EXPECT_EQ(r.bytes, Bytes(plain)) << text;
    }
}

TEST(CryptoBase64, RejectsMalformedTextForItsFirstFault) {
    // A long valid prefix puts the fault past the groups decoded in one go.
    const std::string prefix = Crypto::Base64Encode(std::vector<uint8_t>(300, 0x5a));
    struct Case {
        std::string text;
        const char* messagePart;
    };
    // The order of the faults matters, since several rows hold more than one: "Zm=v!" has a bad
    // length and inner padding, yet the stray character must be named. In "Zh==" the h stands for
    // 33, binary 100001, whose low four bits fall under the padding and must be zero.
    const std::vector<Case> cases = {
        {"Zg", "multiple of 4"},                    // missing padding
        {"Zg=", "multiple of 4"},                   // bad length
        {"Zm9vY", "multiple of 4"},                 // bad length
        {"Z===", "too much padding"},               // three padding characters
        {"====", "too much padding"},               // padding only
        {"Zm=v", "padding inside"},                 // padding in the middle of a group
        {"Zg==Zg==", "padding inside"},             // padding before the end
        {"Zh==", "non-zero bits"},                  // non-zero bits under the padding
        {"Zm9=", "non-zero bits"},                  // non-zero bits under the padding
        {"Zm9v!", "invalid character"},             // stray character
        {"Zm-_", "invalid character"},              // URL-safe alphabet is not ours
        {"Zm9v\xe4\xb8\xad", "invalid character"},  // non-ASCII
        {std::string("Zm9v\0YmFy", 9), "invalid character"},
        {"Zm9v\x01YmFy", "invalid character"},  // a control character that is not white space
        // A stray character anywhere wins over a bad length or padding found before it.
        {"Zm=v!", "invalid character"},
        {"Zg==Zg==!", "invalid character"},
        {prefix + "Zm9v*", "invalid character"},
        {prefix + "Zm=v", "padding inside"},
        {prefix.substr(0, 40) + "=" + prefix.substr(41), "padding inside"},
        {prefix + "Zh==", "non-zero bits"},
        {prefix + "Z", "multiple of 4"},
        {prefix + " Z", "multiple of 4"},
        {prefix + "\nZ===", "too much padding"},
    };
    for (const Case& c : cases) {
        const CryptoResult r = Crypto::Base64Decode(c.text);
        EXPECT_FALSE(r) << "accepted: " << c.text;
        EXPECT_TRUE(r.bytes.empty()) << c.text;
        EXPECT_NE(r.message.find(c.messagePart), std::string::npos) << c.text << ": " << r.message;
    }
}

TEST(CryptoBase64, EveryLengthRoundTripsWithAndWithoutWhiteSpace) {
    std::vector<uint8_t> bytes;
    uint32_t state = 99;
    for (std::size_t n = 0; n <= 200; ++n) {
        const std::string text = Crypto::Base64Encode(bytes);
        // Each started group of three bytes gives four characters: 0 bytes give 0, 1 gives 4 and
        // 200 give 268.
        ASSERT_EQ(text.size(), (n + 2) / 3 * 4) << n;
        const CryptoResult back = Crypto::Base64Decode(text);
        ASSERT_TRUE(back) << n << ": " << back.message;
        EXPECT_EQ(back.bytes, bytes) << n;

        std::string spaced;
        // Line breaks go in before characters 3, 10, 17, 24 and so on. As 7 and 4 share no factor,
        // they fall at each position within a group in turn.
        for (std::size_t i = 0; i < text.size(); ++i)
            spaced += (i % 7 == 3 ? "\r\n" : "") + text.substr(i, 1);
        const CryptoResult spacedBack = Crypto::Base64Decode(" " + spaced + "\n");
        ASSERT_TRUE(spacedBack) << n << ": " << spacedBack.message;
        EXPECT_EQ(spacedBack.bytes, bytes) << n;

        // A repeatable generator whose unsigned arithmetic wraps by definition. The top byte is
        // taken because the low bits of such a sequence repeat quickly. Appending after the checks
        // makes round n test exactly n bytes, starting with none.
        state = state * 1664525u + 1013904223u;
        bytes.push_back(static_cast<uint8_t>(state >> 24));
    }
}

}  // namespace
}  // namespace engine
