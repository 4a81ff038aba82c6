#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/Fanhuishuju.h"
#include "core/Gongjimubiao.h"
#include "core/Mubiao.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "effects/Chufa.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "effects/Zhuangtaiyongjiu.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"
#include "tests/battle/Yingxiongjiaju.h"

// Readable failures for the recorded hits.
static void PrintTo(const Yingxiongjiaju::Daji& d, std::ostream* os) {
    *os << "{" << d.mubiao << ", " << static_cast<int>(d.leixing) << ", " << d.yuanshi
        << (d.baoji ? ", crit" : "") << "}";
}

namespace {

using S = Shanghaileixing;

// The hero of the shared fixture casting the holy light skills. Every time a status is
// added to the hero (in these casts only 圣光 is), the fixture notes how many hits had
// landed by then and how much shield the hero held.
class ShengguangjinengTest : public Yingxiongjiaju {
public:
    struct Tianjia {
        std::size_t daji;
        int64_t hudun;
        bool operator==(const Tianjia&) const = default;
    };

protected:
    ShengguangjinengTest() {
        const Cejiaobeidong::Daan jiu = beidong->daan;
        beidong->daan = [this, jiu](Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                    const Mubiao& m) -> std::optional<Fanhuishuju> {
            std::optional<Fanhuishuju> r = jiu(chufa, jichu, m);
            if (chufa == Chufa::Tianjiazhuangtai && jichu == yingxiong)
                tianjia.push_back({daji.size(), yingxiong->Hudun()});
            if (zhijian) zhijian();
            return r;
        };
    }

    // The hero's first 圣光 with `ceng` stacks, added as any cast adds it.
    std::shared_ptr<Zhuangtai> Shengguang(int64_t ceng, Zhuangtaiyongjiu yongjiu = Zhuangtaiyongjiu::Moren) {
        yingxiong->Tianjiabuff(std::make_shared<Zhuangtai>(
            Zhuangtaicanshu{.id = Zhuangtaiid::Shengguang, .mag = ceng, .yongjiu = yongjiu}));
        return Zhaozhuangtai(*yingxiong, Zhuangtaiid::Shengguang);
    }

    // The stacks of every 圣光 the hero holds, in list order.
    std::vector<int64_t> Shengguangceng() const {
        std::vector<int64_t> out;
        for (const auto& z : yingxiong->Zhuangtailist)
            if (z && z->Id == Zhuangtaiid::Shengguang) out.push_back(z->Mag);
        return out;
    }

