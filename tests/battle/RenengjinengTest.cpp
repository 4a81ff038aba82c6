#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/Renwuid.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/Shuxingyuansu.h"
#include "effects/Zhuangtaiid.h"
#include "engine/OrderedMap.h"
#include "skills/Jineng.h"
#include "skills/Jinengbiao.h"
#include "skills/Jinengid.h"
#include "tests/battle/Yingxiongjiaju.h"
#include "tests/skills/Miaoshujiancha.h"

// Readable failures for the recorded hits.
static void PrintTo(const Yingxiongjiaju::Daji& d, std::ostream* os) {
    *os << "{" << d.mubiao << ", " << static_cast<int>(d.leixing) << ", " << d.yuanshi
        << (d.baoji ? ", crit" : "") << "}";
}

namespace {

using S = Shanghaileixing;
using D = Yingxiongjiaju::Daji;

// The fixture's hero as the heat hero (hero 9): heat gained one for one, a growth rate of
// 2, and `wendu` heat under a cap of `shangxian`.
class RenengjinengTest : public Yingxiongjiaju {
protected:
    void Renengzhe(int64_t shangxian, int64_t wendu, int32_t id = Renwuid::Jin) {
        Chongxin();
        yingxiong->Id = id;
        yingxiong->Wenduxiaolv = 1.0f;
        yingxiong->shuxingchengzhanglv = 2.0f;
        yingxiong->SetWendushangxian(shangxian);
        yingxiong->Wendu = wendu;
    }

    float Huojianshang() const { return yingxiong->Huoquyuansu(S::Huo).LinshiJianshang(); }

