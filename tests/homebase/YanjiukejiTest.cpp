// What one level of each technology does to the slot it is given, and the research that
// a new slot and the migration of an old one grant through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/SX.h"
#include "core/Save.h"
#include "daily/Meirirenwu.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "homebase/Jiayuan.h"
#include "homebase/Yanjiusuo.h"
#include "runs/Shijie.h"
#include "scene/SceneBuilder.h"
#include "tests/core/SaveFixture.h"

namespace {

using Y = Yanjiumeiju;
using W = Shijieleixing;

constexpr float kStep = 1.0f / 60.0f;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Every flag and counter research may touch.
const std::vector<std::pair<const char*, bool GameData::*>> kFlags = {
    {"Jiesuohuojian", &GameData::Jiesuohuojian},
    {"Jiesuowujin", &GameData::Jiesuowujin},
    {"Jiesuochuanshuozhuangbei", &GameData::Jiesuochuanshuozhuangbei},
    {"Jiesuomeirirenwu", &GameData::Jiesuomeirirenwu},
    {"Jiesuojuwaishangdian", &GameData::Jiesuojuwaishangdian},
    {"Jiesuoyijianxuexi", &GameData::Jiesuoyijianxuexi},
    {"Jiesuojiayuanyijianshouhuo", &GameData::Jiesuojiayuanyijianshouhuo},
    {"JiesuoYijieliaoli", &GameData::JiesuoYijieliaoli},
    {"Jiesuoshiyanshi", &GameData::Jiesuoshiyanshi},
    {"Jiesuochuansongmen", &GameData::Jiesuochuansongmen},
};
const std::vector<std::pair<const char*, int32_t GameData::*>> kCounters = {
    {"Libaoshuliang", &GameData::Libaoshuliang},
    {"Renwujinengshuliang", &GameData::Renwujinengshuliang},
    {"Shangdianshuaxinshuliang", &GameData::Shangdianshuaxinshuliang},
    {"ShangdianshuaxinJianshao", &GameData::ShangdianshuaxinJianshao},
};

struct Xiaoguo {
    Y leixing;
    bool GameData::*flag = nullptr;
    int32_t GameData::*counter = nullptr;
    int32_t step = 0;
    std::optional<W> world{};
    const char* tip = "";
    bool tasks = false;    // the day's tasks built, their button shown
    bool harvest = false;  // the one-click harvest button shown
};

const std::vector<Xiaoguo>& Xiaoguobiao() {
    static const std::vector<Xiaoguo> biao = {
        {.leixing = Y::Huojian, .flag = &GameData::Jiesuohuojian, .tip = "已解锁新的家园建筑"},
        {.leixing = Y::Wujin, .flag = &GameData::Jiesuowujin},
        {.leixing = Y::Zhuangbeishangxian},
        {.leixing = Y::Chuanshuozhuangbei, .flag = &GameData::Jiesuochuanshuozhuangbei},
        {.leixing = Y::Meirirenwu, .flag = &GameData::Jiesuomeirirenwu, .tasks = true},
        {.leixing = Y::Meirirenwulibao, .counter = &GameData::Libaoshuliang, .step = 1},
        {.leixing = Y::Meirirenwujineng, .counter = &GameData::Renwujinengshuliang, .step = 1},
        {.leixing = Y::Teshushangdian, .flag = &GameData::Jiesuojuwaishangdian},
        {.leixing = Y::Teshushangdianwupinshuliang,
         .counter = &GameData::Shangdianshuaxinshuliang,
         .step = 2},
        {.leixing = Y::Teshushangdianshuaxinshijian,
         .counter = &GameData::ShangdianshuaxinJianshao,
         .step = 3600},
        {.leixing = Y::Yijianshengji, .flag = &GameData::Jiesuoyijianxuexi},
        {.leixing = Y::Yuanshixing, .world = W::Yuanshishijie},
        {.leixing = Y::Chihunxing, .world = W::Chihunxing},
        {.leixing = Y::Shuangqixing, .world = W::Shuangqixing},
        {.leixing = Y::Duzhangxing, .world = W::Duzhangxing},
        {.leixing = Y::Leitingxing, .world = W::Leitingxing},
        {.leixing = Y::Anyingxing, .world = W::Anyingxing},
        {.leixing = Y::Guanghuixing, .world = W::Guanghuixing},
        {.leixing = Y::Xujingxing},
        {.leixing = Y::Jiayuanyijianshouhuo, .flag = &GameData::Jiesuojiayuanyijianshouhuo, .harvest = true},
        {.leixing = Y::Yijieliaoli, .flag = &GameData::JiesuoYijieliaoli},
    };
    return biao;
}

// A whole scene of its own, its live slot holding a hero.
struct Youxi {
    engine::Context ctx;
    Youxi() {
        SaveFixture::Configure(ctx);
        SceneBuilder::Install(ctx.GetScene());
        Zhen();
        Save::Dangqiancundang().Jueselist.push_back(SX{});
        Zhen();
    }
    void Zhen() { ctx.GetScene().RunFrame(kStep); }
    static std::string Tip() { return Zhandou::Instance()->Tishitext->text; }
    static bool TasksShown() { return Meirirenwu::Instance()->meirirenwuobj->activeSelf(); }
    static bool HarvestShown() { return Jiayuan::Instance()->yijianshouhuobutton->activeSelf(); }
};

// The flags, counters, worlds and level one row leaves on `slot` after `n` calls.
void Jiancha(const Xiaoguo& x, const GameData& slot, int32_t n) {
    for (const auto& [name, flag] : kFlags) EXPECT_EQ(slot.*flag, flag == x.flag) << name;
    for (const auto& [name, counter] : kCounters)
        EXPECT_EQ(slot.*counter, counter == x.counter ? n * x.step : 0) << name;
    std::vector<W> unlocked;
    for (const Shijie& s : slot.Shijielist) {
        if (s.Jiesuo) unlocked.push_back(s.Leixing);
    }
    EXPECT_EQ(unlocked, x.world ? std::vector<W>{*x.world} : std::vector<W>{});
    ASSERT_EQ(slot.yanjiulist.size(), 1u);
    Yanjiulei want = Yanjiusuo::Instance()->yanjiuzidian.Find(x.leixing)->Fuzhi();
    want.Level = n;
    EXPECT_EQ(engine::Json::ToText(slot.yanjiulist[0]), engine::Json::ToText(want));
}

// Each technology on the live slot: its flag or counter, world, tip and screen steps,
// applied again at a second call; and on another slot, which gets the same flags,
// counters, worlds and levels while the live slot and the screen stay as they were.
TEST(YanjiukejiTest, EachTechnologyActsOnTheSlotItIsGivenAndOnTheScreenOnlyForTheLiveOne) {
    for (const Xiaoguo& x : Xiaoguobiao()) {
        SCOPED_TRACE(static_cast<int32_t>(x.leixing));
        {
            SCOPED_TRACE("live slot");
            Youxi youxi;
            GameData& live = Save::Dangqiancundang();
            ASSERT_FALSE(Youxi::TasksShown());
            ASSERT_FALSE(Youxi::HarvestShown());
            ASSERT_TRUE(live.renwulist.empty());
            Yanjiusuo::Instance()->Yanjiukeji(x.leixing);
            Jiancha(x, live, 1);
            EXPECT_EQ(Youxi::Tip(), x.tip);
            EXPECT_EQ(Youxi::TasksShown(), x.tasks);
            EXPECT_EQ(Youxi::HarvestShown(), x.harvest);
            // The day's tasks were built, and the completion check ran: the login is done.
            EXPECT_EQ(!live.renwulist.empty(), x.tasks);
            EXPECT_EQ(std::any_of(live.renwulist.begin(), live.renwulist.end(),
                                  [](const Renwu& r) { return r.Yiwancheng; }),
                      x.tasks);
            Yanjiusuo::Instance()->Yanjiukeji(x.leixing, &live);
            Jiancha(x, live, 2);
        }
        {
            SCOPED_TRACE("another slot");
            Youxi youxi;
            GameData& live = Save::Dangqiancundang();
            // Today's tasks with progress and a claimed box, which a rebuild would wipe.
            Meirirenwu::Instance()->Shuaxinmeirirenwu();
            live.renwujindu.huoyuedu = 37;
            live.libaolingqu = {true};
            const std::string before = engine::Json::ToText(live);
            GameData other;
            Yanjiusuo::Instance()->Yanjiukeji(x.leixing, &other);
            Jiancha(x, other, 1);
            EXPECT_TRUE(other.renwulist.empty());
            EXPECT_EQ(engine::Json::ToText(live), before);
            EXPECT_FALSE(Youxi::TasksShown());
            EXPECT_FALSE(Youxi::HarvestShown());
        }
    }
}

// Levels and counters stop at the 32-bit ceiling instead of wrapping.
TEST(YanjiukejiTest, LevelsAndCountersSaturate) {
    Youxi youxi;
    GameData& slot = Save::Dangqiancundang();
    for (const Xiaoguo& x : Xiaoguobiao()) {
        if (x.counter != nullptr) slot.*(x.counter) = kMax - 1;
    }
    for (const Xiaoguo& x : Xiaoguobiao()) {
        if (x.counter == nullptr) continue;
        Yanjiusuo::Instance()->Yanjiukeji(x.leixing);
        EXPECT_EQ(slot.*(x.counter), kMax) << static_cast<int32_t>(x.leixing);
    }
    slot.yanjiulist = {Yanjiusuo::Instance()->yanjiuzidian.Find(Y::Zhuangbeishangxian)->Fuzhi()};
    slot.yanjiulist[0].Level = kMax;
    Yanjiusuo::Instance()->Yanjiukeji(Y::Zhuangbeishangxian);
    EXPECT_EQ(slot.yanjiulist[0].Level, kMax);
}

// A new slot researches its starting world's technology for nothing; every slot but the
// first also the rocket, whose silo the build list then offers.
TEST(YanjiukejiTest, ANewSlotHoldsItsWorldsTechnologyAndSlotOneTheRocket) {
    struct Case {
        int32_t slot;
        W world;
        std::vector<Y> kinds;
        bool rocket;
    };
    const std::vector<Case> cases = {
        {0, W::Duzhangxing, {Y::Duzhangxing}, false},
        {1, W::Yuanshishijie, {Y::Yuanshixing, Y::Huojian}, true},
        {0, W::Yuanshishijie, {Y::Yuanshixing}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        SCOPED_TRACE(static_cast<int32_t>(c.world));
        Youxi youxi;
        Save* save = Save::Instance();
        save->Chuangjianxincundang(c.slot, c.world);
        youxi.Zhen();
        const GameData& slot = Save::Dangqiancundang();
        std::vector<Y> kinds;
        for (const Yanjiulei& y : slot.yanjiulist) {
            kinds.push_back(y.Leixing);
            EXPECT_EQ(y.Level, 1);
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(slot.Jiesuohuojian, c.rocket);
        const auto world = std::find_if(slot.Shijielist.begin(), slot.Shijielist.end(),
                                        [&c](const Shijie& s) { return s.Leixing == c.world; });
        ASSERT_NE(world, slot.Shijielist.end());
        EXPECT_TRUE(world->Jiesuo);
        // Nothing was paid: the new bag holds nothing to pay with, and nothing went negative.
        for (const Wupinshuxing& w : Save::Dangqiancundang().Wupinlist()) EXPECT_GE(w.Shuliang.Value(), 0);

        // The build list of an empty plot.
        Jiayuan* jiayuan = Jiayuan::Instance();
        jiayuan->Xinjiankongdi();
        youxi.Zhen();
        ASSERT_TRUE(jiayuan->jiayuanbutton->Click());
        ASSERT_TRUE(jiayuan->objlist[0]->Find("空地Button")->GetComponent<engine::Button>()->Click());
        bool silo = false;
        for (const auto& row : jiayuan->xinjianzhuobjliebiao) silo = silo || row->name == "火箭发射井";
        EXPECT_EQ(silo, c.rocket);
    }
}

// Step 33 to 34 turns the three old unlocks into research and always grants the first
// world's technology, through the laboratory itself.
class YanjiukejiqianyiTest : public SaveFixture {};

TEST_F(YanjiukejiqianyiTest, TheOldUnlocksBecomeResearchOfLevelOne) {
    GameData& d = save->gameData;
    d.banben = 33;
    d.Jueselist.emplace_back();
    d.Jiesuowujin = true;
    d.Jiesuojuwaishangdian = true;
    d.Jiesuoyijianxuexi = true;
    save->Banbenjiance();
    std::vector<Y> kinds;
    for (const Yanjiulei& y : d.yanjiulist) {
        kinds.push_back(y.Leixing);
        EXPECT_EQ(y.Level, 1);
        EXPECT_EQ(y.Name, Yanjiusuo::Instance()->yanjiuzidian.Find(y.Leixing)->Name);
    }
    EXPECT_EQ(kinds, (std::vector<Y>{Y::Wujin, Y::Teshushangdian, Y::Yijianshengji, Y::Yuanshixing}));
    EXPECT_TRUE(d.Jiesuowujin && d.Jiesuojuwaishangdian && d.Jiesuoyijianxuexi);
    const auto world = std::find_if(d.Shijielist.begin(), d.Shijielist.end(),
                                    [](const Shijie& s) { return s.Leixing == W::Yuanshishijie; });
    ASSERT_NE(world, d.Shijielist.end());
    EXPECT_TRUE(world->Jiesuo);
}

}  // namespace
