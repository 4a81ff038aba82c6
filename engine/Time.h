#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct CivilDate {
    int64_t year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const CivilDate&) const = default;
};

// Frame time, game time and the wall clock of one Context. The wall clock is the
// system's, or manual so tests and scripted runs decide what "now" is.
class Clock {
public:
    // Frame and game time, set by the scene at the start of every frame.
    void BeginFrame(float deltaTime);
    void SetDeltaTime(float seconds) { deltaTime_ = seconds; }
    void SetSinceStart(double seconds) { sinceStart_ = seconds; }
    void SetFrameCount(int64_t frames) { frameCount_ = frames; }
    float DeltaTime() const { return deltaTime_; }
    double SinceStart() const { return sinceStart_; }
    int64_t FrameCount() const { return frameCount_; }

    // Wall clock.
    void SetSystem() { manual_ = false; }
    void SetManual(int64_t utc);
    bool IsManual() const { return manual_; }
    // Manual mode only (moves back with a negative amount); ignored on the system clock.
    void Advance(double seconds);
    // Switches to manual mode at `utc`.
    void SetUtc(int64_t utc) { SetManual(utc); }
    // Whole seconds since 1970, fraction cut.
    int64_t UtcNow() const;

    // Offset of local time from UTC in seconds; unset means the device zone.
    void SetZoneOffset(std::optional<int64_t> seconds) { zoneOffset_ = seconds; }
    std::optional<int64_t> ZoneOffset() const { return zoneOffset_; }
    // The offset that applies at `utc`.
    int64_t ZoneOffsetAt(int64_t utc) const;

private:
    float deltaTime_ = 0.0f;
    double sinceStart_ = 0.0;
    int64_t frameCount_ = 0;
    bool manual_ = false;
    int64_t manualSeconds_ = 0;
    double manualFraction_ = 0.0;  // in [0, 1)
    std::optional<int64_t> zoneOffset_;
};

// Facade over the current Context's Clock, plus calendar arithmetic.
class Time {
public:
    static float DeltaTime();
    static double SinceStart();
    static int64_t FrameCount();
    static int64_t UtcNow();
    // "yyyy-MM-dd HH:mm" in the device zone (or the injected offset).
    static std::string LocalText(int64_t utc);
    // UTC calendar date of any stamp, proleptic Gregorian.
    static CivilDate UtcDate(int64_t utc);

    static CivilDate CivilFromDays(int64_t daysSinceEpoch);
    static int64_t DaysFromCivil(const CivilDate& date);
    // Formats `utc` shifted by `offsetSeconds` (saturating at the int64 ends).
    static std::string FormatMinutes(int64_t utc, int64_t offsetSeconds);
};

}  // namespace engine
