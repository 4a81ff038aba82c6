#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "battle/Zhudongjineng.h"
#include "core/Biandongshuju.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/Zengyi.h"
#include "core/shuxingleixing.h"
#include "effects/Chufa.h"
#include "effects/Enemyshuxing.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Text.h"
#include "runs/Xilie.h"
#include "skills/Jineng.h"
#include "skills/Jinenganniu.h"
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
using X = shuxingleixing;

struct Zt {
    int32_t id;
    int64_t mag;
    int32_t time;
    bool chixu;
    bool operator==(const Zt&) const = default;
};
std::vector<Zt> Zhuangtai(const Shuxing& u) {
    std::vector<Zt> out;
    for (const auto& z : u.Zhuangtailist)
        if (z) out.push_back({z->Id, z->Mag, z->Time, z->Chixu});
    return out;
}

struct Dun {
    int64_t shuzhi;
    int32_t time;
    bool xuhuan;
    bool operator==(const Dun&) const = default;
};
std::vector<Dun> Hudun(const Shuxing& u) {
    std::vector<Dun> out;
    for (const auto& h : u.Hudunlist) out.push_back({h.Shuzhi, h.Time, h.Xuhuanhudun});
    return out;
}

// A unit whose every hit that may be critical is, for double damage.
void Baoji(Shuxing& u) {
    u.Pershangxian = 1.0f;
    u.Perqshangxian = 2.0f;
    u.SetGDPER(1.0f);
    u.SetGDPERQ(2.0f);
}

// A status put straight on a unit, as an earlier fight or skill would leave it.
void Fang(Shuxing& u, int32_t id, int64_t mag) {
    u.Tianjiabuff(std::make_shared<::Zhuangtai>(Zhuangtaicanshu{.id = id, .mag = mag}));
}

// The hero of the shared fixture (10 000 HP, 1 000 mana, 100 ATK, 200 MAG, 10 DEF) casting
// the strike, holy and illusion skills.
class DajijinengTest : public Yingxiongjiaju {
protected:
    // How often `u` was healed as a healing effect since the last call.
    int Zhiliaocishu(const std::shared_ptr<Shuxing>& u) const {
        int n = 0;
        for (const auto& j : beidong->jilu)
            if (j.chufa == Chufa::Zhiliao && j.jichu == u.get()) ++n;
        return n;
    }
    // The hero's battle button carrying `j`, with a charge label to read.
    std::shared_ptr<Jinenganniu> Anniu(const std::shared_ptr<::Jineng>& j) {
        std::shared_ptr<Jinenganniu> anniu = yingxiong->Wanjiazhushuxing.lock()->anniuobjlist.front();
        anniu->Jineng = j;
        anniu->Chongnengtext = ctx.GetScene().CreateObject("充能Text")->AddComponent<engine::Text>();
        anniu->BaoliuChongnengwenben = false;
        return anniu;
    }
    bool An(const std::shared_ptr<Jinenganniu>& anniu) {
        return Zhudongjineng::Instance()->Jineng(anniu, yingxiong, nullptr, true);
    }
};

