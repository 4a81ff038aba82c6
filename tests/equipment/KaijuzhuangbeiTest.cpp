#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "equipment/Zhuangbei.h"
#include "runs/Kaijushengchengguaiwuscripts.h"
#include "tests/battle/Zhandoujiaju.h"

namespace {

using Kaijuzhuangbei = Zhandoujiaju;

// The whole run start with a party of two: every hero gets its assigned items once, and
// an item assigned to both stays with the first.
TEST_F(Kaijuzhuangbei, TheRunStartDressesThePartyWithoutSharingAnItem) {
    std::shared_ptr<Shuxing> a = Yingxiong("甲", 1000, 10);
    std::shared_ptr<Shuxing> b = Yingxiong("乙", 1000, 10);
    a->Id = 0;
    b->Id = 1;
    Zhuangbei* zhuangbei = Zhuangbei::Instance();
    const auto wupin = [&](int32_t id, std::vector<int32_t> zhe) {
        auto z = std::make_shared<Zhuangbeishuxing>(zhuangbei->zhuangbeizidian.Find(id)->Fuzhi());
        z->Zhuangbeizheid = std::move(zhe);
        z->Jihuo = true;  // flags of an earlier run
        Cundang().Zhuangbeilist.push_back(z);
        return z;
    };
    auto gongyong = wupin(29, {0, 1});  // 生命护符: Hp 500
    auto bde = wupin(0, {1});           // 新手剑: Atk 25

    Kaijushengchengguaiwuscripts::Instance()->Youxichushihua();

    ASSERT_EQ(a->youxizhuangbei.size(), 1u);
    EXPECT_EQ(a->youxizhuangbei[0], gongyong);
    ASSERT_EQ(b->youxizhuangbei.size(), 1u);
    EXPECT_EQ(b->youxizhuangbei[0], bde);
    EXPECT_EQ(gongyong->Zhuangbeizhe.lock(), a);
    EXPECT_EQ(bde->Zhuangbeizhe.lock(), b);
    EXPECT_EQ(gongyong->Zhuangbeizheid, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(a->zhuangbeishuliang, 1);
    EXPECT_EQ(b->zhuangbeishuliang, 1);
    // The item's hit points are part of a full hero after the start.
    EXPECT_EQ(a->HP() - b->HP(), 500);
    EXPECT_EQ(a->DQHP(), a->HP());
}

}  // namespace
