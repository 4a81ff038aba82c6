#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "daily/Meiridenglu.h"
#include "engine/Context.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "runs/Guaji.h"
#include "runs/Shijie.h"
#include "runs/Shijieleixing.h"
#include "tests/core/SaveFixture.h"

namespace {

TEST(Guaji, AccelerationTimeStaysWithinADay) {
    struct Hang {
        int32_t qian, shuzhi, hou;
    };
    const std::vector<Hang> biao = {
        {0, 12, 12},         {100, -40, 60}, {10, -40, 0}, {86000, 1000, 86400}, {86400, 2147483647, 86400},
        {5, -2147483647, 0},
    };
    engine::Context ctx;
    for (const Hang& h : biao) {
        Save::Dangqiancundang().Jiasushijian = h.qian;
        Guaji::Instance()->Jiasushijianbiandong(h.shuzhi);
        EXPECT_EQ(Save::Dangqiancundang().Jiasushijian, h.hou) << h.qian << " + " << h.shuzhi;
    }
    EXPECT_EQ(Guaji::Instance()->GetObject()->name, "GuajiManager");
}

// The set-up stamps the exit now. A current world never stamped takes the global stamp
// and penalty over, which leaves the global catch-up off; a stamped one is moved to now.
TEST(Guaji, SetUpStampsTheClockAndHandsANewWorldTheGlobalPenalty) {
    struct Hang {
        int64_t lastEnterTime;
        int64_t zuihoutuichu, chengfashijian;               // global, after
        int64_t shijielastEnterTime, shijiechengfashijian;  // world, after
    };
    constexpr int64_t kNow = 1767225600;
    const std::vector<Hang> biao = {
        {0, 0, 0, kNow, 40},
        {1000, kNow, 40, kNow, 7},
    };
    for (const Hang& h : biao) {
        engine::Context ctx;
        ctx.GetClock().SetManual(kNow);
        GameData& slot = Save::Dangqiancundang();
        slot.zuihoutuichu = 5;
        slot.chengfashijian = 40;
        slot.DQshijie = Shijieleixing::Chihunxing;
        Shijie qita;
        qita.Leixing = Shijieleixing::Yuanshishijie;
        Shijie dangqian;
        dangqian.Leixing = Shijieleixing::Chihunxing;
        dangqian.lastEnterTime = h.lastEnterTime;
        dangqian.chengfashijian = 7;
        slot.Shijielist = {qita, dangqian};
        Guaji::Instance()->Chushihua();
        EXPECT_EQ(slot.fabushijian, Guaji::fabushijian);
        EXPECT_EQ(slot.zuihoutuichu, h.zuihoutuichu) << h.lastEnterTime;
        EXPECT_EQ(slot.chengfashijian, h.chengfashijian) << h.lastEnterTime;
        EXPECT_EQ(slot.Shijielist[1].lastEnterTime, h.shijielastEnterTime) << h.lastEnterTime;
        EXPECT_EQ(slot.Shijielist[1].chengfashijian, h.shijiechengfashijian) << h.lastEnterTime;
        EXPECT_EQ(slot.Shijielist[0].lastEnterTime, 0) << "other worlds keep their stamps";
    }
    // Without a record of the current world only the global stamps are set.
    engine::Context ctx;
    ctx.GetClock().SetManual(kNow);
    Save::Dangqiancundang().chengfashijian = 40;
    Guaji::Instance()->Chushihua();
    EXPECT_EQ(Save::Dangqiancundang().zuihoutuichu, kNow);
    EXPECT_EQ(Save::Dangqiancundang().chengfashijian, 40);
}

// ---- The clock on the manual UTC clock ------------------------------------------------

// The home-base ticks the clock sends, one entry per call.
class JiluGuaji : public Guaji {
public:
    std::vector<int32_t> cishu;

protected:
    void Tuijinjiayuan(int32_t c) override { cishu.push_back(c); }
};

class JishuMeiridenglu : public Meiridenglu {
public:
    int32_t cishu = 0;
    void CheckDailyReset(GameData* /*cundang*/) override { ++cishu; }
};

constexpr Shijieleixing kShijie = Shijieleixing::Chihunxing;

// A live slot with a hero (so it saves) in a world whose record is stamped with the
// global stamp, both an hour ago; the clock stopped, the daily check counted.
class Guajijiaju : public SaveFixture {
protected:
    Guajijiaju() {
        guaji = ctx.GetScene().CreateObject("GuajiManager")->AddComponent<JiluGuaji>();
        meiri = ctx.GetScene().CreateObject("GameManager")->AddComponent<JishuMeiridenglu>();
        ctx.GetScene().RunFrame(0.0f);  // the start-up, on an empty folder
        GameData& slot = Slot();
        slot.Jueselist.push_back(SX{});
        slot.fabushijian = Guaji::fabushijian;
        slot.DQshijie = kShijie;
        Shijie qita;
        qita.Leixing = Shijieleixing::Yuanshishijie;
        qita.lastEnterTime = kNow - 50000;
        Shijie dangqian;
        dangqian.Leixing = kShijie;
        slot.Shijielist = {qita, dangqian};
        Stamp(kNow - 3600, kNow - 3600);
        guaji->lastWorld = kShijie;
    }

