#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/Zhudongjineng.h"
#include "core/GameData.h"
#include "core/Putonggongjifangshi.h"
#include "core/Renwuid.h"
#include "core/Shuxing.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "items/Wupinshuxing.h"
#include "skills/SkillClass.h"
#include "tests/battle/Yingxiongjiaju.h"

namespace {

// The gunner of the shared hero fixture, at its turn, with an ammunition text and the
// special panel open (loading must hide it whatever it loads).
class ZhuangtianzidanTest : public Yingxiongjiaju {
protected:
    struct Dui {
        int32_t id;
        int64_t shuliang;
        int32_t level = 0;
    };

    void Qiangshou(int32_t id = Renwuid::Xialuo) {
        Chongxin();
        Cundang().Wupinlist().clear();
        yingxiong->Id = id;
        yingxiong->SetZidanshangxian(6);
        yingxiong->Teshutext = ctx.GetScene().CreateObject("弹药")->AddComponent<engine::Text>();
        Zhudongjineng::Instance()->Dakaiteshujineng();
        zhandou->Tishibeijingobj->SetActive(false);
    }

    // Stacks put in the bag as they are given, a stack of 0 included (an add of 0 would
    // change nothing).
    static void Beibao(const std::vector<Dui>& duilist) {
        for (const Dui& d : duilist) {
            Wupin::Instance()->Tianjiawupin(d.id, 1, d.level);
            Wupinshuxing& entry = Cundang().Wupinlist().back();
            entry.Shuliang.SetValue(d.shuliang);
        }
    }

    static int64_t Zong(int32_t id) { return Wupin::Instance()->Zongshuliang(id); }
    static bool Mianbankai() { return SkillClass::Instance()->Teshujinengbeijing->activeSelf(); }
};

// Loading, and then spending from what was loaded, on one table: what the magazine, the
// slot, the ammunition text, the tip and the turn show after each.
TEST_F(ZhuangtianzidanTest, LoadingAndSpending) {
    struct Hang {
        const char* ming;
        std::vector<Dui> beibao;
        int32_t zhuang;  // loaded before the call, -1 for nothing
        int32_t id;
        bool jieshuhuihe = true;
        bool xianshiwenben = true;
        int32_t renwu = Renwuid::Xialuo;
        // After loading.
        int32_t shengyu = 0;
        int32_t zidanid = -1;
        std::string wenben = "子弹:0/6";
        std::string tishi = "";
        bool huanshou = true;  // the turn handed on
        // Then, the loaded stack left with `shengxia` items when not -1 (another use took
        // some), spending `yao` rounds through the stack loaded.
        int64_t shengxia = -1;
        int32_t yao = 0;
        int64_t xiaohao = 0;
        int32_t houshengyu = 0;
        int32_t houzidanid = -1;
        int64_t houbeibao = 0;  // items of the loaded id left
    };
    constexpr int32_t J = Wupinid::Jianyizidan, P = Wupinid::Putongzidan;
    // clang-format off
    const std::vector<Hang> biao = {
        {.ming = "20 into a magazine of 6, one fired", .beibao = {{J, 20}}, .zhuang = -1, .id = J,
         .shengyu = 6, .zidanid = J, .wenben = "简易子弹:6/6",
         .yao = 1, .xiaohao = 1, .houshengyu = 5, .houzidanid = J, .houbeibao = 19},
        {.ming = "fewer items than the magazine holds", .beibao = {{J, 4}}, .zhuang = -1, .id = J,
         .shengyu = 4, .zidanid = J, .wenben = "简易子弹:4/6",
         .yao = 3, .xiaohao = 3, .houshengyu = 1, .houzidanid = J, .houbeibao = 1},
        {.ming = "3 wanted, 2 rounds left, 1 item", .beibao = {{J, 2}}, .zhuang = -1, .id = J,
         .shengyu = 2, .zidanid = J, .wenben = "简易子弹:2/6",
         .shengxia = 1, .yao = 3, .xiaohao = 1, .houshengyu = 1, .houzidanid = -1, .houbeibao = 0},
        {.ming = "a stack at 0 ahead of one with items", .beibao = {{J, 0, 1}, {J, 9}}, .zhuang = -1, .id = J,
         .shengyu = 6, .zidanid = J, .wenben = "简易子弹:6/6",
         .yao = 2, .xiaohao = 2, .houshengyu = 4, .houzidanid = J, .houbeibao = 7},
        {.ming = "an item not in the bag", .beibao = {{J, 20}}, .zhuang = J, .id = P},
        {.ming = "an item at 0", .beibao = {{P, 0}, {J, 20}}, .zhuang = -1, .id = P},
        {.ming = "nothing asked, nothing loaded, tips on", .beibao = {{J, 20}}, .zhuang = -1, .id = -1,
         .tishi = "无子弹", .huanshou = false},
        {.ming = "nothing asked, nothing loaded, tips off", .beibao = {{J, 20}}, .zhuang = -1, .id = -1,
         .xianshiwenben = false},
        {.ming = "nothing asked while loaded empties the gun", .beibao = {{J, 20}}, .zhuang = J, .id = -1},
        {.ming = "the turn kept when not asked to end it", .beibao = {{J, 20}}, .zhuang = -1, .id = J,
         .jieshuhuihe = false, .shengyu = 6, .zidanid = J, .wenben = "简易子弹:6/6", .huanshou = false,
         .yao = 6, .xiaohao = 6, .houshengyu = 0, .houzidanid = -1, .houbeibao = 14},
        {.ming = "a unit that is not the gunner has no magazine", .beibao = {{J, 20}}, .zhuang = -1, .id = J,
         .renwu = Renwuid::Xialuo + 1, .wenben = "子弹:0/0"},
    };
    // clang-format on
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Qiangshou(h.renwu);
        Beibao(h.beibao);
        if (h.zhuang != -1) yingxiong->Zhuangtianzidan(h.zhuang, false, false);
        Cundang().Zidanid = 999;
        const int64_t qian = Zong(J) + Zong(P);
        ASSERT_EQ(jisuan->huiheshu(), 1);

        yingxiong->Zhuangtianzidan(h.id, h.jieshuhuihe, h.xianshiwenben);
        EXPECT_EQ(yingxiong->Shengyuzidan(), h.shengyu);
        EXPECT_EQ(yingxiong->Zidanid, h.zidanid);
        EXPECT_EQ(Cundang().Zidanid, h.zidanid);
        EXPECT_EQ(yingxiong->Teshutext->text, h.wenben);
        EXPECT_EQ(Tishi(), h.tishi);
        EXPECT_EQ(jisuan->huiheshu(), h.huanshou ? 2 : 1);
        EXPECT_FALSE(Mianbankai());
        // Loading takes nothing from the bag.
        EXPECT_EQ(Zong(J) + Zong(P), qian);
        if (h.zidanid == -1) {
            EXPECT_EQ(yingxiong->Dangqianzidan(), nullptr);
            continue;
        }

        if (h.shengxia >= 0) yingxiong->Dangqianzidan()->Shuliang.SetValue(h.shengxia);
        EXPECT_EQ(yingxiong->Xiaohaozidan(yingxiong->Dangqianzidan(), h.yao), h.xiaohao);
        EXPECT_EQ(yingxiong->Shengyuzidan(), h.houshengyu);
        EXPECT_EQ(yingxiong->Zidanid, h.houzidanid);
        EXPECT_EQ(Zong(h.zidanid), h.houbeibao);
    }
}