    std::vector<Tianjia> tianjia;
    // Run after every announcement on the effect bus, while a cast is under way.
    std::function<void()> zhijian;
};

using D = Yingxiongjiaju::Daji;

// Each holy light skill on the fixed hero (100 ATK, 200 MAG, so the adaptive stat is 200)
// against one neutral enemy, as a recast at level 2: its hits in order with kind and raw
// amount, the 圣光 stacks it leaves, its shield and the log line.
TEST_F(ShengguangjinengTest, EveryHolyLightSkillOnAFixedCasterAndTarget) {
    struct Hang {
        const char* ming;
        int32_t id;
        int64_t T = 0;
        int32_t ewaicishu = 0;           // extra hits per target
        std::vector<int64_t> qian = {};  // 圣光 stacks before the cast
        int64_t sudu = 5;                // the enemy's speed; the hero's is 10
        std::vector<D> daji = {};
        std::vector<int64_t> hou = {};      // 圣光 stacks after the cast
        std::vector<Tianjia> tianjia = {};  // when 圣光 was added
        int64_t hudun = 0;
        int32_t huihe = 0;  // the shield's turns
        std::string rizhi = "";
    };
    const D Guang200{"怪1", S::Guangming, 200, false};
    const D Wu150{"怪1", S::Wuli, 150, false};
    const D Guang75{"怪1", S::Guangming, 75, false};
    const D Lei75{"怪1", S::Leidian, 75, false};
    // The 圣光 the hero holds when the cast's attack trigger fires answers each of the
    // cast's records with an extra hit, 0 on a target that is not undead.
    const D Guang0{"怪1", S::Guangming, 0, false};
    const D Wu0{"怪1", S::Wuli, 0, false};
    // clang-format off
    const std::vector<Hang> biao = {
        // 80 + 60 % of 200; one 圣光 after the hit.
        {.ming = "圣光魔法", .id = Jinengid::Shengguangmofa, .daji = {Guang200, Guang0}, .hou = {1}, .tianjia = {{1, 0}}, .rizhi = "勇者使用了[圣光魔法]造成200伤害"},
        {.ming = "圣光魔法 with H = 2: one addition after both hits", .id = Jinengid::Shengguangmofa, .ewaicishu = 1, .daji = {Guang200, Guang200, Guang0, Guang0}, .hou = {1}, .tianjia = {{2, 0}}, .rizhi = "勇者使用了[圣光魔法]造成400伤害"},
        {.ming = "圣光魔法 at T = 2 onto 2 stacks", .id = Jinengid::Shengguangmofa, .T = 2, .qian = {2}, .daji = {Guang200, Guang0}, .hou = {5}, .tianjia = {{1, 0}}, .rizhi = "勇者使用了[圣光魔法]造成200伤害"},
        // 64 + 100 ATK, physical.
        {.ming = "圣光弹", .id = Jinengid::Shengguangdan, .daji = {{"怪1", S::Wuli, 164, false}, Wu0}, .hou = {1}, .tianjia = {{1, 0}}, .rizhi = "勇者使用了[圣光弹]造成164伤害"},
        {.ming = "圣光弹 with H = 3", .id = Jinengid::Shengguangdan, .ewaicishu = 2, .daji = {{"怪1", S::Wuli, 164, false}, {"怪1", S::Wuli, 164, false}, {"怪1", S::Wuli, 164, false}, Wu0, Wu0, Wu0}, .hou = {1}, .tianjia = {{3, 0}}, .rizhi = "勇者使用了[圣光弹]造成492伤害"},
        // 80 + 70 % of 100 = 150; the extra hits are half of it at T = 0.
        {.ming = "闪击 without 圣光, slower target", .id = Jinengid::Shanji, .daji = {Wu150, Lei75}, .rizhi = "勇者使用了[闪击]造成225伤害"},
        {.ming = "闪击 without 圣光, faster target", .id = Jinengid::Shanji, .sudu = 20, .daji = {Wu150}, .rizhi = "勇者使用了[闪击]造成150伤害"},
        {.ming = "闪击 without 圣光, target as fast", .id = Jinengid::Shanji, .sudu = 10, .daji = {Wu150}, .rizhi = "勇者使用了[闪击]造成150伤害"},
        {.ming = "闪击 with 圣光, slower target", .id = Jinengid::Shanji, .qian = {3}, .daji = {Wu150, Guang75, Lei75, Wu0}, .hou = {2}, .rizhi = "勇者使用了[闪击]造成300伤害"},
        {.ming = "闪击 with 圣光, faster target", .id = Jinengid::Shanji, .qian = {3}, .sudu = 20, .daji = {Wu150, Guang75, Wu0}, .hou = {2}, .rizhi = "勇者使用了[闪击]造成225伤害"},
        {.ming = "闪击 at T = 10: 60 % extra", .id = Jinengid::Shanji, .T = 10, .qian = {3}, .daji = {Wu150, {"怪1", S::Guangming, 90, false}, {"怪1", S::Leidian, 90, false}, Wu0}, .hou = {2}, .rizhi = "勇者使用了[闪击]造成330伤害"},
        // Two hits on one stack: the second finds it spent; the spent status leaves at
        // the cast's attack trigger.
        {.ming = "闪击 with two hits on one stack", .id = Jinengid::Shanji, .ewaicishu = 1, .qian = {1}, .daji = {Wu150, Guang75, Lei75, Wu150, Lei75}, .rizhi = "勇者使用了[闪击]造成525伤害"},
        {.ming = "闪击 with two hits on two stacks", .id = Jinengid::Shanji, .ewaicishu = 1, .qian = {2}, .daji = {Wu150, Guang75, Lei75, Wu150, Guang75, Lei75}, .rizhi = "勇者使用了[闪击]造成600伤害"},
        // 64 + 40 % of 200 for 4 turns, then the stack onto the shield already there.
        {.ming = "圣光盾", .id = Jinengid::Shengguangdun, .hou = {1}, .tianjia = {{0, 144}}, .hudun = 144, .huihe = 4, .rizhi = "勇者使用了[圣光盾]"},
        {.ming = "圣光盾 at T = 2", .id = Jinengid::Shengguangdun, .T = 2, .qian = {1}, .hou = {4}, .tianjia = {{0, 144}}, .hudun = 144, .huihe = 6, .rizhi = "勇者使用了[圣光盾]"},
        // 70 + 60 % of 200 = 190; j = 1 + 0.5 × 5 = 3.5 with 5 stacks.
        {.ming = "圣光裁决 without 圣光", .id = Jinengid::Shengguangcaijue, .daji = {{"怪1", S::Guangming, 190, false}}, .rizhi = "勇者使用了[圣光裁决]造成190伤害"},
        {.ming = "圣光裁决 at 4 stacks: plain, stacks kept", .id = Jinengid::Shengguangcaijue, .qian = {4}, .daji = {{"怪1", S::Guangming, 190, false}, Guang0}, .hou = {4}, .rizhi = "勇者使用了[圣光裁决]造成190伤害"},
        {.ming = "圣光裁决 at 5 stacks: emptied", .id = Jinengid::Shengguangcaijue, .qian = {5}, .daji = {{"怪1", S::Guangming, 665, false}}, .rizhi = "勇者使用了[圣光裁决]造成665伤害"},
        {.ming = "圣光裁决 at 5 stacks, H = 2: the same j twice", .id = Jinengid::Shengguangcaijue, .ewaicishu = 1, .qian = {5}, .daji = {{"怪1", S::Guangming, 665, false}, {"怪1", S::Guangming, 665, false}}, .rizhi = "勇者使用了[圣光裁决]造成1330伤害"},
        {.ming = "圣光裁决 at 5 stacks and T = 10: j = 4", .id = Jinengid::Shengguangcaijue, .T = 10, .qian = {5}, .daji = {{"怪1", S::Guangming, 760, false}}, .rizhi = "勇者使用了[圣光裁决]造成760伤害"},
        // The first 圣光 of more than 4 stacks is the one spent.
        {.ming = "圣光裁决 past a small first 圣光", .id = Jinengid::Shengguangcaijue, .qian = {3, 6}, .daji = {{"怪1", S::Guangming, 760, false}, Guang0}, .hou = {3}, .rizhi = "勇者使用了[圣光裁决]造成760伤害"},
        // 90 + 70 % of 200, whatever 圣光 the hero holds.
        {.ming = "耀阳", .id = Jinengid::Yaoyang, .daji = {{"怪1", S::Guangming, 230, false}}, .rizhi = "勇者使用了[耀阳]造成230伤害"},
        {.ming = "耀阳 with 圣光", .id = Jinengid::Yaoyang, .T = 3, .qian = {5}, .daji = {{"怪1", S::Guangming, 230, false}, Guang0}, .hou = {5}, .rizhi = "勇者使用了[耀阳]造成230伤害"},
    };
    // clang-format on
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Chongxin();
        diren[0]->Speed = h.sudu;
        yingxiong->Teshuzhijiacheng = h.T;
        yingxiong->Gongjicishujiacheng = h.ewaicishu;
        // Separate records, as statuses of different fates stay apart.
        const Zhuangtaiyongjiu yongjiu[] = {Zhuangtaiyongjiu::Moren, Zhuangtaiyongjiu::Chixu};
        for (std::size_t i = 0; i < h.qian.size(); ++i) Shengguang(h.qian[i], yongjiu[i]);
        ASSERT_EQ(Shengguangceng(), h.qian);
        tianjia.clear();
        const int64_t xue = diren[0]->DQHP();

        EXPECT_TRUE(Chongfang(Jineng(h.id, 2)));
        EXPECT_EQ(daji, h.daji);
        int64_t zong = 0;
        for (const D& d : h.daji) zong += d.yuanshi;
        EXPECT_EQ(xue - diren[0]->DQHP(), zong);
        EXPECT_EQ(Shengguangceng(), h.hou);
        EXPECT_EQ(tianjia, h.tianjia);
        ASSERT_EQ(yingxiong->Hudunlist.size(), h.hudun > 0 ? 1u : 0u);
        if (h.hudun > 0) {
            EXPECT_EQ(yingxiong->Hudunlist[0].Shuzhi, h.hudun);
            EXPECT_EQ(yingxiong->Hudunlist[0].Time, h.huihe);
        }
        EXPECT_EQ(Zuihou(), h.rizhi);
    }
}

