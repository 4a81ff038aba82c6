#include "runs/Guaji.h"

#include <algorithm>
#include <cstdint>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "daily/Meiridenglu.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "homebase/Jiayuan.h"
#include "runs/Shijie.h"

namespace {

constexpr float kYifenzhong = 60.0f;

// Whole minutes paid for the time from the stamp `jilu` to `xianzai`, none of it from
// before the release stamp `fabu`. A stamp ahead of the clock (a clock set back) adds the
// difference to `chengfa` and pays nothing; elapsed time first works the penalty off;
// what is left is capped at 12 hours. Only the stamp charges: it moves to now after
// every catch-up, so a clock behind it is charged once. The release stamp never moves,
// so a clock behind it merely earns nothing until it passes it.
int32_t Lixianfenzhong(int64_t jilu, int64_t fabu, int64_t& chengfa, int64_t xianzai) {
    const int64_t houtui = Baohejisuan::Jia(jilu, -xianzai);
    if (houtui > 0) {
        chengfa = Baohejisuan::Jia(chengfa, houtui);
        return 0;
    }
    int64_t e = std::max<int64_t>(Baohejisuan::Jia(xianzai, -std::max(jilu, fabu)), 0);
    if (chengfa > 0) {
        const int64_t p = std::min(e, chengfa);
        chengfa -= p;
        e -= p;
    }
    return static_cast<int32_t>(std::min(e, Guaji::Zuidaguajishijian) / 60);
}

}  // namespace

int32_t Guaji::Meifenzhongcishu(int32_t& jiasushijian) {
    if (jiasushijian <= 0) return Jichucishu;
    if (jiasushijian >= Jiasumeifenzhong) {
        jiasushijian -= Jiasumeifenzhong;
        return Jiasucishu;
    }
    // 1 to 59 s: trunc(a × 1.5) + 30, in whole numbers (a × 3 / 2 is exact).
    const int32_t cishu = jiasushijian * 3 / 2 + Jichucishu;
    jiasushijian = 0;
    return cishu;
}

void Guaji::Jiasushijianbiandong(int32_t shuzhi) {
    int32_t& jiasu = Save::Dangqiancundang().Jiasushijian;
    const int64_t xin = static_cast<int64_t>(jiasu) + shuzhi;
    jiasu = static_cast<int32_t>(Baohejisuan::Xianzhi<int64_t>(xin, 0, kJiasushijianshangxian));
}

int64_t Guaji::Huoqushijian() const {
    return engine::Time::UtcNow();
}

int64_t Guaji::Huoquunixshijian() const {
    return engine::Time::UtcNow();
}

void Guaji::Awake() {
    // Only a Save that is already there: asking for the live slot would make one, which
    // would then stand in for the scene's own.
    const engine::Scene* scene = GetScene();
    if (scene != nullptr && !scene->FindAll<Save>(true).empty()) lastWorld = Save::Dangqiancundang().DQshijie;
}

void Guaji::Update(float dt) {
    GameData& slot = Save::Dangqiancundang();
    if (slot.DQshijie != lastWorld) {
        shengchanshijian = 0.0f;
        lastWorld = slot.DQshijie;
    }
    if (!kaishijishi) return;
    shengchanshijian += dt;
    if (!(shengchanshijian > kYifenzhong)) return;

    // Once per frame, however many minutes this frame completes.
    slot.Shangdianshuaxinshijian =
        Baohejisuan::Int32(static_cast<int64_t>(slot.Shangdianshuaxinshijian) - 60);
    while (shengchanshijian > kYifenzhong) {
        shengchanshijian -= kYifenzhong;
        Tuijinjiayuan(Meifenzhongcishu(slot.Jiasushijian));
    }
    // The minutes just paid are not owed again by a catch-up from an older stamp: the
    // slot may be loaded again (back to town, a launch, a start after a kill) without a
    // pause or quit stamping it first.
    Yidongjilu(slot, Huoqushijian());
    Juwaibaocun();
}

void Guaji::OnApplicationPause(bool paused) {
    if (paused) {
        Tuichu();
    } else {
        Jisuanshijian();
    }
}

void Guaji::OnApplicationQuit() {
    Tuichu();
}

void Guaji::Tuichu() {
    GameData& slot = Save::Dangqiancundang();
    const int64_t xianzai = Huoqushijian();
    slot.zuihoutuichu = xianzai;
    if (xianzai <= 0) return;
    if (Shijie* shijie = Dangqianshijie(slot); shijie != nullptr && shijie->lastEnterTime > 0)
        shijie->lastEnterTime = xianzai;
    Juwaibaocun();
}

