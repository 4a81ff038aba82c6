/*
 * Keeps frame timing and a UTC clock in whole seconds, and turns stamps into civil dates and text.
 * The clock follows the system until SetManual gives it a stamp, which Advance then moves. Time's
 * static readers ask the current Context's clock, while the date conversions are plain integer
 * arithmetic.
 */
#include "engine/Time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "engine/Context.h"
#include "engine/Num.h"

namespace engine {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Rounds down where C++ division rounds toward zero, so second -1 falls on day -1 (1969-12-31),
// not on day 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which
    // limit was passed.
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

}  // namespace

void Clock::BeginFrame(float deltaTime) {
    deltaTime_ = deltaTime;
    sinceStart_ += deltaTime;
    ++frameCount_;
}

void Clock::SetManual(int64_t utc) {
    manual_ = true;
    manualSeconds_ = utc;
    manualFraction_ = 0.0;
}

void Clock::Advance(double seconds) {
    if (!manual_ || !std::isfinite(seconds)) return;
    // Whole seconds and the fraction are kept apart so that long runs of small steps
    // do not lose precision against a large stamp.
    const double whole = std::floor(seconds);
    // Flooring keeps the fraction from going negative on backward steps. From a fraction of 0.5, a
    // step of -0.25 splits into -1 and 0.75; the sum 1.25 carries one second, leaving 0.25 and an
    // unchanged stamp.
    double fraction = manualFraction_ + (seconds - whole);
    int64_t carry = TruncToInt64(whole);
    if (fraction >= 1.0) {
        fraction -= 1.0;
        carry = SaturatingAdd(carry, 1);
    }
    manualSeconds_ = SaturatingAdd(manualSeconds_, carry);
    manualFraction_ = fraction;
}

int64_t Clock::UtcNow() const {
    if (manual_) return manualSeconds_;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

int64_t Clock::ZoneOffsetAt(int64_t utc) const {
    // A fixed offset wins over the machine's zone. Otherwise the offset is looked up for the given
    // moment, so daylight saving follows the stamp, not today.
    if (zoneOffset_) return *zoneOffset_;
    const std::time_t t = static_cast<std::time_t>(utc);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;  // a year the C library cannot hold
    return local.tm_gmtoff;
}

float Time::DeltaTime() {
    return Context::Current().GetClock().DeltaTime();
}
double Time::SinceStart() {
    return Context::Current().GetClock().SinceStart();
}
int64_t Time::FrameCount() {
    return Context::Current().GetClock().FrameCount();
}
int64_t Time::UtcNow() {
    return Context::Current().GetClock().UtcNow();
}

std::string Time::LocalText(int64_t utc) {
    return FormatMinutes(utc, Context::Current().GetClock().ZoneOffsetAt(utc));
}

CivilDate Time::UtcDate(int64_t utc) {
    return CivilFromDays(FloorDiv(utc, kSecondsPerDay));
}

// Days since 1970-01-01 to a proleptic Gregorian date, by 400-year eras so that any
// int64 day count works without the C library's time_t limits.
CivilDate Time::CivilFromDays(int64_t days) {
    // Shift the epoch to 0000-03-01 so the leap day ends the year. The shift cannot
    // overflow: a day count from seconds is at most 2^63 / 86400.
    const int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;                                       // [0, 146096]
    // Takes out the leap days before dividing by 365. Day 0 gives era 4 and doe 135080, hence yoe
    // 369, doy 306 and mp 10: 1 January 1970.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
    // Months count from March, where each run of five months has 153 days.
    const int64_t mp = (5 * doy + 2) / 153;                                     // [0, 11]
    CivilDate date;
    date.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the shifted year, so they belong to the next civil year.
    date.year = yoe + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
}

// Inverse of CivilFromDays. The month must be 1 to 12; the day is simply added, so 32 January
// counts as 1 February.
int64_t Time::DaysFromCivil(const CivilDate& date) {
    const int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t m = date.month;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + date.day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::string Time::FormatMinutes(int64_t utc, int64_t offsetSeconds) {
    const int64_t local = SaturatingAdd(utc, offsetSeconds);
    const int64_t days = FloorDiv(local, kSecondsPerDay);
    int64_t secondOfDay = local % kSecondsPerDay;
    // The remainder takes the sign of `local`: -1 becomes 86399, shown as 23:59 of the day before.
    if (secondOfDay < 0) secondOfDay += kSecondsPerDay;
    const CivilDate date = CivilFromDays(days);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d", static_cast<long long>(date.year),
                  date.month, date.day, static_cast<int>(secondOfDay / 3600),
                  static_cast<int>(secondOfDay % 3600 / 60));
    return text;
}

}  // namespace engine
