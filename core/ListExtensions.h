#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Random.h"

// Helpers over the game's lists. The in-place uniform shuffle serves every list the game
// shuffles: it draws from the engine's separate shuffle generator, so shuffling never
// moves the seeded gameplay sequence; every shuffle of every caller shares that one
// generator.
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

    // The entries that hold something. A list read from a file can hold empty ones, and
    // those are no unit and no status: they count for nothing.
    template <class T>
    static int32_t Feikongshuliang(const std::vector<T>& list) {
        return static_cast<int32_t>(
            std::count_if(list.begin(), list.end(), [](const T& t) { return t != nullptr; }));
    }

    // The one entry that holds something; empty when there are none or several.
    template <class T>
    static T Weiyi(const std::vector<T>& list) {
        return Feikongshuliang(list) == 1
                   ? *std::find_if(list.begin(), list.end(), [](const T& t) { return t != nullptr; })
                   : T{};
    }
};
