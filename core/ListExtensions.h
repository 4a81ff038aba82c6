#pragma once
#include <utility>
#include <vector>

#include "engine/Random.h"

// In-place uniform shuffle for every list the game shuffles. It draws from the
// engine's separate shuffle generator, so shuffling never moves the seeded gameplay
// sequence; every shuffle of every caller shares that one generator.
class ListExtensions {
public:
    // Fisher-Yates from the end: n - 1 draws for n >= 2, none otherwise.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        if (list.size() < 2) return;
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = engine::Random::ShuffleIndex(n);
            --n;
            if (k == n) continue;
            using std::swap;  // also reaches the proxy swap of std::vector<bool>
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
};
