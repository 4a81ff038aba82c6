/*
 * Drives the end of a run through the same calls and buttons the game uses, and checks what the
 * player is shown, what is paid and what is written to the save. An ending is picked by `jieju` or
 * by the leave button. It passes through the settlement only while `zhandou->youxikaishi` is set,
 * and clears that flag. Gold is paid as the difference between the run's gold and `yijiesuangold`,
 * so one run can end several times without paying the same gold twice. The later tests cover the
 * snapshot of that mark, the return to town and the panels' back buttons.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Jisuan.h"
#include "core/Load.h"
#include "core/Zengyi.h"
#include "engine/Json.h"
#include "runs/Moshi.h"
#include "runs/Shijian.h"
#include "runs/Shijieleixing.h"
#include "tests/runs/Jieshujiaju.h"

namespace {

using Zhukong = Jieshujiaju;

// Each row is one way a run can end, and all rows share one scene and one save, so the loop first
// puts back everything an ending changes. Leaving picks its texts by whether a fight is running:
// the first row carries `Jieju::Shengli` and still expects the retreat text.
TEST_F(Zhukong, EveryEndingShowsItsTextsPaysTheRunGoldAndSaves) {
    struct Hang {
        const char* what;
        bool likai;         // through the leave button, else the settlement button
        bool zhandouzhong;  // a fight is running
        Jieju jieju;        // set by the end of the fight (ignored when leaving)
        bool jiesuowujin, lishijie;
        const char* biaoti;
        const char* jiesuan;
        bool wujin;         // the endless button shows
        int32_t tongguan;   // victory settlements run (clears counted)
        int32_t chuansong;  // portal settlements run
    };
    const std::vector<Hang> biao = {
        {"leaving between fights", true, false, Jieju::Shengli, true, false, "战略性撤退",
         "你收起武器退后半步,在怪物惊愕的目光中转身离去", false, 0, 0},
        {"leaving during a fight", true, true, Jieju::Likai, true, false, "战败",
         "你倒下了,意识逐渐模糊...\n再次醒来时,自己已经回到了城镇", false, 0, 0},
        {"defeat", false, false, Jieju::Zhanbai, true, false, "战败",
         "你倒下了,意识逐渐模糊...\n再次醒来时,自己已经回到了城镇", false, 0, 0},
        {"victory, endless locked", false, false, Jieju::Shengli, false, false, "胜利",
         "你来到了迷宫最深处,抱着装满战利品的行囊,带好战利品\n离开这片区域吧", false, 1, 0},
        {"victory, endless unlocked", false, false, Jieju::Shengli, true, false, "胜利",
         "你来到了迷宫最深处,抱着装满战利品的行囊,带好战利品\n离开这片区域吧", true, 1, 0},
        {"victory, endless unlocked but Lishijie", false, false, Jieju::Shengli, true, true, "胜利",
         "你来到了迷宫最深处,抱着装满战利品的行囊,带好战利品\n离开这片区域吧", false, 1, 0},
        {"portal", false, false, Jieju::Chuansongmenshijian, true, false, "胜利?",
         "经过长时间的探索,现在可以前往其他世界", false, 0, 1},
    };
    // The maze world pays no bundle: the ending's own steps stand alone.
    Cundang().DQshijie = Shijieleixing::Mojie;
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Cundang().Wupinlist().clear();
        Cundang().Jiesuowujin = h.jiesuowujin;
        Cundang().Lishijie = h.lishijie;
        // Both objects start in the state opposite to the one most endings leave, so a passing
        // check proves that the ending itself opened the panel and hid the endless button.
        zhukong->jiesuanjiemianobj->SetActive(false);
        zhukong->kaiqiwujinobj->SetActive(true);
        tiaozhan->cishu = chuansongmen->cishu = 0;
        renwu->jilu.clear();
        // Without this reset the second row would find 1234 already marked as paid, get 1234 -
        // 1234 = 0, and leave the emptied bag without gold.
        player->yijiesuangold = 0;
        // This counter lives in the save file and keeps growing from row to row, so only its
        // difference is compared.
        const int64_t youxicishu = save->saveFile.Zongyouxicishu;
        Youxizhong(1234);
        zhandou->zhandoukaishi = h.zhandouzhong;
        zhukong->jieju = h.jieju;

        if (h.likai) {
            EXPECT_TRUE(Dianji(zhukong->zhucaidan.Get()));
        } else {
            zhukong->Tongguan();
        }

        EXPECT_FALSE(zhandou->youxikaishi);
        EXPECT_TRUE(zhukong->jiesuanjiemianobj->activeSelf());
        EXPECT_EQ(zhukong->biaotitext->text, h.biaoti);
        EXPECT_EQ(zhukong->jiesuantext->text, h.jiesuan);
        // Endless is offered on a victory alone, and then only with `Jiesuowujin` set and
        // `Lishijie` unset; the three victory rows change one of these conditions at a time.
        EXPECT_EQ(zhukong->kaiqiwujinobj->activeSelf(), h.wujin);
        // These three checks share one column because the run count, the task record and the
        // challenge settlement all belong to a victory. A defeat, a retreat or a portal leaves
        // each of them at zero.
        EXPECT_EQ(save->saveFile.Zongyouxicishu - youxicishu, h.tongguan);
        EXPECT_EQ(static_cast<int32_t>(renwu->jilu.size()), h.tongguan);
        EXPECT_EQ(tiaozhan->cishu, h.tongguan);
        EXPECT_EQ(chuansongmen->cishu, h.chuansong);
        // The run keeps its gold; the bag got it, and so did the file.
        EXPECT_EQ(player->GOLD(), 1234);
        EXPECT_EQ(Jinbi(), 1234);
        ASSERT_NE(Cunpan(), nullptr);
        EXPECT_EQ(Shuliang(*Cunpan(), Wupinid::Jinbi), 1234);
    }
}

// The last floor won through the game's own entry points: the floor step, the hero's
// attack, the end panel's "结算界面" button and the settlement behind it.
TEST_F(Zhukong, ALastFloorWonThroughTheGameSettlesTheRun) {
    // Both world fields are set to the same world, unlike in the tests that pick a world without a
    // bundle, because here the reward of the clear is part of what is checked.
    Cundang().DQshijie = Cundang().Zhushijie = Shijieleixing::Yuanshishijie;
    Nanduxuanze::Instance()->nandu = 0;
    auto hero = Yingxiong(0);
    hero->SetGDATK(100);
    Youxizhong(250);
    // The run ends at floor 50 and the counter stands at 49, so the single step below leads to the
    // last floor. Winning any earlier floor would not bring up the settlement button.
    zhandou->tongguancengshu = 50;
    Jisuan::Instance()->Setfloor(49);
    const int64_t youxicishu = save->saveFile.Zongyouxicishu;

    Shijian::Instance()->Xiayiceng(nullptr);
    ASSERT_TRUE(zhandou->zhandoukaishi);
    // The attack of 100 set above has to finish the fight in one blow, since the next line already
    // expects it to be over.
    zhandou->Putonggongji(hero);
    ASSERT_FALSE(zhandou->zhandoukaishi);
    // The size is asserted before `front()` is used, and exactly one entry means that the end
    // panel offers the settlement and nothing beside it.
    ASSERT_EQ(zhandou->objlist.size(), 1u);
    engine::Object* jiesuan = zhandou->objlist.front().Get();
    ASSERT_EQ(jiesuan->name, "结算界面");
    EXPECT_TRUE(Dianji(jiesuan->Find("按钮Button")));

    EXPECT_EQ(zhukong->biaotitext->text, "胜利");
    EXPECT_FALSE(zhandou->youxikaishi);
    EXPECT_EQ(save->saveFile.Zongyouxicishu, youxicishu + 1);
    EXPECT_EQ(Jinbi(), 250);
    // The same 21 crystals are looked for in the live save here and in the stored file below,
    // which shows that the reward is granted before the run is saved.
    EXPECT_EQ(Shuliang(Cundang(), Wupinid::Shuijing), 1 + 20);
    EXPECT_EQ(Cundang().DangqianShijieZuigaoNandu(), 0);
    EXPECT_NE(zhukong->ewaijiesuantext->text.find("首次通关解锁技能[神枪]\n"), std::string::npos);
    ASSERT_NE(Cunpan(), nullptr);
    EXPECT_EQ(Shuliang(*Cunpan(), Wupinid::Shuijing), 1 + 20);
}

// k active challenges raise every count of the run-clear bundle to count × (10 + k) div
// 10: in its text, in the grant and in the doubled grant. The factor is kept as well.
TEST_F(Zhukong, ActiveChallengesRaiseTheRunClearBundleByATenthEach) {
    // Every count is rounded down on its own before anything is added up. With three challenges 16
    // × 13 / 10 gives 20 and 65 × 13 / 10 gives 84, together 104, whereas raising the sum of 81
    // would give 105. Small counts may not move at all: 4 × 11 / 10 is still 4.
    struct Hang {
        const char* what;
        Shijieleixing shijie;
        Moshi moshi;
        int32_t k;
        int64_t shuijing, huoxing, qianli, baowu, exp;  // granted once
        const char* wenben;
    };
    const std::vector<Hang> biao = {
        {"first clear, none", Shijieleixing::Yuanshishijie, Moshi::Changgui, 0, 16 + 65, 4, 0, 4, 7500,
         "通关获得16[水晶]\n通关获得4[攻击宝物]\n首次通关获得65[水晶]\n首次通关获得4[活性水晶]\n"},
        {"first clear, one", Shijieleixing::Yuanshishijie, Moshi::Changgui, 1, 17 + 71, 4, 0, 4, 8250,
         "通关获得17[水晶]\n通关获得4[攻击宝物]\n首次通关获得71[水晶]\n首次通关获得4[活性水晶]\n"},
        {"first clear, three", Shijieleixing::Yuanshishijie, Moshi::Changgui, 3, 20 + 84, 5, 0, 5, 9750,
         "通关获得20[水晶]\n通关获得5[攻击宝物]\n首次通关获得84[水晶]\n首次通关获得5[活性水晶]\n"},
        {"chaos space, none", Shijieleixing::Yuanshishijie, Moshi::hunluankongjian, 0, 0, 5, 150, 0, 0,
         "通关获得5[活性水晶]\n通关获得150[潜力宝石]\n"},
        {"chaos space, one", Shijieleixing::Yuanshishijie, Moshi::hunluankongjian, 1, 0, 5, 165, 0, 0,
         "通关获得5[活性水晶]\n通关获得165[潜力宝石]\n"},
        {"chaos space, three", Shijieleixing::Yuanshishijie, Moshi::hunluankongjian, 3, 0, 6, 195, 0, 0,
         "通关获得6[活性水晶]\n通关获得195[潜力宝石]\n"},
        {"a world that pays no bundle", Shijieleixing::Mojie, Moshi::Changgui, 3, 0, 0, 0, 0, 0, ""},
    };
    Yingxiong(0);
    Zengyi* zengyi = Zengyi::Instance();
    // Held at one value for all rows, so that within a mode the `exp` column changes with `k`
    // alone: 7500, 8250, 9750.
    zengyi->jingyanhuoqulv = 1.0f;
    Nanduxuanze* nanduxuanze = Nanduxuanze::Instance();
    // The treasures may be spread over several entries of the list, so their amounts are summed
    // instead of counting entries.
    const auto baowu = [zengyi] {
        int64_t n = 0;
        for (const auto& b : zengyi->baowulist) n += b.Shuliang;
        return n;
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Cundang().DQshijie = Cundang().Zhushijie = h.shijie;
        // A recorded best of 2 against a played difficulty of 3 makes each normal row a first
        // clear. It is set again for every row because a settled clear updates the record, and the
        // 首次通关 lines would then be missing from the next row.
        Cundang().SetDangqianShijieZuigaoNandu(2);
        Cundang().Hunluankongjiantongguancishu = 0;
        Cundang().Wupinlist().clear();
        Cundang().Jueselist.front().hpExp = 0;
        zengyi->baowulist.clear();
        nanduxuanze->dangqianmoshi = h.moshi;
        nanduxuanze->nandu = h.moshi == Moshi::Changgui ? 3 : 0;
        // The list is emptied before it is defined anew, so no `Jihuo` flag of the previous row
        // survives. The loop then activates the first `k` entries, which needs the definition to
        // have run already.
        Cundang().Tiaozhanlist.clear();
        tiaozhan->Dingyitiaozhan();
        for (int32_t i = 0; i < h.k; ++i) Cundang().Tiaozhanlist[static_cast<std::size_t>(i)].Jihuo = true;
        // The treasure kind of a normal clear, or the home crystals of a chaos clear.
        ctx.GetRandom().SetGameplayScript({h.moshi == Moshi::Changgui ? 0.6f : 0.5f});
        Youxizhong(0);
        zhukong->jieju = Jieju::Shengli;
        zhukong->Tongguan();
        // The script is dropped as soon as the settlement has drawn from it, so it cannot steer
        // draws made later in the row.
        ctx.GetRandom().SetGameplayScript({});

        // The factor is built by repeated addition and not as 1 + k × 0.1, because `EXPECT_EQ`
        // compares floats exactly and the two ways can round differently in the last bit.
        float beilv = 1.0f;
        for (int32_t i = 0; i < h.k; ++i) beilv += 0.1f;
        EXPECT_EQ(zhukong->tiaozhanbeilv, beilv);
        // Only the start of the text is compared, since other lines, such as an unlocked skill,
        // can follow the bundle. For the row with an empty `wenben` the counts below carry the
        // check.
        EXPECT_EQ(zhukong->ewaijiesuantext->text.substr(0, std::string(h.wenben).size()), h.wenben);
        EXPECT_EQ(Shuliang(Cundang(), Wupinid::Shuijing), h.shuijing);
        EXPECT_EQ(Shuliang(Cundang(), Wupinid::Huoxingshuijing), h.huoxing);
        EXPECT_EQ(Shuliang(Cundang(), Wupinid::Qianlibaoshi), h.qianli);
        // Less the home world's first-clear treasures, 2 × 20, which stay as they are.
        const bool shoutong = h.shijie == Shijieleixing::Yuanshishijie && h.moshi == Moshi::Changgui;
        EXPECT_EQ(baowu() - (shoutong ? 40 : 0), h.baowu);
        EXPECT_EQ(Cundang().Jueselist.front().hpExp, h.exp);

        // The doubling, past the day's videos, grants the raised bundle again.
        engine::Object* fanbei = nullptr;
        // The doubling button is recognised by its object name among the panel's direct children,
        // and one that is inactive counts as not offered.
        for (engine::Object* child : zhukong->jiesuanjiemianobj->GetChildren())
            if (child->name == "观看广告\n奖励翻倍" && child->activeSelf()) fanbei = child;
        // With no bundle there is nothing to double, so no button may show and the rest of the row
        // does not apply.
        if (h.shijie == Shijieleixing::Mojie) {
            EXPECT_EQ(fanbei, nullptr);
            continue;
        }
        ASSERT_NE(fanbei, nullptr);
        // With the day's count at its limit the click grants at once, so the totals can be read on
        // the following lines.
        Cundang().Dangtianguankanshu = guanggao->Zuidacishu;
        EXPECT_TRUE(Dianji(fanbei->Find("按钮Button")));
        // The bag was not emptied after the first grant, so the totals are twice the raised
        // amounts: with three challenges 104 crystals become 208.
        EXPECT_EQ(Shuliang(Cundang(), Wupinid::Shuijing), 2 * h.shuijing);
        EXPECT_EQ(Shuliang(Cundang(), Wupinid::Qianlibaoshi), 2 * h.qianli);
        EXPECT_EQ(Cundang().Jueselist.front().hpExp, 2 * h.exp);
    }
}

// The first settlement ends the run, and everything after it must leave gold, counters, ending and
// title alone.
TEST_F(Zhukong, NothingHappensWhileNoRunIsInProgress) {
    Cundang().DQshijie = Shijieleixing::Mojie;
    Youxizhong(500);
    zhukong->jieju = Jieju::Shengli;
    zhukong->Tongguan();
    ASSERT_EQ(Jinbi(), 500);
    const int64_t youxicishu = save->saveFile.Zongyouxicishu;

    // The end panel's settlement button and the leave button are still reachable.
    player->SetGOLD(800);
    // The run's gold is now 300 above what was paid, so a settlement that still ran would show as
    // 800 in the bag. Leaving would also replace the victory title.
    zhukong->Tongguan();
    EXPECT_TRUE(Dianji(zhukong->zhucaidan.Get()));
    EXPECT_EQ(Jinbi(), 500);
    EXPECT_EQ(save->saveFile.Zongyouxicishu, youxicishu);
    EXPECT_EQ(tiaozhan->cishu, 1);
    EXPECT_EQ(zhukong->jieju, Jieju::Shengli);
    EXPECT_EQ(zhukong->biaotitext->text, "胜利");
}

// Endless goes on with the same run, so the gold counter keeps its 1000 and the paid mark must
// keep it too. The later ending pays 1500 - 1000 = 500; without the mark the bag would end at
// 2500.
TEST_F(Zhukong, RunGoldIsPaidOnceAcrossVictoryEndlessAndALaterEnding) {
    // A world of numbered floors that pays no bundle.
    Cundang().DQshijie = Shijieleixing::Xujingxing;
    Yingxiong(0);
    Cundang().Jiesuowujin = true;
    Youxizhong(1000);
    zhukong->jieju = Jieju::Shengli;
    zhukong->Tongguan();
    ASSERT_EQ(Jinbi(), 1000);
    ASSERT_TRUE(zhukong->kaiqiwujinobj->activeSelf());

    // One click has to undo the ending: the run counts as in progress again, the panel closes, the
    // endless stage moves to 1 and the next floor starts.
    EXPECT_TRUE(Dianji(zhukong->kaiqiwujinobj.Get()));
    EXPECT_TRUE(zhandou->youxikaishi);
    EXPECT_FALSE(zhukong->jiesuanjiemianobj->activeSelf());
    EXPECT_EQ(Jisuan::Instance()->wujinjieduan, 1);
    EXPECT_TRUE(zhandou->zhandoukaishi);  // the next floor's fight is on

    // The endless floors earn 500 more; leaving mid-fight pays only those.
    player->SetGOLD(1500);
    // The last `jieju` was a victory, yet leaving in the middle of a fight has to show the defeat
    // text.
    EXPECT_TRUE(Dianji(zhukong->zhucaidan.Get()));
    EXPECT_EQ(zhukong->biaotitext->text, "战败");
    EXPECT_EQ(Jinbi(), 1500);
    EXPECT_EQ(Shuliang(*Cunpan(), Wupinid::Jinbi), 1500);
    EXPECT_EQ(player->yijiesuangold, 1500);
}

// The paid mark acts as a high-water mark that does not sink when gold is spent. Setting
// `youxikaishi` by hand stands in for the endless button, so only the gold arithmetic is
// exercised.
TEST_F(Zhukong, GoldSpentAfterAnEndingIsNotPaidAgain) {
    Cundang().DQshijie = Shijieleixing::Mojie;
    Youxizhong(1000);
    zhukong->jieju = Jieju::Shengli;
    zhukong->Tongguan();
    // Endless: the merchant takes 800, the floors bring 300.
    zhandou->youxikaishi = true;
    player->SetGOLD(500);
    zhukong->jieju = Jieju::Zhanbai;
    // The run holds 500 against 1000 already paid, and the difference of -500 must neither be
    // taken from the bag nor lower the mark.
    zhukong->Tongguan();
    EXPECT_EQ(Jinbi(), 1000);
    zhandou->youxikaishi = true;
    player->SetGOLD(1300);
    // Only the 300 above the mark are paid. Had the mark dropped to 500 at the previous ending,
    // this one would pay 800 and leave 1800.
    zhukong->Tongguan();
    EXPECT_EQ(Jinbi(), 1300);
}

TEST_F(Zhukong, ThePaidGoldTravelsInTheSnapshotAndOlderFilesReadZero) {
    Load load;
    load.Gold = 900;
    load.yijiesuangold = 700;
    std::string text = engine::Json::ToText(load);
    const std::optional<Load> back = engine::Json::FromText<Load>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->yijiesuangold, 700);

    // A file written before the member existed.
    const std::string member = ",\"yijiesuangold\":700";
    // The member is matched together with its leading comma, so that cutting it out leaves valid
    // JSON. The assertion after it makes sure that something was really cut.
    const auto at = text.find(member);
    ASSERT_NE(at, std::string::npos);
    text.erase(at, member.size());
    const std::optional<Load> older = engine::Json::FromText<Load>(text);
    ASSERT_TRUE(older.has_value());
    EXPECT_EQ(older->yijiesuangold, 0);
    // A missing member falls back to zero without disturbing its neighbours or failing the whole
    // read.
    EXPECT_EQ(older->Gold, 900);
}

// The three fields start with values the click has to change or read: the flag that opens the slot
// list is on, and the remembered slot is 3 while slot 1 is being played.
TEST_F(Zhukong, BackToTownReloadsTheSameSlotWithoutTheSlotList) {
    save->saveFile.Lianxujiemian = true;
    save->saveFile.Lianxucundangwei = 3;
    save->saveFile.Dangqiancundang = 1;
    zhukong->jiesuanjiemianobj->SetActive(true);
    EXPECT_TRUE(Dianji(zhukong->fanhui.Get()));
    EXPECT_FALSE(save->saveFile.Lianxujiemian);
    EXPECT_EQ(save->saveFile.Lianxucundangwei, 1);
    ASSERT_NE(Cunpan(), nullptr);  // saved into slot 1
    EXPECT_TRUE(ctx.GetScene().IsReloadRequested());

    // The reference is kept across the frame because the click only requests the reload and the
    // next frame carries it out. It can then tell that the old manager is gone, while `Instance()`
    // already gives the new one.
    const engine::Ref<Zhukongscripts> old = zhukong;
    ctx.GetScene().RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(old.IsDestroyed());
    EXPECT_NE(Zhukongscripts::Instance(), nullptr);
}

TEST_F(Zhukong, BackButtonsHideTheirPanelsHiddenOnesIncluded) {
    engine::Scene& scene = ctx.GetScene();
    const std::vector<engine::Object*> fanhui = scene.FindWithTag("fanhui");
    // An empty result would let the loop pass without checking anything, so at least two buttons
    // are required.
    ASSERT_GE(fanhui.size(), 2u);
    for (engine::Object* obj : fanhui) {
        SCOPED_TRACE(obj->name);
        engine::Object* panel = obj->GetParent();
        ASSERT_NE(panel, nullptr);
        // Every one of them was hidden on the first frame.
        EXPECT_FALSE(panel->activeSelf());
        // A panel opened from another one shows only inside it.
        std::vector<engine::Object*> shown;
        // Only ancestors that were hidden are opened, and they are noted down so that exactly
        // these can be closed again. Left open, one of them could break the hidden check when its
        // own back button has its turn.
        for (engine::Object* o = panel->GetParent(); o != nullptr; o = o->GetParent()) {
            if (o->activeSelf()) continue;
            o->SetActive(true);
            shown.push_back(o);
        }
        panel->SetActive(true);
        EXPECT_TRUE(Dianji(obj));
        EXPECT_FALSE(panel->activeSelf());
        for (engine::Object* o : shown) o->SetActive(false);
    }
}

TEST_F(Zhukong, HelpShowsItsPanelAndClosesTheSettings) {
    // The settings are opened first, so that finding them closed afterwards is the work of the
    // help button.
    zhukong->shezhibeijing->SetActive(true);
    EXPECT_TRUE(Dianji(zhukong->youxizhongshuomingbutton.Get()));
    EXPECT_TRUE(zhukong->shuomingbeijing->activeSelf());
    EXPECT_FALSE(zhukong->shezhibeijing->activeSelf());
}

}  // namespace
