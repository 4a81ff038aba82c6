#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "runs/Guaji.h"
#include "runs/Shijie.h"
#include "runs/Shijieleixing.h"
#include "runs/Zhukongscripts.h"
#include "scene/SceneBuilder.h"
#include "tests/core/SaveFixture.h"

// Every road that loads the slot again from the file (back to town, a rocket launch, a
// start after the game was killed) runs the offline catch-up. Whatever the road, the home
// base and the shop timer get each minute of real time once. With a full day of stored
// acceleration every minute paid spends 60 s of it (120 ticks), so the store tells how
// many minutes the home base got; the shop timer tells the hero minutes.
namespace {

constexpr float kStep = 0.5f;
constexpr int32_t kJiasu = 86400;
constexpr Shijieleixing kZhushijie = Shijieleixing::Yuanshishijie;
constexpr Shijieleixing kQitashijie = Shijieleixing::Chihunxing;

class Guajichongzaijiaju : public SaveFixture {
protected:
    // One slot with a hero in the first world, both worlds and the exit stamped at
    // `stamp`, the release stamp `fabu` and the last daily reset at `chongzhi`; with
    // `yunxing` it holds a saved run, whose prompt waits at start.
    void Xieru(int64_t stamp, bool yunxing = false, int64_t fabu = Guaji::fabushijian, int64_t chongzhi = 0) {
        SaveFile file;
        file.Zongyouxicishu = 1;
        auto slot = std::make_unique<GameData>();
        slot->banben = Save::dangqianbanben;
        SX hero;
        hero.ID = 8;
        slot->Jueselist.push_back(hero);
        slot->fabushijian = fabu;
        slot->zuihourichongzhishijian = chongzhi;
        slot->zuihoutuichu = stamp;
        slot->Jiasushijian = kJiasu;
        slot->DQshijie = kZhushijie;
        for (const Shijieleixing leixing : {kZhushijie, kQitashijie}) {
            Shijie jilu;
            jilu.Leixing = leixing;
            jilu.Jiesuo = true;
            jilu.lastEnterTime = stamp;
            slot->Shijielist.push_back(jilu);
        }
        slot->loadcundang.youxikaishi = yunxing;
        file.Cundanglist.push_back(std::move(slot));
        youxi.reset();
        std::filesystem::create_directories(StartFolder());
        std::ofstream(std::filesystem::path(StartFolder()) / Save::Zhucundang, std::ios::binary)
            << Seal(engine::Json::ToText(file));
    }

    // A start of the game at `now` on the folder, past its first frame. The Context
    // before it goes without a quit or a pause: a killed game.
    void Qidong(int64_t now) {
        youxi.reset();
        youxi = std::make_unique<engine::Context>(InFolder(StartFolder()));
        Configure(*youxi);
        youxi->GetClock().SetManual(now);
        SceneBuilder::Install(youxi->GetScene());
        youxi->GetScene().RunFrame(kStep);
    }

    // `seconds` of play in frames of half a second, the wall clock moving with them.
    void Wan(double seconds) {
        for (double t = 0; t < seconds; t += kStep) {
            youxi->GetClock().Advance(kStep);
            youxi->GetScene().RunFrame(kStep);
        }
    }

    // The reload the back-to-town button asks for, done at the end of its frame; the
    // next frame starts the scene again in the same slot.
    void Huicheng() {
        Zhukongscripts::Instance()->Youxifanhuizhucaidan();
        Wan(2 * kStep);
    }
    // What a launch does to the slot and the scene: the slot moves to the target world,
    // the same slot is to be entered next, it saves and the scene reloads.
    void Fashehuojian(Shijieleixing mubiao) {
        Save* youxisave = Save::Instance();
        youxisave->gameData.DQshijie = mubiao;
        youxisave->saveFile.Lianxujiemian = false;
        youxisave->saveFile.Lianxucundangwei = youxisave->saveFile.Dangqiancundang;
        youxisave->SaveGameData();
        youxi->GetScene().Reload();
        Wan(2 * kStep);
    }

    static const GameData& Slot() { return Save::Dangqiancundang(); }
    // Minutes the home base got, read from the acceleration spent.
    static int32_t Jiayuanfenzhong() { return (kJiasu - Slot().Jiasushijian) / 60; }
    // Hero minutes, read from the shop timer.
    static int32_t Guajifenzhong() { return -Slot().Shangdianshuaxinshijian / 60; }

