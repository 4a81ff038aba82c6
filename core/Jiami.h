#pragma once
#include <cstdint>

#include "engine/Json.h"

// A 64-bit amount kept XOR-masked in memory, so that a memory scanner looking for the
// number of items the player holds does not find it. Every new value, every copy and
// every record read from a file gets its own key from the cryptographic source: the
// gameplay generator is never touched, so a seeded game replays the same however many
// quantities it creates.
class Jiami {
    int64_t xorKey = 0;
    int64_t encryptedValue = 0;

public:
    // A masked 0; reading a record from the file then replaces both fields.
    Jiami();
    explicit Jiami(int64_t initialValue);
    Jiami(const Jiami& other);
    Jiami& operator=(const Jiami& other);
    Jiami(Jiami&& other) noexcept = default;
    Jiami& operator=(Jiami&& other) noexcept = default;

    int64_t Value() const { return xorKey ^ encryptedValue; }
    // Keeps the key: only the stored value changes.
    void SetValue(int64_t value) { encryptedValue = value ^ xorKey; }

    // The stored pair, for the save file's view of the value and for tests.
    int64_t Key() const { return xorKey; }
    int64_t Stored() const { return encryptedValue; }

    ENGINE_JSON(xorKey, encryptedValue)

private:
    static int64_t DrawKey();
};
