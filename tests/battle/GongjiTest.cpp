#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "battle/Zhudongjineng.h"
#include "core/Gongjimubiao.h"
#include "core/Putonggongjifangshi.h"
#include "core/Renwuid.h"
#include "core/Shuxing.h"
#include "core/Zengyi.h"
#include "effects/Chufa.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Log.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "items/Wupinshuxing.h"
#include "runs/Duorenzhandou.h"
#include "skills/Jineng.h"
#include "skills/Jinenganniu.h"
#include "tests/battle/Zhandoujiaju.h"
#include "tests/core/Cejiaobeidong.h"

namespace {

using PutongGongji = Zhandoujiaju;

// One normal attack of the hero on the enemy standing in the target row; the damage is
// what the log reports.
TEST_F(PutongGongji, DamageByMode) {
    struct Hang {
        const char* what;
        Putonggongjifangshi moshi;
        int32_t gongjipai, mubiaopai;
        bool duoren;
        int32_t ewai;           // extra hits
        int32_t zidan, beibao;  // rounds loaded and stack in the bag (0: nothing loaded)
        int64_t shanghai;
        int32_t zidanhou;   // rounds left afterwards
        int64_t beibaohou;  // the bag's stack afterwards
    };
    // Attack is 100 and spell power 200. Shooting gains half the attack per row of either unit:
    // rows 1 and 2 give 100 * (1 + 0.5 * 3) = 250, rows 2 and 2 give 300, and a party fight keeps
    // 0.6 of that, 180. A loaded firearm does 135 a hit, an empty one a tenth of attack, so two
    // hits with one round make 135 + 10 = 145.
    const std::vector<Hang> biao = {
        {"physical", Putonggongjifangshi::Wuligongji, 0, 0, false, 0, 0, 0, 100, 0, 0},
        {"spell: 0.8 of spell power", Putonggongjifangshi::Fashugongji, 0, 0, false, 0, 0, 0, 160, 0, 0},
        {"shooting front to front", Putonggongjifangshi::Sheji, 0, 0, false, 0, 0, 0, 100, 0, 0},
        {"shooting front to middle", Putonggongjifangshi::Sheji, 0, 1, false, 0, 0, 0, 150, 0, 0},
        {"shooting middle to back", Putonggongjifangshi::Sheji, 1, 2, false, 0, 0, 0, 250, 0, 0},
        {"shooting back to back", Putonggongjifangshi::Sheji, 2, 2, false, 0, 0, 0, 300, 0, 0},
        {"shooting back to back in a party fight", Putonggongjifangshi::Sheji, 2, 2, true, 0, 0, 0, 180, 0,
         0},
        {"firearm without ammunition", Putonggongjifangshi::Qiangxiesheji, 0, 0, false, 0, 0, 0, 10, 0, 0},
        {"firearm with rounds left", Putonggongjifangshi::Qiangxiesheji, 0, 0, false, 0, 5, 5, 135, 4, 4},
        {"firearm: the last round, then a tenth of attack", Putonggongjifangshi::Qiangxiesheji, 0, 0, false,
         1, 1, 1, 145, 0, 0},
        {"firearm: the magazine runs dry before the stack", Putonggongjifangshi::Qiangxiesheji, 0, 0, false,
         0, 1, 3, 135, 0, 2},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        // All rows share one fixture, so units and bag entries of the previous row must go first;
        // a leftover stack would add to the count checked at the end.
        player->shuxinglist.clear();
        player->wanjialiebiao.clear();
        enemy->shuxinglist.clear();
        Cundang().Wupinlist().clear();
        auto a = Yingxiong("枪手", 1000, 100);
        a->Id = Renwuid::Xialuo;
        a->SetGDMAG(200);
        a->Qiangxieshanghai = 10;
        a->SetZidanshangxian(6);
        auto u = Diren("靶子", 100000, 0);
        Kaishi();
        // Written on each pass, false included, so the party row cannot leave its flag on for the
        // rows after it.
        Duorenzhandou::Instance()->Duorenzhan = h.duoren;
        a->DQputonggongji = h.moshi;
        a->Zhanwei = h.gongjipai;
        u->Zhanwei = h.mubiaopai;
        // The lone enemy is hit under this setting even when it stands in row 0 or 1, so the row
        // changes the damage but not the choice of target.
        a->Putonggongjimubiao = {Gongjimubiao::Houpai};
        a->Gongjicishujiacheng = h.ewai;
        if (h.beibao > 0) {
            Wupin::Instance()->Tianjiawupin(Wupinid::Jianyizidan, h.beibao);
            a->Zidanid = Wupinid::Jianyizidan;
            a->SetShengyuzidan(h.zidan);
        }
        zhandou->Putonggongji(a);
        EXPECT_EQ(u->DQHP(), 100000 - h.shanghai);
        EXPECT_TRUE(Youhang("枪手使用了[普通攻击]造成" + std::to_string(h.shanghai) + "伤害"));
        EXPECT_EQ(a->Shengyuzidan(), h.zidanhou);
        EXPECT_EQ(Wupin::Instance()->Zongshuliang(Wupinid::Jianyizidan), h.beibaohou);
        // Running dry also unloads the ammunition: in the last row two rounds remain in the bag,
        // yet the id goes back to -1 because the magazine is empty.
        if (h.zidanhou == 0) {
            EXPECT_EQ(a->Zidanid, -1);
        }
    }
}

// A drop that reshapes the bag between two hits must not leave the second hit reading
// an entry that moved.
TEST_F(PutongGongji, TheLoadedLinkIsFoundAgainAfterTheBagChanged) {
    Zengyi::Instance()->wupinhuoqulv = 1.0f;
    Zengyi::Instance()->wupinzengjialv = 1.0f;
    auto a = Yingxiong("枪手", 1000, 100);
    a->Id = Renwuid::Xialuo;
    a->SetZidanshangxian(6);
    a->DQputonggongji = Putonggongjifangshi::Qiangxiesheji;
    a->Gongjicishujiacheng = 1;
    a->Putonggongjimubiao = {Gongjimubiao::Quanti};
    auto e0 = Diren("甲", 10, 0);
    auto e1 = Diren("乙", 100000, 0);
    // Forty different ids make the first kill add many new entries to the bag while the attack is
    // still going on.
    for (int32_t id = 1; id <= 40; ++id)
        enemy->direnliebiao.front()->Diaoluolist.emplace_back(true, id, 1, 1.0f, 5);
    Wupin::Instance()->Tianjiawupin(Wupinid::Jianyizidan, 4);
    // Asks the list to drop its spare capacity, so that the loot makes it grow and move its
    // entries. A pointer or reference to the ammunition entry taken before the first hit would
    // then dangle.
    Cundang().Wupinlist().shrink_to_fit();
    a->Zidanid = Wupinid::Jianyizidan;
    a->SetShengyuzidan(4);
    Kaishi();
    zhandou->Putonggongji(a);
    EXPECT_FALSE(e0->Cunhuo);
    EXPECT_EQ(e1->DQHP(), 100000 - 2 * 125);
    // A round pays for one pass over all targets, not for each target struck: two passes over two
    // enemies take 4 rounds down to 2, in the bag and in the magazine alike.
    EXPECT_EQ(Wupin::Instance()->Zongshuliang(Wupinid::Jianyizidan), 2);
    EXPECT_EQ(a->Shengyuzidan(), 2);
}

TEST_F(PutongGongji, DisarmAndControlRefuse) {
    auto a = Yingxiong("勇者", 1000, 100);
    auto e0 = Diren("甲", 1000, 0);
    Diren("乙", 1000, 0);
    Kaishi();
    a->Putonggongjimubiao = {Gongjimubiao::Suiji};
    a->Tianjiabuff(
        std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Jiaoxie, .time = 2, .chixu = false}));
    // The targets are chosen before the disarm test: the random pick is drawn.
    ctx.GetRandom().SetGameplayScript({0.9f});
    EXPECT_FALSE(zhandou->Gongji(a));
    EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
    EXPECT_TRUE(Youhang("缴械无法使用[普通攻击]"));
    // A refused attack does not use up the turn; the hero is still the one to act.
    EXPECT_EQ(Dangqian(), a);
    EXPECT_EQ(e0->DQHP(), 1000);

    // The disarm is still on the hero here. The control refusal is read from the tip text, while
    // the disarm refusal was read from the log.
    a->Shoudaokongzhi = true;
    EXPECT_FALSE(zhandou->Gongji(a));
    EXPECT_EQ(zhandou->Tishitext->text, "受到控制效果");
    EXPECT_EQ(Dangqian(), a);

    // The control tip shows for an enemy too.
    zhandou->Tishitext->text.clear();
    auto e = enemy->shuxinglist.front();
    e->Shoudaokongzhi = true;
    EXPECT_FALSE(zhandou->Gongji(e));
    EXPECT_EQ(zhandou->Tishitext->text, "受到控制效果");

    // Control and disarm are both lifted from the hero, which leaves the stopped fight as the
    // reason for the refusal.
    zhandou->zhandoukaishi = false;
    a->Shoudaokongzhi = false;
    a->Zhuangtailist.clear();
    EXPECT_FALSE(zhandou->Gongji(a));
    EXPECT_EQ(e0->DQHP(), 1000);
}