    std::vector<std::pair<int64_t, int32_t>> Hudun() const {
        std::vector<std::pair<int64_t, int32_t>> out;
        for (const auto& h : yingxiong->Hudunlist) out.emplace_back(h.Shuzhi, h.Time);
        return out;
    }
};

// The four heat skills as a hero uses them, on the hero (10 000 HP, 1 000 mana) against
// one neutral enemy: the heat and its cap after, hit points, mana, the cooldown, whether
// the turn passed, the shield and what it lends, and the hits. c is a tenth of the heat
// for 热能吞噬 and 赤炎盾.
TEST_F(RenengjinengTest, EveryHeatSkillOnAFixedCaster) {
    struct Hang {
        const char* ming;
        int32_t id;
        int64_t shangxian = 1000;
        int64_t wendu = 0;
        int32_t renwu = Renwuid::Jin;
        int64_t T = 0;
        int64_t xue = 10000;
        std::string tishi = "";
        int64_t wenduhou = 0;
        int64_t shangxianhou = 1000;
        int64_t xuehou = 10000;
        int64_t HPhou = 10000;
        int64_t fa = 1000;
        int32_t cd = 1;
        bool jieshu = true;
        std::vector<std::pair<int64_t, int32_t>> hudun = {};
        float jianshang = 0.0f;
        std::vector<int32_t> mianyi = {};
        std::vector<D> daji = {};
    };
    // clang-format off
    const std::vector<Hang> biao = {
        // Three quarters of the cap, truncated, spent for a cap 100 (+ T) higher.
        {.ming = "火魂觉醒 at 75 %", .id = Jinengid::Huohunjuexing, .wendu = 750, .shangxianhou = 1100},
        {.ming = "火魂觉醒 one short", .id = Jinengid::Huohunjuexing, .wendu = 749, .tishi = "热能不足", .wenduhou = 749, .cd = 0, .jieshu = false},
        {.ming = "火魂觉醒 at 75 % of 1001, truncated", .id = Jinengid::Huohunjuexing, .shangxian = 1001, .wendu = 800, .wenduhou = 50, .shangxianhou = 1101},
        {.ming = "火魂觉醒 at T = 5", .id = Jinengid::Huohunjuexing, .wendu = 1000, .T = 5, .wenduhou = 250, .shangxianhou = 1105},
        {.ming = "火魂觉醒 without heat", .id = Jinengid::Huohunjuexing, .shangxian = 0, .renwu = Renwuid::Xialuo, .shangxianhou = 0},
        // 15 % of the 4 000 missing, then 2 × c more maximum (and current) hit points.
        {.ming = "热能吞噬 at c = 24", .id = Jinengid::Renengtunshi, .wendu = 240, .xue = 6000, .wenduhou = 216, .xuehou = 6648, .HPhou = 10048, .fa = 940, .cd = 4},
        {.ming = "热能吞噬 at c = 25 costs no cooldown", .id = Jinengid::Renengtunshi, .wendu = 250, .xue = 6000, .wenduhou = 225, .xuehou = 6650, .HPhou = 10050, .fa = 940, .cd = 0},
        {.ming = "热能吞噬 at c = 50 keeps the turn", .id = Jinengid::Renengtunshi, .wendu = 500, .xue = 6000, .wenduhou = 450, .xuehou = 6700, .HPhou = 10100, .fa = 940, .cd = 0, .jieshu = false},
        {.ming = "热能吞噬 at c = 100 heals in full", .id = Jinengid::Renengtunshi, .wendu = 1000, .xue = 6000, .wenduhou = 900, .xuehou = 10200, .HPhou = 10200, .fa = 940, .cd = 0, .jieshu = false},
        {.ming = "热能吞噬 at T = 5", .id = Jinengid::Renengtunshi, .wendu = 240, .T = 5, .xue = 6000, .wenduhou = 216, .xuehou = 6848, .HPhou = 10048, .fa = 940, .cd = 4},
        // No heat, though a save file left some: c = 0 whatever it holds.
        {.ming = "热能吞噬 without heat", .id = Jinengid::Renengtunshi, .shangxian = 0, .wendu = 500, .renwu = Renwuid::Xialuo, .xue = 6000, .wenduhou = 500, .shangxianhou = 0, .xuehou = 6600, .fa = 940, .cd = 4},
        // A fifth of the 10 000 HP; from c = 100 times 1 + c / 100. One action end has aged it.
        {.ming = "赤炎盾 at c = 10", .id = Jinengid::Chiyandun, .wendu = 100, .wenduhou = 90, .fa = 950, .cd = 3, .hudun = {{2000, 4}}},
        {.ming = "赤炎盾 at c = 30", .id = Jinengid::Chiyandun, .wendu = 300, .wenduhou = 270, .fa = 950, .cd = 3, .hudun = {{2000, 4}}, .jianshang = 0.3f},
        {.ming = "赤炎盾 at c = 99", .id = Jinengid::Chiyandun, .wendu = 990, .wenduhou = 891, .fa = 950, .cd = 3, .hudun = {{2000, 4}}, .jianshang = 0.3f, .mianyi = {Zhuangtaiid::Ranshao}},
        {.ming = "赤炎盾 at c = 100", .id = Jinengid::Chiyandun, .wendu = 1000, .wenduhou = 900, .fa = 950, .cd = 3, .hudun = {{4000, 4}}, .jianshang = 0.3f, .mianyi = {Zhuangtaiid::Ranshao}},
        {.ming = "赤炎盾 at c = 150", .id = Jinengid::Chiyandun, .shangxian = 2000, .wendu = 1500, .wenduhou = 1350, .shangxianhou = 2000, .fa = 950, .cd = 3, .hudun = {{5000, 4}}, .jianshang = 0.3f, .mianyi = {Zhuangtaiid::Ranshao}},
        {.ming = "赤炎盾 at T = 2 lasts longer", .id = Jinengid::Chiyandun, .wendu = 100, .T = 2, .wenduhou = 90, .fa = 950, .cd = 3, .hudun = {{2000, 6}}},
        {.ming = "赤炎盾 without heat", .id = Jinengid::Chiyandun, .shangxian = 0, .wendu = 1000, .renwu = Renwuid::Xialuo, .wenduhou = 1000, .shangxianhou = 0, .fa = 950, .cd = 3, .hudun = {{2000, 4}}},
        // Heat 4 + 20 first; 70 % of 200 MAG physical, 40 % of the heat after the gain as fire.
        {.ming = "热能冲击", .id = Jinengid::Renengchongji, .wendu = 100, .wenduhou = 124, .fa = 970, .cd = 3, .daji = {{"怪1", S::Wuli, 140, false}, {"怪1", S::Huo, 49, false}}},
        {.ming = "热能冲击 near the cap", .id = Jinengid::Renengchongji, .wendu = 990, .wenduhou = 1000, .fa = 970, .cd = 3, .daji = {{"怪1", S::Wuli, 140, false}, {"怪1", S::Huo, 400, false}}},
        {.ming = "热能冲击 at T = 6", .id = Jinengid::Renengchongji, .wendu = 100, .T = 6, .wenduhou = 130, .fa = 970, .cd = 3, .daji = {{"怪1", S::Wuli, 140, false}, {"怪1", S::Huo, 52, false}}},
        {.ming = "热能冲击 without heat", .id = Jinengid::Renengchongji, .shangxian = 0, .renwu = Renwuid::Xialuo, .shangxianhou = 0, .fa = 970, .cd = 3, .daji = {{"怪1", S::Wuli, 140, false}, {"怪1", S::Huo, 0, false}}},
    };
    // clang-format on
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Renengzhe(h.shangxian, h.wendu, h.renwu);
        yingxiong->Teshuzhijiacheng = h.T;
        yingxiong->SetDQHP(h.xue);
        zhandou->Tishibeijingobj->SetActive(false);
        daji.clear();
        const int32_t huihe = jisuan->huiheshu();
        auto j = Jineng(h.id);

        EXPECT_EQ(Zhudong(j), h.jieshu);
        EXPECT_EQ(Tishi(), h.tishi);
        EXPECT_EQ(yingxiong->Wendu, h.wenduhou);
        EXPECT_EQ(yingxiong->Wendushangxian(), h.shangxianhou);
        EXPECT_EQ(yingxiong->DQHP(), h.xuehou);
        EXPECT_EQ(yingxiong->HP(), h.HPhou);
        EXPECT_EQ(yingxiong->DQMP(), h.fa);
        EXPECT_EQ(j->DQcd, h.cd);
        EXPECT_EQ(jisuan->huiheshu(), h.jieshu ? huihe + 1 : huihe);
        EXPECT_EQ(Hudun(), h.hudun);
        EXPECT_FLOAT_EQ(Huojianshang(), h.jianshang);
        EXPECT_EQ(yingxiong->LinshiMianyizhuangtai, h.mianyi);
        EXPECT_EQ(Direndaji(), h.daji);
        // A refusal writes nothing; a cast its line, even when it keeps the turn.
        EXPECT_EQ(Youhang("勇者使用了[" + j->Name + "]" +
                          (h.daji.empty()
                               ? std::string()
                               : "造成" + std::to_string(h.daji[0].yuanshi + h.daji[1].yuanshi) + "伤害")),
                  h.tishi.empty());
    }
}