    static GameData& Slot() { return Save::Dangqiancundang(); }
    static Shijie& World() { return Slot().Shijielist[1]; }
    void Stamp(int64_t zuihoutuichu, int64_t lastEnterTime) {
        Slot().zuihoutuichu = zuihoutuichu;
        World().lastEnterTime = lastEnterTime;
    }
    int64_t Now() { return ctx.GetClock().UtcNow(); }

    // A frame of `dt` seconds of play, the wall clock moving with it as on a device.
    void Frame(float dt) {
        ctx.GetClock().Advance(dt);
        ctx.GetScene().RunFrame(dt);
    }
    void SetRun(bool inRun) { Zhandou::Instance()->youxikaishi = inRun; }

    // The live slot as the file last saved it; none before the first save.
    std::optional<GameData> Saved() {
        const std::optional<SaveFile> file = Parsed(Save::Zhucundang);
        if (!file) return std::nullopt;
        return engine::Json::Copy(*file->Cundanglist.front());
    }

    JiluGuaji* guaji = nullptr;
    JishuMeiridenglu* meiri = nullptr;
};

// Online: a minute is paid once the gathered play time is above 60 s, by the stored
// acceleration; the shop timer steps once per frame that pays, however many minutes.
TEST_F(Guajijiaju, OnlineMinutesByFrameTime) {
    struct Anli {
        const char* name;
        int32_t jiasu;
        std::vector<float> zhen;
        std::vector<int32_t> cishu;
        int32_t shangdian;  // the shop timer after, from 0
        int32_t jiasuhou;
    };
    const std::vector<Anli> anli = {
        {"59.9 s give nothing", 0, {59.9f}, {}, 0, 0},
        {"exactly 60 s is not past the minute", 0, {30.0f, 30.0f}, {}, 0, 0},
        {"the frame that passes 60 s pays 30", 0, {59.9f, 0.2f}, {30}, -60, 0},
        {"a 130 s stall pays two minutes and steps the shop once", 0, {130.0f}, {30, 30}, -60, 0},
        {"45 s of acceleration: 97, then none left", 45, {61.0f}, {97}, -60, 0},
        {"150 s of acceleration: 120, 120, 75, then 30",
         150,
         {61.0f, 60.0f, 60.0f, 60.0f},
         {120, 120, 75, 30},
         -240,
         0},
        {"a day of acceleration lasts", 86400, {121.0f}, {120, 120}, -60, 86280},
        {"a negative store counts as none", -5, {61.0f}, {30}, -60, -5},
    };
    guaji->kaishijishi = true;
    for (const Anli& a : anli) {
        guaji->shengchanshijian = 0.0f;
        guaji->cishu.clear();
        Slot().Shangdianshuaxinshijian = 0;
        Slot().Jiasushijian = a.jiasu;
        for (const float dt : a.zhen) Frame(dt);
        EXPECT_EQ(guaji->cishu, a.cishu) << a.name;
        EXPECT_EQ(Slot().Shangdianshuaxinshijian, a.shangdian) << a.name;
        EXPECT_EQ(Slot().Jiasushijian, a.jiasuhou) << a.name;
    }
}

TEST_F(Guajijiaju, AWorldChangeDropsThePartialMinuteAndAStoppedClockCountsNothing) {
    guaji->kaishijishi = true;
    Frame(50.0f);
    Slot().DQshijie = Shijieleixing::Yuanshishijie;
    Frame(50.0f);
    EXPECT_TRUE(guaji->cishu.empty()) << "the 50 s before the change are gone";
    Frame(11.0f);
    EXPECT_EQ(guaji->cishu, (std::vector<int32_t>{30}));
    EXPECT_EQ(guaji->lastWorld, Shijieleixing::Yuanshishijie);

    guaji->cishu.clear();
    guaji->kaishijishi = false;
    Slot().Shangdianshuaxinshijian = 0;
    Frame(600.0f);
    EXPECT_TRUE(guaji->cishu.empty());
    EXPECT_EQ(Slot().Shangdianshuaxinshijian, 0);
    // The world is still watched while stopped: the change drops what was gathered.
    guaji->shengchanshijian = 40.0f;
    Slot().DQshijie = kShijie;
    Frame(1.0f);
    EXPECT_EQ(guaji->shengchanshijian, 0.0f);
}

// Every paid minute moves the stamps that are set to now, so a later catch-up from them
// does not pay the played minutes again; a stamp at 0 stays 0. Outside a run the slot is
// saved with them; in a run it waits for the run's own save.
TEST_F(Guajijiaju, APaidMinuteMovesTheSetStampsAndSavesOutsideARun) {
    struct Anli {
        const char* name;
        int64_t zuihoutuichu, lastEnterTime;
        bool inRun;
        bool zuihoumoved, lastmoved;
    };
    const std::vector<Anli> anli = {
        {"both stamps set", kNow - 3600, kNow - 7200, false, true, true},
        {"a world never stamped", kNow - 3600, 0, false, true, false},
        {"the global stamp off, as after the set-up of a new world", 0, kNow - 3600, false, false, true},
        {"in a run", kNow - 3600, kNow - 3600, true, true, true},
    };
    guaji->kaishijishi = true;
    for (const Anli& a : anli) {
        ASSERT_TRUE(Files().Delete(Save::Zhucundang).ok);
        SetRun(a.inRun);
        Stamp(a.zuihoutuichu, a.lastEnterTime);
        guaji->shengchanshijian = 0.0f;
        Frame(59.0f);
        EXPECT_EQ(Slot().zuihoutuichu, a.zuihoutuichu) << a.name << ": no minute yet";
        EXPECT_FALSE(Saved().has_value()) << a.name << ": no minute yet";
        Frame(2.0f);
        const int64_t now = Now();
        EXPECT_EQ(Slot().zuihoutuichu, a.zuihoumoved ? now : a.zuihoutuichu) << a.name;
        EXPECT_EQ(World().lastEnterTime, a.lastmoved ? now : a.lastEnterTime) << a.name;
        EXPECT_EQ(Slot().Shijielist[0].lastEnterTime, kNow - 50000) << a.name << ": other worlds wait";
        const std::optional<GameData> saved = Saved();
        ASSERT_EQ(saved.has_value(), !a.inRun) << a.name;
        if (saved) {
            EXPECT_EQ(saved->zuihoutuichu, Slot().zuihoutuichu) << a.name;
            EXPECT_EQ(saved->Shijielist[1].lastEnterTime, World().lastEnterTime) << a.name;
        }
    }
}

// Offline: the time since each stamp (from no earlier than the release), worked off
// against its own penalty and capped at 12 hours; the larger count of minutes goes to
// the home base in one call, the global one to the shop timer.
TEST_F(Guajijiaju, CatchUpPaysTheTimeAwayAfterEachPenalty) {
    struct Anli {
        const char* name;
        int64_t likai, chengfa;              // seconds since the global stamp, its penalty
        int64_t shijielikai, shijiechengfa;  // the same of the world; likai 0: not stamped
        int32_t jiasu = 0;
        // Expected.
        std::vector<int32_t> cishu;
        int64_t chengfahou, shijiechengfahou;
        int32_t shangdian;
        int64_t guajishijian;
        std::string log{};
        int32_t jiasuhou = 0;
    };
    const std::vector<Anli> anli = {
        {.name = "away 5 h with a 2 h global penalty",
         .likai = 5 * 3600,
         .chengfa = 2 * 3600,
         .shijielikai = 5 * 3600,
         .shijiechengfa = 0,
         .cishu = {300 * 30},
         .chengfahou = 0,
         .shijiechengfahou = 0,
         .shangdian = -180 * 60,
         .guajishijian = 300 * 60,
         .log = "角色恢复分钟数: 180, 家园推进分钟数: 300"},
        {.name = "a world penalty larger than the absence",
         .likai = 1200,
         .chengfa = 0,
         .shijielikai = 1200,
         .shijiechengfa = 5000,
         .cishu = {20 * 30},
         .chengfahou = 0,
         .shijiechengfahou = 3800,
         .shangdian = -20 * 60,
         .guajishijian = 20 * 60,
         .log = "角色恢复分钟数: 20, 家园推进分钟数: 0"},
        {.name = "away 20 h pays 12 h on each clock",
         .likai = 20 * 3600,
         .chengfa = 0,
         .shijielikai = 20 * 3600,
         .shijiechengfa = 0,
         .cishu = {720 * 30},
         .chengfahou = 0,
         .shijiechengfahou = 0,
         .shangdian = -720 * 60,
         .guajishijian = 720 * 60,
         .log = "角色恢复分钟数: 720, 家园推进分钟数: 720"},
        {.name = "acceleration spent minute by minute",
         .likai = 300,
         .chengfa = 0,
         .shijielikai = 300,
         .shijiechengfa = 0,
         .jiasu = 150,
         .cishu = {120 + 120 + 75 + 30 + 30},
         .chengfahou = 0,
         .shijiechengfahou = 0,
         .shangdian = -300,
         .guajishijian = 300,
         .log = "角色恢复分钟数: 5, 家园推进分钟数: 5"},
        {.name = "a world never stamped pays only the global minutes",
         .likai = 659,
         .chengfa = 0,
         .shijielikai = 0,
         .shijiechengfa = 0,
         .cishu = {10 * 30},
         .chengfahou = 0,
         .shijiechengfahou = 0,
         .shangdian = -600,
         .guajishijian = 600,
         .log = "角色恢复分钟数: 10, 家园推进分钟数: 0"},
        {.name = "a clock set back an hour pays nothing and adds the penalty",
         .likai = -3600,
         .chengfa = 0,
         .shijielikai = -3600,
         .shijiechengfa = 100,
         .cishu = {},
         .chengfahou = 3600,
         .shijiechengfahou = 3700,
         .shangdian = 0,
         .guajishijian = 0},
    };
    for (const Anli& a : anli) {
        guaji->cishu.clear();
        meiri->cishu = 0;
        ctx.GetLog().Clear();
        GameData& slot = Slot();
        slot.chengfashijian = a.chengfa;
        slot.Shangdianshuaxinshijian = 0;
        slot.guajishijian = 0;
        slot.Jiasushijian = a.jiasu;
        World().chengfashijian = a.shijiechengfa;
        Stamp(kNow - a.likai, a.shijielikai != 0 ? kNow - a.shijielikai : 0);

        guaji->Jisuanshijian();
        EXPECT_EQ(guaji->cishu, a.cishu) << a.name;
        EXPECT_EQ(slot.chengfashijian, a.chengfahou) << a.name;
        EXPECT_EQ(World().chengfashijian, a.shijiechengfahou) << a.name;
        EXPECT_EQ(slot.Shangdianshuaxinshijian, a.shangdian) << a.name;
        EXPECT_EQ(slot.guajishijian, a.guajishijian) << a.name;
        EXPECT_EQ(slot.Jiasushijian, a.jiasuhou) << a.name;
        if (a.log.empty()) {
            EXPECT_FALSE(Logged("角色恢复分钟数")) << a.name;
        } else {
            EXPECT_TRUE(Logged(a.log)) << a.name;
        }
        EXPECT_EQ(meiri->cishu, 1) << a.name;
        EXPECT_EQ(slot.zuihoutuichu, kNow) << a.name;
        EXPECT_EQ(World().lastEnterTime, a.shijielikai != 0 ? kNow : 0) << a.name;
        EXPECT_EQ(slot.Shijielist[0].lastEnterTime, kNow - 50000) << a.name << ": other worlds wait";
    }
}

// Stamps before the release count from it: from the slot's release stamp, or from this
// build's when the slot's is later (a damaged file, a slot of a later build), since a
// stamp past the build's would hold every payment back until the clock reached it.
TEST_F(Guajijiaju, StampsBeforeTheReleaseCountFromIt) {
    struct Anli {
        const char* name;
        int64_t fabu;
        int32_t fenzhong;
    };
    constexpr int64_t kFabu = Guaji::fabushijian;
    const std::vector<Anli> anli = {
        {"the build's release stamp", kFabu, 10},
        {"an older build's", kFabu - 300, 15},
        {"one a day past the build's", kFabu + 86400, 10},
    };
    ctx.GetClock().SetManual(kFabu + 600);
    for (const Anli& a : anli) {
        guaji->cishu.clear();
        ctx.GetLog().Clear();
        Slot().fabushijian = a.fabu;
        Slot().chengfashijian = 0;
        World().chengfashijian = 0;
        Stamp(kFabu - 100000, kFabu - 100000);
        guaji->Jisuanshijian();
        EXPECT_EQ(guaji->cishu, (std::vector<int32_t>{a.fenzhong * 30})) << a.name;
        EXPECT_TRUE(Logged(engine::Format::Compose("角色恢复分钟数: {0}, 家园推进分钟数: {0}", a.fenzhong)))
            << a.name;
        EXPECT_EQ(Slot().chengfashijian, 0) << a.name;
        EXPECT_EQ(World().chengfashijian, 0) << a.name;
    }
}

// A clock set back while paused earns nothing; the next absence first pays the lost hour
// off. Resume and pause are what drive the catch-up and the stamps.
TEST_F(Guajijiaju, AClockSetBackWhilePausedIsPaidOffByTheNextAbsence) {
    guaji->kaishijishi = true;
    Stamp(kNow, kNow);
    ctx.GetScene().Pause(true);
    EXPECT_EQ(Slot().zuihoutuichu, kNow);
    ctx.GetClock().Advance(-3600);
    ctx.GetScene().Pause(false);
    EXPECT_TRUE(guaji->cishu.empty());
    EXPECT_EQ(Slot().chengfashijian, 3600);
    EXPECT_EQ(World().chengfashijian, 3600);
    EXPECT_EQ(Slot().zuihoutuichu, kNow - 3600) << "the stamps follow the clock back";
    EXPECT_EQ(meiri->cishu, 1);

    ctx.GetScene().Pause(true);
    ctx.GetClock().Advance(3 * 3600);
    ctx.GetScene().Pause(false);
    EXPECT_EQ(guaji->cishu, (std::vector<int32_t>{120 * 30}));
    EXPECT_EQ(Slot().chengfashijian, 0);
    EXPECT_EQ(World().chengfashijian, 0);
    EXPECT_TRUE(Logged("角色恢复分钟数: 120, 家园推进分钟数: 120"));
    const std::optional<GameData> saved = Saved();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->zuihoutuichu, Now());
    EXPECT_EQ(saved->Shangdianshuaxinshijian, -120 * 60);
}

