#pragma once
#include <cstdint>

#include "engine/Manager.h"
#include "engine/Time.h"

class GameData;

// The daily login: the reset that starts each new UTC day of a slot. It has no timer:
// the offline catch-up (resume, slot load) and the new-slot set-up ask for it, so a
// game left running across midnight resets at the next resume or load.
class Meiridenglu : public engine::Manager<Meiridenglu> {
public:
    static constexpr const char* HostName = "GameManager";

    // The daily check of `cundang` (none: the live slot). A new slot is stamped by its
    // first call without a day being counted; later calls reset the day once a new UTC
    // day has begun.
    virtual void CheckDailyReset(GameData* cundang = nullptr);

    // Whole seconds since 1970 on the engine's UTC clock, the fraction cut.
    static int64_t GetCurrentTimestamp();
    // The UTC calendar date of a stamp (stamps before 1970 included).
    static engine::CivilDate TimestampToDateTime(int64_t timestamp);
    // True when the UTC date of `currentTimestamp` is strictly later than that of
    // `lastTimestamp`: a clock set back yields no new day until it passes the stored date.
    static bool IsNewDay(int64_t lastTimestamp, int64_t currentTimestamp);

    // The reset of the live slot at `currentTime`. Held back, stamp included, while the
    // slot still owes clock-rollback penalty, so it comes once the penalty is worked off.
    // Days skipped count as one.
    void Meirichongzhi(int64_t currentTime);

    // A reset at will. Bound to no control: it would hand out a day on every tap.
    void Chongzhimeiridenglu();

    int32_t GetCurrentLoginDays() const;
    bool IsTodayLoggedIn() const;

protected:
    // Rebuilds the day's tasks of the live slot, whether or not the daily tasks are
    // unlocked (tests count the calls here).
    virtual void Shuaxinmeirirenwu();
};