// Each skill as a recast at level 2 on the fixed hero against one neutral enemy: the hits
// in order, both units' hit points, statuses and shields, the healing effects and the log
// line. 破空斩's target has 50 armour, which the hero's 50 penetration cancels for the
// strike, so that both hits read as they are made.
TEST_F(DajijinengTest, EverySkillOnAFixedCasterAndTarget) {
    struct Hang {
        const char* ming;
        int32_t id;
        int64_t T = 0;
        int32_t ewaicishu = 0;
        std::function<void(Shuxing& yingxiong, Shuxing& diren)> zhunbei = {};
        std::vector<D> daji = {};
        int64_t hp = 10000;
        int64_t direnhp = 100000;
        int zhiliao = 0, direnzhiliao = 0;
        std::vector<Zt> ziji = {};
        std::vector<Zt> mubiao = {};
        std::vector<Dun> hudun = {};
        std::vector<Dun> direnhudun = {};
        std::string rizhi = "";
    };
    const auto Hujia = [](int64_t def) {
        return [def](Shuxing& y, Shuxing& d) {
            y.SetGDHJCT(50);
            d.SetGDDEF(def);
        };
    };
    const auto Dianliao = [](bool qingchu) {
        return [qingchu](Shuxing&, Shuxing& d) {
            Fang(d, Zhuangtaiid::Dianliao, 10);
            d.Zhuangtailist.back()->Qingchu = qingchu;
        };
    };
    // A positive and a negative dispellable status on the enemy.
    const auto Zhengfu = [](bool wangling) {
        return [wangling](Shuxing&, Shuxing& d) {
            if (wangling) d.Zhonglei = {Xilie::wangling};
            d.SetDQHP(50000);
            Fang(d, Zhuangtaiid::Shengguang, 3);
            Fang(d, Zhuangtaiid::Ranshao, 7);
        };
    };
    // clang-format off
    const std::vector<Hang> biao = {
        // 90 + ⌊1.05 × 100⌋ (104 in single precision), then 100 % of the target's armour.
        {.ming = "破空斩", .id = Jinengid::Pokongzhan, .zhunbei = Hujia(50), .daji = {{"怪1", S::Wuli, 194, false}, {"怪1", S::Wuli, 50, false}}, .direnhp = 100000 - 244, .rizhi = "勇者使用了[破空斩]造成244伤害"},
        {.ming = "破空斩 at T = 20", .id = Jinengid::Pokongzhan, .T = 20, .zhunbei = Hujia(50), .daji = {{"怪1", S::Wuli, 194, false}, {"怪1", S::Wuli, 60, false}}, .direnhp = 100000 - 254, .rizhi = "勇者使用了[破空斩]造成254伤害"},
        {.ming = "破空斩 with an extra hit", .id = Jinengid::Pokongzhan, .ewaicishu = 1, .zhunbei = Hujia(50), .daji = {{"怪1", S::Wuli, 194, false}, {"怪1", S::Wuli, 50, false}, {"怪1", S::Wuli, 194, false}, {"怪1", S::Wuli, 50, false}}, .direnhp = 100000 - 488, .rizhi = "勇者使用了[破空斩]造成488伤害"},
        {.ming = "破空斩 at T = -150 never heals", .id = Jinengid::Pokongzhan, .T = -150, .zhunbei = Hujia(50), .daji = {{"怪1", S::Wuli, 194, false}, {"怪1", S::Wuli, 0, false}}, .direnhp = 100000 - 194, .rizhi = "勇者使用了[破空斩]造成194伤害"},
        // 110 + 90 % of 200 as lightning; the true 90 % only against 电疗, flagged or not
        // (the strike's status walk then takes the flagged one off).
        {.ming = "雷霆审判 without 电疗", .id = Jinengid::Leitingshenpan, .daji = {{"怪1", S::Leidian, 290, false}}, .direnhp = 100000 - 290, .rizhi = "勇者使用了[雷霆审判]造成290伤害"},
        {.ming = "雷霆审判 with 电疗", .id = Jinengid::Leitingshenpan, .zhunbei = Dianliao(false), .daji = {{"怪1", S::Leidian, 290, false}, {"怪1", S::Zhenshi, 180, false}}, .direnhp = 100000 - 470, .mubiao = {{Zhuangtaiid::Dianliao, 10, 0, true}}, .rizhi = "勇者使用了[雷霆审判]造成470伤害"},
        {.ming = "雷霆审判 with 电疗 flagged for removal", .id = Jinengid::Leitingshenpan, .zhunbei = Dianliao(true), .daji = {{"怪1", S::Leidian, 290, false}, {"怪1", S::Zhenshi, 180, false}}, .direnhp = 100000 - 470, .rizhi = "勇者使用了[雷霆审判]造成470伤害"},
        // 110 + 40 % of the adaptive 200 as fire; 炽焰 for T + 3 turns, then 20 + 20 % of 200 燃烧.
        {.ming = "陨火", .id = Jinengid::Yunhuo, .daji = {{"怪1", S::Huo, 190, false}}, .direnhp = 100000 - 190, .mubiao = {{Zhuangtaiid::Chiyan, 0, 3, false}, {Zhuangtaiid::Ranshao, 60, 0, true}}, .rizhi = "勇者使用了[陨火]造成190伤害"},
        {.ming = "陨火 adaptive from attack", .id = Jinengid::Yunhuo, .T = 1, .zhunbei = [](Shuxing& y, Shuxing&) { y.SetGDATK(400); }, .daji = {{"怪1", S::Huo, 310, false}}, .direnhp = 100000 - 310, .mubiao = {{Zhuangtaiid::Chiyan, 0, 4, false}, {Zhuangtaiid::Ranshao, 120, 0, true}}, .rizhi = "勇者使用了[陨火]造成310伤害"},
        // 35 + 20 % of 200 true; 14 armour and resistance off; 免伤下降 15 for 3; 45 + 30 % of 100 流血; 光能侵蚀 for 5.
        {.ming = "注能光剑", .id = Jinengid::Zhunengguangjian, .daji = {{"怪1", S::Zhenshi, 75, false}}, .direnhp = 100000 - 75, .mubiao = {{Zhuangtaiid::Mianshangxiajiang, 15, 3, false}, {Zhuangtaiid::Liuxue, 75, 0, true}, {Zhuangtaiid::Guangnengqinshi, 0, 5, false}}, .rizhi = "勇者使用了[注能光剑]造成75伤害"},
        {.ming = "注能光剑 at T = 2", .id = Jinengid::Zhunengguangjian, .T = 2, .daji = {{"怪1", S::Zhenshi, 75, false}}, .direnhp = 100000 - 75, .mubiao = {{Zhuangtaiid::Mianshangxiajiang, 17, 5, false}, {Zhuangtaiid::Liuxue, 75, 0, true}, {Zhuangtaiid::Guangnengqinshi, 0, 7, false}}, .rizhi = "勇者使用了[注能光剑]造成75伤害"},
        // One negative status dispelled (战斗疲劳 cannot be), 60 + 40 % of 200 healed, 1 圣光.
        {.ming = "愈合", .id = Jinengid::Yuhe, .zhunbei = [](Shuxing& y, Shuxing&) { y.SetDQHP(5000); Fang(y, Zhuangtaiid::Zhandoupilao, 5); Fang(y, Zhuangtaiid::Ranshao, 7); }, .hp = 5140, .zhiliao = 1, .ziji = {{Zhuangtaiid::Zhandoupilao, 5, 0, true}, {Zhuangtaiid::Shengguang, 1, 0, true}}, .rizhi = "勇者使用了[愈合]"},
        {.ming = "愈合 with an extra hit acts once", .id = Jinengid::Yuhe, .ewaicishu = 1, .zhunbei = [](Shuxing& y, Shuxing&) { y.SetDQHP(5000); }, .hp = 5140, .zhiliao = 1, .ziji = {{Zhuangtaiid::Shengguang, 1, 0, true}}, .rizhi = "勇者使用了[愈合]"},
        // Every dispellable negative status gone, full hit points at a healing factor of 0
        // without a healing effect, 20 复活.
        {.ming = "圣疗术 at a healing factor of 0", .id = Jinengid::Shengliaoshu, .zhunbei = [](Shuxing& y, Shuxing&) { y.SetDQHP(100); y.Zhiliaoxiaoguo = 0.0f; Fang(y, Zhuangtaiid::Ranshao, 7); Fang(y, Zhuangtaiid::Zhandoupilao, 5); Fang(y, Zhuangtaiid::Liuxue, 9); }, .ziji = {{Zhuangtaiid::Zhandoupilao, 5, 0, true}, {Zhuangtaiid::Fuhuo, 20, 0, true}}, .rizhi = "勇者使用了[圣疗术]"},
        // 60 + 40 % of 200: healing a living enemy, true damage to the undead; one positive status dispelled either way.
        {.ming = "净化 on a living enemy", .id = Jinengid::Jinghua, .zhunbei = Zhengfu(false), .direnhp = 50140, .direnzhiliao = 1, .mubiao = {{Zhuangtaiid::Ranshao, 7, 0, true}}, .rizhi = "勇者使用了[净化]"},
        {.ming = "净化 on the undead", .id = Jinengid::Jinghua, .zhunbei = Zhengfu(true), .daji = {{"怪1", S::Zhenshi, 140, false}}, .direnhp = 50000 - 140, .mubiao = {{Zhuangtaiid::Ranshao, 7, 0, true}}, .rizhi = "勇者使用了[净化]造成140伤害"},
        // 90 + 20 % of the target's 100 000 HP, an illusory shield for 5 turns; no damage.
        {.ming = "封魔人偶", .id = Jinengid::Fengmorenou, .direnhudun = {{20090, 5, true}}, .rizhi = "勇者使用了[封魔人偶]"},
        {.ming = "封魔人偶 with an extra hit gives one shield", .id = Jinengid::Fengmorenou, .ewaicishu = 1, .direnhudun = {{20090, 5, true}}, .rizhi = "勇者使用了[封魔人偶]"},
        {.ming = "封魔人偶 scaled by the target's shield bonus", .id = Jinengid::Fengmorenou, .zhunbei = [](Shuxing&, Shuxing& d) { d.Hudunjiacheng = 0.5f; }, .direnhudun = {{10045, 5, true}}, .rizhi = "勇者使用了[封魔人偶]"},
        // 220 + 200 % of 200 for 8 turns, one shield whatever the hits.
        {.ming = "幻想之盾", .id = Jinengid::Huanxiangzhidun, .hudun = {{620, 8, true}}, .rizhi = "勇者使用了[幻想之盾]"},
        {.ming = "幻想之盾 with N = 3", .id = Jinengid::Huanxiangzhidun, .ewaicishu = 2, .hudun = {{620, 8, true}}, .rizhi = "勇者使用了[幻想之盾]"},
        {.ming = "幻想之盾 with a shield bonus of 2", .id = Jinengid::Huanxiangzhidun, .zhunbei = [](Shuxing& y, Shuxing&) { y.Hudunjiacheng = 2.0f; }, .hudun = {{1240, 8, true}}, .rizhi = "勇者使用了[幻想之盾]"},
    };
    // clang-format on
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Chongxin();
        yingxiong->Teshuzhijiacheng = h.T;
        yingxiong->Gongjicishujiacheng = h.ewaicishu;
        if (h.zhunbei) h.zhunbei(*yingxiong, *diren[0]);
        daji.clear();
        beidong->jilu.clear();

        EXPECT_TRUE(Chongfang(Jineng(h.id, 2)));
        EXPECT_EQ(daji, h.daji);
        EXPECT_EQ(yingxiong->DQHP(), h.hp);
        EXPECT_EQ(diren[0]->DQHP(), h.direnhp);
        EXPECT_EQ(Zhiliaocishu(yingxiong), h.zhiliao);
        EXPECT_EQ(Zhiliaocishu(diren[0]), h.direnzhiliao);
        EXPECT_EQ(Zhuangtai(*yingxiong), h.ziji);
        EXPECT_EQ(Zhuangtai(*diren[0]), h.mubiao);
        EXPECT_EQ(Hudun(*yingxiong), h.hudun);
        EXPECT_EQ(Hudun(*diren[0]), h.direnhudun);
        EXPECT_EQ(Zuihou(), h.rizhi);
    }
}

