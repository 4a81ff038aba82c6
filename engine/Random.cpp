#include "engine/Random.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Num.h"

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

constexpr float kTwoPow24 = 16777216.0f;
// The largest float below 1: where a scripted 1.0 lands so Value() stays in [0, 1).
constexpr float kBelowOne = 1.0f - 1.0f / kTwoPow24;

uint64_t EntropySeed() {
    uint64_t seed = 0;
    std::span<uint8_t> bytes(reinterpret_cast<uint8_t*>(&seed), sizeof seed);
    if (!RandomSources::OsBytes(bytes)) {
        // Not worth failing a game over: the clock still varies between runs.
        seed = static_cast<uint64_t>(std::time(nullptr)) ^ reinterpret_cast<uintptr_t>(&seed);
    }
    return seed;
}

// Different generators from one seed must not run in step.
constexpr uint64_t kShuffleSalt = 0x53485546464C4521ull;

}  // namespace

Xoshiro256::Xoshiro256(uint64_t seed) {
    Seed(seed);
}

void Xoshiro256::Seed(uint64_t seed) {
    // SplitMix64 spreads any seed (0 included) into a state that is never all zero.
    for (auto& word : state_) word = SplitMix64(seed);
}

uint64_t Xoshiro256::Next() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

uint64_t Xoshiro256::Below(uint64_t bound) {
    if (bound == 0) return 0;
    // Lemire's multiply-and-reject: exact uniformity without a division per draw.
    unsigned __int128 m = static_cast<unsigned __int128>(Next()) * bound;
    uint64_t low = static_cast<uint64_t>(m);
    if (low < bound) {
        const uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            m = static_cast<unsigned __int128>(Next()) * bound;
            low = static_cast<uint64_t>(m);
        }
    }
    return static_cast<uint64_t>(m >> 64);
}

RandomSources::RandomSources() {
    const uint64_t seed = EntropySeed();
    gameplay_.Seed(seed);
    uint64_t mixed = seed ^ kShuffleSalt;
    shuffleSeed_ = SplitMix64(mixed);
}

void RandomSources::Seed(uint64_t seed) {
    seed_ = seed;
    gameplay_.Seed(seed);
    uint64_t mixed = seed ^ kShuffleSalt;
    shuffleSeed_ = SplitMix64(mixed);
    // A fresh seed restarts the shuffle sequence too, as if the process had just begun.
    shuffle_.reset();
}

void RandomSources::SetGameplayScript(std::vector<float> values) {
    script_ = std::move(values);
    scriptPos_ = 0;
}

std::optional<float> RandomSources::NextScripted() {
    if (scriptPos_ >= script_.size()) return std::nullopt;
    const float v = script_[scriptPos_++];
    if (scriptPos_ == script_.size()) {
        script_.clear();
        scriptPos_ = 0;
    }
    if (std::isnan(v)) return 0.0f;
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

float RandomSources::Value() {
    if (auto scripted = NextScripted()) return std::min(*scripted, kBelowOne);
    // The top 24 bits fill a float's mantissa exactly: every value is k / 2^24.
    return static_cast<float>(gameplay_.Next() >> 40) / kTwoPow24;
}

int RandomSources::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const int64_t span = static_cast<int64_t>(maxExclusive) - min;
    if (auto scripted = NextScripted()) {
        int64_t k = TruncToInt64(static_cast<double>(*scripted) * static_cast<double>(span));
        if (k >= span) k = span - 1;
        return static_cast<int>(min + k);
    }
    return static_cast<int>(min + static_cast<int64_t>(gameplay_.Below(static_cast<uint64_t>(span))));
}

float RandomSources::Range(float a, float b) {
    float u = 0.0f;
    if (auto scripted = NextScripted()) {
        u = *scripted;
    } else {
        // Divide by 2^24 - 1 rather than 2^24 so that both ends can come out.
        u = static_cast<float>(static_cast<double>(gameplay_.Next() >> 40) / (kTwoPow24 - 1.0));
    }
    if (u >= 1.0f) return b;
    const float v = a + (b - a) * u;
    // Rounding must not carry the result past an end.
    const float lo = std::min(a, b), hi = std::max(a, b);
    return v < lo ? lo : (v > hi ? hi : v);
}

Xoshiro256& RandomSources::Shuffle() {
    if (!shuffle_) shuffle_.emplace(shuffleSeed_);
    return *shuffle_;
}

void RandomSources::SetShuffleScript(std::vector<int> draws) {
    shuffleScript_ = std::move(draws);
    shuffleScriptPos_ = 0;
}

int RandomSources::ShuffleIndex(int n) {
    if (n <= 1) return 0;
    if (shuffleScriptPos_ < shuffleScript_.size()) {
        const int k = shuffleScript_[shuffleScriptPos_++];
        return std::clamp(k, 0, n - 1);
    }
    return static_cast<int>(Shuffle().Below(static_cast<uint64_t>(n)));
}

bool RandomSources::OsBytes(std::span<uint8_t> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got = getrandom(out.data() + done, out.size() - done, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    if (done == out.size()) return true;
    std::FILE* f = std::fopen("/dev/urandom", "rb");
    if (!f) return false;
    const std::size_t got = std::fread(out.data() + done, 1, out.size() - done, f);
    std::fclose(f);
    return done + got == out.size();
}

void RandomSources::CryptoBytes(std::span<uint8_t> out) {
    if (crypto_) {
        crypto_(out);
        return;
    }
    if (!OsBytes(out)) {
        // Keys drawn from nothing would be predictable; say so loudly. The gameplay
        // generator is not a fallback, since drawing from it would move a seeded game.
        Log::Error("cryptographic random source unavailable");
        Xoshiro256 fallback(EntropySeed());
        for (auto& b : out) b = static_cast<uint8_t>(fallback.Next());
    }
}

float Random::Value() {
    return Context::Current().GetRandom().Value();
}
int Random::Range(int min, int maxExclusive) {
    return Context::Current().GetRandom().Range(min, maxExclusive);
}
float Random::Range(float a, float b) {
    return Context::Current().GetRandom().Range(a, b);
}
int Random::ShuffleIndex(int n) {
    return Context::Current().GetRandom().ShuffleIndex(n);
}
void Random::CryptoBytes(std::span<uint8_t> out) {
    Context::Current().GetRandom().CryptoBytes(out);
}

}  // namespace engine