TEST_F(PutongGongji, ExtraHitsHitEveryTargetAgainAndLogOneMergedLine) {
    auto* beidong = Cejiaobeidong::Anzhuang(ctx);
    auto a = Yingxiong("勇者", 1000, 100);
    a->Putonggongjimubiao = {Gongjimubiao::Quanti};
    a->Gongjicishujiacheng = 1;
    auto e0 = Diren("甲", 1000, 0);
    auto e1 = Diren("乙", 1000, 0);
    Kaishi();
    // Drops what the start of the fight announced, so the counts below begin with the attack.
    beidong->jilu.clear();
    zhandou->Putonggongji(a);
    EXPECT_EQ(e0->DQHP(), 800);
    EXPECT_EQ(e1->DQHP(), 800);
    EXPECT_TRUE(Youhang("勇者使用了[普通攻击]造成400伤害"));
    // The hero's announcements; the enemies' turns that follow announce their own.
    auto zhi = [&](Chufa chufa) {
        std::vector<Cejiaobeidong::Jilu> out;
        for (const auto& j : beidong->Zhi(chufa))
            if (j.jichu == a.get()) out.push_back(j);
        return out;
    };
    const auto gongji = zhi(Chufa::Gongji);
    const auto xiaoguo = zhi(Chufa::Gongjixiaoguo);
    ASSERT_EQ(gongji.size(), 4u);
    ASSERT_EQ(xiaoguo.size(), 4u);
    // The extra hit is a second pass over the whole target list, hence 甲, 乙, 甲, 乙 and not each
    // target twice in a row. Two passes over two targets at 100 each make the 400 of the single
    // log line.
    const std::vector<Shuxing*> mubiao = {e0.get(), e1.get(), e0.get(), e1.get()};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(gongji[i].mubiao, mubiao[i]);
        EXPECT_EQ(xiaoguo[i].mubiao, mubiao[i]);
    }
}