// What 赤炎盾 lent comes back exactly when the shield goes, broken or expired at the
// fight's end: nothing below 25 heat spent, and a burn immunity from elsewhere stays.
TEST_F(RenengjinengTest, TheFireShieldTakesBackWhatItLent) {
    struct Hang {
        const char* ming;
        int64_t wendu;
        bool taqimianyi;  // a burn immunity from another source first
        bool jipo;        // broken by a hit; otherwise expired at the fight's end
    };
    const std::vector<Hang> biao = {
        {"c = 10, broken", 100, false, true},
        {"c = 10, at the fight's end", 100, false, false},
        {"c = 30 with another burn immunity, broken", 300, true, true},
        {"c = 30 with another burn immunity, at the fight's end", 300, true, false},
        {"c = 60, broken", 600, false, true},
        {"c = 60 with another burn immunity, at the fight's end", 600, true, false},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Renengzhe(1000, h.wendu);
        if (h.taqimianyi) yingxiong->LinshiMianyizhuangtai.push_back(Zhuangtaiid::Ranshao);
        const std::vector<int32_t> qian = yingxiong->LinshiMianyizhuangtai;
        ASSERT_TRUE(Chongfang(Jineng(Jinengid::Chiyandun)));
        ASSERT_EQ(Hudun().size(), 1u);
        if (h.jipo) {
            yingxiong->Zaochengshanghai(3000, S::Zhenshi, nullptr);
        } else {
            zhandou->Jiance(true, false);
        }
        EXPECT_TRUE(Hudun().empty());
        EXPECT_FLOAT_EQ(Huojianshang(), 0.0f);
        EXPECT_EQ(yingxiong->LinshiMianyizhuangtai, qian);
    }
}