// 注能光剑 lowers armour and resistance for the fight, once per hit.
TEST_F(DajijinengTest, InfusedSwordLowersArmourAndResistanceAtEveryHit) {
    yingxiong->Gongjicishujiacheng = 1;
    ASSERT_TRUE(Chongfang(Jineng(Jinengid::Zhunengguangjian, 2)));
    EXPECT_EQ(diren[0]->LinshiDEF(), -28);
    EXPECT_EQ(diren[0]->LinshiRES(), -28);
    EXPECT_EQ(yingxiong->LinshiDEF(), 0);
}

// 破空斩 may be critical, its armour hit never: at a certain critical hit only the strike
// is doubled.
TEST_F(DajijinengTest, RendingStrikeCritsOnlyItsStrike) {
    Baoji(*yingxiong);
    yingxiong->SetGDHJCT(50);
    diren[0]->SetGDDEF(50);
    ASSERT_TRUE(Chongfang(Jineng(Jinengid::Pokongzhan, 2)));
    EXPECT_EQ(daji, (std::vector<D>{{"怪1", S::Wuli, 388, true}, {"怪1", S::Wuli, 50, false}}));
}

// 愈合 heals after its dispel, from the spell power the dispelled status gave back: a
// negative status holding a loss of 100 of the 200 leaves before 60 + 40 % of 200 is
// worked out.
TEST_F(DajijinengTest, MendingHealsFromTheSpellPowerTheDispelGaveBack) {
    yingxiong->SetDQHP(5000);
    const Biandongshuju jilu = yingxiong->Biandongshuxing(X::Mag, 100, 0.0f, false, -1, false, false);
    ASSERT_EQ(yingxiong->DQMAG(), 100);
    yingxiong->Tianjiabuff(std::make_shared<::Zhuangtai>(
        Zhuangtaicanshu{.id = Zhuangtaiid::Ranshao, .mag = 7, .biandongshuju = {jilu}}));
    ASSERT_TRUE(Chongfang(Jineng(Jinengid::Yuhe, 2)));
    EXPECT_EQ(yingxiong->DQMAG(), 200);
    EXPECT_EQ(Zhaozhuangtai(*yingxiong, Zhuangtaiid::Ranshao), nullptr);
    EXPECT_EQ(yingxiong->DQHP(), 5140);
}

