/*
 * Tests the daily login check: which pairs of stored stamp and current time count a new day by UTC
 * date, what a counted day changes in the live slot, and whether the result reaches the save file.
 * A case sets the clock, the live slot and the file, runs CheckDailyReset, then compares the slot,
 * the log and the file with what it expects. The task rebuild is overridden by a counter, so a
 * case sees how often it was asked for without building tasks. The date functions are also tested
 * alone, with no scene.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "daily/Duihuanma.h"
#include "daily/Meiridenglu.h"
#include "engine/Scene.h"
#include "tests/core/SaveFixture.h"

namespace {

class JishuMeiridenglu : public Meiridenglu {
public:
    int32_t shuaxincishu = 0;

protected:
    void Shuaxinmeirirenwu() override { ++shuaxincishu; }
};

constexpr int64_t kTian = 86400;
constexpr int64_t kShi = 3600;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The live slot with a hero (so it saves), written to the file before each case, so the
// file shows whether the check saved.
class Meiridenglujiaju : public SaveFixture {
protected:
    Meiridenglujiaju() {
        meiri = ctx.GetScene().CreateObject("GameManager")->AddComponent<JishuMeiridenglu>();
        // One frame of zero length passes before a case sets its state, so whatever the component
        // does in its first frame cannot disturb the case.
        ctx.GetScene().RunFrame(0.0f);
    }

    JishuMeiridenglu* meiri = nullptr;
};

TEST_F(Meiridenglujiaju, ResetsOncePerUtcDate) {
    struct Anli {
        const char* name;
        int64_t chuo;  // stored stamp
        int64_t now;
        // Above 0 it blocks the reset: the stamp, the count and the codes all stay, and the check
        // logs why.
        int64_t chengfa = 0;
        std::optional<int64_t> shiqu = std::nullopt;
        bool youxizhong = false;
        int32_t tianshu = 5;
        bool chongzhi = false;  // a day is counted
    };
    // kNow is 00:00:00 UTC, so kNow + 86399 is still the same date and kNow - 1 is the date
    // before. A week away counts one day, not seven.
    const Anli anli[] = {
        {.name = "same date", .chuo = kNow, .now = kNow + kTian - 1},
        {.name = "23:59:59 to 00:00:00", .chuo = kNow - 1, .now = kNow, .chongzhi = true},
        // Local midnight at UTC+8 falls at 16:00 UTC: no new day.
        {.name = "+8 h zone, 15:00 to 17:00 UTC",
         .chuo = kNow + 15 * kShi,
         .now = kNow + 17 * kShi,
         .shiqu = 8 * kShi},
        {.name = "clock a day back", .chuo = kNow, .now = kNow - kTian},
        {.name = "penalty 1", .chuo = kNow - kTian, .now = kNow, .chengfa = 1},
        {.name = "penalty 0", .chuo = kNow - kTian, .now = kNow, .chengfa = 0, .chongzhi = true},
        {.name = "a week away", .chuo = kNow - 7 * kTian, .now = kNow, .chongzhi = true},
        // Division by a day's seconds puts both on day 0.
        {.name = "23:59:59 of 1969 to 1970", .chuo = -1, .now = 1, .chongzhi = true},
        // ... and these on different days.
        {.name = "within 1969-12-31", .chuo = -kTian, .now = -1},
        {.name = "count at the top", .chuo = kNow - 1, .now = kNow, .tianshu = kMax, .chongzhi = true},
        {.name = "in a run", .chuo = kNow - 1, .now = kNow, .youxizhong = true, .chongzhi = true},
    };
    // Ceshima1 is listed twice because a reset takes out one entry of each test code, not every
    // copy: five codes become three, with one Ceshima1 left.
    const std::vector<std::string> daima = {"QKMV", Duihuanma::Ceshima1, Duihuanma::Ceshima2,
                                            Duihuanma::Ceshima1, "XINGTU"};
    for (const Anli& a : anli) {
        SCOPED_TRACE(a.name);
        ctx.GetClock().SetManual(a.now);
        ctx.GetClock().SetZoneOffset(a.shiqu);
        // Cleared before the file is written and set to the case's value only afterwards, so the
        // starting save is made outside a run whatever the previous case left.
        Zhandou::Instance()->youxikaishi = false;
        {
            GameData& slot = Save::Dangqiancundang();
            slot.zuihourichongzhishijian = a.chuo;
            slot.chengfashijian = a.chengfa;
            slot.jinridenglu = false;
            slot.Dangtianguankanshu = 7;
            slot.usedGeneralCodes = daima;
        }
        SaveWithCounter(a.tianshu);
        Zhandou::Instance()->youxikaishi = a.youxizhong;
        meiri->shuaxincishu = 0;
        // Cases share log texts, such as the one for day 6, so a line left from an earlier case
        // would satisfy this one.
        ctx.GetLog().Clear();

        meiri->CheckDailyReset();

        const GameData& slot = Save::Dangqiancundang();
        // A count of 5 becomes 6, while a count at the limit stays there yet still resets the day.
        // Adding 1 to it here would overflow.
        const int32_t tianshu = a.chongzhi ? (a.tianshu == kMax ? kMax : a.tianshu + 1) : a.tianshu;
        EXPECT_EQ(slot.leijitianshu, tianshu);
        // A counted day stores the exact time of the check, not the midnight before it. Otherwise
        // the stamp stays, even when the clock has gone back.
        EXPECT_EQ(slot.zuihourichongzhishijian, a.chongzhi ? a.now : a.chuo);
        EXPECT_EQ(slot.jinridenglu, a.chongzhi);
        EXPECT_EQ(meiri->shuaxincishu, a.chongzhi ? 1 : 0);
        EXPECT_EQ(slot.Dangtianguankanshu, a.chongzhi ? 0 : 7);
        const std::vector<std::string> shengyu =
            a.chongzhi ? std::vector<std::string>{"QKMV", Duihuanma::Ceshima1, "XINGTU"} : daima;
        EXPECT_EQ(slot.usedGeneralCodes, shengyu);
        EXPECT_EQ(Logged("累计登录天数: " + std::to_string(tianshu)), a.chongzhi);
        EXPECT_EQ(Logged("惩罚时间大于0"), a.chengfa > 0);
        // During a run the slot moves on to 6 while the file still holds 5.
        EXPECT_EQ(Counter(Save::Zhucundang), a.chongzhi && !a.youxizhong ? tianshu : a.tianshu);
    }
}

// A new slot: the first check stamps it and saves, with no day counted and no task built;
// the first day is counted at the first check on a later UTC date.
TEST_F(Meiridenglujiaju, NewSlotIsStampedWithoutADay) {
    SaveWithCounter(0);
    ctx.GetClock().SetManual(kNow + 100);
    meiri->CheckDailyReset(&Save::Dangqiancundang());
    {
        const GameData& slot = Save::Dangqiancundang();
        EXPECT_EQ(slot.zuihourichongzhishijian, kNow + 100);
        EXPECT_EQ(slot.leijitianshu, 0);
        EXPECT_FALSE(slot.jinridenglu);
        EXPECT_EQ(meiri->shuaxincishu, 0);
        EXPECT_TRUE(Logged("初始化每日重置时间"));
        const auto file = Parsed(Save::Zhucundang);
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(file->Cundanglist[static_cast<size_t>(file->Dangqiancundang)]->zuihourichongzhishijian,
                  kNow + 100);
    }
    // The stamp now equals the clock, so a repeated check finds the same date.
    meiri->CheckDailyReset();
    EXPECT_EQ(Save::Dangqiancundang().leijitianshu, 0);
    // Only 86300 seconds after the stamp, less than a full day, but on the next date, which is
    // what counts.
    ctx.GetClock().SetManual(kNow + kTian);
    meiri->CheckDailyReset();
    EXPECT_EQ(Save::Dangqiancundang().leijitianshu, 1);
    EXPECT_TRUE(meiri->IsTodayLoggedIn());
    EXPECT_EQ(meiri->GetCurrentLoginDays(), 1);
    EXPECT_EQ(meiri->shuaxincishu, 1);
}

TEST(MeiridengluDate, UtcCalendarDates) {
    EXPECT_EQ(Meiridenglu::TimestampToDateTime(-1), (engine::CivilDate{1969, 12, 31}));
    EXPECT_EQ(Meiridenglu::TimestampToDateTime(SaveFixture::kNow), (engine::CivilDate{2026, 1, 1}));
    // The stored stamp comes first and the current time second. One second apart across midnight
    // is a new day; swapped, the dates still differ but time runs backwards, so it is not.
    EXPECT_TRUE(Meiridenglu::IsNewDay(-1, 0));
    EXPECT_FALSE(Meiridenglu::IsNewDay(0, -1));
}

}  // namespace
