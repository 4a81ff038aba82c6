#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "battle/Zhudongjineng.h"
#include "core/Hudunlei.h"
#include "core/Playershuxing.h"
#include "core/Renwuid.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/Tianfu.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "effects/Zhuangtaiyongjiu.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "skills/Jihuoxingjineng.h"
#include "skills/Jineng.h"
#include "skills/Jinenganniu.h"
#include "skills/Jinengid.h"
#include "tests/battle/Yingxiongjiaju.h"

namespace {

using S = Shanghaileixing;
using D = Yingxiongjiaju::Daji;

// The toggles, the witch forms and the dragon forms on the hero fixture: level 1, T = 0
// unless a test sets it, an effect bonus of exactly 1.
class XingtaijinengTest : public Yingxiongjiaju {
protected:
    // A fresh fight for the next row of a table, the tip of the last one closed.
    void Xinzhandou(int direnshu = 1) {
        Chongxin(direnshu);
        zhandou->Tishibeijingobj->SetActive(false);
    }
    // The hits the skill made: the enemies' own turns strike the hero.
    std::vector<D> Shang() const {
        std::vector<D> out;
        for (const D& d : daji)
            if (d.mubiao != yingxiong->Name) out.push_back(d);
        return out;
    }
    // The hero's own battle button carrying `j`, with a charge label to read.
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

    // A status put straight on a unit, as a fight that gathered it would leave it.
    static std::shared_ptr<Zhuangtai> Fang(Shuxing& u, int32_t id, int64_t mag,
                                           Zhuangtaiyongjiu yongjiu = Zhuangtaiyongjiu::Moren) {
        auto z = std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = id, .mag = mag, .yongjiu = yongjiu});
        u.Tianjiabuff(z);
        return Zhaozhuangtai(u, id);
    }
    // The ids of the unit's statuses among `ids`, in list order.
    static std::vector<int32_t> Ids(const Shuxing& u, const std::vector<int32_t>& ids) {
        std::vector<int32_t> out;
        for (const auto& z : u.Zhuangtailist)
            for (int32_t id : ids)
                if (z && z->Id == id) out.push_back(id);
        return out;
    }
    static int64_t Ceng(const Shuxing& u, int32_t id) {
        const auto z = Zhaozhuangtai(u, id);
        return z ? z->Mag : -1;
    }
    // The turn is still the hero's, in the first round: nobody else acted.
    void Huihebubian() const {
        EXPECT_EQ(Dangqian(), yingxiong);
        EXPECT_EQ(jisuan->huiheshu(), 1);
    }
    std::vector<int64_t> Yaoshui() const {
        std::vector<int64_t> out;
        for (int32_t id : kYaoshui) out.push_back(Wupin::Instance()->Zongshuliang(id));
        return out;
    }

    static constexpr int32_t kYaoshui[] = {Wupinid::Shengmingyaoshuixiao, Wupinid::Shengmingyaoshuida,
                                           Wupinid::Shengmingyaoshuiji,   Wupinid::Faliyaoshuixiao,
                                           Wupinid::Faliyaoshuida,        Wupinid::Faliyaoshuiji};
    static constexpr const char* kWufa = "当前技能无法使用";
};

// ---------------------------------------------------------------------------------------
// Toggles

// Each press flips the toggle and its kept label; it is free even for a copy that carries
// a cost, starts no cooldown, writes nothing and leaves the turn with the hero.
TEST_F(XingtaijinengTest, TogglesSwitchOnAndOffForFreeAndKeepTheTurn) {
    for (int32_t id : {Jinengid::Xuenu, Jinengid::Qianglisheji, Jinengid::Huoyancaokong,
                       Jinengid::Mingjingjiejie, Jinengid::Jihanlingyu, Jinengid::Muyuanhudie}) {
        SCOPED_TRACE(id);
        Xinzhandou();
        auto j = Jineng(id);
        j->Mpxh = 50;
        j->Cd = 3;
        ASSERT_EQ(j->Jihuojineng, Jihuoxingjineng::Guanbi);
        const auto anniu = Anniu(j);
        for (const auto& [zhuangtai, wenben] :
             {std::pair{Jihuoxingjineng::Jihuo, "激活"}, std::pair{Jihuoxingjineng::Guanbi, ""}}) {
            anniu->BaoliuChongnengwenben = false;
            EXPECT_FALSE(An(anniu));
            EXPECT_EQ(j->Jihuojineng, zhuangtai);
            EXPECT_EQ(anniu->Chongnengtext->text, wenben);
            EXPECT_TRUE(anniu->BaoliuChongnengwenben);
            EXPECT_EQ(yingxiong->DQMP(), 1000);
            EXPECT_EQ(j->DQcd, 0);
            EXPECT_TRUE(Rizhi().empty());
            EXPECT_EQ(Tishi(), "");
            Huihebubian();
        }
    }
}

