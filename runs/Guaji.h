#pragma once
#include <cstdint>

#include "engine/Manager.h"
#include "runs/Shijieleixing.h"

class GameData;
class Shijie;

// The idle clock that drives the home base. It turns real time into home-base ticks:
// online, every full minute of play; offline, the time since the slot's stamps, paid in
// one go when the app resumes or a slot is loaded. A clock set back earns nothing: the
// seconds it went back behind the stamps become a penalty that later time must pay off
// first. The release stamp only holds pay back and charges nothing, so a clock behind
// the stamps is charged once.
//
// Every interval is paid once. The stamps (the slot's global `zuihoutuichu` and the
// current world's `lastEnterTime`) always mark how far the home base has been paid, so
// each payment moves them to now, and moves them before anything saves the paid ticks.
class Guaji : public engine::Manager<Guaji> {
public:
    static constexpr const char* HostName = "GuajiManager";
    static constexpr int32_t kJiasushijianshangxian = 86400;  // a day of stored seconds
    static constexpr int64_t Zuidaguajishijian = 43200;       // the catch-up cap, 12 hours
    // The release stamp: no elapsed time is counted from before it.
    static constexpr int64_t fabushijian = 1761234660;

    // Ticks a minute of production sends, and the stored acceleration seconds spent on it.
    static constexpr int32_t Jichucishu = 30;
    static constexpr int32_t Jiasucishu = 120;
    static constexpr int32_t Jiasumeifenzhong = 60;

    // The ticks of one minute by the stored acceleration `jiasushijian`, which it spends:
    // 30 with none, 120 for 60 s of it, or 30 + 1.5 per second of a last remainder.
    // Online and offline minutes both go through it.
    static int32_t Meifenzhongcishu(int32_t& jiasushijian);

    // Adds `shuzhi` seconds (negative to spend) to the live slot's acceleration time,
    // kept within [0, 86400]; no save.
    void Jiasushijianbiandong(int32_t shuzhi);

    // Sets up the clock of the live slot (a new one, or an old one brought up to worlds):
    // the exit stamp is now and the release stamp is copied in. A current world never
    // stamped takes the global stamp and penalty over as its own, and the global ones
    // become 0, so the catch-up rests until the next pause or quit stamps the exit again.
    void Chushihua();

    // The offline catch-up, run when a slot is loaded and when the app resumes: the
    // minutes since the global stamp (hero minutes) and since the current world's stamp
    // (home minutes), each after its own penalty and capped at 12 hours, are paid, the
    // daily reset is checked and both stamps move to now.
    virtual void Jisuanshijian();

    // Pays `guajifenzhong` hero minutes to the shop timer and the larger of the two
    // counts of minutes to the home base, in one call of summed ticks; saves outside a run.
    void Guajishouyi(int32_t guajifenzhong, int32_t jiayuanfenzhong);

    // Stamps the exit (the pause or quit) and saves outside a run.
    void Tuichu();

    // The UTC clock in whole seconds since 1970, the stamps of the idle clock's records.
    int64_t Huoqushijian() const;
    // The same clock as seconds since 1970; kept for the places that ask for a Unix time.
    int64_t Huoquunixshijian() const;

    // The clock counts play time, home-base ticks and the per-minute save only while
    // this is set; it stays off while the continue dialog waits.
    bool kaishijishi = false;
    // Seconds of play gathered toward the next minute; a world change drops them.
    float shengchanshijian = 0.0f;
    // The world of the last frame.
    Shijieleixing lastWorld{};

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Hands `cishu` ticks to the current world's home base: the one place ticks leave the
    // clock.
    virtual void Tuijinjiayuan(int32_t cishu);

private:
    // The current world's record in the slot, or none.
    static Shijie* Dangqianshijie(GameData& slot);
    // Moves each stamp that is set (above 0) to `xianzai`: the home base has been paid
    // up to it.
    static void Yidongjilu(GameData& slot, int64_t xianzai);
    // Saves the live slot unless a run is in progress (a run saves at its own points).
    static void Juwaibaocun();
};
