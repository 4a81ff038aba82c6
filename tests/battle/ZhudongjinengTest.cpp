#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "battle/Zhudongjineng.h"
#include "core/Fanhuishuju.h"
#include "core/Gongjimubiao.h"
#include "core/Mubiao.h"
#include "core/Playershuxing.h"
#include "core/Shuxing.h"
#include "daily/Renwu.h"
#include "effects/Chufa.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "skills/Jinenganniu.h"
#include "skills/Jinengleixing.h"
#include "skills/SkillClass.h"
#include "tests/battle/Zhandoujiaju.h"
#include "tests/core/Cejiaobeidong.h"

namespace {

using Shifang = Zhudongjineng::Shifang;

// The id the stand-in case answers: a catalogue id whose row caps the level at 10.
constexpr int32_t kAnliid = 186;
// An id outside the catalogue, which no case will ever take.
constexpr int32_t kWuanliid = 500;

// What the stand-in case saw of one cast.
struct Kanjian {
    int32_t dengji;
    float xiaoguo;
    int32_t cishu;
    int32_t xiaohao;
    std::vector<std::string> mubiao;
    int64_t gongshi;  // Gongshi(100, 10) with the cast's bonus
};

// The real cast with a stand-in case for kAnliid; every other id takes the real switch.
class Cejiaozhudong : public Zhudongjineng {
public:
    std::function<void(Shifang&)> anli;
    std::vector<Kanjian> kanjian;

protected:
    bool Jinengfenpai(Shifang& s) override {
        if (s.jineng->Id != kAnliid) return Zhudongjineng::Jinengfenpai(s);
        Kanjian k{s.jinengdengji, s.jinengxiaoguojiacheng, s.gongjicishu, s.xiaohao, {}, s.Gongshi(100, 10)};
        for (const auto& m : s.mubiaoliebiao) k.mubiao.push_back(m.mubiao->Name);
        kanjian.push_back(k);
        if (anli) anli(s);
        return true;
    }
};

// One hit of `shanghai` physical damage from the caster on every target, once per hit.
void Daji(Shifang& s, int64_t shanghai) {
    const std::shared_ptr<Shuxing> jichu = s.jichu;
    s.Duocigongji([jichu, shanghai](const std::shared_ptr<Shuxing>& t) -> std::optional<Fanhuishuju> {
        return t->Zaochengshanghai(shanghai, Shanghaileixing::Wuli, jichu);
    });
}

class Shifangjiaju : public Zhandoujiaju {
protected:
    Shifangjiaju() {
        zhudong = ctx.GetScene().CreateObject("GameManager")->AddComponent<Cejiaozhudong>();
        beidong = Cejiaobeidong::Anzhuang(ctx);
        zhudong->anli = [](Shifang& s) { Daji(s, 10); };
    }

    void SetUp() override { ASSERT_EQ(Zhudongjineng::Instance(), zhudong); }

    // A fresh fight of one hero (mana 50 of 1000) against the given enemies, the hero to act.
    std::shared_ptr<Shuxing> Xinzhandou(const std::vector<int64_t>& direnhp = {1000}) {
        Qingkong();
        auto hero = Yingxiong("勇者", 1000, 0);
        hero->SetGDMP(1000);
        hero->SetDQMP(50);
        for (std::size_t i = 0; i < direnhp.size(); ++i)
            Diren("史莱姆" + std::to_string(i + 1), direnhp[i], 0);
        Kaishi();
        Qingchu();
        return hero;
    }

    // Forgets the log, the tip, the triggers seen and the casts seen.
    void Qingchu() {
        zhandou->Wenbenqingkong();
        zhandou->Tishibeijingobj->SetActive(false);
        zhandou->Tishitext->text = "";
        beidong->jilu.clear();
        zhudong->kanjian.clear();
    }

    std::string Tishi() const {
        return zhandou->Tishibeijingobj->activeSelf() ? zhandou->Tishitext->text : std::string();
    }

    // The attack triggers the caster announced, as "trigger:target".
    std::vector<std::string> Gongjichufa(const Shuxing& jichu) const {
        std::vector<std::string> out;
        for (const auto& j : beidong->jilu) {
            if (j.jichu != &jichu) continue;
            const char* name = j.chufa == Chufa::Gongji          ? "Gongji"
                               : j.chufa == Chufa::Gongjixiaoguo ? "Gongjixiaoguo"
                               : j.chufa == Chufa::Jinengxiaoguo ? "Jinengxiaoguo"
                                                                 : nullptr;
            if (name != nullptr) out.push_back(std::string(name) + ":" + (j.mubiao ? j.mubiao->Name : ""));
        }
        return out;
    }

