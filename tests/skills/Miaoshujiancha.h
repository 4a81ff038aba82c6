#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

// Every colour tag of a description closed before the next one opens, and none left open.
inline void ExpectColourTagsClosed(const std::string& m) {
    static const std::string kai = "<color=", bi = "</color>";
    int open = 0;
    for (std::size_t at = 0; at < m.size(); ++at) {
        if (m.compare(at, kai.size(), kai) == 0) {
            EXPECT_EQ(++open, 1) << m;
        } else if (m.compare(at, bi.size(), bi) == 0) {
            EXPECT_EQ(--open, 0) << m;
        }
    }
    EXPECT_EQ(open, 0) << m;
}