// Without a global stamp the catch-up does nothing at all, the daily check included; the
// set-up of a never-stamped world leaves the slot so until a pause or quit stamps it.
TEST_F(Guajijiaju, AnUnstampedSlotRestsUntilAnExitStampsIt) {
    ASSERT_TRUE(Files().Delete(Save::Zhucundang).ok);
    Stamp(0, kNow - 7200);
    guaji->Jisuanshijian();
    EXPECT_TRUE(guaji->cishu.empty());
    EXPECT_EQ(meiri->cishu, 0);
    EXPECT_EQ(World().lastEnterTime, kNow - 7200);
    EXPECT_FALSE(Saved().has_value());

    Stamp(kNow - 7200, 0);
    Slot().chengfashijian = 40;
    guaji->Chushihua();
    ASSERT_EQ(Slot().zuihoutuichu, 0);
    EXPECT_EQ(World().lastEnterTime, kNow);
    EXPECT_EQ(World().chengfashijian, 40);
    ctx.GetClock().Advance(3600);
    guaji->Jisuanshijian();
    EXPECT_TRUE(guaji->cishu.empty());
    EXPECT_EQ(meiri->cishu, 0);

    guaji->Tuichu();
    EXPECT_EQ(Slot().zuihoutuichu, kNow + 3600);
    EXPECT_EQ(World().lastEnterTime, kNow + 3600);
    ASSERT_TRUE(Saved().has_value());
    EXPECT_EQ(Saved()->zuihoutuichu, kNow + 3600);
    ctx.GetClock().Advance(1800);
    guaji->Jisuanshijian();
    // 30 minutes on the global clock, 29 on the world's after its 40 s penalty.
    EXPECT_EQ(guaji->cishu, (std::vector<int32_t>{30 * 30}));
    EXPECT_TRUE(Logged("角色恢复分钟数: 30, 家园推进分钟数: 29"));
    EXPECT_EQ(meiri->cishu, 1);

    // Quitting stamps the exit too, and saves it.
    ctx.GetClock().Advance(500);
    ctx.GetScene().Quit();
    ASSERT_TRUE(Saved().has_value());
    EXPECT_EQ(Saved()->zuihoutuichu, kNow + 3600 + 1800 + 500);
    EXPECT_EQ(Saved()->Shijielist[1].lastEnterTime, kNow + 3600 + 1800 + 500);
}