// The enemy's turn passes over a toggle that is on: it switches one that is off on (the
// switch gives up, so the enemy goes on to attack) and never switches it off again.
TEST_F(XingtaijinengTest, AnEnemyNeverCastsAToggleThatIsOn) {
    auto kai = Jineng(Jinengid::Xuenu);
    kai->Jihuojineng = Jihuoxingjineng::Jihuo;
    auto guan = Jineng(Jinengid::Qianglisheji);
    diren[0]->Zhudongjinenglist = {kai, guan};
    for (int huihe = 1; huihe <= 3; ++huihe) {
        zhandou->Xiayibuxingdong(yingxiong);  // the hero passes; the enemy plays its turn
        EXPECT_EQ(kai->Jihuojineng, Jihuoxingjineng::Jihuo) << huihe;
        EXPECT_EQ(guan->Jihuojineng, Jihuoxingjineng::Jihuo) << huihe;
    }
    EXPECT_EQ(Jishu("怪1使用了[普通攻击]造成0伤害"), 3);
    EXPECT_EQ(jisuan->huiheshu(), 4);
}

// ---------------------------------------------------------------------------------------
// Witch forms

// Each switch pays 20 % of the maximum mana and keeps the turn. Adding the new form runs
// its own status walk, whose removal pass takes the form just given up: consecutive casts
// go none -> white -> black -> white.
TEST_F(XingtaijinengTest, WitchFormGoesNoneWhiteBlackWhiteOnConsecutiveCasts) {
    const auto j = Jineng(Jinengid::Monvxingtai);
    std::shared_ptr<Zhuangtai> jiu;
    const std::vector<int32_t> xingtai = {Zhuangtaiid::Baimonv, Zhuangtaiid::Heimonv};
    const std::vector<std::vector<int32_t>> houguo = {
        {Zhuangtaiid::Baimonv}, {Zhuangtaiid::Heimonv}, {Zhuangtaiid::Baimonv}};
    for (std::size_t n = 0; n < houguo.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(Zhudong(j));
        EXPECT_EQ(Ids(*yingxiong, xingtai), houguo[n]);
        const auto z = Zhaozhuangtai(*yingxiong, houguo[n].front());
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->Mag, 1);
        EXPECT_EQ(z->Time, 0);
        EXPECT_TRUE(z->Chixu);
        EXPECT_EQ(z->Yongjiu, Zhuangtaiyongjiu::Chixu);
        EXPECT_TRUE(z->Buxianshiwenben);
        EXPECT_FALSE(z->Qingchu);
        // The form given up left flagged and emptied.
        if (jiu) {
            EXPECT_TRUE(jiu->Qingchu);
            EXPECT_EQ(jiu->Mag, 0);
        }
        jiu = z;
        EXPECT_EQ(yingxiong->DQMP(), 1000 - 200 * static_cast<int64_t>(n + 1));
        EXPECT_EQ(j->DQcd, 0);
        EXPECT_TRUE(Rizhi().empty());
        Huihebubian();
    }
}

