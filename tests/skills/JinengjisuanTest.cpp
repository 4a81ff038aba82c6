/*
 * Checks the arithmetic behind skill values, chances, special values, the adaptive attribute and
 * cooldowns against worked results. The tables pair inputs with an exact expected integer, and
 * their loops put the bonuses on a fresh Shuxing before calling Jinengjisuan, so no row depends on
 * another. The chance and special value checks instead share one unit whose bonuses build up from
 * step to step. No scene or save is needed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "skills/Jineng.h"
#include "skills/Jinengjisuan.h"

namespace {

// The standard skill value in single precision, truncated toward zero: the effect bonus
// scales the base amount, the coefficient bonus the attribute part.
TEST(JinengjisuanTest, Gongshi) {
    struct Hang {
        const char* what;
        float xiaoguo;  // the effect bonus the caller passes
        int64_t shuzhi, xishushuzhi;
        // The first factor multiplies the base part and the second the attribute part: 100 x 2 +
        // 50 x 0.5 = 225.
        float ewaixiaoguo, ewaixishu;
        float xishujiacheng;  // the caster's coefficient bonus
        int64_t zhi;
    };
    // Half of this times 4 is about twice the 64-bit range. Converting such a float to int64_t is
    // undefined in C++, so the limit has to apply before the conversion.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    const std::vector<Hang> biao = {
        {"both parts as they are", 1.0f, 100, 50, 1.0f, 1.0f, 0.0f, 150},
        {"the effect bonus scales the base part only", 1.5f, 100, 50, 1.0f, 1.0f, 0.0f, 200},
        {"the coefficient bonus scales the attribute part only", 1.0f, 100, 50, 1.0f, 1.0f, 0.5f, 175},
        {"the two extra factors", 1.0f, 100, 50, 2.0f, 0.5f, 0.0f, 225},
        {"a fraction is cut", 1.0f, 0, 7, 1.0f, 0.5f, 0.0f, 3},
        {"an unpooled copy without skill effect computes below zero, cut toward zero", -0.1f, 25, 0, 1.0f,
         1.0f, 0.0f, -2},
        {"a sum past the 64-bit range saturates", 4.0f, kMax / 2, 0, 1.0f, 1.0f, 0.0f, kMax},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Shuxing s;
        s.Jinengxishujiacheng = h.xishujiacheng;
        EXPECT_EQ(Jinengjisuan::Gongshi(s, h.xiaoguo, h.shuzhi, h.xishushuzhi, h.ewaixiaoguo, h.ewaixishu),
                  h.zhi);
    }
}

TEST(JinengjisuanTest, ChanceSpecialValueAndTheAdaptiveAttribute) {
    Shuxing s;
    s.Gailvjiacheng = 0.5f;
    EXPECT_FLOAT_EQ(Jinengjisuan::Gailv(s, 0.2f), 0.3f);
    // The 0.5 bonus is still set, so 100 luck counts as another 0.1: 0.2 x 1.6 = 0.32.
    s.Lucky = 100.0f;  // luck adds its share to the probability bonus
    EXPECT_FLOAT_EQ(Jinengjisuan::Gailv(s, 0.2f), 0.32f);

    s.Teshuzhijiacheng = 5;
    EXPECT_EQ(Jinengjisuan::Teshuzhi(s, 10), 15);
    // Adds to the permanent 5 rather than replacing it: 10 + 5 - 20 = -5, with no floor at zero.
    s.SetLinshiTeshuzhijiacheng(-20);
    EXPECT_EQ(Jinengjisuan::Teshuzhi(s, 10), -5);

    struct Hang {
        int64_t mag, atk;
        int64_t zhi;
        Shanghaileixing leixing;
    };
    // The raw attributes are compared before attack is scaled by 1.25; otherwise the tie at 100
    // would go to attack with 125.
    const std::vector<Hang> biao = {
        {100, 100, 100, Shanghaileixing::Fashu},  // a tie counts as spell power
        {99, 100, 125, Shanghaileixing::Wuli},
        {0, 101, 126, Shanghaileixing::Wuli},  // 126.25 cut
        {300, 100, 300, Shanghaileixing::Fashu},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(testing::Message() << h.mag << " / " << h.atk);
        Shuxing u;
        u.SetGDMAG(h.mag);
        u.SetGDATK(h.atk);
        EXPECT_EQ(Jinengjisuan::Shiyingjiacheng(u), h.zhi);
        EXPECT_EQ(Jinengjisuan::Shiyingshanghai(u), h.leixing);
    }
}

// The cooldown a use adds, in single precision and cut toward zero; it may come out
// zero or negative.
TEST(JinengjisuanTest, Lengque) {
    struct Hang {
        const char* what;
        int32_t cd;
        float jianshao;
        int32_t guding, zuizhong;
        int32_t zhi;
    };
    // The flat part comes off first, then the fraction, then the final part, with one cut at the
    // end. Cutting 1.6 to 1 before taking off 2 would give -1 instead of 0.
    const std::vector<Hang> biao = {
        {"no reduction", 3, 0.0f, 0, 0, 3},
        {"20% and 1 flat: 0.8 x 2", 3, 0.2f, 1, 0, 1},
        {"and 2 final: 1.6 - 2 cut toward zero", 3, 0.2f, 1, 2, 0},
        {"the fractional reduction stops at 80%", 11, 0.95f, 0, 0, 2},
        {"a final reduction past the cooldown", 1, 0.0f, 0, 3, -2},
        {"a flat reduction past the cooldown", 2, 0.0f, 5, 0, -3},
        {"counts from a damaged save do not overflow", std::numeric_limits<int32_t>::max(), 0.0f,
         std::numeric_limits<int32_t>::min(), 0, std::numeric_limits<int32_t>::max()},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Shuxing s;
        s.Cdjianshao = h.jianshao;
        s.GDCdjianshao = h.guding;
        s.Zuizhongcdjianshao = h.zuizhong;
        const Jineng jineng(Jinengcanshu{.cd = h.cd});
        EXPECT_EQ(Jinengjisuan::Lengque(s, jineng), h.zhi);
    }
}

}  // namespace