    static std::shared_ptr<Jineng> Xinjineng(const Jinengcanshu& canshu) {
        return std::make_shared<Jineng>(canshu);
    }

    bool Shifangjineng(const std::shared_ptr<Shuxing>& jichu, const std::shared_ptr<Jineng>& jineng,
                       bool zhudongshiyong = true) {
        return zhudong->Jineng(nullptr, jichu, jineng, zhudongshiyong);
    }

    Cejiaozhudong* zhudong = nullptr;
    Cejiaobeidong* beidong = nullptr;
};

using ZhudongjinengShifang = Shifangjiaju;

// Every refusal in the order the cast tests them. A refused cast answers false and changes
// nothing (no mana, no cooldown, no trigger, no hand-on), except the life a skill that
// costs life has already paid.
TEST_F(ZhudongjinengShifang, RefusalsInOrder) {
    struct Hang {
        const char* what;
        bool yingxiong;
        Jinengcanshu canshu;
        int64_t fali;
        std::function<void(Zhandou&, Shuxing&)> zhunbei;
        std::string tishi;  // the tip a hero sees
        std::string rizhi;  // the log line
        int64_t shengming;  // life paid
        bool anli;          // the case ran
    };
    auto kongzhi = [](Zhandou&, Shuxing& s) { s.Shoudaokongzhi = true; };
    auto zhuangtai = [](int32_t id) {
        return [id](Zhandou&, Shuxing& s) {
            s.Tianjiabuff(std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = id, .time = 5, .chixu = false}));
        };
    };
    auto chenmo = zhuangtai(Zhuangtaiid::Chenmo);
    auto jiaoxie = zhuangtai(Zhuangtaiid::Jiaoxie);
    const std::string fali =
        "法力不足\n释放技能需要消耗<color=#0066FF>30</color>法力\n当前法力值<color=#0066FF>10</color>";
    const std::vector<Hang> biao = {
        {"no fight running",
         true,
         {.id = kAnliid},
         50,
         [](Zhandou& z, Shuxing&) { z.zhandoukaishi = false; },
         "",
         "",
         0,
         false},
        {"the id that never casts", true, {.id = Zhudongjineng::kBukeshifangid}, 50, {}, "", "", 0, false},
        {"controlled, before cooldown and mana",
         true,
         {.id = kAnliid, .mpxh = 30, .dqcd = 1},
         10,
         kongzhi,
         "受到控制效果",
         "",
         0,
         false},
        {"a controlled enemy refuses silently", false, {.id = kAnliid}, 50, kongzhi, "", "", 0, false},
        {"usable under control, but cooling down",
         true,
         {.id = kAnliid, .dqcd = 1, .kongzhikeyong = true},
         50,
         kongzhi,
         "技能冷却中",
         "",
         0,
         false},
        {"cooling down, before mana",
         true,
         {.id = kAnliid, .mpxh = 30, .dqcd = 1},
         10,
         {},
         "技能冷却中",
         "",
         0,
         false},
        {"a cooling enemy refuses silently", false, {.id = kAnliid, .dqcd = 1}, 50, {}, "", "", 0, false},
        {"mana short, before silence", true, {.id = kAnliid, .mpxh = 30}, 10, chenmo, fali, "", 0, false},
        {"an enemy short of mana refuses silently",
         false,
         {.id = kAnliid, .mpxh = 30},
         10,
         {},
         "",
         "",
         0,
         false},
        {"silenced", true, {.id = kAnliid}, 50, chenmo, "", "沉默无法使用技能", 0, false},
        {"a silenced enemy is logged too",
         false,
         {.id = kAnliid},
         50,
         chenmo,
         "",
         "沉默无法使用技能",
         0,
         false},
        {"disarmed, an attack-effect skill",
         true,
         {.id = kAnliid, .name = "重击", .gongjixiaoguo = true},
         50,
         jiaoxie,
         "",
         "[缴械]无法使用[重击]",
         0,
         false},
        {"silenced and disarmed: silence first",
         true,
         {.id = kAnliid, .name = "重击", .gongjixiaoguo = true},
         50,
         [&](Zhandou& z, Shuxing& s) {
             chenmo(z, s);
             jiaoxie(z, s);
         },
         "",
         "沉默无法使用技能",
         0,
         false},
        {"life as the cost skips the mana test, and is paid before silence",
         true,
         {.id = kAnliid, .mpxh = 30, .xiaohaohp = true},
         0,
         chenmo,
         "",
         "沉默无法使用技能",
         30,
         false},
        {"an id without a case", true, {.id = kWuanliid}, 50, {}, "当前技能未学习", "", 0, false},
        {"an enemy's id without a case", false, {.id = kWuanliid}, 50, {}, "", "", 0, false},
        {"the case gives up",
         true,
         {.id = kAnliid, .mpxh = 30},
         50,
         [this](Zhandou&, Shuxing&) { zhudong->anli = [](Shifang& s) { s.Weixingdong("热能不足"); }; },
         "热能不足",
         "",
         0,
         true},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        zhudong->anli = [](Shifang& s) { Daji(s, 10); };
        auto hero = Xinzhandou();
        auto e = enemy->shuxinglist.front();
        const std::shared_ptr<Shuxing> jichu = h.yingxiong ? hero : e;
        jichu->SetGDMP(1000);
        jichu->SetDQMP(h.fali);
        auto jineng = Xinjineng(h.canshu);
        jineng->Jinengleixing = {Jinengleixing::Gongjijineng};
        jichu->Zhudongjinenglist.push_back(jineng);
        if (h.zhunbei) h.zhunbei(*zhandou, *jichu);
        Qingchu();
        const int64_t hp = jichu->DQHP();
        const int32_t cd = jineng->DQcd;

        EXPECT_FALSE(Shifangjineng(jichu, jineng));
        EXPECT_EQ(Tishi(), h.tishi);
        EXPECT_EQ(Rizhi(), h.rizhi.empty() ? std::vector<std::string>{} : std::vector<std::string>{h.rizhi});
        EXPECT_EQ(jichu->DQHP(), hp - h.shengming);
        EXPECT_EQ(jichu->DQMP(), h.fali);
        EXPECT_EQ(jineng->DQcd, cd);
        EXPECT_EQ(zhudong->kanjian.size(), h.anli ? 1u : 0u);
        EXPECT_EQ(Gongjichufa(*jichu), std::vector<std::string>{});
        EXPECT_EQ(e->DQHP(), e == jichu ? hp - h.shengming : 1000);
        EXPECT_EQ(Dangqian(), hero);
        EXPECT_EQ(jisuan->huiheshu(), 1);
    }
}

