#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// xoshiro256**: small, fast and identical on every platform, unlike the standard
// library's distributions, so a seed replays the same game everywhere.
class Xoshiro256 {
public:
    explicit Xoshiro256(uint64_t seed = 0);
    void Seed(uint64_t seed);
    uint64_t Next();
    // Uniform in [0, bound), without modulo bias; 0 when bound is 0.
    uint64_t Below(uint64_t bound);

private:
    std::array<uint64_t, 4> state_{};
};

// The three random sources of a process. They are separate on purpose: drawing
// cryptographic bytes for keys or shuffling a list must never move the seeded
// gameplay sequence.
class RandomSources {
public:
    using CryptoSource = std::function<void(std::span<uint8_t>)>;

    // Starts from OS entropy; Seed() makes the run reproducible.
    RandomSources();

    // Seeds the gameplay generator and, by a derived seed, the shuffle generator.
    void Seed(uint64_t seed);
    std::optional<uint64_t> SeedUsed() const { return seed_; }

    // Gameplay: Value in [0, 1); Range(int) in [min, maxExclusive), min when
    // maxExclusive <= min; Range(float) with both ends reachable.
    float Value();
    int Range(int min, int maxExclusive);
    float Range(float a, float b);

    // The shuffle generator: k in [0, n - 1]; 0 when n <= 1.
    int ShuffleIndex(int n);

    // Cryptographic bytes from the OS, or from the replacement set for tests.
    void CryptoBytes(std::span<uint8_t> out);
    // An empty function restores the OS source.
    void SetCryptoSource(CryptoSource source) { crypto_ = std::move(source); }

    // Tests: gameplay draws take these values (clamped into [0, 1]) in order; Value()
    // keeps below 1, a scripted 1 gives the upper end of a float range;
    // ints and float ranges are mapped from them. When the script runs out the
    // seeded generator takes over again. An empty list ends the script.
    void SetGameplayScript(std::vector<float> values);
    std::size_t ScriptRemaining() const { return script_.size() - scriptPos_; }
    // Tests: shuffle draws take these indices in order, each clamped into [0, n - 1];
    // when they run out the shuffle generator takes over again.
    void SetShuffleScript(std::vector<int> draws);

    // Reads the OS cryptographic source; false when it could not be read.
    static bool OsBytes(std::span<uint8_t> out);

private:
    std::optional<float> NextScripted();
    Xoshiro256& Shuffle();

    Xoshiro256 gameplay_;
    std::optional<Xoshiro256> shuffle_;
    uint64_t shuffleSeed_ = 0;
    std::optional<uint64_t> seed_;
    CryptoSource crypto_;
    std::vector<float> script_;
    std::size_t scriptPos_ = 0;
    std::vector<int> shuffleScript_;
    std::size_t shuffleScriptPos_ = 0;
};

// Facade over the current Context's RandomSources.
class Random {
public:
    static float Value();
    static int Range(int min, int maxExclusive);
    static float Range(float a, float b);
    static int ShuffleIndex(int n);
    static void CryptoBytes(std::span<uint8_t> out);
};

}  // namespace engine