// Descriptions: each says its family, rounds and factors at T = 0, or its heat
// thresholds, with the colour tags closed; the quoted sniper row is kept as it is.
TEST(RenengjinengMiaoshuTest, EachDescriptionNamesTheFiguresOfItsEffect) {
    const std::string xue = "<color=#3FA941>", shiying = "<color=#5E13D2>", jie = "</color>";
    const auto Sheji = [](const char* zidan, int x, int y) {
        return std::vector<std::string>{zidan, "(" + std::to_string(x) + "%基础效果)",
                                        "(" + std::to_string(y) + "%附加效果)"};
    };
    const auto Jia = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::pair<int32_t, std::vector<std::string>>> biao = {
        {Jinengid::Kuosansheji, Jia(Sheji("制式子弹", 70, 70), {"4颗", "额外攻击1次"})},
        {Jinengid::Chongnengsheji, Jia(Sheji("能量子弹", 100, 100), {"消耗1颗"})},
        {Jinengid::Lianxusheji, Jia(Sheji("制式子弹", 90, 90), {"消耗2颗", "连续2次"})},
        {Jinengid::Qiangxiesheji, Jia(Sheji("制式子弹", 120, 120), {"消耗1颗"})},
        {Jinengid::Liepiansheji, Jia(Sheji("制式子弹", 40, 225), {"消耗1颗", "随机目标"})},
        {Jinengid::Zhongdansheji, Jia(Sheji("制式子弹", 285, 80), {"消耗3颗"})},
        {Jinengid::Guozaisheji,
         {"全部能量子弹", "(90%基础效果*消耗子弹数)", "(90%附加效果*消耗子弹数)", "10回合"}},
        {Jinengid::Diancisheji, {"消耗1颗能量子弹", "(220%基础效果)", "不造成附加效果"}},
        {Jinengid::Maichongsheji, {"消耗2颗能量子弹", "中排", "(300%附加效果)", "不造成基础效果", "前排"}},
        {Jinengid::Huohunjuexing, {"(75%热能上限)", "100的热能上限", "热能不足"}},
        {Jinengid::Renengtunshi,
         {"(10%当前热能)", xue + "(15%已损失生命值)" + jie, "25热能时不进入冷却", "50热能时使用后不结束回合",
          "100热能时改为恢复全部生命值", "(消耗热能*属性成长率)的最大生命值"}},
        {Jinengid::Chiyandun,
         {"(10%当前热能)", xue + "(20%最大生命值)" + jie + "的护盾,持续5回合", "25热能时", "30%火焰减伤",
          "50热能时", "免疫[燃烧]", "100热能时护盾值提升(消耗热能)%"}},
        {Jinengid::Renengchongji,
         {"20+(4*技能等级)的热能", shiying + "(70%适应加成)" + jie + "的物理伤害",
          "(40%当前热能)的火焰伤害"}},
    };
    const engine::OrderedMap<int32_t, ::Jineng> cat = Jinengbiao::Jianli();
    for (const auto& [id, yao] : biao) {
        SCOPED_TRACE(id);
        const ::Jineng* row = cat.Find(id);
        ASSERT_NE(row, nullptr);
        const std::string& m = row->Miaoshu;
        ASSERT_FALSE(m.empty());
        for (const std::string& y : yao) EXPECT_NE(m.find(y), std::string::npos) << y << " in " << m;
        ExpectColourTagsClosed(m);
        EXPECT_EQ(m.find("\n\n"), std::string::npos) << m;
    }
    EXPECT_EQ(cat.Find(Jinengid::Juji)->Miaoshu, "消耗1颗狙击子弹\n对目标造成(100%基础效果)和(100%附加效果)");
}

}  // namespace