// The targets are drawn before any refusal is tested: a refused cast still takes its
// random draw, so a seeded game goes on the same whichever way the cast ends.
TEST_F(ZhudongjinengShifang, RandomTargetsAreDrawnBeforeAnyRefusal) {
    struct Hang {
        const char* what;
        int32_t dqcd;
        bool chenmo;
        bool shifang;
    };
    const std::vector<Hang> biao = {
        {"refused by the cooldown", 1, false, false},
        {"refused by silence", 0, true, false},
        {"made: the drawn target is hit", 0, false, true},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        auto hero = Xinzhandou({1000, 1000});
        auto jineng =
            Xinjineng({.id = kAnliid, .name = "乱射", .dqcd = h.dqcd, .gongjimubiao = {Gongjimubiao::Suiji}});
        if (h.chenmo)
            hero->Tianjiabuff(std::make_shared<Zhuangtai>(
                Zhuangtaicanshu{.id = Zhuangtaiid::Chenmo, .time = 5, .chixu = false}));
        // 0.9 of two units picks the second.
        ctx.GetRandom().SetGameplayScript({0.9f});
        EXPECT_EQ(Shifangjineng(hero, jineng), h.shifang);
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        if (h.shifang) {
            ASSERT_EQ(zhudong->kanjian.size(), 1u);
            EXPECT_EQ(zhudong->kanjian[0].mubiao, std::vector<std::string>{"史莱姆2"});
            EXPECT_EQ(enemy->shuxinglist[0]->DQHP(), 1000);
            EXPECT_EQ(enemy->shuxinglist[1]->DQHP(), 990);
        }
        ctx.GetRandom().SetGameplayScript({});
    }
}