// The cost is the skill's own: 20 + T percent of the maximum mana, told with the cost and
// the mana held when short. A witch holding both forms (the twin-witch research) pays and
// keeps both as they are.
TEST_F(XingtaijinengTest, WitchFormCostsItsOwnManaAndLeavesTwinFormsAlone) {
    struct Hang {
        int64_t mp, dqmp, T;
        bool shuangsheng;
        std::string tishi;
        int64_t hoump;
        std::vector<int32_t> xingtai;
    };
    const std::string duan = "法力不足\n释放技能需要消耗<color=#0066FF>";
    const std::vector<Hang> biao = {
        {100, 0, 0, false, duan + "20</color>法力\n当前法力值<color=#0066FF>0</color>", 0, {}},
        {1000, 499, 30, false, duan + "500</color>法力\n当前法力值<color=#0066FF>499</color>", 499, {}},
        {1000, 500, 30, false, "", 0, {Zhuangtaiid::Baimonv}},
        {1000, 1000, 0, true, "", 800, {Zhuangtaiid::Baimonv, Zhuangtaiid::Heimonv}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.dqmp);
        Xinzhandou();
        yingxiong->SetGDMP(h.mp);
        yingxiong->SetDQMP(h.dqmp);
        yingxiong->Teshuzhijiacheng = h.T;
        if (h.shuangsheng) {
            Fang(*yingxiong, Zhuangtaiid::Baimonv, 1, Zhuangtaiyongjiu::Chixu);
            Fang(*yingxiong, Zhuangtaiid::Heimonv, 1, Zhuangtaiyongjiu::Chixu);
        }
        EXPECT_FALSE(Zhudong(Jineng(Jinengid::Monvxingtai)));
        EXPECT_EQ(Tishi(), h.tishi);
        EXPECT_EQ(yingxiong->DQMP(), h.hoump);
        EXPECT_EQ(Ids(*yingxiong, {Zhuangtaiid::Baimonv, Zhuangtaiid::Heimonv}), h.xingtai);
        for (const auto& z : yingxiong->Zhuangtailist) {
            EXPECT_FALSE(z->Qingchu);
            EXPECT_EQ(z->Mag, 1);
        }
        Huihebubian();
    }
}

// A form flagged to leave still counts until the removal pass takes it: white on its
// way out still switches to black.
TEST_F(XingtaijinengTest, WitchFormCountsAFormOnItsWayOut) {
    Fang(*yingxiong, Zhuangtaiid::Baimonv, 1, Zhuangtaiyongjiu::Chixu)->Qingchu = true;
    EXPECT_FALSE(Zhudong(Jineng(Jinengid::Monvxingtai)));
    EXPECT_EQ(Ids(*yingxiong, {Zhuangtaiid::Baimonv, Zhuangtaiid::Heimonv}),
              std::vector<int32_t>{Zhuangtaiid::Heimonv});
    EXPECT_EQ(yingxiong->DQMP(), 800);
}