// The first of two hits kills: the second reaches the dead target, which takes nothing
// and yields no second drop or kill.
TEST_F(PutongGongji, ATargetKilledByTheFirstHitIsLootedAndKilledOnce) {
    auto* beidong = Cejiaobeidong::Anzhuang(ctx);
    Zengyi::Instance()->wupinhuoqulv = 1.0f;
    Zengyi::Instance()->wupinzengjialv = 1.0f;
    auto a = Yingxiong("勇者", 1000, 100);
    a->Gongjicishujiacheng = 1;
    auto e = Diren("史莱姆", 50, 0);
    // The third value is the amount dropped, 2, so a second drop from the same body would push the
    // total checked below above 2.
    enemy->direnliebiao.front()->Diaoluolist.emplace_back(true, 1, 2, 1.0f, 10);
    Kaishi();
    zhandou->Putonggongji(a);
    EXPECT_FALSE(e->Cunhuo);
    EXPECT_EQ(beidong->Zhi(Chufa::Jisha).size(), 1u);
    EXPECT_EQ(Wupin::Instance()->Zongshuliang(1), 2);
    EXPECT_EQ(Jishu("掉落物品"), 1);
    EXPECT_EQ(Jishu("史莱姆被击败了"), 1);
}

TEST_F(PutongGongji, HitsStopAtTheCapWithAWarning) {
    auto a = Yingxiong("勇者", 1000, 1);
    // With an attack of 1 each hit takes one hit point, so the loss equals the number of hits
    // made. The million hit points keep the target alive through all of them.
    a->Gongjicishujiacheng = 5000;  // as a damaged save can hold
    auto e = Diren("史莱姆", 1000000, 0);
    Kaishi();
    zhandou->Putonggongji(a);
    EXPECT_EQ(e->DQHP(), 1000000 - Zhandou::kZuiduogongjicishu);
    EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning, "1000 hits"), 1u);
}

// A stand-in cast: it records the skills tried and casts those its test allows, ending
// the caster's action as a real cast does.
class Cejiaozhudong : public Zhudongjineng {
public:
    std::vector<int32_t> changshi;
    std::set<int32_t> kefang;

    // The method's name hides the type inside this class, so the parameter has to be written
    // ::Jineng. Returning false leaves the caster's action open, and the enemy's turn goes on to
    // its next skill or the attack.
    bool Jineng(const std::shared_ptr<Jinenganniu>& anniu, const std::shared_ptr<Shuxing>& jichu,
                const std::shared_ptr<::Jineng>& chuanrujineng, bool zhudongshiyong) override {
        EXPECT_EQ(chuanrujineng, nullptr);
        EXPECT_TRUE(zhudongshiyong);
        EXPECT_TRUE(anniu->BaoliuChongnengwenben);
        EXPECT_FALSE(anniu->Button);
        // The record is the unit's own skill, not a copy.
        EXPECT_NE(std::find(jichu->Zhudongjinenglist.begin(), jichu->Zhudongjinenglist.end(), anniu->Jineng),
                  jichu->Zhudongjinenglist.end());
        // Recorded before the test below, so refused skills count as tried too.
        changshi.push_back(anniu->Jineng->Id);
        // A cooldown refuses even an id in kefang: the first table row allows skill 1 but gives it
        // a cooldown of 2, and the enemy attacks instead.
        if (anniu->Jineng->DQcd > 0 || kefang.count(anniu->Jineng->Id) == 0) return false;
        Zhandou::Instance()->Wenbengengxin(jichu->Name + "施放" + std::to_string(anniu->Jineng->Id));
        Zhandou::Instance()->Xiayibuxingdong(jichu);
        return true;
    }
};