// The cooldown a use starts: trunc((1 - fractional) x (Cd - flat) - final) in single
// precision, added to what is left, and never leaving the skill below 0. The case keeps
// the caster's turn, so no action end counts the cooldown down.
TEST_F(ZhudongjinengShifang, CooldownByTheReductionsAndNeverBelowZero) {
    struct Hang {
        const char* what;
        bool yingxiong;
        int32_t cd;
        float jianshao;
        int32_t guding, zuizhong;
        int32_t dqcd;  // left before the cast
        bool zengjiacd;
        int32_t hou;
    };
    const std::vector<Hang> biao = {
        {"3 with 20% and 1 flat: 0.8 x 2", true, 3, 0.2f, 1, 0, 0, true, 1},
        {"and 2 final: 1.6 - 2 cuts to 0", true, 3, 0.2f, 1, 2, 0, true, 0},
        {"a negative addition leaves a hero at 0", true, 1, 0.0f, 0, 3, 0, true, 0},
        {"a negative addition leaves an enemy at 0", false, 2, 0.0f, 5, 0, 0, true, 0},
        {"a negative cooldown a save held is not banked", false, 2, 0.0f, 0, 0, -3, true, 0},
        {"an enemy's plain cooldown", false, 3, 0.0f, 0, 0, 0, true, 3},
        {"the case starts no cooldown", true, 3, 0.0f, 0, 0, 0, false, 0},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        auto hero = Xinzhandou();
        const std::shared_ptr<Shuxing> jichu = h.yingxiong ? hero : enemy->shuxinglist.front();
        jichu->Cdjianshao = h.jianshao;
        jichu->GDCdjianshao = h.guding;
        jichu->Zuizhongcdjianshao = h.zuizhong;
        const bool zengjiacd = h.zengjiacd;
        zhudong->anli = [zengjiacd](Shifang& s) {
            Daji(s, 10);
            s.jieshuhuihe = false;
            s.zengjiacd = zengjiacd;
        };
        auto jineng = Xinjineng({.id = kAnliid, .name = "重击", .cd = h.cd, .dqcd = h.dqcd});
        EXPECT_FALSE(Shifangjineng(jichu, jineng));  // made, but the turn goes on
        EXPECT_EQ(jineng->DQcd, h.hou);
        EXPECT_EQ(zhudong->kanjian.size(), 1u);
        EXPECT_EQ(Dangqian(), hero);
    }
}

// The level is capped by the catalogue row, whatever the unit's copy carries; the effect
// bonus adds a tenth per level gained outside the run; the hits add the caster's extras.
TEST_F(ZhudongjinengShifang, LevelEffectBonusAndHitsOfTheCast) {
    const Jineng* hang = Choujiang::Instance()->quanjineng.Find(kAnliid);
    ASSERT_NE(hang, nullptr);
    ASSERT_EQ(hang->Dengjishangxian, 10);
    struct Row {
        const char* what;
        int32_t level, juwai;
        float jinengxiaoguo;
        int32_t gongjicishu, ewai;
        int32_t dengji;
        float xiaoguo;
        int32_t cishu;
        int64_t gongshi;
    };
    const std::vector<Row> biao = {
        {"above the cap", 12, 0, 1.0f, 1, 0, 10, 1.0f, 1, 110},
        {"below the cap", 7, 0, 1.0f, 1, 0, 7, 1.0f, 1, 110},
        {"five levels from outside the run", 3, 5, 1.0f, 2, 1, 3, 1.5f, 3, 160},
        {"an unpooled copy", 3, -1, 0.0f, 1, 2, 3, -0.1f, 3, 0},
    };
    for (const Row& r : biao) {
        SCOPED_TRACE(r.what);
        auto hero = Xinzhandou();
        hero->Jinengxiaoguo = r.jinengxiaoguo;
        hero->Gongjicishujiacheng = r.ewai;
        zhudong->anli = [](Shifang& s) { s.jieshuhuihe = false; };
        auto jineng = Xinjineng({.id = kAnliid,
                                 .gongjicishu = r.gongjicishu,
                                 .level = r.level,
                                 .juwaishengji = r.juwai,
                                 .dengjishangxian = 1000000});
        Shifangjineng(hero, jineng);
        ASSERT_EQ(zhudong->kanjian.size(), 1u);
        const Kanjian& k = zhudong->kanjian[0];
        EXPECT_EQ(k.dengji, r.dengji);
        EXPECT_FLOAT_EQ(k.xiaoguo, r.xiaoguo);
        EXPECT_EQ(k.cishu, r.cishu);
        EXPECT_EQ(k.gongshi, r.gongshi);
    }
}