// The form-bound skills, cast from each form: 光暗交错 adds a full extra hit for each form
// held; the others are refused outside their form, with nothing paid or started.
TEST_F(XingtaijinengTest, WitchSkillsByForm) {
    struct Hang {
        int32_t id;
        std::vector<int32_t> xingtai;
        std::vector<D> daji;
        std::string rizhi;  // empty: refused
        int64_t hp;         // the hero's hit points afterwards (it starts at 5 000)
        int64_t hudun;      // its shield afterwards
    };
    const int32_t B = Zhuangtaiid::Baimonv, H = Zhuangtaiid::Heimonv;
    // 光暗交错: 70 + 50 % of 200 = 170, extra hits of 30 % of it; 魔力尖刺: 90 + 70 % of 200;
    // 治愈屏障: 55 + 40 % of 200 healed and shielded. The forms change what lands: white
    // takes 20 % amplification and gives 40 % healing, black gives 40 % amplification.
    // clang-format off
    const std::vector<Hang> biao = {
        {Jinengid::Guanganjiaocuo, {}, {{"怪1", S::Fashu, 170, false}}, "勇者使用了[光暗交错]造成170伤害", 5000, 0},
        {Jinengid::Guanganjiaocuo, {B}, {{"怪1", S::Fashu, 136, false}, {"怪1", S::Guangming, 40, false}}, "勇者使用了[光暗交错]造成176伤害", 5000, 0},
        {Jinengid::Guanganjiaocuo, {H}, {{"怪1", S::Fashu, 238, false}, {"怪1", S::Heian, 71, false}}, "勇者使用了[光暗交错]造成309伤害", 5000, 0},
        {Jinengid::Guanganjiaocuo, {B, H}, {{"怪1", S::Fashu, 204, false}, {"怪1", S::Guangming, 61, false}, {"怪1", S::Heian, 61, false}}, "勇者使用了[光暗交错]造成326伤害", 5000, 0},
        {Jinengid::Molijianci, {}, {}, "", 5000, 0},
        {Jinengid::Molijianci, {B}, {}, "", 5000, 0},
        {Jinengid::Molijianci, {H}, {{"怪1", S::Heian, 322, false}}, "勇者使用了[魔力尖刺]造成322伤害", 5000, 0},
        {Jinengid::Zhiyupingzhang, {}, {}, "", 5000, 0},
        {Jinengid::Zhiyupingzhang, {H}, {}, "", 5000, 0},
        {Jinengid::Zhiyupingzhang, {B}, {}, "勇者使用了[治愈屏障]", 5189, 135},
        {Jinengid::Molizhizuo, {}, {}, "", 5000, 0},
        {Jinengid::Molizhizuo, {B}, {}, "", 5000, 0},
    };
    // clang-format on
    for (const Hang& h : biao) {
        SCOPED_TRACE(testing::Message() << h.id << " with " << h.xingtai.size() << " forms");
        Xinzhandou();
        yingxiong->SetDQHP(5000);
        for (int32_t id : h.xingtai) Fang(*yingxiong, id, 1, Zhuangtaiyongjiu::Chixu);
        const auto j = Jineng(h.id);
        const bool jujue = h.rizhi.empty();
        EXPECT_EQ(Zhudong(j), !jujue);
        EXPECT_EQ(Shang(), h.daji);
        EXPECT_EQ(Youhang(h.rizhi), !jujue);
        EXPECT_EQ(yingxiong->DQHP(), h.hp);
        int64_t hudun = 0;
        for (const Hudunlei& d : yingxiong->Hudunlist) hudun += d.Shuzhi;
        EXPECT_EQ(hudun, h.hudun);
        if (h.hudun > 0) {  // T + 4 turns, one of them spent by the action that cast it
            ASSERT_EQ(yingxiong->Hudunlist.size(), 1u);
            EXPECT_EQ(yingxiong->Hudunlist.front().Time, 3);
        }
        if (jujue) {
            EXPECT_EQ(Tishi(), kWufa);
            EXPECT_EQ(yingxiong->DQMP(), 1000);
            EXPECT_EQ(j->DQcd, 0);
            EXPECT_TRUE(Rizhi().empty());
            EXPECT_EQ(Yaoshui(), std::vector<int64_t>(6, 0));
            Huihebubian();
        } else {
            EXPECT_EQ(yingxiong->DQMP(), 1000 - j->Mpxh);
        }
    }
}

// 魔力制作 three times in one fight: each use adds one turn more than the last to the
// cooldown before the skill's own 5, and one potion of the drawn kind to the bag.
TEST_F(XingtaijinengTest, PotionMakingThreeTimesInOneFight) {
    yingxiong->Id = Renwuid::Lilisi;
    Fang(*yingxiong, Zhuangtaiid::Heimonv, 1, Zhuangtaiyongjiu::Chixu);
    const auto j = Jineng(Jinengid::Molizhizuo);
    // Draws over the four candidates: the first, the second, the third.
    const std::vector<float> suiji = {0.0f, 0.3f, 0.6f};
    const std::vector<std::vector<int64_t>> bao = {
        {1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 1, 0, 1, 0, 0}};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        j->DQcd = 0;  // as if the cooldown had run out
        ctx.GetRandom().SetGameplayScript({suiji[static_cast<std::size_t>(n)]});
        EXPECT_TRUE(Zhudong(j));
        EXPECT_EQ(j->DQcd, n + 5);
        EXPECT_EQ(j->Zhudongxishu1, n + 1);
        EXPECT_EQ(Yaoshui(), bao[static_cast<std::size_t>(n)]);
        EXPECT_EQ(yingxiong->DQMP(), 1000 - 300 * (n + 1));
        EXPECT_TRUE(Youhang("勇者使用了[魔力制作]"));
        EXPECT_EQ(jisuan->huiheshu(), n + 2);  // the turn was handed on
    }
}

