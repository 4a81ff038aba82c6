#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "battle/Zhudongjineng.h"
#include "core/Player.h"
#include "core/Renwuid.h"
#include "core/Shuxing.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Vector.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "items/Wupinshuxing.h"
#include "skills/Jineng.h"
#include "skills/Jinengbiao.h"
#include "skills/Jinengid.h"
#include "skills/SkillClass.h"
#include "tests/battle/Yingxiongjiaju.h"

namespace {

// The hero of the shared fixture as the gunner (magazine of 6, as its talents give it),
// at its turn, with an ammunition text, an empty bag and the skill "更换弹夹".
class DanjiaTest : public Yingxiongjiaju {
protected:
    struct Xuanxiang {
        std::string ming;  // the object's name
        std::string wenben;
        engine::Vec2 weizhi;
        engine::Vec2 daxiao;
        bool operator==(const Xuanxiang&) const = default;
    };

    DanjiaTest() { Qiangshou(); }

    void Qiangshou() {
        Chongxin();
        Cundang().Wupinlist().clear();
        yingxiong->Id = Renwuid::Xialuo;
        yingxiong->SetZidanshangxian(6);
        yingxiong->Teshutext = ctx.GetScene().CreateObject("弹药")->AddComponent<engine::Text>();
        danjia = Jineng(Jinengid::Genghuandanjia);
        yingxiong->Zhudongjinenglist.push_back(danjia);
        zhandou->Tishibeijingobj->SetActive(false);
    }

    static SkillClass& Skill() { return *SkillClass::Instance(); }
    static bool Mianbankai() { return Skill().Teshujinengbeijing->activeSelf(); }
    static float Gaodu() { return Skill().Teshujinengcontent->GetTransform().SizeDelta().y; }

    static std::vector<Xuanxiang> Mianban() {
        std::vector<Xuanxiang> out;
        for (const auto& obj : Skill().Teshuobjlist) {
            if (!obj) continue;
            const engine::Object* label = obj->Find("按钮Button/名称Text");
            out.push_back({obj->name,
                           label != nullptr ? label->GetComponent<engine::Text>()->text : std::string(),
                           obj->GetTransform().AnchoredPosition(), obj->GetTransform().SizeDelta()});
        }
        return out;
    }

    // The choice of an item by its name, held so a test may press it after the panel let
    // it go.
    static engine::Button* Anniu(const std::string& ming) {
        for (const auto& obj : Skill().Teshuobjlist)
            if (obj && obj->name == ming) return obj->Find("按钮Button")->GetComponent<engine::Button>();
        return nullptr;
    }

    static int64_t Zong(int32_t id) { return Wupin::Instance()->Zongshuliang(id); }
    static void Fang(int32_t id, int64_t n) { Wupin::Instance()->Tianjiawupin(id, n); }