// Extra hits run the per-target step again on the same target; the attack triggers come
// once per target, after all of the cast's hits, with that target's records, and their
// answers count in the logged total.
TEST_F(ZhudongjinengShifang, ExtraHitsRunTheStepPerHitAndTheTriggersPerTarget) {
    struct Hang {
        const char* what;
        bool gongjixiaoguo;
        const char* xiaoguochufa;
    };
    const std::vector<Hang> biao = {
        {"an attack-effect skill marks its records", true, "Gongjixiaoguo"},
        {"a plain attack skill announces a skill effect", false, "Jinengxiaoguo"},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        auto hero = Xinzhandou({1000, 1000});
        hero->Gongjicishujiacheng = 2;
        std::vector<std::string> shijian;
        std::vector<std::pair<std::size_t, bool>> jilu;  // records seen by Gongji, all marked
        beidong->daan = [&](Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao& m) {
            Fanhuishuju daan;
            if (jichu != hero) return std::optional<Fanhuishuju>(daan);
            if (chufa == Chufa::Gongji) {
                shijian.push_back("Gongji:" + m.Danwei->Name);
                bool quanbu = true;
                for (const auto& r : *m.Jieguo) quanbu = quanbu && r.Gongjixiaoguo;
                jilu.emplace_back(m.Jieguo->size(), quanbu);
                daan.Shiji = 5;
            } else if (chufa == Chufa::Gongjixiaoguo || chufa == Chufa::Jinengxiaoguo) {
                shijian.push_back(
                    std::string(chufa == Chufa::Gongjixiaoguo ? "Gongjixiaoguo" : "Jinengxiaoguo") + ":" +
                    m.Danwei->Name);
                daan.Shiji = 1;
            }
            return std::optional<Fanhuishuju>(daan);
        };
        zhudong->anli = [&shijian](Shifang& s) {
            const std::shared_ptr<Shuxing> jichu = s.jichu;
            s.Duocigongji([&shijian, jichu](const std::shared_ptr<Shuxing>& t) -> std::optional<Fanhuishuju> {
                shijian.push_back("hit:" + t->Name);
                return t->Zaochengshanghai(10, Shanghaileixing::Wuli, jichu);
            });
        };
        auto jineng = Xinjineng({.id = kAnliid,
                                 .name = "连击",
                                 .gongjicishu = 1,
                                 .gongjixiaoguo = h.gongjixiaoguo,
                                 .gongjimubiao = {Gongjimubiao::Quanti}});
        EXPECT_TRUE(Shifangjineng(hero, jineng));
        const std::string x = h.xiaoguochufa;
        EXPECT_EQ(shijian,
                  (std::vector<std::string>{"hit:史莱姆1", "hit:史莱姆1", "hit:史莱姆1", "hit:史莱姆2",
                                            "hit:史莱姆2", "hit:史莱姆2", x + ":史莱姆1", "Gongji:史莱姆1",
                                            x + ":史莱姆2", "Gongji:史莱姆2"}));
        EXPECT_EQ(jilu,
                  (std::vector<std::pair<std::size_t, bool>>{{3, h.gongjixiaoguo}, {3, h.gongjixiaoguo}}));
        EXPECT_EQ(enemy->shuxinglist[0]->DQHP(), 970);
        EXPECT_EQ(enemy->shuxinglist[1]->DQHP(), 970);
        // 60 from the hits, 2 x 5 from Gongji, 2 x 1 from the effect trigger.
        EXPECT_TRUE(Youhang("勇者使用了[连击]造成72伤害"));
        beidong->daan = {};
    }
}

// A skill outside the attack category announces no attack trigger; its records still
// make the logged total.
TEST_F(ZhudongjinengShifang, ANonAttackSkillFiresNoTrigger) {
    auto hero = Xinzhandou();
    auto jineng = Xinjineng({.id = kAnliid,
                             .name = "祝福",
                             .gongjixiaoguo = true,
                             .jinengleixing = {Jinengleixing::Zengyijineng, Jinengleixing::Teshujineng}});
    EXPECT_TRUE(Shifangjineng(hero, jineng));
    EXPECT_EQ(Gongjichufa(*hero), std::vector<std::string>{});
    EXPECT_TRUE(Youhang("勇者使用了[祝福]造成10伤害"));
}