// The supreme potions join the draw only for the witch herself with talent 38 researched.
TEST_F(XingtaijinengTest, PotionMakingDrawsSupremePotionsOnlyWithTheResearch) {
    struct Hang {
        int32_t renwu;
        int32_t tianfu;  // the level of talent 38 recorded for that hero
        float suiji;
        int32_t wupin;
    };
    const std::vector<Hang> biao = {
        {Renwuid::Lilisi, 0, 0.99f, Wupinid::Faliyaoshuida},
        {Renwuid::Lilisi, 1, 0.99f, Wupinid::Faliyaoshuiji},
        {Renwuid::Lilisi, 1, 0.7f, Wupinid::Shengmingyaoshuiji},
        {Renwuid::Lilisi, 1, 0.0f, Wupinid::Shengmingyaoshuixiao},
        {Renwuid::Luolan, 1, 0.99f, Wupinid::Faliyaoshuida},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(testing::Message() << h.renwu << " " << h.tianfu << " " << h.suiji);
        Xinzhandou();
        Wupin::Instance()->Wupinlist().clear();
        Cundang().Tianfulist.clear();
        Cundang().Tianfulist.emplace_back(h.renwu, 38, h.tianfu, 5);
        yingxiong->Id = h.renwu;
        Fang(*yingxiong, Zhuangtaiid::Heimonv, 1, Zhuangtaiyongjiu::Chixu);
        ctx.GetRandom().SetGameplayScript({h.suiji});
        EXPECT_TRUE(Chongfang(Jineng(Jinengid::Molizhizuo)));
        std::vector<int64_t> yuqi;
        for (int32_t id : kYaoshui) yuqi.push_back(id == h.wupin ? 1 : 0);
        EXPECT_EQ(Yaoshui(), yuqi);
    }
}

// The use count is saved with the skill as a 64-bit number: a huge count from a file
// pins the 32-bit cooldown at its top instead of wrapping it.
TEST_F(XingtaijinengTest, PotionMakingSaturatesAHugeUseCount) {
    constexpr int64_t kDa = std::numeric_limits<int64_t>::max();
    for (const int64_t cishu : {int64_t{1} << 32, kDa - 1, kDa}) {
        SCOPED_TRACE(cishu);
        Xinzhandou();
        Fang(*yingxiong, Zhuangtaiid::Heimonv, 1, Zhuangtaiyongjiu::Chixu);
        const auto j = Jineng(Jinengid::Molizhizuo);
        j->Zhudongxishu1 = cishu;
        EXPECT_TRUE(Zhudong(j));
        EXPECT_EQ(j->DQcd, std::numeric_limits<int32_t>::max());
        EXPECT_EQ(j->Zhudongxishu1, cishu == kDa ? kDa : cishu + 1);
    }
}

// ---------------------------------------------------------------------------------------
// Dragon forms

// 真龙形态 needs five stacks: it raises attack, armour and resistance, pays its 200 mana,
// starts its cooldown and writes its line, and the hero acts again. The stacks that paid
// are gone at once; the spent status leaves at the next removal pass.
TEST_F(XingtaijinengTest, TrueDragonFormNeedsFiveStacksAndKeepsTheTurn) {
    struct Hang {
        int64_t ceng;
        bool xingtai;  // already in dragon form
        bool chenggong;
    };
    for (const Hang& h : std::vector<Hang>{{4, false, false}, {5, false, true}, {9, true, false}}) {
        SCOPED_TRACE(h.ceng);
        Xinzhandou();
        const auto li = Fang(*yingxiong, Zhuangtaiid::Longzhili, h.ceng);
        if (h.xingtai) Fang(*yingxiong, Zhuangtaiid::Longxingtai, 1);
        const auto j = Jineng(Jinengid::Zhenlongxingtai);
        EXPECT_FALSE(Zhudong(j));
        Huihebubian();
        if (!h.chenggong) {
            EXPECT_EQ(Tishi(), kWufa);
            EXPECT_EQ(yingxiong->DQMP(), 1000);
            EXPECT_EQ(j->DQcd, 0);
            EXPECT_TRUE(Rizhi().empty());
            EXPECT_EQ(li->Mag, h.ceng);
            EXPECT_FALSE(li->Qingchu);
            EXPECT_EQ(yingxiong->DQATK(), 100);
            continue;
        }
        EXPECT_EQ(Tishi(), "");
        EXPECT_EQ(yingxiong->DQMP(), 800);
        EXPECT_EQ(j->DQcd, 1);
        EXPECT_EQ(Rizhi(), std::vector<std::string>{"勇者使用了[真龙形态]"});
        const auto z = Zhaozhuangtai(*yingxiong, Zhuangtaiid::Longxingtai);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->Mag, 1);
        EXPECT_EQ(z->Time, 1);
        EXPECT_TRUE(z->Chixu);
        EXPECT_TRUE(z->Buxianshiwenben);
        EXPECT_FALSE(z->Kequsan);
        EXPECT_EQ(yingxiong->DQATK(), 215);  // 115 + 100
        EXPECT_EQ(yingxiong->DQDEF(), 45);   // 35 + 10
        EXPECT_EQ(yingxiong->DQRES(), 35);
        EXPECT_TRUE(li->Qingchu);
        EXPECT_EQ(li->Mag, 0);
        zhandou->Xiayibuxingdong(yingxiong);
        // The spent stacks have left; the form's first action end grew a new one.
        const auto xin = Zhaozhuangtai(*yingxiong, Zhuangtaiid::Longzhili);
        ASSERT_NE(xin, nullptr);
        EXPECT_NE(xin, li);
        EXPECT_EQ(xin->Mag, 1);
    }
}

