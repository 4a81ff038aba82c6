#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameData.h"
#include "core/Renwuid.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"

namespace {

// The gunner with a magazine of 6 and an ammunition text, `dai` rounds of simple rounds
// in the bag, `zhuang` of them loaded.
class ShuxingZidan : public ::testing::Test {
protected:
    void Zhuangtian(int64_t dai, int32_t zhuang) {
        a->Id = Renwuid::Xialuo;
        a->SetZidanshangxian(6);
        a->Teshutext = ctx.GetScene().CreateObject("弹药")->AddComponent<engine::Text>();
        Wupin::Instance()->Tianjiawupin(Wupinid::Jianyizidan, dai);
        a->Zidanid = Wupinid::Jianyizidan;
        a->SetShengyuzidan(zhuang);
    }
    static std::vector<Wupinshuxing>& Bag() { return Save::Dangqiancundang().Wupinlist(); }

    engine::Context ctx;
    std::shared_ptr<Shuxing> a = std::make_shared<Shuxing>();
};

TEST_F(ShuxingZidan, SpendingTakesFromTheMagazineAndTheBag) {
    Zhuangtian(10, 6);
    EXPECT_EQ(a->Xiaohaozidan(a->Dangqianzidan(), 1), 1);
    EXPECT_EQ(a->Shengyuzidan(), 5);
    EXPECT_EQ(Wupin::Instance()->Zongshuliang(Wupinid::Jianyizidan), 9);
    EXPECT_EQ(a->Dangqianzidan(), &Bag().front());
    EXPECT_EQ(a->Teshutext->text, "简易子弹:5/6");
}

// Taking the last items removes the stack the gun points at: the gun unloads first.
TEST_F(ShuxingZidan, SpendingTheLastItemsUnloadsBeforeTheStackGoes) {
    Zhuangtian(2, 6);
    EXPECT_EQ(a->Xiaohaozidan(a->Dangqianzidan(), 3), 2);
    EXPECT_EQ(a->Dangqianzidan(), nullptr);
    EXPECT_EQ(a->Zidanid, -1);
    EXPECT_EQ(a->Shengyuzidan(), 4);
    EXPECT_TRUE(Bag().empty());
    EXPECT_EQ(a->Teshutext->text, "子弹:0/6");
}

TEST_F(ShuxingZidan, AnEmptyMagazineUnloads) {
    Zhuangtian(5, 2);
    EXPECT_EQ(a->Xiaohaozidan(a->Dangqianzidan(), 3), 2);
    EXPECT_EQ(a->Dangqianzidan(), nullptr);
    EXPECT_EQ(a->Zidanid, -1);
    EXPECT_EQ(Wupin::Instance()->Zongshuliang(Wupinid::Jianyizidan), 3);
    EXPECT_EQ(a->Teshutext->text, "子弹:0/6");
}

TEST_F(ShuxingZidan, OnlyTheGunnerHasAMagazine) {
    a->SetZidanshangxian(6);
    EXPECT_EQ(a->Zidanshangxian(), 0);
    a->Id = Renwuid::Xialuo;
    a->SetZidanshangxian(6);
    EXPECT_EQ(a->Zidanshangxian(), 6);
    a->SetShengyuzidan(-3);
    EXPECT_EQ(a->Shengyuzidan(), 0);
}

// The loaded stack is the first one of its id with rounds left, wherever the bag has
// moved it; with no stack of its id left the gun unloads.
TEST_F(ShuxingZidan, TheLoadedStackIsFoundAgainAfterTheBagChanged) {
    Wupin::Instance()->Tianjiawupin(Wupinid::Mucai, 1);
    Zhuangtian(4, 4);
    EXPECT_EQ(a->Dangqianzidan(), &Bag()[1]);
    ASSERT_TRUE(Wupin::Instance()->Xiaohaowupin(Wupinid::Mucai, 1));
    EXPECT_EQ(a->Dangqianzidan(), &Bag().front());
    Bag().clear();
    EXPECT_EQ(a->Dangqianzidan(), nullptr);
    EXPECT_EQ(a->Zidanid, -1);
}

}  // namespace