    std::shared_ptr<::Jineng> danjia;
};

// Nothing in the bag is ammunition (wood, and a battery whose row is no ammunition): the
// panel opens empty at its least height, nothing is paid or logged, the turn stays.
TEST_F(DanjiaTest, NoAmmunitionOpensAnEmptyPanelAndKeepsTheTurn) {
    Fang(Wupinid::Mucai, 5);
    Fang(Wupinid::Nengliangdianchi, 5);
    EXPECT_FALSE(Zhudong(danjia));
    EXPECT_TRUE(Mianbankai());
    EXPECT_TRUE(Mianban().empty());
    EXPECT_EQ(Gaodu(), 320.0f);
    EXPECT_EQ(Dangqian(), yingxiong);
    EXPECT_EQ(jisuan->huiheshu(), 1);
    EXPECT_EQ(danjia->DQcd, 0);
    EXPECT_TRUE(zhandou->messageQueue.empty());
    EXPECT_EQ(Tishi(), "");
}

// Every kind of ammunition in bag order, things that are not ammunition (and an entry of
// an id without a catalogue row) left out: three to a row, the tenth alone at the start
// of the fourth, the content grown to 420; each named after its item, with the quantity
// as numbers are shown and the family in brackets.
TEST_F(DanjiaTest, TenKindsFillFourRows) {
    Player::Instance()->danweixianshibool = true;
    const std::vector<std::pair<int32_t, int64_t>> beibao = {
        {185, 20},      {Wupinid::Mucai, 3},
        {186, 250000},  {187, 1},
        {188, 7},       {Wupinid::Nengliangdianchi, 2},
        {189, 1234567}, {190, 99},
        {191, 5},       {193, 6},
        {194, 8},       {195, 9},
    };
    for (const auto& [id, n] : beibao) Fang(id, n);
    Wupinshuxing wuhang;
    wuhang.Id = 99999;
    wuhang.Name = "无名";
    wuhang.Shuliang.SetValue(4);
    Cundang().Wupinlist().insert(Cundang().Wupinlist().begin() + 1, wuhang);

    EXPECT_FALSE(Zhudong(danjia));
    const engine::Vec2 d{150.0f, 100.0f};
    const std::vector<Xuanxiang> yao = {
        {"普通子弹", "普通子弹\n20\n[制式子弹]", {-200.0f, -50.0f}, d},
        {"简易子弹", "简易子弹\n250K\n[制式子弹]", {0.0f, -50.0f}, d},
        {"穿甲子弹", "穿甲子弹\n1\n[制式子弹]", {200.0f, -50.0f}, d},
        {"破甲子弹", "破甲子弹\n7\n[制式子弹]", {-200.0f, -150.0f}, d},
        {"标准狙击弹", "标准狙击弹\n1.23M\n[狙击子弹]", {0.0f, -150.0f}, d},
        {"穿甲狙击弹", "穿甲狙击弹\n99\n[狙击子弹]", {200.0f, -150.0f}, d},
        {"火能电池", "火能电池\n5\n[能量子弹]", {-200.0f, -250.0f}, d},
        {"激光电池", "激光电池\n6\n[能量子弹]", {0.0f, -250.0f}, d},
        {"腐化电池", "腐化电池\n8\n[能量子弹]", {200.0f, -250.0f}, d},
        {"粘性电池", "粘性电池\n9\n[能量子弹]", {-200.0f, -350.0f}, d},
    };
    EXPECT_EQ(Mianban(), yao);
    EXPECT_EQ(Gaodu(), 420.0f);
    EXPECT_EQ(Dangqian(), yingxiong);
}

// A press loads the smaller of the stack and the magazine, takes nothing from the bag,
// closes the panel and hands the turn on. The bag may grow between the opening and the
// press (the button holds the item's id, not its entry).
TEST_F(DanjiaTest, APressLoadsTheChosenKindAndHandsOn) {
    struct Hang {
        const char* ming;
        int64_t shuliang;
        int64_t zengjia;  // kinds of other items added before the press
        int32_t shengyu;
        std::string wenben;
    };
    const std::vector<Hang> biao = {
        {"more than the magazine", 20, 0, 6, "简易子弹:6/6"},
        {"fewer than the magazine", 4, 0, 4, "简易子弹:4/6"},
        {"the bag grown in between", 20, 40, 6, "简易子弹:6/6"},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Qiangshou();
        Fang(Wupinid::Putongzidan, 3);
        Fang(Wupinid::Jianyizidan, h.shuliang);
        Cundang().Wupinlist().shrink_to_fit();
        ASSERT_FALSE(Zhudong(danjia));
        engine::Button* anniu = Anniu("简易子弹");
        ASSERT_NE(anniu, nullptr);
        for (int32_t id = 1; id <= h.zengjia; ++id) Fang(id, 1);

        EXPECT_TRUE(anniu->Click());
        EXPECT_EQ(yingxiong->Zidanid, Wupinid::Jianyizidan);
        EXPECT_EQ(Cundang().Zidanid, Wupinid::Jianyizidan);
        EXPECT_EQ(yingxiong->Shengyuzidan(), h.shengyu);
        EXPECT_EQ(yingxiong->Teshutext->text, h.wenben);
        EXPECT_EQ(Zong(Wupinid::Jianyizidan), h.shuliang);
        EXPECT_FALSE(Mianbankai());
        EXPECT_TRUE(Mianban().empty());
        EXPECT_EQ(jisuan->huiheshu(), 2);
        EXPECT_TRUE(Youhang("怪1使用了[普通攻击]造成0伤害"));
        // Opening and choosing cost nothing.
        EXPECT_EQ(danjia->DQcd, 0);
        EXPECT_EQ(yingxiong->DQMP(), 1000);
    }
}

// A choice whose stack left the bag before the press empties the gun: the press still
// ends the turn, as loading nothing does.
TEST_F(DanjiaTest, APressForAStackThatLeftEmptiesTheGun) {
    Fang(Wupinid::Putongzidan, 10);
    Fang(Wupinid::Jianyizidan, 10);
    yingxiong->Zhuangtianzidan(Wupinid::Putongzidan, false, false);
    ASSERT_EQ(yingxiong->Shengyuzidan(), 6);
    ASSERT_FALSE(Zhudong(danjia));
    engine::Button* anniu = Anniu("简易子弹");
    ASSERT_NE(anniu, nullptr);
    ASSERT_TRUE(Wupin::Instance()->Xiaohaowupin(Wupinid::Jianyizidan, 10));

    anniu->Click();
    EXPECT_EQ(yingxiong->Zidanid, -1);
    EXPECT_EQ(Cundang().Zidanid, -1);
    EXPECT_EQ(yingxiong->Shengyuzidan(), 0);
    EXPECT_EQ(yingxiong->Teshutext->text, "子弹:0/6");
    EXPECT_EQ(jisuan->huiheshu(), 2);
}

// A button of a turn that has passed does nothing, even back in the hero's next turn with
// the panel open again; the new panel's own button still acts, once.
TEST_F(DanjiaTest, APressAfterTheTurnPassedDoesNothing) {
    Fang(Wupinid::Jianyizidan, 20);
    ASSERT_FALSE(Zhudong(danjia));
    engine::Button* jiu = Anniu("简易子弹");
    ASSERT_NE(jiu, nullptr);
    zhandou->Tiaoguohuihe(yingxiong);
    ASSERT_EQ(jisuan->huiheshu(), 2);
    ASSERT_EQ(Dangqian(), yingxiong);
    EXPECT_FALSE(Mianbankai());

    jiu->Click();
    EXPECT_EQ(yingxiong->Zidanid, -1);
    EXPECT_EQ(yingxiong->Shengyuzidan(), 0);
    EXPECT_EQ(jisuan->huiheshu(), 2);

    ASSERT_FALSE(Zhudong(danjia));
    engine::Button* xin = Anniu("简易子弹");
    jiu->Click();
    EXPECT_EQ(yingxiong->Zidanid, -1);
    EXPECT_EQ(jisuan->huiheshu(), 2);
    xin->Click();
    EXPECT_EQ(yingxiong->Shengyuzidan(), 6);
    EXPECT_EQ(jisuan->huiheshu(), 3);
    yingxiong->Xiaohaozidan(yingxiong->Dangqianzidan(), 6);
    ASSERT_EQ(yingxiong->Zidanid, -1);
    xin->Click();
    EXPECT_EQ(yingxiong->Zidanid, -1);
    EXPECT_EQ(jisuan->huiheshu(), 3);
}

// "简易制作" adds from 1 + T up to 4 + T simple rounds (the draw's two ends scripted),
// ends the cast as any skill does, and a special value that would not fit 32 bits gives
// the most there is, never an empty or negative range.
TEST_F(DanjiaTest, SimpleRoundsAtBothEndsOfTheRange) {
    struct Hang {
        const char* ming;
        int64_t teshuzhi;
        float chou;
        int64_t shuliang;
    };
    constexpr int64_t kDa = std::numeric_limits<int32_t>::max();
    const std::vector<Hang> biao = {
        {"T 0, the low end", 0, 0.0f, 1},
        {"T 0, the high end", 0, 1.0f, 4},
        {"T 10, the low end", 10, 0.0f, 11},
        {"T 10, the high end", 10, 1.0f, 14},
        {"T past 32 bits", int64_t{1} << 31, 0.5f, kDa},
        {"T far past 32 bits", int64_t{1} << 40, 0.0f, kDa},
        {"T below 32 bits", -(int64_t{1} << 40), 1.0f, 0},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Qiangshou();
        yingxiong->Teshuzhijiacheng = h.teshuzhi;
        auto j = Jineng(Jinengid::Jianyizhizuo);
        yingxiong->Zhudongjinenglist.push_back(j);
        ctx.GetRandom().SetGameplayScript({h.chou});
        EXPECT_TRUE(Zhudong(j));
        EXPECT_EQ(Zong(Wupinid::Jianyizidan), h.shuliang);
        EXPECT_TRUE(Youhang("勇者使用了[简易制作]"));
        EXPECT_EQ(jisuan->huiheshu(), 2);
        ctx.GetRandom().SetGameplayScript({});
    }
}

// The two descriptions say what the skills do, with the figures of their effect.
TEST(DanjiamiaoshuTest, EachDescriptionNamesTheFiguresOfItsEffect) {
    struct Hang {
        int32_t id;
        std::vector<std::string> yao;
    };
    const std::vector<Hang> biao = {
        {Jinengid::Genghuandanjia, {"子弹", "弹夹", "较小值", "结束回合", "不消耗"}},
        {Jinengid::Jianyizhizuo, {"1~4", "简易子弹"}},
    };
    const engine::OrderedMap<int32_t, ::Jineng> cat = Jinengbiao::Jianli();
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.id);
        const ::Jineng* row = cat.Find(h.id);
        ASSERT_NE(row, nullptr);
        for (const std::string& yao : h.yao) EXPECT_NE(row->Miaoshu.find(yao), std::string::npos) << yao;
    }
}

}  // namespace