// The stacks that bought the form cannot also pay for a dragon breath in the free action.
TEST_F(XingtaijinengTest, ADragonClawInTheSameActionAsTheFormIsRefused) {
    Fang(*yingxiong, Zhuangtaiid::Longzhili, 5);
    EXPECT_FALSE(Zhudong(Jineng(Jinengid::Zhenlongxingtai)));
    const auto zhua = Jineng(Jinengid::Longzhualongxi);
    EXPECT_FALSE(Zhudong(zhua));
    EXPECT_EQ(Tishi(), kWufa);
    EXPECT_TRUE(daji.empty());
    EXPECT_EQ(yingxiong->DQMP(), 800);
    EXPECT_EQ(zhua->DQcd, 0);
    EXPECT_EQ(Rizhi(), std::vector<std::string>{"勇者使用了[真龙形态]"});
    Huihebubian();
}

// In dragon form the breath reaches the whole opposing side and spends three stacks of
// the first 龙之力 that has them: S = 100 + 5 % of 10 000 + 100 = 700 of each of three
// kinds, with 30 + 35 % of 100 = 65 burning and melting. Without three stacks it is
// refused after the targets were chosen again, to no effect.
TEST_F(XingtaijinengTest, DragonClawInDragonForm) {
    struct Hang {
        std::vector<int64_t> ceng, hou;  // the stacks of each 龙之力 held, before and after
        bool jujue;
        int64_t zengfu;  // the physical and fire hits, raised 5 % by each stack put on
    };
    // Two of them only when they cannot merge: the second is kept at the fight's end.
    // Spending stacks does not take back what they put on; true damage is not raised.
    const std::vector<Hang> biao = {
        {{4}, {1}, false, 840}, {{2}, {2}, true, 0}, {{2, 4}, {2, 1}, false, 909}};
    for (const Hang& h : biao) {
        SCOPED_TRACE(testing::Message() << h.ceng.size() << " " << h.ceng.back());
        Xinzhandou(3);
        Fang(*yingxiong, Zhuangtaiid::Longxingtai, 1);
        for (std::size_t i = 0; i < h.ceng.size(); ++i)
            Fang(*yingxiong, Zhuangtaiid::Longzhili, h.ceng[i],
                 i == 0 ? Zhuangtaiyongjiu::Moren : Zhuangtaiyongjiu::Chixu);
        EXPECT_EQ(Chongfang(Jineng(Jinengid::Longzhualongxi)), !h.jujue);
        std::vector<int64_t> hou;
        for (const auto& z : yingxiong->Zhuangtailist)
            if (z->Id == Zhuangtaiid::Longzhili) hou.push_back(z->Mag);
        EXPECT_EQ(hou, h.hou);
        std::vector<D> yuqi;
        for (const auto& d : diren) {
            EXPECT_EQ(Ceng(*d, Zhuangtaiid::Ranshao), h.jujue ? -1 : 65);
            EXPECT_EQ(Ceng(*d, Zhuangtaiid::Ronghua), h.jujue ? -1 : 65);
            if (h.jujue) continue;
            for (S l : {S::Wuli, S::Huo}) yuqi.push_back({d->Name, l, h.zengfu, false});
            yuqi.push_back({d->Name, S::Zhenshi, 700, false});
        }
        EXPECT_EQ(daji, yuqi);
        const int64_t zong = 3 * (2 * h.zengfu + 700);
        EXPECT_EQ(Youhang("勇者使用了[龙爪/龙息]造成" + std::to_string(zong) + "伤害"), !h.jujue);
        EXPECT_EQ(Tishi(), h.jujue ? kWufa : "");
    }
}