// 净化 takes one positive status, not every one, and leaves the negative ones.
TEST_F(DajijinengTest, PurifyDispelsOnePositiveStatus) {
    Fang(*diren[0], Zhuangtaiid::Shengguang, 3);
    Fang(*diren[0], Zhuangtaiid::Fuhuo, 4);
    Fang(*diren[0], Zhuangtaiid::Ranshao, 7);
    ASSERT_TRUE(Chongfang(Jineng(Jinengid::Jinghua, 1)));
    int zhengmian = 0;
    for (const Zt& z : Zhuangtai(*diren[0]))
        if (z.id == Zhuangtaiid::Shengguang || z.id == Zhuangtaiid::Fuhuo) ++zhengmian;
    EXPECT_EQ(zhengmian, 1);
    EXPECT_NE(Zhaozhuangtai(*diren[0], Zhuangtaiid::Ranshao), nullptr);
}

// 封魔咒术 draws twice at every hit, silence first, each against 15 % raised by the
// probability bonus; the statuses last 2 turns.
TEST_F(DajijinengTest, SealCurseDrawsSilenceAndSealApart) {
    struct Hang {
        const char* ming;
        std::vector<float> touzi;
        float gailv = 0.0f;
        int32_t ewaicishu = 0;
        std::vector<int32_t> ids;
    };
    const std::vector<Hang> biao = {
        {.ming = "both draws miss", .touzi = {0.9f, 0.9f}, .ids = {}},
        {.ming = "silence only", .touzi = {0.1f, 0.9f}, .ids = {Zhuangtaiid::Chenmo}},
        {.ming = "seal only", .touzi = {0.9f, 0.1f}, .ids = {Zhuangtaiid::Fengyin}},
        {.ming = "both", .touzi = {0.1f, 0.1f}, .ids = {Zhuangtaiid::Chenmo, Zhuangtaiid::Fengyin}},
        {.ming = "at 15 % exactly nothing", .touzi = {0.15f, 0.15f}, .ids = {}},
        {.ming = "the bonus doubles the chance",
         .touzi = {0.2f, 0.31f},
         .gailv = 1.0f,
         .ids = {Zhuangtaiid::Chenmo}},
        {.ming = "a second hit draws again",
         .touzi = {0.9f, 0.9f, 0.9f, 0.1f},
         .ewaicishu = 1,
         .ids = {Zhuangtaiid::Fengyin}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Chongxin();
        yingxiong->Gailvjiacheng = h.gailv;
        yingxiong->Gongjicishujiacheng = h.ewaicishu;
        daji.clear();
        ctx.GetRandom().SetGameplayScript(h.touzi);
        ASSERT_TRUE(Chongfang(Jineng(Jinengid::Fengmozhoushu, 2)));
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        ctx.GetRandom().SetGameplayScript({});
        // 90 + 65 % of 200 as a spell hit at every hit.
        EXPECT_EQ(daji,
                  std::vector<D>(static_cast<std::size_t>(h.ewaicishu) + 1, D{"怪1", S::Fashu, 220, false}));
        std::vector<Zt> yao;
        for (const int32_t id : h.ids) yao.push_back({id, 0, 2, false});
        EXPECT_EQ(Zhuangtai(*diren[0]), yao);
        for (const auto& z : diren[0]->Zhuangtailist) EXPECT_EQ(z->Gongjizhe.lock(), yingxiong);
    }
}

// 光之赠礼 with 3 fights counted and a growth rate of 2.5 raises three different
// attributes by 2.5 × (3 + 5) = 20 for good, the three the shuffle puts first; the button
// says so and keeps saying it. A second press is refused with nothing changed and nothing
// paid, the turn still the hero's.
TEST_F(DajijinengTest, GiftOfLightActsOnceARun) {
    using Du = std::function<int64_t(const Shuxing&)>;
    const std::vector<std::pair<X, Du>> shuxing = {
        {X::Hp, [](const Shuxing& u) { return u.HP(); }},
        {X::Mp, [](const Shuxing& u) { return u.MP(); }},
        {X::Atk, [](const Shuxing& u) { return u.ATK(); }},
        {X::Mag, [](const Shuxing& u) { return u.MAG(); }},
        {X::Def, [](const Shuxing& u) { return u.DEF(); }},
        {X::Res, [](const Shuxing& u) { return u.RES(); }},
        {X::Hph, [](const Shuxing& u) { return u.HPH(); }},
        {X::Mph, [](const Shuxing& u) { return u.MPH(); }},
    };
    const auto Zhi = [&] {
        std::vector<int64_t> out;
        for (const auto& [x, du] : shuxing) out.push_back(du(*yingxiong));
        return out;
    };

    auto j = Jineng(Jinengid::Guangzhizengli, 1);
    j->BaoliuBeidongxishu = 3;
    // A cost and a cooldown of its own, so that a press that paid would show it.
    j->Mpxh = 50;
    j->Cd = 3;
    yingxiong->shuxingchengzhanglv = 2.5f;
    const auto anniu = Anniu(j);
    const std::vector<int64_t> qian = Zhi();
    const int64_t hp = yingxiong->DQHP();

    // Drawn from the end: every draw 0 leaves 法力, 攻击 and 法术强度 first.
    ctx.GetRandom().SetShuffleScript({0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(An(anniu));
    ctx.GetRandom().SetShuffleScript({});
    std::vector<int64_t> yao = qian;
    yao[1] += 20;
    yao[2] += 20;
    yao[3] += 20;
    EXPECT_EQ(Zhi(), yao);
    EXPECT_EQ(yingxiong->DQHP(), hp);
    EXPECT_EQ(j->BaoliuZhudongxishu, 1);
    EXPECT_EQ(anniu->Chongnengtext->text, "已使用");
    EXPECT_TRUE(anniu->BaoliuChongnengwenben);
    // The mana raised with its maximum, less the cost.
    EXPECT_EQ(yingxiong->DQMP(), 1000 + 20 - 50);
    EXPECT_EQ(j->DQcd, 3);

    // The enemies' turns have passed and the hero acts again; its cooldown is over.
    j->DQcd = 0;
    ASSERT_EQ(Dangqian(), yingxiong);
    const int32_t huihe = jisuan->huiheshu();
    const std::vector<int64_t> hou = Zhi();
    const int64_t mp = yingxiong->DQMP();
    const std::vector<std::string> rizhi = Rizhi();
    zhandou->Tishibeijingobj->SetActive(false);

    EXPECT_FALSE(An(anniu));
    EXPECT_EQ(Tishi(), "当前技能无法使用");
    EXPECT_EQ(Zhi(), hou);
    EXPECT_EQ(yingxiong->DQMP(), mp);
    EXPECT_EQ(j->DQcd, 0);
    EXPECT_EQ(j->BaoliuZhudongxishu, 1);
    EXPECT_EQ(anniu->Chongnengtext->text, "已使用");
    EXPECT_EQ(Rizhi(), rizhi);
    EXPECT_EQ(jisuan->huiheshu(), huihe);
    EXPECT_EQ(Dangqian(), yingxiong);
}

// The rise is the growth rate times the count plus 5, truncated, and lands on three
// different kinds whatever the shuffle draws.
TEST_F(DajijinengTest, GiftOfLightRaisesThreeDifferentKinds) {
    const std::vector<std::tuple<float, int64_t, int64_t>> biao = {
        {2.5f, 3, 20}, {1.0f, 0, 5}, {0.3f, 0, 1}, {0.1f, 4, 0}};
    for (const auto& [chengzhang, jishu, g] : biao) {
        SCOPED_TRACE(chengzhang);
        Chongxin();
        auto j = Jineng(Jinengid::Guangzhizengli, 1);
        j->BaoliuBeidongxishu = jishu;
        yingxiong->shuxingchengzhanglv = chengzhang;
        const std::array<int64_t, 8> qian = {yingxiong->HP(),  yingxiong->MP(),  yingxiong->ATK(),
                                             yingxiong->MAG(), yingxiong->DEF(), yingxiong->RES(),
                                             yingxiong->HPH(), yingxiong->MPH()};
        ASSERT_TRUE(Chongfang(j));
        const std::array<int64_t, 8> hou = {yingxiong->HP(),  yingxiong->MP(),  yingxiong->ATK(),
                                            yingxiong->MAG(), yingxiong->DEF(), yingxiong->RES(),
                                            yingxiong->HPH(), yingxiong->MPH()};
        int shang = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            if (hou[i] == qian[i]) continue;
            EXPECT_EQ(hou[i] - qian[i], g) << i;
            ++shang;
        }
        EXPECT_EQ(shang, g == 0 ? 0 : 3);
        EXPECT_EQ(j->BaoliuZhudongxishu, 1);
    }
}

// 封魔人偶's doll: at an amount below 1 there is none. A shield of A = 0 (no skill effect)
// and 20 % of 4 HP holds 0 and is not given; 20 % of 5 HP gives a shield of 1.
TEST_F(DajijinengTest, SealDollGivesNoShieldBelowOne) {
    Chongxin(2);
    yingxiong->Jinengxiaoguo = 0.0f;
    for (const auto& [d, hp] : {std::pair{diren[0], 4}, std::pair{diren[1], 5}}) {
        d->SetGDHP(hp);
        d->SetDQHP(hp);
        d->Hudunjiacheng = 10.0f;
    }
    ASSERT_TRUE(Chongfang(Jineng(Jinengid::Fengmorenou, 1)));
    EXPECT_EQ(Hudun(*diren[0]), std::vector<Dun>{});
    EXPECT_EQ(Hudun(*diren[1]), (std::vector<Dun>{{10, 5, true}}));
}

// Breaking the doll seals the unit for 5 turns from the caster and deals one hit of
// K = 90 + 90 % of 200 as a spell hit that is no attack and cannot be critical, even for a
// caster who always crits. A later hit breaks nothing. The doll tests keep their enemies
// immune to illusory life, so that what they see is the doll's alone.
TEST_F(DajijinengTest, SealDollBreakSealsAndHitsOnce) {
    Baoji(*yingxiong);
    diren[0]->Mianyizhuangtai = {Zhuangtaiid::Xuhuanshengming};
    ASSERT_TRUE(Chongfang(Jineng(Jinengid::Fengmorenou, 2)));
    ASSERT_EQ(Hudun(*diren[0]), (std::vector<Dun>{{20090, 5, true}}));
    daji.clear();
    beidong->jilu.clear();

    diren[0]->Zaochengshanghai(20100, S::Zhenshi, nullptr);
    EXPECT_EQ(daji, (std::vector<D>{{"怪1", S::Zhenshi, 20100, false}, {"怪1", S::Fashu, 270, false}}));
    EXPECT_EQ(diren[0]->DQHP(), 100000 - 10 - 270);
    EXPECT_EQ(Hudun(*diren[0]), std::vector<Dun>{});
    const auto feng = Zhaozhuangtai(*diren[0], Zhuangtaiid::Fengyin);
    ASSERT_NE(feng, nullptr);
    EXPECT_EQ(Zt({feng->Id, feng->Mag, feng->Time, feng->Chixu}), Zt({Zhuangtaiid::Fengyin, 0, 5, false}));
    EXPECT_EQ(feng->Gongjizhe.lock(), yingxiong);
    // The hit is the caster's: it announces the damage dealt from the caster, no attack.
    const auto zaocheng = beidong->Zhi(Chufa::Zaochengshanghai);
    ASSERT_EQ(zaocheng.size(), 1u);
    EXPECT_EQ(zaocheng[0].jichu, yingxiong.get());
    EXPECT_TRUE(beidong->Zhi(Chufa::Gongjixiaoguo).empty());

    daji.clear();
    diren[0]->Zaochengshanghai(100, S::Zhenshi, nullptr);
    EXPECT_EQ(daji, (std::vector<D>{{"怪1", S::Zhenshi, 100, false}}));
    EXPECT_EQ(Zhuangtai(*diren[0]).size(), 1u);
}

// A break whose hit kills: the unit dies once, is looted once and is announced once; the
// hit that broke the shield does not kill it again or break anything more.
TEST_F(DajijinengTest, SealDollBreakThatKillsKillsOnce) {
    Chongxin(2);
    Zengyi::Instance()->wupinhuoqulv = 1.0f;
    Zengyi::Instance()->wupinzengjialv = 1.0f;
    diren[0]->Enemyzhushuxing.lock()->Diaoluolist.emplace_back(true, 1, 2, 1.0f, 10);
    diren[0]->SetGDHP(1000);
    diren[0]->SetDQHP(250);
    diren[0]->Mianyizhuangtai = {Zhuangtaiid::Xuhuanshengming};
    ASSERT_TRUE(Chongfang(Jineng(Jinengid::Fengmorenou, 2)));
    // 90 + 20 % of 1 000.
    ASSERT_EQ(Hudun(*diren[0]), (std::vector<Dun>{{290, 5, true}}));
    daji.clear();
    beidong->jilu.clear();
    zhandou->messageQueue.clear();

    // The shield takes all 290; the 270 of the break takes the 250 left.
    diren[0]->Zaochengshanghai(290, S::Zhenshi, yingxiong);
    EXPECT_FALSE(diren[0]->Cunhuo);
    EXPECT_EQ(daji, (std::vector<D>{{"怪1", S::Zhenshi, 290, false}, {"怪1", S::Fashu, 270, false}}));
    EXPECT_EQ(beidong->Zhi(Chufa::Siwang).size(), 1u);
    EXPECT_EQ(beidong->Zhi(Chufa::Jisha).size(), 1u);
    EXPECT_EQ(Jishu("掉落物品"), 1);
    EXPECT_EQ(Jishu("怪1被击败了"), 1);
    EXPECT_EQ(enemy->shuxinglist.size(), 1u);
    EXPECT_EQ(diren[1]->DQHP(), 100000);
}

// The doll outlives its caster: the shield holds the caster only weakly, so a unit gone
// from the fight is freed, and a later break seals without a source and hits without an
// attacker.
TEST_F(DajijinengTest, SealDollOutlivesItsCaster) {
    auto guoke = std::make_shared<Shuxing>();
    Peizhi(*guoke, "过客", 1000, 0, 1);
    guoke->Wanjia = true;
    guoke->SetGDMAG(200);
    guoke->Jinengxiaoguo = 1.0f;
    diren[0]->Mianyizhuangtai = {Zhuangtaiid::Xuhuanshengming};
    ASSERT_TRUE(Zhudongjineng::Instance()->Jineng(nullptr, guoke, Jineng(Jinengid::Fengmorenou, 2), false));
    ASSERT_EQ(Hudun(*diren[0]), (std::vector<Dun>{{20090, 5, true}}));

    const std::weak_ptr<Shuxing> ruo = guoke;
    guoke.reset();
    EXPECT_TRUE(ruo.expired());
    daji.clear();
    beidong->jilu.clear();

    diren[0]->Zaochengshanghai(20090, S::Zhenshi, nullptr);
    EXPECT_EQ(daji, (std::vector<D>{{"怪1", S::Zhenshi, 20090, false}, {"怪1", S::Fashu, 270, false}}));
    const auto feng = Zhaozhuangtai(*diren[0], Zhuangtaiid::Fengyin);
    ASSERT_NE(feng, nullptr);
    EXPECT_EQ(feng->Gongjizhe.lock(), nullptr);
    EXPECT_EQ(feng->Time, 5);
    // No attacker: no damage-dealt announcement, and the hit took its 270 all the same.
    EXPECT_TRUE(beidong->Zhi(Chufa::Zaochengshanghai).empty());
    for (const auto& j : beidong->Zhi(Chufa::Shoudaoshanghai)) EXPECT_EQ(j.mubiao, nullptr);
    EXPECT_EQ(diren[0]->DQHP(), 100000 - 270);
}

// Descriptions: the figures of each effect at T = 0, with the level as "(k*技能等级)".
TEST(DajijinengMiaoshuTest, EachDescriptionNamesTheFiguresOfItsEffect) {
    const std::string lan = "<color=#0066FF>", gong = "<color=#FF6500>", shiying = "<color=#5E13D2>",
                      jie = "</color>";
    const auto Fa = [&](int p) { return lan + "(" + std::to_string(p) + "%法术强度)" + jie; };
    const auto Gong = [&](int p) { return gong + "(" + std::to_string(p) + "%攻击力)" + jie; };
    const auto Shiying = [&](int p) { return shiying + "(" + std::to_string(p) + "%适应加成)" + jie; };
    const std::vector<std::pair<int32_t, std::vector<std::string>>> biao = {
        {Jinengid::Pokongzhan,
         {"50+(20*技能等级)", Gong(105), "物理伤害", "(目标100%防御)", "不会暴击",
          "25+(2*技能等级)的护甲穿透", "25%", "(2*属性成长率)"}},
        {Jinengid::Leitingshenpan, {"60+(25*技能等级)", Fa(90), "雷电伤害", "[电疗]", Fa(90) + "的真实伤害"}},
        {Jinengid::Yunhuo,
         {"中排", "前排", "80+(15*技能等级)", Shiying(40), "火焰伤害", "[炽焰],持续3回合",
          "10+(5*技能等级)+" + Shiying(20) + "的[燃烧]"}},
        {Jinengid::Zhunengguangjian,
         {"25+(5*技能等级)", Shiying(20), "真实伤害", "10+(2*技能等级)的防御和法术抗性",
          "15[免伤下降],持续3回合", "25+(10*技能等级)+" + Gong(30) + "的[流血]", "[光能侵蚀],持续5回合"}},
        {Jinengid::Yuhe, {"1个可驱散的负面状态", "20+(20*技能等级)", Fa(40), "生命值", "1[圣光]"}},
        {Jinengid::Jinghua,
         {"[不死]", "20+(20*技能等级)", Fa(40), "真实伤害", "恢复等量的生命值", "1个可驱散的正面状态"}},
        {Jinengid::Guangzhizengli,
         {"只能使用一次", "永久", "3种", "最大生命值", "最大法力值", "攻击力", "法术强度", "防御", "法术抗性",
          "生命恢复", "法力恢复", "(5*属性成长率)", "(1*属性成长率)", "战斗"}},
        {Jinengid::Fengmozhoushu,
         {"50+(20*技能等级)", Fa(65), "法术伤害", "15%概率附加[沉默],持续2回合",
          "15%概率附加[封印],持续2回合"}},
        {Jinengid::Fengmorenou,
         {"所有敌人", "50+(20*技能等级)+(目标20%最大生命值)", "[虚幻护盾],持续5回合", "[封印]目标5回合",
          "50+(20*技能等级)+" + Fa(90) + "的法术伤害", "不会暴击"}},
        {Jinengid::Huanxiangzhidun, {"100+(60*技能等级)", Fa(200), "[虚幻护盾],持续8回合"}},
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
        for (std::size_t at = m.find("技能等级"); at != std::string::npos; at = m.find("技能等级", at + 1)) {
            EXPECT_EQ(m.compare(at + std::string("技能等级").size(), 1, ")"), 0) << m;
            EXPECT_EQ(m.compare(at - 1, 1, "*"), 0) << m;
        }
        EXPECT_EQ(m.find("\n\n"), std::string::npos) << m;
    }
    EXPECT_EQ(cat.Find(Jinengid::Shengliaoshu)->Miaoshu,
              "移除所有可驱散的负面状态,恢复全部生命值并添加20[复活]\n战斗结束不会重置技能冷却");
}

}  // namespace
