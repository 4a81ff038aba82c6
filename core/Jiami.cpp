/*
 * Masks an amount by XOR with a random key. Copies go through the plain value and are masked again
 * under a new key, while moves take over the existing pair.
 */
#include "core/Jiami.h"

#include <array>
#include <cstring>

#include "engine/Random.h"

int64_t Jiami::DrawKey() {
    std::array<uint8_t, 8> bytes{};
    engine::Random::CryptoBytes(bytes);
    // Little-endian, whatever the host's byte order.
    uint64_t key = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) key |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    int64_t signedKey = 0;
    std::memcpy(&signedKey, &key, sizeof key);
    return signedKey;
}

Jiami::Jiami() : Jiami(0) {}

// The mask needs xorKey to be set already, which holds because it is declared before
// encryptedValue.
Jiami::Jiami(int64_t initialValue) : xorKey(DrawKey()), encryptedValue(initialValue ^ xorKey) {}

Jiami::Jiami(const Jiami& other) : Jiami(other.Value()) {}

Jiami& Jiami::operator=(const Jiami& other) {
    if (this != &other) {
        // The new key must come first, since SetValue masks with whatever key is current.
        xorKey = DrawKey();
        SetValue(other.Value());
    }
    return *this;
}