// The loaded ammunition is named by its id alone and found in the bag at each use: after
// the bag grew past its room (every entry moved), after a restore rebuilt every entry,
// and on a unit read back from its saved text, the normal attack fires it at once, spends
// from it and redraws the text.
TEST_F(ZhuangtianzidanTest, TheLoadedAmmunitionIsFoundByItsIdAtEachUse) {
    struct Hang {
        const char* ming;
        bool zengzhang;  // 40 other kinds added after loading
        bool dingyi;     // the bag's entries rebuilt, as a restore does
        bool dujinlai;   // the unit read back from its saved text
    };
    const std::vector<Hang> biao = {
        {"the bag grown", true, false, false},
        {"the entries rebuilt", false, true, false},
        {"the unit read back from its text", false, true, true},
        {"all of it", true, true, true},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Qiangshou();
        Beibao({{Wupinid::Jianyizidan, 20}});
        Cundang().Wupinlist().shrink_to_fit();
        yingxiong->Zhuangtianzidan(Wupinid::Jianyizidan, false, false);
        if (h.dujinlai) {
            const std::string text = engine::Json::ToText(*yingxiong);
            Qiangshou();
            Beibao({{Wupinid::Jianyizidan, 20}});
            ASSERT_TRUE(engine::Json::Overwrite(text, *yingxiong));
            ASSERT_EQ(yingxiong->Zidanid, Wupinid::Jianyizidan);
        }
        if (h.zengzhang)
            for (int32_t id = 1; id <= 40; ++id) Wupin::Instance()->Tianjiawupin(id, 1);
        if (h.dingyi) Wupin::Instance()->Dingyiwupin();
        yingxiong->Qiangxieshanghai = 10;
        yingxiong->DQputonggongji = Putonggongjifangshi::Qiangxiesheji;

        zhandou->Putonggongji(yingxiong);
        // 简易子弹 at ATK 100: 50 + 75, and the firearm bonus.
        EXPECT_TRUE(Youhang("勇者使用了[普通攻击]造成135伤害")) << zhandou->messageQueue.front();
        EXPECT_EQ(yingxiong->Shengyuzidan(), 5);
        EXPECT_EQ(Zong(Wupinid::Jianyizidan), 19);
        EXPECT_EQ(yingxiong->Teshutext->text, "简易子弹:5/6");
        yingxiong->Zidangengxin();
        EXPECT_EQ(yingxiong->Teshutext->text, "简易子弹:5/6");
        EXPECT_EQ(yingxiong->Dangqianzidan(), &Cundang().Wupinlist().front());
    }
}

}  // namespace
