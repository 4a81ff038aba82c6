/*
 * Checks what the end of a battle does: rewards paid, statuses and cooldowns settled, the run
 * ended or carried on, and the end panel's buttons built. The fight tests share one path: units
 * join the player's and the enemy's lists, Kaishi opens the fight, and the Putonggongji that fells
 * the last enemy also runs the settlement, whose results are then read from the save, the units
 * and the gold text. Other tests call the drop, crystal, decision or panel step directly.
 * Singletons and fixture lists outlive a table row, so the loops reset what the previous row left.
 * The last test plays two floors in a scene of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/SX.h"
#include "core/Zengyi.h"
#include "effects/Zhuangtaiid.h"
#include "effects/Zhuangtaiqingchufangshi.h"
#include "effects/Zhuangtaiyongjiu.h"
#include "equipment/Zhuangbeishuxing.h"
#include "homebase/Kongdi.h"
#include "homebase/Kongdiid.h"
#include "items/Shangdian.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Migongditu.h"
#include "runs/Nanduxuanze.h"
#include "runs/Shijieleixing.h"
#include "runs/Zhukongscripts.h"
#include "skills/Jineng.h"
#include "skills/SkillClass.h"
#include "tests/battle/Zhandoujiaju.h"
#include "tests/core/Cejiaobeidong.h"

namespace {

using ZhandouJieshu = Zhandoujiaju;

// The hero's record in the slot, with caps far out of reach so experience stays visible.
SX& Juese(GameData& cundang, int32_t id) {
    SX sx;
    sx.ID = id;
    sx.maxhpexp = sx.maxmpexp = sx.maxatkexp = sx.maxmagexp = sx.maxdefexp = sx.maxresexp = sx.maxhphexp =
        sx.maxmphexp = sx.maxhjctexp = 1000000000;
    cundang.Jueselist.push_back(sx);
    // The reference is to the copy held by the save, not to the local sx.
    return cundang.Jueselist.back();
}

// Plays one won fight for each row and reads the payout from the hero's save record. The hero's
// 100 attack fells the enemy of 10 health at the first hit, so the settlement has run by the time
// Putonggongji returns.
TEST_F(ZhandouJieshu, ExperienceOfAWonFight) {
    struct Hang {
        const char* what;
        int32_t nandu, floor, wujinjieduan;
        float lv;
        bool xunlianchang;
        int64_t jingyan, baoshi;
    };
    // Neighbouring rows differ in one thing where they can: the second and third only in the
    // training ground, which brings 140 stones and leaves the experience at 562; the third and
    // fourth only in the floor, where 151 instead of 150 brings 4 more experience and no stones.
    const std::vector<Hang> biao = {
        {"floor 17 of difficulty 4", 4, 17, 0, 1.0f, false, 78, 0},
        {"endless stage 4", 2, 150, 4, 1.5f, false, 562, 0},
        {"endless stage 4 with a training ground", 2, 150, 4, 1.5f, true, 562, 140},
        {"endless, off the fiftieth floor", 2, 151, 4, 1.5f, true, 566, 0},
        {"endless: the difficulty cap", 1, 50, 1, 1000.0f, false, 70000, 0},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        // The save outlives the row: without these clears front() below would read the first row's
        // record, stones would add up, and the training ground would stay for the rows that must
        // not have it.
        Cundang().Jueselist.clear();
        Cundang().Wupinlist().clear();
        Cundang().Kongdilist().clear();
        if (h.xunlianchang) {
            Kongdi k;
            k.Id = Kongdiid::Xunlianchang;
            Cundang().Kongdilist().push_back(k);
        }
        Qingkong();
        Nanduxuanze::Instance()->nandu = h.nandu;
        jisuan->Setfloor(h.floor);
        jisuan->wujinjieduan = h.wujinjieduan;
        Zengyi::Instance()->jingyanhuoqulv = h.lv;
        auto hero = Yingxiong("勇者", 100, 100);
        // The same id 2 stands on the hero and on the save record, which ties the experience to
        // that record.
        hero->Id = 2;
        Juese(Cundang(), 2);
        Diren("史莱姆", 10, 0);
        Kaishi();
        zhandou->Putonggongji(hero);
        // An assertion that stops the test: if the fight were still running, none of the values
        // below would have been paid yet.
        ASSERT_FALSE(zhandou->zhandoukaishi);
        const SX& sx = Cundang().Jueselist.front();
        EXPECT_EQ(sx.hpExp, h.jingyan);
        EXPECT_EQ(sx.mphExp, h.jingyan);
        EXPECT_EQ(sx.hjctExp, 0);  // the ordinary kind: not the penetrations
        EXPECT_EQ(Wupin::Instance()->Zongshuliang(Wupinid::Qianlibaoshi), h.baoshi);
        EXPECT_EQ(hero->Jinengdian, 1);
    }
}

// Carries one status through several won fights in a row with the same hero. What is left after
// each fight depends on the status's fate (yongjiu), its stacks and the number of stacks to keep.
TEST_F(ZhandouJieshu, StatusesByFateOverFights) {
    struct Hang {
        const char* what;
        Zhuangtaiyongjiu yongjiu;
        std::vector<Zhuangtaiqingchufangshi> qingchu;
        int64_t mag;
        int32_t time;
        int64_t baoliu;
        // The length of this list also sets how many fights the row plays.
        std::vector<int64_t> maghou;  // stacks after each won fight; -1: removed
    };
    using Q = Zhuangtaiqingchufangshi;
    // In the first row 3 stacks lose one per fight and stop at the kept 1, hence 2, 1, 1. With
    // nothing to keep, 2 stacks go to 1 and then the status itself goes. Clearing drops 5 to the
    // kept 2 at once, and a second fight leaves those 2 alone.
    const std::vector<Hang> biao = {
        {"lessening by stacks", Zhuangtaiyongjiu::Zhandoujieshujianyi, {Q::Mag}, 3, 100, 1, {2, 1, 1}},
        {"lessening to nothing", Zhuangtaiyongjiu::Zhandoujieshujianyi, {Q::Mag}, 2, 100, 0, {1, -1}},
        {"cleared", Zhuangtaiyongjiu::Qingkong, {Q::Mag}, 5, 100, 0, {-1}},
        {"cleared down to what is kept", Zhuangtaiyongjiu::Qingkong, {Q::Mag}, 5, 100, 2, {2, 2}},
        {"lasting", Zhuangtaiyongjiu::Chixu, {Q::Mag}, 5, 100, 0, {5, 5}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        // A fresh hero for the row; within the row the hero must stay, since the status lives on
        // him from fight to fight.
        player->shuxinglist.clear();
        player->wanjialiebiao.clear();
        auto hero = Yingxiong("勇者", 1000, 100);
        auto z = std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Fengyin,
                                                             .mag = h.mag,
                                                             .time = h.time,
                                                             .yongjiu = h.yongjiu,
                                                             .zhuangtaiqingchufangshi = h.qingchu,
                                                             .baoliucengshu = h.baoliu});
        hero->Tianjiabuff(z);
        for (const int64_t mag : h.maghou) {
            // The last enemy felled stays listed after a win, so it is taken out before the next
            // one is added.
            enemy->shuxinglist.clear();
            Diren("史莱姆", 10, 0);
            Kaishi();
            zhandou->Putonggongji(hero);
            ASSERT_FALSE(zhandou->zhandoukaishi);
            const auto found = Zhaozhuangtai(*hero, Zhuangtaiid::Fengyin);
            // A missing status reads as -1, which keeps a removed status apart from one that is
            // still there with 0 stacks.
            EXPECT_EQ(found ? found->Mag : -1, mag);
        }
    }
}

// Gives active skills, a passive and an equipment skill running cooldowns and counters, then wins
// a fight in one round. Every cooldown starts above 1, so the single upkeep tick cannot bring it
// to 0 by itself: the passive's 2 would stand at 1, and a 0 shows the reset.
TEST_F(ZhandouJieshu, CooldownsResetUnlessKeptAndCountersClear) {
    auto hero = Yingxiong("勇者", 1000, 100);
    // The one skill marked to keep its cooldown: 5 less the one tick leaves 4.
    auto kept = std::make_shared<Jineng>(Jinengcanshu{.id = 1, .dqcd = 5, .zhandoujieshubaoliucd = true});
    auto reset = std::make_shared<Jineng>(Jinengcanshu{.id = 2, .dqcd = 5, .zhudongxishu1 = 4, .jieduan = 3});
    auto passive = std::make_shared<Jineng>(Jinengcanshu{.id = 3,
                                                         .beidong = Jinengzhudongbeidong::Beidong,
                                                         .dqcd = 2,
                                                         .beidongxishu1 = 7,
                                                         .shengxiaozhong = true});
    hero->Zhudongjinenglist = {kept, reset};
    hero->Beidongjinenglist = {passive};
    Zhuangbeishuxing zhuangbei;
    Zhuangbeijineng zj;
    zj.Dqcd = 4;
    zj.Beidongxishu1 = 1;
    zj.Beidongxishu2 = 2;
    zhuangbei.Zhuangbeijineng.push_back(zj);
    // make_shared copies zhuangbei, and push_back copied zj before it, so the checks below must
    // read through the hero's list; the locals keep their old values.
    hero->youxizhuangbei.push_back(std::make_shared<Zhuangbeishuxing>(zhuangbei));
    hero->jieduan2 = 9;
    hero->jieduanlong3 = 9;
    Diren("史莱姆", 10, 0);
    Kaishi();
    zhandou->Putonggongji(hero);
    ASSERT_FALSE(zhandou->zhandoukaishi);
    // The upkeep ticked every cooldown once; the fight's end reset all but the kept one.
    EXPECT_EQ(hero->Zhudongjinenglist[0]->DQcd, 4);
    EXPECT_EQ(hero->Zhudongjinenglist[1]->DQcd, 0);
    EXPECT_EQ(hero->Beidongjinenglist[0]->DQcd, 0);
    EXPECT_EQ(hero->youxizhuangbei[0]->Zhuangbeijineng[0].Dqcd, 0);
    EXPECT_EQ(hero->Zhudongjinenglist[1]->Jieduan, 0);
    EXPECT_EQ(hero->Zhudongjinenglist[1]->Zhudongxishu1, 0);
    EXPECT_EQ(hero->Beidongjinenglist[0]->Beidongxishu1, 0);
    EXPECT_FALSE(hero->Beidongjinenglist[0]->Shengxiaozhong);
    EXPECT_EQ(hero->youxizhuangbei[0]->Zhuangbeijineng[0].Beidongxishu1, 0);
    EXPECT_EQ(hero->youxizhuangbei[0]->Zhuangbeijineng[0].Beidongxishu2, 0);
    EXPECT_EQ(hero->jieduan2, 0);
    EXPECT_EQ(hero->jieduanlong3, 0);
    // The fight lasted one round: one second of acceleration time.
    EXPECT_EQ(Cundang().Jiasushijian, 1);
}

TEST_F(ZhandouJieshu, GoldOfTheEnemiesGoesToTheParty) {
    auto hero = Yingxiong("勇者", 1000, 100);
    Diren("史莱姆", 10, 0)->SetGOLD(42);
    player->SetGOLD(100);
    Kaishi();
    zhandou->Putonggongji(hero);
    EXPECT_EQ(player->GOLD(), 142);
    EXPECT_EQ(zhandou->wanjiagoldtext->text, "金币:142");
}

// A won fight pays the gold each of its enemies still carries, the fallen ones too, each
// once; what a plunder took in the fight is gone from the enemy and not paid again. The
// fight-end trigger is for the enemy still listed only.
TEST_F(ZhandouJieshu, AWonFightPaysTheGoldOfEveryEnemyOnce) {
    struct Hang {
        const char* what;
        // With 0 the hook below runs but moves no gold.
        int64_t lueduo;  // taken from the target at each hit, paid twice over at once
        int64_t gold;
    };
    // Without plunder the payout is 60. With it the enemies still carry 6 + 16 + 26 = 48 at the
    // end, and three hits have paid 2 * 4 each, 24 in all, so the party gains 72. Paying the
    // enemies' starting gold instead would give 84.
    const std::vector<Hang> biao = {
        {"three enemies killed one after another", 0, 10 + 20 + 30},
        {"with a plunder", 4, (10 - 4) + (20 - 4) + (30 - 4) + 3 * 2 * 4},
    };
    // The test passive is installed once for all rows: it logs the triggers in jilu and answers
    // them through daan, so both are reset for each row.
    auto* beidong = Cejiaobeidong::Anzhuang(ctx);
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        beidong->jilu.clear();
        player->SetGOLD(100);
        auto hero = Yingxiong("勇者", 1000, 100);
        // Holds the enemies for the checks at the end, since the fallen leave the enemy's own list
        // during the fight.
        std::vector<std::shared_ptr<Shuxing>> diren;
        for (const int64_t gold : {10, 20, 30}) {
            diren.push_back(Diren("史莱姆" + std::to_string(gold), 50, 1));
            diren.back()->SetGOLD(gold);
        }
        // Plays the plunder on the hero's own attack trigger only. The lambda captures h and hero
        // by reference, so it must not be called once this row is over.
        beidong->daan = [&](Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao& m) {
            if (chufa == Chufa::Gongji && jichu == hero && m.Danwei) {
                // Bounded by what the target carries, so its gold cannot fall below zero.
                const int64_t v = std::min(h.lueduo, m.Danwei->GOLD());
                m.Danwei->SetGOLD(m.Danwei->GOLD() - v);
                player->SetGOLD(player->GOLD() + 2 * v);
            }
            return std::optional<Fanhuishuju>(Fanhuishuju());
        };
        Kaishi();
        // Each hit of 100 fells one enemy of 50 health, so the fight has to be running before each
        // of the three and over after the last.
        for (int32_t i = 0; i < 3; ++i) {
            ASSERT_TRUE(zhandou->zhandoukaishi);
            zhandou->Putonggongji(hero);
        }
        // Drops the lambda before the row variables it refers to go out of scope; beidong lives
        // on.
        beidong->daan = nullptr;
        ASSERT_FALSE(zhandou->zhandoukaishi);
        // Only the last enemy to fall is still listed, so the gold of the first two cannot have
        // been found by walking this list at the end.
        ASSERT_EQ(enemy->shuxinglist, std::vector<std::shared_ptr<Shuxing>>{diren.back()});
        EXPECT_EQ(player->GOLD(), 100 + h.gold);
        EXPECT_EQ(zhandou->wanjiagoldtext->text, "金币:" + std::to_string(100 + h.gold));
        std::vector<Shuxing*> jieshu;
        for (const auto& j : beidong->Zhi(Chufa::Zhandoujieshu)) jieshu.push_back(j.jichu);
        // The order counts as well: the hero's trigger comes first, then that of the enemy still
        // listed.
        EXPECT_EQ(jieshu, (std::vector<Shuxing*>{hero.get(), diren.back().get()}));
    }
}

// The fallen are paid by the fight they fell in only: not by the next fight after a win,
// nor by the next fight after one left undecided.
TEST_F(ZhandouJieshu, TheFallenOfAnEarlierFightAreNotPaidAgain) {
    // The first fight stops undecided: one hit fells the enemy of 50 health, and the one of 1000
    // stands. The next fight must pay 5, not 5 + 10, and the one after it 7, not 7 + 5.
    auto hero = Yingxiong("勇者", 1000, 100);
    Diren("甲", 50, 1)->SetGOLD(10);
    Diren("乙", 1000, 1)->SetGOLD(20);
    Kaishi();
    zhandou->Putonggongji(hero);
    ASSERT_TRUE(zhandou->zhandoukaishi);
    for (const int64_t gold : {5, 7}) {
        SCOPED_TRACE(gold);
        enemy->shuxinglist.clear();
        // Read anew for each fight, because the party's gold keeps growing.
        const int64_t before = player->GOLD();
        Diren("丙", 50, 1)->SetGOLD(gold);
        Kaishi();
        zhandou->Putonggongji(hero);
        ASSERT_FALSE(zhandou->zhandoukaishi);
        EXPECT_EQ(player->GOLD(), before + gold);
    }
}

// Calls the drop step directly with an enemy that was never fought. An entry holds whether it is
// active, the item id, the count, the chance and the cap; the count is multiplied by
// wupinzengjialv before the cap applies.
TEST_F(ZhandouJieshu, Drops) {
    Zengyi::Instance()->wupinhuoqulv = 1.0f;
    Zengyi::Instance()->wupinzengjialv = 1.5f;
    auto e = Diren("史莱姆", 10, 0);
    // A reference into the enemy's record, so the entries added here, and the new list assigned
    // further down, are what Zhandoudiaoluo reads.
    auto& diaoluo = enemy->direnliebiao.front()->Diaoluolist;
    diaoluo.emplace_back(true, 1, 3, 1.0f, 4);    // 4.5 capped at 4
    diaoluo.emplace_back(true, 4, 2, 1.0f, 100);  // 3
    // The right chance and count, but switched off, so item 6 must not appear.
    diaoluo.emplace_back(false, 6, 2, 1.0f, 100);
    diaoluo.emplace_back(true, 30, 1, 0.0f, 100);  // never
    zhandou->Zhandoudiaoluo(e, nullptr);
    EXPECT_EQ(Wupin::Instance()->Zongshuliang(1), 4);
    EXPECT_EQ(Wupin::Instance()->Zongshuliang(4), 3);
    EXPECT_EQ(Wupin::Instance()->Zongshuliang(6), 0);
    EXPECT_EQ(Rizhi(), (std::vector<std::string>{"掉落物品", "[生命药水(小)]*4[法力药水(小)]*3"}));

    // Luck: the killer's luck raises the chance; without a killer it is 1.
    auto hero = Yingxiong("勇者", 100, 1);
    // The scripted roll of 0.45 misses the plain chance of 0.3, and luck 100 lifts the chance
    // above it. The count 1 * 1.5 = 1.5 comes out as 1.
    hero->Lucky = 100.0f;
    diaoluo = {Diaoluowu(true, 1, 1, 0.3f, 10)};
    for (const bool shashou : {false, true}) {
        SCOPED_TRACE(shashou ? "killer with luck 100" : "no killer");
        // The bag and the log still hold the drops of the calls before, which would satisfy or
        // spoil the checks.
        Cundang().Wupinlist().clear();
        zhandou->Wenbenqingkong();
        ctx.GetRandom().SetGameplayScript({0.45f});
        zhandou->Zhandoudiaoluo(e, shashou ? hero : nullptr);
        EXPECT_EQ(Wupin::Instance()->Zongshuliang(1), shashou ? 1 : 0);
        EXPECT_EQ(Youhang("掉落物品"), shashou);
    }
    // Heroes and units without an enemy record drop nothing.
    ctx.GetRandom().SetGameplayScript({0.0f});
    zhandou->Zhandoudiaoluo(hero, nullptr);
    // The scripted number is still there: the hero was turned away before any roll was drawn.
    EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 1u);
}

// At difficulty 30 the roll's limit lies between 0.29 and 0.31: the first roll brings 3 crystals,
// the second adds none and the total stays at 3.
TEST_F(ZhandouJieshu, EndlessCrystalRollInTheFirstWorld) {
    Nanduxuanze::Instance()->nandu = 30;
    jisuan->wujinjieduan = 3;
    jisuan->Setfloor(7);
    ctx.GetRandom().SetGameplayScript({0.29f});
    zhandou->Zhandoujieshuquanjugengxin();
    EXPECT_EQ(Wupin::Instance()->Zongshuliang(Wupinid::Shuijing), 3);
    // The settlement step also shows the end panel.
    EXPECT_TRUE(zhandou->zhandoujieshubeijing->activeSelf());
    ctx.GetRandom().SetGameplayScript({0.31f});
    zhandou->Zhandoujieshuquanjugengxin();
    EXPECT_EQ(Wupin::Instance()->Zongshuliang(Wupinid::Shuijing), 3);
}

// How a fight ends the run, and what the end panel then holds.
TEST_F(ZhandouJieshu, RunOverDecisions) {
    struct Hang {
        const char* what;
        Shijieleixing shijie;
        int32_t floor;
        bool shibai, chuansongmen;
        bool youxijieshu;
        Jieju jieju;
        std::vector<std::string> anniu;
    };
    const std::vector<std::string> ceng = {"下一层", "商店", "选择技能"};
    const std::vector<std::string> jiesuan = {"结算界面"};
    // A defeat outranks both the last floor and the portal: either way the outcome is Zhanbai. The
    // last floor of the maze world ends the run too, but leaves the outcome at the preset Likai.
    const std::vector<Hang> biao = {
        {"a won floor", Shijieleixing::Yuanshishijie, 12, false, false, false, Jieju::Likai, ceng},
        {"the last floor won", Shijieleixing::Yuanshishijie, 50, false, false, true, Jieju::Shengli, jiesuan},
        {"a defeat", Shijieleixing::Chihunxing, 12, true, false, true, Jieju::Zhanbai, jiesuan},
        {"a defeat on the last floor", Shijieleixing::Yuanshishijie, 50, true, false, true, Jieju::Zhanbai,
         jiesuan},
        {"a won portal fight", Shijieleixing::Guanghuixing, 3, false, true, true, Jieju::Chuansongmenshijian,
         jiesuan},
        {"a lost portal fight", Shijieleixing::Guanghuixing, 3, true, true, true, Jieju::Zhanbai, jiesuan},
        {"the last floor in the maze world", Shijieleixing::Mojie, 50, false, false, true, Jieju::Likai,
         jiesuan},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        // Both flags live in singletons. Presetting Likai makes a row that sets no outcome read as
        // Likai instead of the previous row's result.
        zhandou->youxijieshu = false;
        Zhukongscripts::Instance()->jieju = Jieju::Likai;
        Cundang().DQshijie = h.shijie;
        Cundang().Chuansongmen.Tiaozhan = h.chuansongmen;
        jisuan->Setfloor(h.floor);
        auto hero = Yingxiong("勇者", 1000, 100);
        Diren("史莱姆", 10, 0);
        // The verdict is handed in as a won and a lost flag, so no blow has to be struck. Only a
        // win earns the skill point checked below.
        zhandou->Jiance(!h.shibai, h.shibai);
        EXPECT_EQ(zhandou->youxijieshu, h.youxijieshu);
        EXPECT_EQ(Zhukongscripts::Instance()->jieju, h.jieju);
        EXPECT_EQ(Jieshuanniu(), h.anniu);
        EXPECT_FALSE(zhandou->zhandoukaishi);
        EXPECT_EQ(hero->Jinengdian, h.shibai ? 0 : 1);
    }
}

// A stand-in of the maze that records the arrows' moves and offers one extra button.
class Cejiaomigong : public Migongditu {
public:
    std::vector<std::pair<int32_t, int32_t>> yidong;
    // Counts the presses of the extra button.
    int32_t ditu = 0;
    std::vector<Jiaoxiaanniu> Jiancejiaoxia() override {
        return {{"商店", [this] { ++ditu; }}};
    }
    bool Yidong(int32_t dx, int32_t dy) override {
        yidong.emplace_back(dx, dy);
        // Reports the move as made though nothing moves, so all four arrows can be pressed from
        // the same place.
        return true;
    }
};

// Builds the end panel again and again in one scene, changing the world, the settling flag and the
// hero, and checks which buttons appear, where they stand and what a click does.
TEST_F(ZhandouJieshu, EndPanelButtonsAndPlacesPerWorld) {
    engine::Scene& scene = ctx.GetScene();
    auto* migong = scene.CreateObject("GameManager")->AddComponent<Cejiaomigong>();
    auto hero = Yingxiong("勇者", 1000, 100);

    auto weizhi = [](engine::Object* obj) {
        const engine::Vec3 p = obj->GetTransform().localPosition;
        return std::make_pair(p.x, p.y);
    };

    zhandou->Chuangjianzhandoujieshubutton(false, hero);
    ASSERT_EQ(Jieshuanniu(), (std::vector<std::string>{"下一层", "商店", "选择技能"}));
    // Buttons fill rows of two: 175 apart across, with the third starting a new row 100 lower.
    EXPECT_EQ(weizhi(Jieshuanniu("下一层")), std::make_pair(-100.0f, 375.0f));
    EXPECT_EQ(weizhi(Jieshuanniu("商店")), std::make_pair(75.0f, 375.0f));
    EXPECT_EQ(weizhi(Jieshuanniu("选择技能")), std::make_pair(-100.0f, 275.0f));
    EXPECT_EQ(Jieshuanniu("商店")->Find("按钮Button/名称Text")->GetComponent<engine::Text>()->text, "商店");
    EXPECT_EQ(zhandou->Xuanjinengbutton.Raw(),
              Jieshuanniu("选择技能")->Find("按钮Button")->GetComponent<engine::Button>());
    EXPECT_TRUE(zhandou->zhandoujieshubeijing->activeSelf());
    // "选择技能" opens the hero's learn window.
    SkillClass* skill = SkillClass::Instance();
    ASSERT_TRUE(skill->Xuanzejinengbeijing);
    EXPECT_FALSE(skill->Xuanzejinengbeijing->activeSelf());
    EXPECT_TRUE(Dianji(Jieshuanniu("选择技能")));
    EXPECT_TRUE(skill->Xuanzejinengbeijing->activeSelf());
    // The window was opened for this very hero, not merely shown.
    EXPECT_EQ(skill->DQwanjia.lock(), hero);

    // Rebuilt: the old buttons go; no shop while it is disabled, no skill choice without a hero.
    const engine::Ref<engine::Object> jiu = Jieshuanniu("下一层");
    Cundang().Jinyongshangdian = true;
    zhandou->Chuangjianzhandoujieshubutton(false, nullptr);
    EXPECT_EQ(Jieshuanniu(), (std::vector<std::string>{"下一层"}));
    // The old button is already off the list before this; its destruction is checked only after a
    // frame has run.
    scene.RunFrame(kZhen);
    EXPECT_TRUE(jiu.IsDestroyed());

    // A world without floors or maze offers nothing but what settling adds.
    Cundang().DQshijie = Shijieleixing::Xujingxing;
    // A hero is passed on purpose: in this world even he brings no skill choice.
    zhandou->Chuangjianzhandoujieshubutton(false, hero);
    EXPECT_TRUE(Jieshuanniu().empty());
    EXPECT_TRUE(migong->yidongobjlist.empty());

    // The maze world: its map button, the room's buttons, and the four arrows.
    Cundang().DQshijie = Shijieleixing::Mojie;
    zhandou->Chuangjianzhandoujieshubutton(false, nullptr);
    EXPECT_EQ(Jieshuanniu(), (std::vector<std::string>{"查看地图", "商店"}));
    ASSERT_EQ(migong->yidongobjlist.size(), 4u);
    const std::vector<std::string> jiantou = {"↑", "↓", "←", "→"};
    const std::vector<std::pair<float, float>> jiantouweizhi = {{0, 275}, {0, 175}, {-100, 175}, {100, 175}};
    // The arrows are pressed in list order, and the moves recorded must follow the same order: up
    // is (0, 1), so y grows upward, and left is (-1, 0).
    for (std::size_t i = 0; i < 4; ++i) {
        engine::Object* obj = migong->yidongobjlist[i].Get();
        EXPECT_EQ(obj->name, jiantou[i]);
        EXPECT_EQ(weizhi(obj), jiantouweizhi[i]);
        EXPECT_EQ(obj->GetTransform().SizeDelta().x, 80.0f);
        EXPECT_EQ(obj->GetTransform().SizeDelta().y, 80.0f);
        EXPECT_TRUE(Dianji(obj));
    }
    EXPECT_EQ(migong->yidong, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}));
    EXPECT_TRUE(Dianji(Jieshuanniu("商店")));
    EXPECT_EQ(migong->ditu, 1);

    // Settling: the settlement button alone, the arrows stay; rebuilding drops the old arrows.
    const engine::Ref<engine::Object> jiujiantou = migong->yidongobjlist.front();
    zhandou->Chuangjianzhandoujieshubutton(true, nullptr);
    EXPECT_EQ(Jieshuanniu(), (std::vector<std::string>{"结算界面"}));
    EXPECT_EQ(weizhi(Jieshuanniu("结算界面")), std::make_pair(-100.0f, 375.0f));
    // Four and not eight: the list is emptied before the new arrows are put in.
    EXPECT_EQ(migong->yidongobjlist.size(), 4u);
    scene.RunFrame(kZhen);
    EXPECT_TRUE(jiujiantou.IsDestroyed());
}

// The run is marked as started first, so the click has something to end; the title of the
// settlement screen follows the outcome set beforehand.
TEST_F(ZhandouJieshu, TheSettlementButtonSettlesTheRun) {
    Zhukongscripts* zhukong = Zhukongscripts::Instance();
    zhandou->youxikaishi = true;
    zhukong->jieju = Jieju::Zhanbai;
    zhandou->Chuangjianzhandoujieshubutton(true, nullptr);
    EXPECT_TRUE(Dianji(Jieshuanniu("结算界面")));
    EXPECT_FALSE(zhandou->youxikaishi);
    EXPECT_TRUE(zhukong->jiesuanjiemianobj->activeSelf());
    EXPECT_EQ(zhukong->biaotitext->text, "战败");
}

// A stand-in enemy builder: each floor brings one fresh enemy.
class Cejiaodiren : public Enemy {
public:
    // Counts the builds and numbers the enemy's name, so the test can tell how many floors were
    // really made.
    int32_t cishu = 0;
    void Direnshengcheng(const std::vector<int32_t>*, float) override {
        ++cishu;
        // Removes the enemy of the floor before, which is still listed after its defeat.
        shuxinglist.clear();
        direnliebiao.clear();
        auto jilu = std::make_shared<Enemyshuxing>();
        auto& s = *jilu->shuxing;
        s.Name = "史莱姆" + std::to_string(cishu);
        // 30 health against the hero's 20 attack makes every floor last exactly two hits.
        s.SetGDHP(30);
        s.SetDQHP(30);
        s.SetGDATK(4);
        s.Bodongmin = s.Bodongmax = 1.0f;
        s.Cunhuo = true;
        s.Biandonggongjifangshi();
        s.SetGOLD(5);
        // The link from the unit back to its enemy record, set before either is listed.
        jilu->shuxing->Enemyzhushuxing = jilu;
        direnliebiao.push_back(jilu);
        shuxinglist.push_back(jilu->shuxing);
    }
};

// Two floors played through the game's own entry points: the floor step, the turns, the
// end panel and its "下一层" button.
TEST(ZhandouJieshuQuancheng, TwoFloorsFromTheFloorStepToTheEndPanel) {
    // The context comes before any Instance() call, since the singletons belong to the scene built
    // in it.
    engine::Context ctx;
    ctx.GetRandom().Seed(15);
    engine::Scene& scene = ctx.GetScene();
    auto* diren = scene.CreateObject("GameManager")->AddComponent<Cejiaodiren>();
    SceneBuilder::Install(scene);
    Zhandoujiaju::Xianshijiemian(scene);
    Zhandou* zhandou = Zhandou::Instance();
    auto binding = Playershuxing::Xinjian();
    auto hero = binding->shuxing;
    hero->Name = "勇者";
    hero->Wanjia = true;
    hero->Cunhuo = true;
    hero->SetGDHP(100);
    hero->SetDQHP(100);
    hero->SetGDATK(20);
    hero->Bodongmin = hero->Bodongmax = 1.0f;
    hero->Zhiliaoxiaoguo = 1.0f;
    hero->Biandonggongjifangshi();
    // The player keeps the binding and the unit in separate lists, so the hero is entered in both.
    Player::Instance()->wanjialiebiao.push_back(binding);
    Player::Instance()->shuxinglist.push_back(hero);

    // Starts the first floor; the second is reached only through the panel's button.
    Shijian::Instance()->Xiayiceng(nullptr);
    for (int32_t ceng = 1; ceng <= 2; ++ceng) {
        SCOPED_TRACE("floor " + std::to_string(ceng));
        EXPECT_EQ(Jisuan::Instance()->floor(), ceng);
        EXPECT_EQ(Jisuan::Instance()->cengshu->text, "地下-" + std::to_string(ceng) + "层");
        EXPECT_TRUE(zhandou->zhandoukaishi);
        zhandou->Putonggongji(hero);
        EXPECT_TRUE(zhandou->zhandoukaishi);
        zhandou->Putonggongji(hero);
        EXPECT_FALSE(zhandou->zhandoukaishi);
        // The enemy, left with 10 health, strikes back once for 4 and falls to the second hit
        // before it can answer again: 96 after the first floor, 92 after the second.
        EXPECT_EQ(hero->DQHP(), 100 - 4 * ceng);
        EXPECT_TRUE(zhandou->zhandoujieshubeijing->activeSelf());
        ASSERT_NE(zhandou->objlist.size(), 0u);
        engine::Object* xiayiceng = zhandou->objlist.front().Get();
        ASSERT_EQ(xiayiceng->name, "下一层");
        // Stops before the click, which would build a third floor and spoil the counts below.
        if (ceng == 2) break;
        xiayiceng->Find("按钮Button")->GetComponent<engine::Button>()->Click();
        EXPECT_FALSE(zhandou->zhandoujieshubeijing->activeSelf());
    }
    EXPECT_EQ(diren->cishu, 2);
    // Two enemies of 5 gold each; the skill points likewise come one per won fight.
    EXPECT_EQ(Player::Instance()->GOLD(), 10);
    EXPECT_EQ(hero->Jinengdian, 2);
}

}  // namespace