    std::unique_ptr<engine::Context> youxi;
};

TEST_F(Guajichongzaijiaju, BackToTownPaysThePlayedMinutesOnce) {
    Xieru(kNow);
    Qidong(kNow);
    ASSERT_TRUE(Guaji::Instance()->kaishijishi);
    Wan(310);
    EXPECT_EQ(Jiayuanfenzhong(), 5);
    Huicheng();
    EXPECT_EQ(Jiayuanfenzhong(), 5);
    EXPECT_EQ(Guajifenzhong(), 5);
    EXPECT_EQ(Slot().guajishijian, 0) << "nothing was away";

    // Again from the reloaded scene, whose clock starts from nothing.
    Wan(250);
    Huicheng();
    EXPECT_EQ(Jiayuanfenzhong(), 9);
    EXPECT_EQ(Guajifenzhong(), 9);
}

// In a run the clock pays each minute but nothing saves it until the run does; leaving
// the run saves it with the moved stamps.
TEST_F(Guajichongzaijiaju, LeavingARunPaysItsMinutesOnce) {
    Xieru(kNow);
    Qidong(kNow);
    Zhandou::Instance()->youxikaishi = true;
    Wan(370);
    EXPECT_EQ(Jiayuanfenzhong(), 6);
    Zhukongscripts::Instance()->Likai();
    ASSERT_FALSE(Zhandou::Instance()->youxikaishi);
    Huicheng();
    EXPECT_EQ(Jiayuanfenzhong(), 6);
    EXPECT_EQ(Guajifenzhong(), 6);
}

// The launch pays the target world its own time away, but the minutes just played were
// paid to the first world already: the global clock owes nothing.
TEST_F(Guajichongzaijiaju, ARocketLaunchPaysTheTargetWorldOnlyItsOwnAbsence) {
    Xieru(kNow);
    Qidong(kNow);
    Wan(310);
    Fashehuojian(kQitashijie);
    ASSERT_EQ(Slot().DQshijie, kQitashijie);
    EXPECT_EQ(Guajifenzhong(), 5) << "the shop timer counts the five minutes once";
    EXPECT_EQ(Jiayuanfenzhong(), 10) << "five played in the first world, five waited in the second";
}

// A game killed after minutes of play: the next start pays only what came after the last
// saved minute, in town and in a run that saved on its last floor.
TEST_F(Guajichongzaijiaju, AStartAfterAKillPaysOnlyTheTimeSinceTheLastSavedMinute) {
    Xieru(kNow);
    Qidong(kNow);
    Wan(310);
    Qidong(kNow + 310 + 120);
    EXPECT_EQ(Jiayuanfenzhong(), 5 + 2);
    EXPECT_EQ(Guajifenzhong(), 5 + 2);
    EXPECT_EQ(Slot().guajishijian, 120);

    Xieru(kNow);
    Qidong(kNow);
    Zhandou::Instance()->youxikaishi = true;
    Wan(190);
    Save::Instance()->SaveGameData();  // the floor's save
    Wan(130);
    EXPECT_EQ(Jiayuanfenzhong(), 5);
    Qidong(kNow + 320);
    EXPECT_EQ(Jiayuanfenzhong(), 5) << "three saved on the floor, two paid again by the start";
    EXPECT_EQ(Guajifenzhong(), 5);
}

// The catch-up at a slot load pays the absence; a kill within the first minute must not
// have the next start pay it again. With a saved run waiting the slot counts as in a run
// and nothing saves: the next start finds the old stamps and the old store together and
// pays the absence from the file, once.
TEST_F(Guajichongzaijiaju, AKillRightAfterASlotLoadPaysTheAbsenceOnce) {
    for (const bool yunxing : {true, false}) {
        Xieru(kNow - 1800, yunxing);
        Qidong(kNow);
        EXPECT_EQ(Guaji::Instance()->kaishijishi, !yunxing);
        EXPECT_EQ(Jiayuanfenzhong(), 30) << yunxing;
        Wan(20);
        Qidong(kNow + 20);
        EXPECT_EQ(Jiayuanfenzhong(), 30) << yunxing;
        EXPECT_EQ(Guajifenzhong(), 30) << yunxing;
        EXPECT_EQ(Slot().guajishijian, 1800) << yunxing;
    }
}

// A clock behind the stamps is charged once: the loads after the first (back to town,
// here) charge nothing more for the same interval. A release stamp of the slot past
// this build's own holds back neither a correct clock's pay nor the daily reset.
TEST_F(Guajichongzaijiaju, AClockBehindTheStampsIsChargedOnce) {
    constexpr int64_t kFabu = Guaji::fabushijian;
    constexpr int64_t kTian = 86400;
    struct Anli {
        const char* what;
        int64_t stamp, fabu, now;
        int64_t chengfa;   // the penalty after each load, global and of the world
        int32_t fenzhong;  // minutes the first load paid
        bool chongzhi;     // the daily reset came
    };
    const std::vector<Anli> biao = {
        {"the slot's release stamp a day ahead", kNow - 3600, kNow + kTian, kNow, 0, 60, true},
        {"a release stamp at the 64-bit end", kNow - 3600, std::numeric_limits<int64_t>::max(), kNow, 0, 60,
         true},
        {"the clock set back a day, to before the release", kFabu + 3600, kFabu, kFabu + 3600 - kTian, kTian,
         0, false},
    };
    for (const Anli& a : biao) {
        SCOPED_TRACE(a.what);
        const int64_t chongzhi = a.now - 2 * kTian;
        Xieru(a.stamp, false, a.fabu, chongzhi);
        Qidong(a.now);
        EXPECT_EQ(Guajifenzhong(), a.fenzhong);
        EXPECT_EQ(Jiayuanfenzhong(), a.fenzhong);
        for (int32_t load = 1; load <= 3; ++load) {
            if (load > 1) Huicheng();
            EXPECT_EQ(Slot().chengfashijian, a.chengfa) << "load " << load;
            EXPECT_EQ(Slot().Shijielist[0].chengfashijian, a.chengfa) << "load " << load;
        }
        EXPECT_EQ(Slot().zuihourichongzhishijian != chongzhi, a.chongzhi);
    }
}

}  // namespace