void Guaji::Jisuanshijian() {
    GameData& slot = Save::Dangqiancundang();
    if (slot.zuihoutuichu < 1) return;
    const int64_t xianzai = Huoqushijian();
    // A slot's release stamp past this build's own (a damaged file, a slot of a later
    // build) would hold every payment back until the clock reaches it.
    const int64_t fabu = std::min(slot.fabushijian, fabushijian);

    const int32_t g = Lixianfenzhong(slot.zuihoutuichu, fabu, slot.chengfashijian, xianzai);
    int32_t h = 0;
    if (Shijie* shijie = Dangqianshijie(slot); shijie != nullptr && shijie->lastEnterTime > 0)
        h = Lixianfenzhong(shijie->lastEnterTime, fabu, shijie->chengfashijian, xianzai);

    // The stamps and the credited total move first: the payment below and the daily
    // check save, and a save that holds the paid ticks with the old stamps would have the
    // next load pay the same interval again.
    Yidongjilu(slot, xianzai);
    if (g > 0 || h > 0) {
        slot.guajishijian = Baohejisuan::Jia(slot.guajishijian, int64_t{60} * std::max(g, h));
        Guajishouyi(g, h);
        engine::Log::Info(engine::Format::Compose("角色恢复分钟数: {0}, 家园推进分钟数: {1}", g, h));
    }
    // It does not reset the day while the global penalty lasts.
    if (Meiridenglu* meiri = Meiridenglu::Instance()) meiri->CheckDailyReset();
    if (kaishijishi) Juwaibaocun();
}

void Guaji::Guajishouyi(int32_t guajifenzhong, int32_t jiayuanfenzhong) {
    GameData& slot = Save::Dangqiancundang();
    slot.Shangdianshuaxinshijian =
        Baohejisuan::Int32(static_cast<int64_t>(slot.Shangdianshuaxinshijian) - int64_t{60} * guajifenzhong);
    const int32_t n = std::max(guajifenzhong, jiayuanfenzhong);
    if (n > 0) {
        // Each minute spends acceleration as it goes; once it is gone every minute left
        // is worth the base ticks, so they are counted at once.
        int64_t zonghe = 0;
        int32_t i = 0;
        for (; i < n && slot.Jiasushijian > 0; ++i) zonghe += Meifenzhongcishu(slot.Jiasushijian);
        zonghe += int64_t{Jichucishu} * (n - i);
        if (zonghe > 0) Tuijinjiayuan(Baohejisuan::Int32(zonghe));
    }
    Juwaibaocun();
}

void Guaji::Tuijinjiayuan(int32_t cishu) {
    if (Jiayuan* jiayuan = Jiayuan::Instance()) jiayuan->Shijianbiandong(cishu);
}

Shijie* Guaji::Dangqianshijie(GameData& slot) {
    for (Shijie& shijie : slot.Shijielist)
        if (shijie.Leixing == slot.DQshijie) return &shijie;
    return nullptr;
}

void Guaji::Yidongjilu(GameData& slot, int64_t xianzai) {
    if (slot.zuihoutuichu > 0) slot.zuihoutuichu = xianzai;
    if (Shijie* shijie = Dangqianshijie(slot); shijie != nullptr && shijie->lastEnterTime > 0)
        shijie->lastEnterTime = xianzai;
}

void Guaji::Juwaibaocun() {
    if (Zhandou* zhandou = Zhandou::Instance(); zhandou != nullptr && zhandou->youxikaishi) return;
    if (Save* save = Save::Instance()) save->SaveGameData();
}

void Guaji::Chushihua() {
    GameData& slot = Save::Dangqiancundang();
    const int64_t xianzai = Huoqushijian();
    slot.zuihoutuichu = xianzai;
    slot.fabushijian = fabushijian;
    if (Shijie* shijie = Dangqianshijie(slot)) {
        if (shijie->lastEnterTime != 0 || slot.zuihoutuichu <= 0) {
            shijie->lastEnterTime = xianzai;
        } else {
            shijie->lastEnterTime = slot.zuihoutuichu;
            shijie->chengfashijian = slot.chengfashijian;
            slot.zuihoutuichu = 0;
            slot.chengfashijian = 0;
        }
    }
}