// The catch-up's own payment saves; it must already hold the moved stamps, so a game
// killed right after a slot load (the clock still stopped, no save of its own) does not
// pay the same absence again. In a run nothing saves.
TEST_F(Guajijiaju, TheCatchUpSavesThePaymentWithTheStampsMoved) {
    for (const bool inRun : {false, true}) {
        ASSERT_TRUE(Files().Delete(Save::Zhucundang).ok);
        SetRun(inRun);
        guaji->kaishijishi = false;
        Slot().Shangdianshuaxinshijian = 0;
        Slot().guajishijian = 0;
        Stamp(Now() - 1800, Now() - 1800);
        guaji->Jisuanshijian();
        const std::optional<GameData> saved = Saved();
        ASSERT_EQ(saved.has_value(), !inRun) << inRun;
        if (!saved) continue;
        EXPECT_EQ(saved->zuihoutuichu, Now());
        EXPECT_EQ(saved->Shijielist[1].lastEnterTime, Now());
        EXPECT_EQ(saved->Shangdianshuaxinshijian, -1800);
        EXPECT_EQ(saved->guajishijian, 1800);
    }
    // A pause in a run stamps but leaves the saving to the run.
    ASSERT_TRUE(Files().Delete(Save::Zhucundang).ok);
    ctx.GetClock().Advance(100);
    ctx.GetScene().Pause(true);
    EXPECT_EQ(Slot().zuihoutuichu, Now());
    EXPECT_FALSE(Saved().has_value());
}

}  // namespace