// The log line: the name, or "???" for a skill a challenge hides, the case's extra text,
// then the damage part only for a total of at least 1.
TEST_F(ZhudongjinengShifang, TheLogLine) {
    struct Hang {
        const char* what;
        bool yincang;
        std::string ewai;
        int64_t shanghai;
        bool xianshi;
        std::vector<std::string> rizhi;
    };
    const std::vector<Hang> biao = {
        {"name and damage", false, "", 10, true, {"勇者使用了[重击]造成10伤害"}},
        {"hidden by a challenge", true, "", 10, true, {"勇者使用了[???]造成10伤害"}},
        {"the case's extra text", false, "(二段)", 10, true, {"勇者使用了[重击](二段)造成10伤害"}},
        {"no damage, no damage part", false, "", 0, true, {"勇者使用了[重击]"}},
        {"the case writes no line", false, "", 10, false, {}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        auto hero = Xinzhandou();
        zhudong->anli = [&h](Shifang& s) {
            Daji(s, h.shanghai);
            s.ewaiwenben = h.ewai;
            s.xianshiwenben = h.xianshi;
            s.jieshuhuihe = false;
        };
        auto jineng = Xinjineng({.id = kAnliid, .name = "重击", .tiaozhanyincang = h.yincang});
        Shifangjineng(hero, jineng);
        EXPECT_EQ(Rizhi(), h.rizhi);
    }
}

// What a use pays against a triggered recast: the recast ignores control, cooldown and
// mana, writes its line and returns true, but pays, counts and hands on nothing. Silence
// still holds for it.
TEST_F(ZhudongjinengShifang, AnActiveUsePaysAndHandsOnARecastDoesNot) {
    struct Hang {
        const char* what;
        bool zhudongshiyong;
        bool kongzhi, chenmo;
        int32_t dqcd;
        int64_t fali;
        bool jieguo;
        int64_t falihou;
        int32_t cdhou;
        int64_t renwu;
        bool jiaoxiaqu;  // the enemy played its turn and round 2 began
        std::vector<std::string> shou;
    };
    const std::vector<Hang> biao = {
        // The cooldown of 3 counts down once at the hero's action end.
        {"an active use",
         true,
         false,
         false,
         0,
         50,
         true,
         20,
         2,
         1,
         true,
         {"勇者使用了[重击]造成10伤害", "史莱姆1使用了[普通攻击]造成0伤害"}},
        {"a recast of a controlled hero with cooldown and no mana",
         false,
         true,
         false,
         5,
         0,
         true,
         0,
         5,
         0,
         false,
         {"勇者使用了[重击]造成10伤害"}},
        {"a silenced recast", false, false, true, 0, 50, false, 50, 0, 0, false, {"沉默无法使用技能"}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        auto hero = Xinzhandou();
        Cundang().renwulist.clear();
        Cundang().renwulist.emplace_back(Meirirenwuleixing::Teshuzhan, "使用[{0}]技能{1}次", true, false,
                                         false, 10, std::nullopt, 0, 300,
                                         std::make_unique<Jineng>(Jinengcanshu{.id = kAnliid}), false);
        hero->Shoudaokongzhi = h.kongzhi;
        if (h.chenmo)
            hero->Tianjiabuff(std::make_shared<Zhuangtai>(
                Zhuangtaicanshu{.id = Zhuangtaiid::Chenmo, .time = 5, .chixu = false}));
        hero->SetDQMP(h.fali);
        Qingchu();
        auto jineng = Xinjineng({.id = kAnliid, .name = "重击", .mpxh = 30, .cd = 3, .dqcd = h.dqcd});
        hero->Zhudongjinenglist.push_back(jineng);
        EXPECT_EQ(Shifangjineng(hero, jineng, h.zhudongshiyong), h.jieguo);
        EXPECT_EQ(hero->DQMP(), h.falihou);
        EXPECT_EQ(jineng->DQcd, h.cdhou);
        EXPECT_EQ(Cundang().renwulist.front().Dangqianjindu, h.renwu);
        EXPECT_EQ(jisuan->huiheshu(), h.jiaoxiaqu ? 2 : 1);
        EXPECT_EQ(Dangqian(), hero);
        const std::vector<std::string> rizhi = Rizhi();
        ASSERT_GE(rizhi.size(), h.shou.size());
        EXPECT_EQ(std::vector<std::string>(rizhi.begin(),
                                           rizhi.begin() + static_cast<std::ptrdiff_t>(h.shou.size())),
                  h.shou);
        if (!h.jiaoxiaqu) {
            EXPECT_EQ(rizhi.size(), h.shou.size());
        }
        if (!h.zhudongshiyong) {
            ASSERT_EQ(zhudong->kanjian.size(), h.jieguo ? 1u : 0u);
            if (h.jieguo) {
                EXPECT_EQ(zhudong->kanjian[0].xiaohao, 0);
            }
        }
    }
}

// A skill whose cost is negative costs nothing and passes the mana test with no mana.
TEST_F(ZhudongjinengShifang, ANegativeCostIsNoCost) {
    auto hero = Xinzhandou();
    hero->SetDQMP(0);
    auto jineng = Xinjineng({.id = kAnliid, .name = "重击", .mpxh = -5});
    zhudong->anli = [](Shifang& s) { s.jieshuhuihe = false; };
    Shifangjineng(hero, jineng);
    ASSERT_EQ(zhudong->kanjian.size(), 1u);
    EXPECT_EQ(zhudong->kanjian[0].xiaohao, 0);
    EXPECT_EQ(hero->DQMP(), 0);
    EXPECT_EQ(Tishi(), "");
}

// The enemy's turn tries its skills in shuffled order: a refused skill sends it to the
// next, and only when every one is refused does it attack.
TEST_F(ZhudongjinengShifang, TheEnemyTriesItsNextSkillAfterARefusal) {
    struct Hang {
        const char* what;
        int32_t dqcd;  // of the first skill
        bool chenmo;
        int32_t chenmohang;
        bool pugong;
        bool jineng;
    };
    const std::vector<Hang> biao = {
        {"the skill on cooldown is passed over for the castable one", 2, false, 0, false, true},
        {"silenced: each skill is refused in the log, then the normal attack", 0, true, 2, true, false},
        // The cooldown refuses before silence does, and silently.
        {"silenced with one skill cooling down", 2, true, 1, true, false},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        Qingchu();
        Cundang().Direnxianshou = true;
        auto hero = Yingxiong("勇者", 1000, 0);
        auto e = Diren("史莱姆", 1000, 5);
        e->SetGDMP(100);
        e->SetDQMP(100);
        e->Zhudongjinenglist = {Xinjineng({.id = 300, .name = "冷却", .dqcd = h.dqcd}),
                                Xinjineng({.id = kAnliid, .name = "重击"})};
        if (h.chenmo)
            e->Tianjiabuff(std::make_shared<Zhuangtai>(
                Zhuangtaicanshu{.id = Zhuangtaiid::Chenmo, .time = 5, .chixu = false}));
        Kaishi();
        EXPECT_EQ(Jishu("沉默无法使用技能"), h.chenmohang);
        EXPECT_EQ(Youhang("史莱姆使用了[普通攻击]造成5伤害"), h.pugong);
        EXPECT_EQ(Youhang("史莱姆使用了[重击]造成10伤害"), h.jineng);
        EXPECT_EQ(hero->DQHP(), h.pugong ? 995 : 990);
        EXPECT_EQ(Dangqian(), hero);
        Cundang().Direnxianshou = false;
    }
}

// A press whose hand-on ends the fight, with the buttons rebuilt at the fight's end: the
// pressed record is held to the end of the cast, its redraw reaches nothing of the new
// buttons, and the old button is gone once the frame ends.
TEST_F(ZhudongjinengShifang, APressWhoseHandOnEndsTheFightAndRebuildsTheButtons) {
    struct Hang {
        const char* what;
        bool baoliucd;
        int32_t cdhou;  // after the action end's countdown and the fight end's reset
    };
    const std::vector<Hang> biao = {
        {"the cooldown resets at the fight end", false, 0},
        {"a cooldown kept through the fight end", true, 2},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        auto hero = Xinzhandou({10});
        auto jineng =
            Xinjineng({.id = kAnliid, .name = "重击", .cd = 3, .zhandoujieshubaoliucd = h.baoliucd});
        hero->Zhudongjinenglist = {jineng};
        SkillClass* skill = SkillClass::Instance();
        skill->Chongjianjineng(hero);
        const std::shared_ptr<Jinenganniu> jiu = jineng->Jinenganniu.lock();
        ASSERT_NE(jiu, nullptr);
        hero->Wanjiazhushuxing.lock()->XianshiButton(true);
        hero->Wanjiazhushuxing.lock()->ShezhiButton(true);
        beidong->daan = [hero](Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao&) {
            if (chufa == Chufa::Zhandoujieshu && jichu == hero) SkillClass::Instance()->Chongjianjineng(hero);
            return std::optional<Fanhuishuju>(Fanhuishuju());
        };

        ASSERT_TRUE(jiu->Button->GetComponent<engine::Button>()->Click());
        beidong->daan = {};
        EXPECT_FALSE(zhandou->zhandoukaishi);
        EXPECT_TRUE(Youhang("勇者使用了[重击]造成10伤害"));
        EXPECT_TRUE(Youhang("战斗结束"));
        const std::shared_ptr<Jinenganniu> xin = jineng->Jinenganniu.lock();
        ASSERT_NE(xin, nullptr);
        EXPECT_NE(xin, jiu);
        EXPECT_EQ(jineng->DQcd, h.cdhou);
        EXPECT_FLOAT_EQ(xin->Cdzhezhao->FillAmount(), static_cast<float>(h.cdhou) / 3.0f);
        ctx.GetScene().RunFrame(kZhen);
        EXPECT_TRUE(jiu->Button.IsDestroyed());
        EXPECT_FALSE(xin->Button.IsDestroyed());
        ASSERT_EQ(hero->Zhudonganniulist.size(), 1u);
        EXPECT_EQ(hero->Zhudonganniulist[0], xin->Button);
    }
}

// max(N, 1) calls per target in a row, the results kept with their target, N bounded as
// the normal attack's hits are.
TEST_F(ZhudongjinengShifang, DuocigongjiCallsPerTargetAndItsBound) {
    struct Hang {
        int32_t gongjicishu;
        int32_t cishu;
        bool jinggao;
    };
    const std::vector<Hang> biao = {
        {-3, 1, false},
        {0, 1, false},
        {1, 1, false},
        {4, 4, false},
        {5000, Zhandou::kZuiduogongjicishu, true},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.gongjicishu);
        ctx.GetLog().Clear();
        auto a = std::make_shared<Shuxing>();
        a->Name = "甲";
        auto b = std::make_shared<Shuxing>();
        b->Name = "乙";
        Zhudongjineng::Mubiaoliebiao list{{a, {}}, {b, {}}};
        std::vector<std::string> shunxu;
        int64_t n = 0;
        // Every other call records nothing.
        Zhudongjineng::Duocigongji(list, h.gongjicishu,
                                   [&](const std::shared_ptr<Shuxing>& t) -> std::optional<Fanhuishuju> {
                                       if (shunxu.empty() || shunxu.back() != t->Name)
                                           shunxu.push_back(t->Name);
                                       if (n++ % 2 == 1) return std::nullopt;
                                       Fanhuishuju r;
                                       r.Shiji = n;
                                       return r;
                                   });
        EXPECT_EQ(shunxu, (std::vector<std::string>{"甲", "乙"}));
        EXPECT_EQ(n, 2 * h.cishu);
        const auto youxiao = [](int32_t cishu, bool pianyi) {
            return static_cast<std::size_t>(pianyi && cishu % 2 == 1 ? cishu / 2 : (cishu + 1) / 2);
        };
        EXPECT_EQ(list[0].jieguo.size(), youxiao(h.cishu, false));
        EXPECT_EQ(list[1].jieguo.size(), youxiao(h.cishu, true));
        EXPECT_EQ(list[0].jieguo.front().Shiji, 1);
        EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning, "stopped at 1000"), h.jinggao ? 1u : 0u);
    }
}