// Outside dragon form the claw hits its front-row target only: 25 + 100 = 125 physical,
// 10 + 20 % of 100 = 30 bleeding and T + 1 scars per hit, and one 龙之力 for the cast,
// however many hits it made.
TEST_F(XingtaijinengTest, DragonClawOutsideDragonForm) {
    for (const int32_t cishu : {1, 2}) {
        SCOPED_TRACE(cishu);
        Xinzhandou(2);
        const auto j = Jineng(Jinengid::Longzhualongxi);
        j->Gongjicishu = cishu;
        EXPECT_TRUE(Chongfang(j));
        EXPECT_EQ(daji, std::vector<D>(static_cast<std::size_t>(cishu), D{"怪1", S::Wuli, 125, false}));
        EXPECT_EQ(Ceng(*yingxiong, Zhuangtaiid::Longzhili), 1);
        if (cishu == 1) {
            EXPECT_EQ(Ceng(*diren[0], Zhuangtaiid::Liuxue), 30);
            EXPECT_EQ(Ceng(*diren[0], Zhuangtaiid::Shanghen), 1);
        }
        EXPECT_TRUE(diren[1]->Zhuangtailist.empty());
    }
}

// Outside dragon form the war cry touches nobody: attack + 3 + 10, and T + 2 stacks. In
// dragon form it roars over the whole side: 10 + 50 % of 100 = 60 physical and 60 spell,
// attack lowered by 2 + 10 and a stun of T + 1 turns on a scripted successful roll.
TEST_F(XingtaijinengTest, WarCryInBothForms) {
    {
        SCOPED_TRACE("outside");
        Xinzhandou(2);
        const auto j = Jineng(Jinengid::Zhanyipaoxiao);
        EXPECT_TRUE(Zhudong(j));
        EXPECT_TRUE(Shang().empty());
        EXPECT_EQ(yingxiong->LinshiATK(), 13);
        EXPECT_EQ(Ceng(*yingxiong, Zhuangtaiid::Longzhili), 2);
        EXPECT_EQ(yingxiong->DQMP(), 965);
        EXPECT_EQ(j->DQcd, 3);
        EXPECT_TRUE(Youhang("勇者使用了[战意/咆哮]"));
        for (const auto& d : diren) EXPECT_EQ(d->LinshiATK(), 0);
    }
    {
        SCOPED_TRACE("dragon form");
        Xinzhandou(2);
        Fang(*yingxiong, Zhuangtaiid::Longxingtai, 1);
        ctx.GetRandom().SetGameplayScript(std::vector<float>(32, 0.0f));
        EXPECT_TRUE(Chongfang(Jineng(Jinengid::Zhanyipaoxiao)));
        std::vector<D> yuqi;
        for (const auto& d : diren) {
            yuqi.push_back({d->Name, S::Wuli, 60, false});
            yuqi.push_back({d->Name, S::Fashu, 60, false});
            EXPECT_EQ(d->LinshiATK(), -12);
            const auto yun = Zhaozhuangtai(*d, Zhuangtaiid::Xuanyun);
            ASSERT_NE(yun, nullptr);
            EXPECT_EQ(yun->Time, 1);
        }
        EXPECT_EQ(daji, yuqi);
        EXPECT_EQ(yingxiong->LinshiATK(), 0);
        EXPECT_EQ(Ceng(*yingxiong, Zhuangtaiid::Longzhili), -1);
        EXPECT_TRUE(Youhang("勇者使用了[战意/咆哮]造成240伤害"));
    }
}

}  // namespace
