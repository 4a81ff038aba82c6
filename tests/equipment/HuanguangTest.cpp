#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "equipment/Zhuangbei.h"
#include "equipment/Zhuangbeijinengid.h"
#include "tests/battle/Zhandoujiaju.h"

namespace {

using Huanguang = Zhandoujiaju;

int64_t Jiandun(const Shuxing& s) {
    for (const auto& z : s.Zhuangtailist)
        if (z->Id == Zhuangtaiid::Huanguangjiandun) return z->Mag;
    return 0;
}

// Skill 44 through the fight loop's own steps: it fires on a negative status, then waits
// one action more for every time it fired in this battle; the battle's end starts it over.
TEST_F(Huanguang, TheShieldsCooldownGrowsAcrossActionsAndResetsWithTheBattle) {
    std::shared_ptr<Shuxing> hero = Yingxiong("勇者", 100000, 10);
    Zhuangbei* zhuangbei = Zhuangbei::Instance();
    auto item = std::make_shared<Zhuangbeishuxing>(zhuangbei->zhuangbeizidian.Find(34)->Fuzhi());
    for (Zhuangbeijineng& j : item->Zhuangbeijineng) j = zhuangbei->zhuangbeijinengzidian.Find(j.Id)->Fuzhi();
    hero->youxizhuangbei.push_back(item);
    Zhuangbeijineng& huanguang = item->Zhuangbeijineng[1];
    ASSERT_EQ(huanguang.Id, Zhuangbeijinengid::Huanguang);

    const auto fumian = [&] {
        hero->Tianjiabuff(
            std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Zhongdu, .mag = 4, .time = 2}));
    };
    const auto xingdong = [&](int32_t n) {
        for (int32_t i = 0; i < n; ++i) zhandou->Xingdongjieshu(hero);
    };

    fumian();
    EXPECT_EQ(Jiandun(*hero), 3);
    EXPECT_EQ(huanguang.Dqcd, 1);
    EXPECT_EQ(huanguang.Beidongxishu1, 1);
    // Skill 43 on the same item halved the poison before it landed.
    int64_t du = 0;
    for (const auto& z : hero->Zhuangtailist)
        if (z->Id == Zhuangtaiid::Zhongdu) du = z->Mag;
    EXPECT_EQ(du, 2);

    fumian();  // still cooling down
    EXPECT_EQ(huanguang.Beidongxishu1, 1);
    xingdong(1);
    EXPECT_EQ(huanguang.Dqcd, 0);
    fumian();
    EXPECT_EQ(huanguang.Dqcd, 2);
    xingdong(1);
    fumian();  // one action is not enough now
    EXPECT_EQ(huanguang.Beidongxishu1, 2);
    xingdong(1);
    fumian();
    EXPECT_EQ(huanguang.Dqcd, 3);
    EXPECT_EQ(huanguang.Beidongxishu1, 3);

    zhandou->Cdchongzhi(hero);
    zhandou->Shuzhichongzhi(hero);
    EXPECT_EQ(huanguang.Dqcd, 0);
    EXPECT_EQ(huanguang.Beidongxishu1, 0);
    fumian();
    EXPECT_EQ(huanguang.Dqcd, 1);
}

}  // namespace