TEST_F(ZhudongjinengShifang, AnniuwenbenWritesTheChargeLabelOfAButtonThatHasOne) {
    auto you = std::make_shared<Jinenganniu>();
    you->Chongnengtext = ctx.GetScene().CreateObject("充能text")->AddComponent<engine::Text>();
    Zhudongjineng::Anniuwenben(you, "3/5", true);
    EXPECT_EQ(you->Chongnengtext->text, "3/5");
    EXPECT_TRUE(you->BaoliuChongnengwenben);
    Zhudongjineng::Anniuwenben(you, "", false);
    EXPECT_EQ(you->Chongnengtext->text, "");
    EXPECT_FALSE(you->BaoliuChongnengwenben);

    // The enemy AI's records have no label: nothing changes.
    auto wu = std::make_shared<Jinenganniu>();
    wu->BaoliuChongnengwenben = true;
    Zhudongjineng::Anniuwenben(wu, "3/5", false);
    EXPECT_TRUE(wu->BaoliuChongnengwenben);
    Zhudongjineng::Anniuwenben(nullptr, "3/5", false);
}

// The special panel: choice buttons made first in the content, blank and listed; the
// content sized to them; cleared last first.
TEST_F(ZhudongjinengShifang, TheSpecialChoicePanel) {
    SkillClass* skill = SkillClass::Instance();
    engine::Object* content = skill->Teshujinengcontent.Get();
    ASSERT_NE(content, nullptr);
    struct Hang {
        std::size_t shu;
        float gao;
    };
    const std::vector<Hang> biao = {{0, 320.0f}, {1, 320.0f}, {9, 320.0f}, {10, 420.0f}, {12, 620.0f}};
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.shu);
        zhudong->Qingchuteshujineng();
        EXPECT_TRUE(skill->Teshuobjlist.empty());
        ctx.GetScene().RunFrame(kZhen);
        ASSERT_EQ(content->ChildCount(), 0);
        for (std::size_t i = 0; i < h.shu; ++i) {
            const Zhudongjineng::Teshuanniu t = zhudong->Chuangjianteshujineng();
            ASSERT_NE(t.obj.Get(), nullptr);
            EXPECT_EQ(content->GetChild(0), t.obj.Get());
            EXPECT_EQ(t.obj->name, "");
            EXPECT_EQ(t.anniu.Get(), t.obj->Find("按钮Button")->GetComponent<engine::Button>());
            EXPECT_EQ(t.wenben.Get(), t.obj->Find("按钮Button/名称Text")->GetComponent<engine::Text>());
            EXPECT_EQ(t.wenben->text, "");
            EXPECT_EQ(t.juxing, &t.obj->GetTransform());
            EXPECT_EQ(skill->Teshuobjlist.back(), t.obj);
        }
        EXPECT_EQ(skill->Teshuobjlist.size(), h.shu);
        zhudong->Shezhicontent();
        EXPECT_EQ(content->GetTransform().SizeDelta().y, h.gao);
        EXPECT_EQ(content->GetTransform().SizeDelta().x, 0.0f);
    }
    const std::vector<engine::Ref<engine::Object>> jiu = skill->Teshuobjlist;
    zhudong->Qingchuteshujineng();
    EXPECT_TRUE(skill->Teshuobjlist.empty());
    ctx.GetScene().RunFrame(kZhen);
    for (const auto& obj : jiu) EXPECT_TRUE(obj.IsDestroyed());
}

}  // namespace
