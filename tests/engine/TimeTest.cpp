#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "engine/Context.h"
#include "engine/Time.h"

namespace engine {
namespace {

TEST(TimeCivil, DatesOfKnownStamps) {
    struct Case {
        int64_t utc;
        CivilDate date;
    };
    const std::vector<Case> cases = {
        {0, {1970, 1, 1}},
        {86399, {1970, 1, 1}},
        {-1, {1969, 12, 31}},
        {-86400, {1969, 12, 31}},
        {-86401, {1969, 12, 30}},
        {951782400, {2000, 2, 29}},  // 2000 is a leap year (divisible by 400)
        {951868799, {2000, 2, 29}},
        {951868800, {2000, 3, 1}},
        {1709164800, {2024, 2, 29}},
        {4107456000 + 86399, {2100, 2, 28}},  // 2100 is not
        {4107542400, {2100, 3, 1}},
        {-2208988800, {1900, 1, 1}},
        {-11670998400, {1600, 2, 29}},
        {-62135596800, {1, 1, 1}},
        {-62135596801, {0, 12, 31}},
        {std::numeric_limits<int64_t>::max(), {292277026596, 12, 4}},
        {std::numeric_limits<int64_t>::min(), {-292277022657, 1, 27}},
    };
    for (const Case& c : cases) {
        const CivilDate d = Time::UtcDate(c.utc);
        EXPECT_EQ(d, c.date) << c.utc << " gave " << d.year << "-" << d.month << "-" << d.day;
    }
}

TEST(TimeCivil, ConsecutiveDaysFollowTheCalendar) {
    // Walk 1600 years day by day across the epoch: every day is the successor of the
    // one before, and converting back gives the day count.
    const auto isLeap = [](int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
    const auto monthLength = [&](int64_t y, int m) {
        static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return m == 2 && isLeap(y) ? 29 : lengths[m - 1];
    };
    const int64_t first = -300000, last = 300000;
    CivilDate prev = Time::CivilFromDays(first - 1);
    for (int64_t day = first; day <= last; ++day) {
        const CivilDate d = Time::CivilFromDays(day);
        CivilDate expected = prev;
        if (++expected.day > monthLength(expected.year, expected.month)) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
        ASSERT_EQ(d, expected) << "day " << day;
        ASSERT_EQ(Time::DaysFromCivil(d), day);
        prev = d;
    }
}

TEST(TimeLocal, FormatsMinutesInTheGivenZone) {
    struct Case {
        int64_t utc;
        int64_t offset;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, 0, "1970-01-01 00:00"},
        {59, 0, "1970-01-01 00:00"},  // seconds are cut, not rounded
        {60, 0, "1970-01-01 00:01"},
        {0, 8 * 3600, "1970-01-01 08:00"},
        {0, -5 * 3600, "1969-12-31 19:00"},
        {951868799, 0, "2000-02-29 23:59"},
        {951868799, 3600, "2000-03-01 00:59"},
        {-1, 0, "1969-12-31 23:59"},
        {1709164800 + 13 * 3600 + 5 * 60, 5 * 3600 + 1800, "2024-02-29 18:35"},
    };
    for (const Case& c : cases) EXPECT_EQ(Time::FormatMinutes(c.utc, c.offset), c.text) << c.utc;
    // Saturates instead of overflowing at the ends of the range.
    EXPECT_FALSE(Time::FormatMinutes(std::numeric_limits<int64_t>::max(), 3600).empty());
    EXPECT_FALSE(Time::FormatMinutes(std::numeric_limits<int64_t>::min(), -3600).empty());

    Context ctx;
    ctx.GetClock().SetZoneOffset(8 * 3600);
    EXPECT_EQ(Time::LocalText(1709164800), "2024-02-29 08:00");
}

TEST(TimeLocal, DefaultsToTheDeviceZone) {
    const char* old = std::getenv("TZ");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    // A POSIX zone rule needs no zone database: eight hours east of UTC.
    ::setenv("TZ", "XST-8", 1);
    ::tzset();
    Context ctx;
    EXPECT_EQ(Time::LocalText(0), "1970-01-01 08:00");
    EXPECT_EQ(ctx.GetClock().ZoneOffsetAt(0), 8 * 3600);
    if (saved) {
        ::setenv("TZ", saved->c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

TEST(TimeClock, ManualModeSetsAdvancesAndMovesBack) {
    ContextOptions options;
    options.manualClock = true;
    Context ctx(options);
    Clock& clock = ctx.GetClock();
    EXPECT_TRUE(clock.IsManual());
    clock.SetUtc(1000);
    EXPECT_EQ(Time::UtcNow(), 1000);
    for (int i = 0; i < 3; ++i) clock.Advance(0.4);  // fractions add up across calls
    EXPECT_EQ(Time::UtcNow(), 1001);
    clock.Advance(-2.0);
    EXPECT_EQ(Time::UtcNow(), 999);
    clock.Advance(86400.0 * 365);
    EXPECT_EQ(Time::UtcNow(), 999 + 86400 * 365);
    // Ten thousand small steps lose nothing.
    clock.SetUtc(0);
    for (int i = 0; i < 10000; ++i) clock.Advance(0.1);
    EXPECT_NEAR(static_cast<double>(Time::UtcNow()), 1000.0, 1.0);
    clock.SetUtc(std::numeric_limits<int64_t>::max() - 1);
    clock.Advance(1e30);
    EXPECT_EQ(Time::UtcNow(), std::numeric_limits<int64_t>::max());

    // Bracketed by readings of the source the clock reads itself: std::time reads a
    // coarser clock that can still show the previous second.
    const auto systemSeconds = [] {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
    };
    clock.SetSystem();
    const int64_t before = systemSeconds();
    clock.Advance(100000.0);  // the system clock is not ours to move
    const int64_t now = Time::UtcNow();
    EXPECT_GE(now, before);
    EXPECT_LE(now, systemSeconds());
}

TEST(TimeClock, FramesAccumulateGameTime) {
    Context ctx;
    EXPECT_EQ(Time::FrameCount(), 0);
    ctx.GetClock().BeginFrame(0.25f);
    ctx.GetClock().BeginFrame(0.5f);
    EXPECT_EQ(Time::DeltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(Time::SinceStart(), 0.75);
    EXPECT_EQ(Time::FrameCount(), 2);
}

}  // namespace
}  // namespace engine