using DirenHuihe = Zhandoujiaju;

TEST_F(DirenHuihe, SkillsThenTheAttackThenTheSkip) {
    struct Hang {
        const char* what;
        std::vector<int32_t> cd;   // one skill per entry, ids 1, 2, ...
        std::vector<bool> jihuo;   // toggles already on
        std::set<int32_t> kefang;  // casts the stand-in allows
        bool jiaoxie;
        // A set, because the skills are tried in shuffled order.
        std::set<int32_t> changshi;  // skills tried (a cast stops at the first it may cast)
        bool gongji, tiaoguo;
    };
    const std::vector<Hang> biao = {
        {"a skill on cooldown: the attack", {2}, {false}, {1}, false, {1}, true, false},
        {"a castable skill", {0, 0}, {false, false}, {1, 2}, false, {1, 2}, false, false},
        {"a toggle already on is never tried", {0}, {true}, {1}, false, {}, true, false},
        {"everything refused and disarmed: the skip", {0, 3}, {false, false}, {}, true, {1, 2}, false, true},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        engine::Scene& scene = ctx.GetScene();
        auto* zhudong = scene.CreateObject("GameManager")->AddComponent<Cejiaozhudong>();
        zhudong->kefang = h.kefang;
        auto* beidong = Cejiaobeidong::Anzhuang(ctx);
        bool tiaoguo = false;
        // The skip flag is already false again when Kaishi returns, so it is sampled while the
        // enemy's end of action is announced. The hero's announcements are left out, as they would
        // overwrite the sample.
        beidong->daan = [this, &tiaoguo](Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao&) {
            if (chufa == Chufa::Xingdongjieshu && !jichu->Wanjia) tiaoguo = zhandou->tiaoguoXingdongzhong;
            return std::optional<Fanhuishuju>(Fanhuishuju());
        };
        player->shuxinglist.clear();
        player->wanjialiebiao.clear();
        enemy->shuxinglist.clear();
        zhandou->Wenbenqingkong();
        // Has to be set before Kaishi: the enemy then acts first, and its whole turn is over by
        // the time Kaishi returns with the hero to act.
        Cundang().Direnxianshou = true;
        auto hero = Yingxiong("勇者", 1000, 0);
        auto e = Diren("史莱姆", 1000, 5);
        for (std::size_t i = 0; i < h.cd.size(); ++i) {
            e->Zhudongjinenglist.push_back(std::make_shared<Jineng>(
                Jinengcanshu{.id = static_cast<int32_t>(i) + 1,
                             .dqcd = h.cd[i],
                             .jihuojineng = h.jihuo[i] ? Jihuoxingjineng::Jihuo : Jihuoxingjineng::Guanbi}));
        }
        if (h.jiaoxie)
            e->Tianjiabuff(std::make_shared<Zhuangtai>(
                Zhuangtaicanshu{.id = Zhuangtaiid::Jiaoxie, .time = 5, .chixu = false}));
        Kaishi();
        const std::set<int32_t> changshi(zhudong->changshi.begin(), zhudong->changshi.end());
        // Without a cast each skill that is not switched on must have been tried, so the sets must
        // match. A cast ends the search early, so there the tried ids need only be among the
        // expected ones.
        if (h.gongji || h.tiaoguo) {
            EXPECT_EQ(changshi, h.changshi);
        } else {
            EXPECT_TRUE(
                std::includes(h.changshi.begin(), h.changshi.end(), changshi.begin(), changshi.end()));
        }
        EXPECT_EQ(Youhang("史莱姆使用了[普通攻击]造成5伤害"), h.gongji);
        EXPECT_EQ(tiaoguo, h.tiaoguo);
        EXPECT_FALSE(zhandou->tiaoguoXingdongzhong);
        EXPECT_EQ(Dangqian(), hero);
        if (!h.gongji && !h.tiaoguo) {
            // One cast, of the first skill of the shuffled order.
            ASSERT_EQ(zhudong->changshi.size(), 1u);
            EXPECT_TRUE(Youhang("史莱姆施放" + std::to_string(zhudong->changshi.front())));
        }
        scene.Destroy(zhudong->GetObject());
        scene.Destroy(beidong->GetObject());
        scene.RunFrame(kZhen);
    }
}

}  // namespace
