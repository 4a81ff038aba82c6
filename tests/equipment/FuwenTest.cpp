/*
 * Checks the Fuwen constructor: a level cap of -1 is replaced by the colour's cap, other caps are
 * kept, and list arguments left out become empty lists.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "equipment/Fuwen.h"

namespace {

TEST(FuwenTest, LevelCapMinusOneTakesTheColoursCap) {
    engine::Context ctx;
    struct Case {
        Fuwenyanse yanse;
        int32_t given, cap;
    };
    // With -1, red, green and blue give 5, yellow and purple 10, colourless 0. A given 0 is a real
    // cap and stays 0.
    const Case cases[] = {
        {Fuwenyanse::Hong, -1, 5},   {Fuwenyanse::Lv, -1, 5},   {Fuwenyanse::Lan, -1, 5},
        {Fuwenyanse::Huang, -1, 10}, {Fuwenyanse::Zi, -1, 10},  {Fuwenyanse::Wuse, -1, 0},
        {Fuwenyanse::Hong, 7, 7},    {Fuwenyanse::Huang, 0, 0},
    };
    for (const Case& c : cases) {
        // The three nullopt arguments are the lists checked below.
        const Fuwen rune(c.yanse, Fuwenleixing::AtkfuwenA, "", "", "A", 1, std::nullopt, 0, c.given, 0,
                         std::nullopt, Fuwenxiyoudu::Putong, std::nullopt, 0, false);
        EXPECT_EQ(rune.Dengjishangxian, c.cap) << static_cast<int>(c.yanse) << " " << c.given;
        EXPECT_TRUE(rune.Shuxingleixing.empty());
        EXPECT_TRUE(rune.Taozhuang.empty());
        EXPECT_TRUE(rune.Chufa.empty());
    }
}

}  // namespace