// 圣光 added by a cast is a stacked status from the hero: it counts no turns and can be
// dispelled.
TEST_F(ShengguangjinengTest, TheAddedHolyLightIsAStackedStatusOfTheCaster) {
    for (const int32_t id : {Jinengid::Shengguangmofa, Jinengid::Shengguangdan, Jinengid::Shengguangdun}) {
        SCOPED_TRACE(id);
        Chongxin();
        ASSERT_TRUE(Chongfang(Jineng(id, 1)));
        const auto z = Zhaozhuangtai(*yingxiong, Zhuangtaiid::Shengguang);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->Mag, 1);
        EXPECT_TRUE(z->Chixu);
        EXPECT_EQ(z->Time, 0);
        EXPECT_TRUE(z->Kequsan);
        EXPECT_EQ(z->Gongjizhe.lock(), yingxiong);
    }
}

// A spent 圣光 stays at 0 stacks through further hits of 闪击, so a stack gained in the
// middle of the cast is there for the next hit instead of filling a hole below 0.
TEST_F(ShengguangjinengTest, ThunderStrikeNeverTakesHolyLightBelowZero) {
    const auto shengguang = Shengguang(1);
    yingxiong->Gongjicishujiacheng = 2;
    // A stack gained as the second lightning hit lands, after that hit's spend.
    auto jiaguo = std::make_shared<bool>(false);
    zhijian = [this, jiaguo] {
        if (*jiaguo ||
            std::count_if(daji.begin(), daji.end(), [](const D& d) { return d.leixing == S::Leidian; }) < 2)
            return;
        *jiaguo = true;
        yingxiong->Tianjiabuff(
            std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Shengguang, .mag = 1}));
    };

    ASSERT_TRUE(Chongfang(Jineng(Jinengid::Shanji, 2)));
    const D Wu150{"怪1", S::Wuli, 150, false};
    const D Guang75{"怪1", S::Guangming, 75, false};
    const D Lei75{"怪1", S::Leidian, 75, false};
    EXPECT_EQ(daji, (std::vector<D>{Wu150, Guang75, Lei75, Wu150, Lei75, Wu150, Guang75, Lei75}));
    EXPECT_EQ(shengguang->Mag, 0);
    EXPECT_EQ(Shengguangceng(), std::vector<int64_t>{});
}

// Two hits on one stack, and nothing gained: the record ends at 0, not at -1.
TEST_F(ShengguangjinengTest, ThunderStrikeTwiceOnOneStackLeavesZero) {
    const auto shengguang = Shengguang(1);
    yingxiong->Gongjicishujiacheng = 1;
    ASSERT_TRUE(Chongfang(Jineng(Jinengid::Shanji, 2)));
    EXPECT_EQ(shengguang->Mag, 0);
}

// 圣光裁决 spends the stacks before its first hit: with two targets both take the raised
// hit, and the stacks are gone once.
TEST_F(ShengguangjinengTest, JudgementRaisesEveryTargetAlike) {
    Chongxin(2);
    auto j = Jineng(Jinengid::Shengguangcaijue, 2);
    j->Gongjimubiao = {Gongjimubiao::Quanti};
    Shengguang(5);
    ASSERT_TRUE(Chongfang(j));
    EXPECT_EQ(daji, (std::vector<D>{{"怪1", S::Guangming, 665, false}, {"怪2", S::Guangming, 665, false}}));
    EXPECT_EQ(Shengguangceng(), std::vector<int64_t>{});
}

// The light attacks add their stack once per cast, also over several targets.
TEST_F(ShengguangjinengTest, HolyMagicAddsOneStackOverSeveralTargets) {
    Chongxin(2);
    auto j = Jineng(Jinengid::Shengguangmofa, 2);
    j->Gongjimubiao = {Gongjimubiao::Quanti};
    yingxiong->Gongjicishujiacheng = 1;
    ASSERT_TRUE(Chongfang(j));
    // Four hits, each answered by the new 圣光's extra hit of 0 on a living target.
    EXPECT_EQ(daji.size(), 8u);
    EXPECT_EQ(tianjia, (std::vector<Tianjia>{{4, 0}}));
    EXPECT_EQ(Shengguangceng(), std::vector<int64_t>{1});
}

// An active use pays the skill's mana and ends the hero's turn.
TEST_F(ShengguangjinengTest, AnActiveUsePaysAndEndsTheTurn) {
    ASSERT_EQ(jisuan->huiheshu(), 1);
    ASSERT_TRUE(Zhudong(Jineng(Jinengid::Shengguangcaijue, 1)));
    EXPECT_EQ(yingxiong->DQMP(), 1000 - 30);
    // The enemy has acted and the hero's next turn is in the next round.
    EXPECT_EQ(jisuan->huiheshu(), 2);
    EXPECT_EQ(Dangqian(), yingxiong);
}

}  // namespace
